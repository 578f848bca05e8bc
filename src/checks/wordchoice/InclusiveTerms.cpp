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
  Text body = ParagraphReport(e.workingtext, terms, [&terms](std::int64_t n, const Text& piece, std::size_t i) {
    return TermEntry(n, piece, terms[i]);
  });

  body = CollapseLineEndRuns(ProtectedPeriodRestore(std::move(body)));
  const Text fiveLineEnds(5, kLineEnd);
  DeliverParagraphReport(e, U"Inclusive Terms", body, fiveLineEnds, fiveLineEnds + kClosingLine);
}

void InclusiveTerms(Engine& e) { InclusiveTermsWithList(e, inclusiveTxt()); }

}  // namespace penrook
