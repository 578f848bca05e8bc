// Choppy sentences: short sentences inside a paragraph without a connective
// word, a comma or a few other marks, reported once the paper holds at least
// three of them.
#include "engine/checks.h"
#include "engine/search.h"
#include "engine/steps.h"

namespace penrook {

namespace {

// Tokens 0 to 14 are words, searched between blanks; the rest are marks,
// searched alone (the comma stands twice).
const Text kChoppyMarkerList =
    U"also this these that those and but so because which as since yet still already , , ; : ! ? \u201D \u201C ( [";
constexpr std::size_t kWordTokens = 15;

// A sentence of this many blank-separated elements or more is not choppy.
constexpr std::int64_t kMostElements = 10;
// Fewer listed sentences than this in the whole paper are no finding.
constexpr std::int64_t kFewestListed = 3;

// What a piece is searched for: the words between blanks, the marks alone.
const MultiFinder& Markers() {
  static const MultiFinder finder = [] {
    const std::vector<Text> tokens = Split(kChoppyMarkerList, U" ");
    std::vector<Text> forms;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
      forms.push_back(i < kWordTokens ? U" " + tokens[i] + U" " : tokens[i]);
    }
    return MultiFinder(forms);
  }();
  return finder;
}

}  // namespace

void ChoppySentences(Engine& e) {
  BeginCheck(e, U"Choppy Sentences");

  Text list;
  std::int64_t n = 1;
  for (const Text& paragraph : Paragraphs(e.workingtext)) {
    // Neither the first sentence nor the last three pieces are read.
    const std::size_t pieces = paragraph.empty() ? 0 : static_cast<std::size_t>(CountOf(paragraph, U". ")) + 1;
    std::size_t j = 0;
    for (Text& piece : EachPiece(paragraph)) {
      if (j++ == 0) continue;
      if (j + 2 >= pieces) break;
      if (Len(piece) <= 5) continue;
      TrailingPeriodStrip(piece);
      if (BlankSeparatedCount(piece) >= kMostElements || Markers().HoldsAny(piece)) continue;
      list += EndOfLine + Str(n) + U". " + piece + U"." + EndOfLine;
      ++n;
    }
  }

  Text body;
  if (n - 1 >= kFewestListed) {
    list += EndOfLine;
    body = std::move(list);
  }
  body = CollapseLineEndRuns(ProtectedPeriodRestore(std::move(body)));
  Deliver(e, IssueHeader(U"Choppy Sentences"), EndOfLine + EndOfLine, body);
}

}  // namespace penrook
