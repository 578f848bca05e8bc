// Symbols: paragraphs that use a colon, a semicolon or an ampersand three times
// or more, with the sentences of them that hold such a symbol.
#include <array>

#include "engine/checks.h"
#include "engine/search.h"
#include "engine/steps.h"

namespace penrook {

namespace {

// The symbols, in the order in which they are marked.
constexpr TextView kSymbols = U":;&";
// A paragraph is marked once one symbol, followed by a blank, occurs this often.
constexpr int kThreshold = 3;
// The mark set behind every occurrence of a symbol in a marked paragraph.
const Text kMark = U"~";

// Sentences holding any of these (in any letter case) are not listed.
const MultiFinder& Exclusions() {
  static const MultiFinder finder({U"\"", U"(", U" therefore,", U" however,"});
  return finder;
}

// How often each symbol stands before a blank in the paragraph, in the order
// of kSymbols. Marking one symbol changes no count of another, so the counts
// of the unmarked paragraph hold for all three.
std::array<int, kSymbols.size()> SymbolCounts(TextView paragraph) {
  std::array<int, kSymbols.size()> counts{};
  for (std::size_t i = 0; i + 1 < paragraph.size(); ++i) {
    if (paragraph[i + 1] != U' ') continue;
    const std::size_t s = kSymbols.find(paragraph[i]);
    if (s != TextView::npos) ++counts[s];
  }
  return counts;
}

bool Listable(TextView piece) {
  return Len(piece) > 5 && FindChar(piece, kMark[0]) != TextView::npos && !Exclusions().HoldsAny(piece);
}

}  // namespace

void SymbolsIssues(Engine& e) {
  BeginCheck(e, U"Symbol Issues");
  SpacedPeriodCollapse(e);

  Text body;
  std::int64_t n = 1;
  for (Text& paragraph : Paragraphs(e.workingtext)) {
    bool marked = false;
    const auto counts = SymbolCounts(paragraph);
    for (std::size_t k = 0; k < kSymbols.size(); ++k) {
      if (counts[k] < kThreshold) continue;
      const Text s(1, kSymbols[k]);
      paragraph = ReplaceAll(paragraph, s + U" ", s + kMark + U" ");
      marked = true;
    }
    if (!marked) continue;  // a blanked paragraph lists nothing

    std::vector<Text> pieces = Pieces(paragraph);
    if (pieces.size() < 2) continue;
    Text list;
    for (Text& piece : pieces) {
      if (!Listable(piece)) continue;
      TrailingPeriodStrip(piece);
      list += NumberedEntry(n++, piece);
    }
    if (!list.empty()) body += EndOfLine + list + EndOfLine;
  }

  body = ReplaceAll(ProtectedPeriodRestore(std::move(body)), kMark + U" ", U" ");
  Deliver(e, IssueHeader(U"Symbols"), EndOfLine + EndOfLine, body);
}

}  // namespace penrook
