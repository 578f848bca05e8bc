// Numbers: sentences in which a one-digit number stands as a figure between
// two blanks, where the paper should spell it out. Sentences are quoted as
// they read in the prepared text, marks included.
#include "engine/checks.h"
#include "engine/steps.h"

namespace penrook {

namespace {

constexpr std::size_t kMinimumPieces = 3;

// " d " for each digit d from 0 to 9.
std::vector<Text> DigitPatterns() {
  std::vector<Text> patterns;
  for (int d = 0; d <= 9; ++d) patterns.push_back(U" " + Str(d) + U" ");
  return patterns;
}

bool HoldsDigitPattern(TextView text, const std::vector<Text>& patterns) {
  for (const Text& pattern : patterns) {
    if (InStrB(1, text, pattern) != 0) return true;
  }
  return false;
}

}  // namespace

void NumbersIssue(Engine& e) {
  BeginCheck(e, U"Numbers Issue");
  const std::vector<Text> patterns = DigitPatterns();
  bool found = false;
  Text findings;
  for (const Text& paragraph : Paragraphs(e.workingtext)) {
    if (!HoldsDigitPattern(paragraph, patterns)) continue;
    found = true;
    std::vector<Text> pieces = Pieces(paragraph);
    if (pieces.size() < kMinimumPieces) continue;
    for (Text& piece : pieces) {
      TrailingPeriodStrip(piece);
      // One line per digit found, so a piece with two different digits is
      // listed twice.
      for (const Text& pattern : patterns) {
        if (InStrB(1, piece, pattern) != 0) findings += EndOfLine + U"- " + piece + U". " + EndOfLine + EndOfLine;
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
