// Symbols: paragraphs that use a colon, a semicolon or an ampersand three times
// or more, with the sentences of them that hold such a symbol.
#include "engine/checks.h"
#include "engine/steps.h"

namespace penrook {

namespace {

const Text kSymbolList = U":,;,&";
// A paragraph is marked once one symbol, followed by a blank, occurs this often.
constexpr int kThreshold = 3;
// The mark set behind every occurrence of a symbol in a marked paragraph.
const Text kMark = U"~";

// Sentences holding any of these (in any letter case) are not listed.
const std::vector<Text> kExclusions = {U"\"", U"(", U" therefore,", U" however,"};

bool ReachesThreshold(TextView paragraph, const Text& occurrence) {
  std::int64_t pos = 0;
  for (int i = 0; i < kThreshold; ++i) {
    pos = InStr(pos + 1, paragraph, occurrence);
    if (pos == 0) return false;
  }
  return true;
}

bool Listable(TextView piece) {
  return Len(piece) > 5 && InStr(1, piece, kMark) > 0 && !HoldsAny(piece, kExclusions);
}

}  // namespace

void SymbolsIssues(Engine& e) {
  BeginCheck(e, U"Symbol Issues");
  SpacedPeriodCollapse(e);

  const std::vector<Text> symbols = Split(kSymbolList, U",");
  Text body;
  std::int64_t n = 1;
  for (Text paragraph : Paragraphs(e.workingtext)) {
    bool marked = false;
    for (const Text& s : symbols) {
      const Text occurrence = s + U" ";
      if (!ReachesThreshold(paragraph, occurrence)) continue;
      paragraph = ReplaceAll(paragraph, occurrence, s + kMark + U" ");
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

  body = ReplaceAll(ProtectedPeriodRestore(body), kMark + U" ", U" ");
  Deliver(e, IssueHeader(U"Symbols"), EndOfLine + EndOfLine, body);
}

}  // namespace penrook
