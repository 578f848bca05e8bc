#include <gtest/gtest.h>

#include "engine/checks.h"
#include "run_check.h"

namespace penrook {
namespace {

using testing_support::RunOn;
using testing_support::RunOnPaper;

// Each sentence stands second in an examined paragraph whose first sentence
// passes nothing, so a listed one is number 1 after the start text.
TEST(MayVsMightHave, MarksAndListedSentences) {
  struct Case {
    Text sentence, edited;
    bool listed;
  };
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
    const auto out = RunOn(MayVsMightHave, U" Nothing here. " + c.sentence + U". ", false);
    EXPECT_EQ(ToUtf8(out.workingtext), ToUtf8(U" Nothing here. " + c.edited + U". ")) << ToUtf8(c.sentence);
    if (c.listed) {
      ASSERT_EQ(out.results.size(), 1u) << ToUtf8(c.sentence);
      EXPECT_EQ(ToUtf8(out.results[0]),
                ToUtf8(U"~Penrook: May vs Might Have~\n\n \n1. " + ReplaceAll(c.edited, U"~", U"") + U".\n\n"));
    } else {
      EXPECT_TRUE(out.results.empty()) << ToUtf8(c.sentence);
    }
  }
}

TEST(MayVsMightHave, MightInsideAThisMarkIsNotFound) {
  const Text text = U" Costs rose. Then this might help. ";
  Engine e;
  e.workingtext = text;
  ThisIssue(e);
  MayVsMightHave(e);
  ASSERT_EQ(e.resultCount(), 1u);   // only the unclear "this"
  // Alone on unmarked text the same sentence is listed.
  const auto alone = RunOn(MayVsMightHave, text, true);
  EXPECT_EQ(ToUtf8(alone.delivery->text), ToUtf8(U" \n1. Then this might help.\n\n"));
}

TEST(MayVsMightHave, WholeDeliveryOfARealisticParagraph) {
  const Text paper =
      U"Results\n\n"
      U"The students might have improved because of the new timetable. Some might argue that the change was too "
      U"small to matter. Others might point to the teachers, who might have worked harder that year. "
      U"The data do not say.\n";
  const auto out = RunOnPaper(MayVsMightHave, paper, true);
  ASSERT_TRUE(out.delivery.has_value());
  EXPECT_EQ(ToUtf8(out.delivery->text),
            ToUtf8(U"\n1. Some might argue that the change was too small to matter.\n\n"
                   U"\n2. Others might point to the teachers, who might have worked harder that year.\n\n"));
  EXPECT_EQ(CountOf(out.workingtext, U" ~might have~ "), 2);
}

}  // namespace
}  // namespace penrook
