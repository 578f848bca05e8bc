/*
 * Tests for a check on "might". It marks a lowercase "might have" as "~might have~" in the working
 * text, and it lists sentences that still hold an unmarked "might", including capitalised forms.
 * Listed sentences appear without their marks.
 */
#include <gtest/gtest.h>

#include "checks/check_fixture.h"

namespace penrook {
namespace {

using namespace test;

// Each sentence stands second in an examined paragraph whose first sentence
// passes nothing, so a listed one is number 1 after the start text.
TEST(MayVsMightHave, MarksAndListedSentences) {
  struct Case {
    Text sentence, edited;
    bool listed;
  };
  // A sentence whose only "might" is marked is not listed. With a second "might" left it is.
  // "mighty" and "mightn't" are not matched, and an existing mark is left as it is.
  const Case cases[] = {
      {U"They might go", U"They might go", true},
      {U"They might have gone", U"They ~might have~ gone", false},
      {U"They Might have gone", U"They Might have gone", true},
      {U"They might Have gone", U"They might Have gone", true},
      {U"We might have, perhaps, gone", U"We might have, perhaps, gone", true},
      {U"We said they might have", U"We said they might have", true},
      {U"They might have gone but we might stay", U"They ~might have~ gone but we might stay", true},
      {U"They are mighty and mightn't go", U"They are mighty and mightn't go", false},
      {U"They ~might have~ gone", U"They ~might have~ gone", false},   // marking twice changes nothing
  };
  for (const Case& c : cases) {
    // The first sentence holds nothing, so any listed sentence is always number 1.
    const auto out = RunOn(MayVsMightHave, U" Nothing here. " + c.sentence + U". ", kInRun);
    EXPECT_EQ(Show(out.workingtext), Show(U" Nothing here. " + c.edited + U". ")) << Show(c.sentence);
    if (c.listed) {
      ASSERT_EQ(out.results().size(), 1u) << Show(c.sentence);
      // The entry has the title, then a blank and a line end before the numbered sentence, which
      // ends in a period and two line ends.
      EXPECT_EQ(Show(out.results()[0]),
                Show(U"~Penrook: May vs Might Have~\n\n \n1. " + ReplaceAll(c.edited, U"~", U"") + U".\n\n"));
    } else {
      EXPECT_TRUE(out.results().empty()) << Show(c.sentence);
    }
  }
}

TEST(MayVsMightHave, MightInsideAThisMarkIsNotFound) {
  const Text text = U" Costs rose. Then this might help. ";
  Engine e;
  e.workingtext = text;
  // ThisIssue runs first. Its mark around "this might" hides the word, so MayVsMightHave appends
  // no entry of its own.
  ThisIssue(e);
  MayVsMightHave(e);
  ASSERT_EQ(e.resultCount(), 1u);   // only the unclear "this"
  // Alone on unmarked text the same sentence is listed.
  const auto alone = RunOn(MayVsMightHave, text, kAlone);
  // The alone delivery has no title line.
  EXPECT_EQ(Show(alone.delivery->text), Show(U" \n1. Then this might help.\n\n"));
}

TEST(MayVsMightHave, WholeDeliveryOfARealisticParagraph) {
  const Text paper =
      U"Results\n\n"
      U"The students might have improved because of the new timetable. Some might argue that the change was too "
      U"small to matter. Others might point to the teachers, who might have worked harder that year. "
      U"The data do not say.\n";
  const auto out = RunOnPaper(MayVsMightHave, paper, kAlone);
  ASSERT_TRUE(out.delivery.has_value());
  EXPECT_EQ(Show(out.delivery->text),
            Show(U"\n1. Some might argue that the change was too small to matter.\n\n"
                   U"\n2. Others might point to the teachers, who might have worked harder that year.\n\n"));
  // Both "might have" forms are marked. The first sentence is not listed, while the "Others"
  // sentence still has an unmarked "might" and is listed.
  EXPECT_EQ(CountOf(out.workingtext, U" ~might have~ "), 2);
}

}  // namespace
}  // namespace penrook
