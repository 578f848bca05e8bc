// The word-choice checks together, in run order: the edits each leaves in
// workingtext and what the later ones see of them.
#include <gtest/gtest.h>

#include "checks/check_fixture.h"
#include "engine/checktable.h"

namespace penrook {
namespace {

using namespace test;

TEST(WordChoiceRun, TableRowsCallTheChecksUnderTheirTitles) {
  for (const char* name : {"WhichVsThat", "ThisIssue", "FakeFriend", "InclusiveTerms", "MayVsMightHave"}) {
    const CheckInfo* info = FindCheck(name);
    ASSERT_NE(info, nullptr) << name;
    ASSERT_NE(info->fn, nullptr) << name;
    Engine e;
    e.input = U"Some text. More text.";
    info->fn(e);
    EXPECT_EQ(e.currentAlgortihm(), info->title) << name;
  }
}

TEST(WordChoiceRun, LaterChecksSeeTheEditsOfEarlierOnes) {
  Engine e;
  e.input =
      U"Screens in the United States today\n\n"
      U"The survey, which ran for a year, was due to end early. This shows a lot about habits, and this might "
      U"change as pupils might have more time. The chairman said so.\n";
  e.workingtext = e.cleanthetext();
  for (auto* check : {&WhichVsThat, &ThisIssue, &FakeFriend, &InclusiveTerms, &MayVsMightHave}) check(e);

  // Which vs that took ", which "; unclear "this" marked two; fake friends
  // took its protected phrases out again; may vs might have marked its phrase.
  EXPECT_EQ(Show(e.workingtext),
            Show(U" Screens in the United States today\n\n"
                   U"The survey ran for a year, was due to end early. ~This shows~ a lot about habits, and ~this "
                   U"might~ change as pupils ~might have~ more time. The chairman said so. \n\n"));
  const std::vector<Text> results = e.results();
  ASSERT_EQ(results.size(), 3u);
  EXPECT_EQ(Show(results[0]),
            Show(U"~Penrook: Unclear 'this' Issues~\n\n"
                   U"1. This shows a lot about habits, and this might change as pupils might have more "
                   U"time.\n\n"));
  // Fake friends quotes the paragraph with the marks of unclear "this"; its
  // protected "was due to" is no finding and reads as the paper had it.
  EXPECT_EQ(results[1].rfind(U"~Penrook: Fake Friends Issues~\n\n\n\nThe Paragraph\n\nThe survey ran for a year, "
                             U"was due to end early. ~This shows~ a lot about habits",
                             0),
            0u);
  EXPECT_NE(InStr(1, results[1], U"Example 1: \n a lot : ~This shows~ a lot about habits"), 0);
  EXPECT_EQ(CountOf(results[1], U"\n\nExample "), 1);
  // The "might" inside the mark of unclear "this" is not found, nor is the
  // marked "might have": may vs might have has no entry.
  EXPECT_EQ(results[2].rfind(U"~Penrook: Inclusive Terms~", 0), 0u);
}

}  // namespace
}  // namespace penrook
