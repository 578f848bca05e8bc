// Numbers: sentences in which a one-digit number stands as a figure between
// two blanks, where the paper should spell it out. Sentences are quoted as
// they read in the prepared text, marks included.
#include <algorithm>

#include "engine/checks.h"
#include "engine/search.h"
#include "engine/steps.h"

namespace penrook {

namespace {

constexpr std::size_t kMinimumPieces = 3;

// " d " for each digit d from 0 to 9. Digits and blanks have no case, so the
// case-blind scan compares them exactly.
const MultiFinder& DigitPatterns() {
  static const MultiFinder finder = [] {
    std::vector<Text> patterns;
    for (int d = 0; d <= 9; ++d) patterns.push_back(U" " + Str(d) + U" ");
    return MultiFinder(patterns);
  }();
  return finder;
}

// The number of different digit patterns the piece holds.
std::size_t DigitPatternCount(TextView piece) {
  std::vector<std::size_t> first;
  DigitPatterns().FirstStarts(piece, first);
  return static_cast<std::size_t>(
      std::count_if(first.begin(), first.end(), [](std::size_t f) { return f != TextView::npos; }));
}

}  // namespace

void NumbersIssue(Engine& e) {
  BeginCheck(e, U"Numbers Issue");
  bool found = false;
  Text findings;
  for (const Text& paragraph : Paragraphs(e.workingtext)) {
    if (!DigitPatterns().HoldsAny(paragraph)) continue;
    found = true;
    std::vector<Text> pieces = Pieces(paragraph);
    if (pieces.size() < kMinimumPieces) continue;
    for (Text& piece : pieces) {
      TrailingPeriodStrip(piece);
      // One line per digit found, so a piece with two different digits is
      // listed twice.
      for (std::size_t k = DigitPatternCount(piece); k > 0; --k) {
        findings += EndOfLine + U"- " + piece + U". " + EndOfLine + EndOfLine;
      }
    }
  }
  const Text body = findings + EndOfLine + EndOfLine + EndOfLine;

  if (e.singleMethodCalled) {
    DeliverToPane(e,
                  found ? U"The following sentences may contain a number/figure issue."
                          U" See the explanations menu for further information." +
                              EndOfLine + EndOfLine + body
                        : kNoIssuesIdentified,
                  false);
  } else if (found) {
    e.appendResult(IssueHeader(U"Numbers Issues") + EndOfLine + EndOfLine + body);
  }
  e.singleMethodCalled = false;
}

}  // namespace penrook
