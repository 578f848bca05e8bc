/*
 * Runs each paragraph check in both modes on degenerate papers: empty, blank-only, with NULs,
 * emoji, stray punctuation, only line ends, and very long. The tests require only that each call
 * returns, that a lone check delivers something, and that the overview is not empty.
 */
#include <gtest/gtest.h>

#include "checks/check_fixture.h"
#include "checks/paragraph/ParagraphOverview.h"
#include "engine/checktable.h"

namespace penrook {
namespace {

using namespace test;

// Odd papers must give an answer in either mode, never a crash or a hang.
TEST(ParagraphChecksBadInput, OddPapersAreHandled) {
  Text longRun(200000, U'a');
  Text manyCommas;
  // Twenty thousand sentences, each opening with "Hence,", make 200,000 code points.
  for (int i = 0; i < 20000; ++i) manyCommas += U". Hence, x";
  const Text papers[] = {
      U"",
      U"      \t\t   ",
      Text(U"Nul\0 inside. Another\0 one. And, more.", 37),
      U"\U0001F600, emoji. \U0001F600\U0001F600 start. Also, \U0001F600 here. ",
      U",,,,. ,. , . ",
      U". . . . . . . ",
      Text(5000, U'\n'),
      longRun,
      manyCommas,
  };
  const CheckFn checks[] = {&ParagraphEndings,   &ParagraphLength,   &DoubleTransitionals,
                            &TopicSentence,      &FakeTransitionals, &LonelyTransitionals};
  for (const Text& paper : papers) {
    for (CheckFn check : checks) {
      for (Mode mode : {kAlone, kInRun}) {
        const Engine o = RunOnPreparedPaper(check, paper, mode);
        if (mode == kAlone) {
          EXPECT_TRUE(o.delivery.has_value());
        }
      }
    }
    EXPECT_FALSE(ParagraphOverview(paper, true).empty());
  }
}

}  // namespace
}  // namespace penrook
