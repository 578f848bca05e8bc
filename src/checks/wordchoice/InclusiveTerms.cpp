// Inclusive terms: every sentence that holds a term of the inclusive-language
// word list, shown under its whole paragraph with the term it holds.
#include "WordChoice.h"
#include "engine/checks.h"
#include "engine/steps.h"
#include "engine/wordlists.h"

namespace penrook {

namespace {

const Text kClosingLine = U"Please check the Explanations tab for alternative word choices.";

// One term entry: the sentence and the term as the list spells it.
Text TermEntry(std::int64_t n, TextView piece, TextView term) {
  return EndOfLine + EndOfLine + Str(n) + U". " + Text(piece) + U". " + EndOfLine + EndOfLine +
         U"The word found in this sentence: " + Text(term) + EndOfLine + EndOfLine;
}

}  // namespace

void InclusiveTermsWithList(Engine& e, const Text& inclusiveTermText) {
  BeginCheck(e, U"Inclusive Terms");
  // The terms exactly as the file spells them, blanks and line ends included;
  // an empty term (two commas in a row, a trailing comma) never matches.
  const std::vector<Text> terms = Split(inclusiveTermText, U",");
  std::vector<Text> elements = Paragraphs(e.workingtext);
  BlankParagraphsWithout(elements, terms);

  Text body;
  for (const Text& element : elements) {
    std::vector<Text> pieces = Pieces(element);
    if (pieces.size() < 2) continue;
    Text entries;
    std::int64_t n = 0;
    for (Text& piece : pieces) {
      if (Len(piece) <= 5) continue;
      for (const Text& term : terms) {
        if (InStr(1, piece, term) == 0) continue;
        ++n;
        TrailingPeriodStrip(piece);
        entries += TermEntry(n, piece, term);
      }
    }
    body += ParagraphReportBlock(element, entries);
  }

  body = CollapseLineEndRuns(ProtectedPeriodRestore(body));
  const Text fiveLineEnds(5, kLineEnd);
  DeliverParagraphReport(e, U"Inclusive Terms", body, fiveLineEnds + body + fiveLineEnds + kClosingLine);
}

void InclusiveTerms(Engine& e) { InclusiveTermsWithList(e, inclusiveTxt()); }

}  // namespace penrook
