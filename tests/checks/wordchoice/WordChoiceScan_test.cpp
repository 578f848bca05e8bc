// The word-choice sentence scan, through the three checks built on it.
#include <gtest/gtest.h>

#include "checks/check_fixture.h"

namespace penrook {
namespace {

using namespace test;

// Only the first and last paragraphs split at their periods into three pieces, so only they are
// examined, and the numbering still runs on from 2 to 3 across the skipped paragraphs between
// them. The "Then e." piece is examined but holds no "might", and the first line shows two blanks
// because its sentence keeps the text's leading blank.
TEST(WordChoiceScan, ExaminesParagraphsOfThreePiecesAndNumbersOverTheText) {
  const Text text =
      U" They might go. We might stay. \n\n"
      U"One might. \n\n"                          // one sentence: two pieces, not examined
      U"Could they might? They might run \n\n"    // no period: one piece
      U"They might ask. Then? No might \n\n"      // second sentence without a period: two pieces
      U"A might b. Then c might d. Then e. ";
  // In full-run mode findings go to results and no delivery is made.
  const auto out = RunOn(MayVsMightHave, text, kInRun);
  ASSERT_EQ(out.results().size(), 1u);
  EXPECT_EQ(Show(out.results()[0]), Show(U"~Penrook: May vs Might Have~\n\n"
                                           U" \n1.  They might go.\n\n\n2. We might stay.\n\n"
                                           U"\n3. A might b.\n\n\n4. Then c might d.\n\n"));
  // The flag reads false after the check in either mode; NoFindingsInEitherMode checks the same
  // for single mode.
  EXPECT_FALSE(out.singleMethodCalled);
  EXPECT_EQ(out.currentAlgortihm(), U"May Vs Might Have");
}

TEST(WordChoiceScan, StartTextOnlyWhenTheFirstParagraphIsExamined) {
  struct Case {
    Text text, body;
  };
  // A title paragraph without periods is dropped together with the start text " ", so the body
  // opens with "\n". An examined first paragraph without findings keeps the start text, and a body
  // of nothing but that start text counts as no findings.
  const Case cases[] = {
      {U" Title \n\nA might b. C d. ", U"\n1. A might b.\n\n"},
      {U" No hit here. None. \n\nA might b. C d. ", U" \n1. A might b.\n\n"},
      {U" No hit here. None. ", U""},   // the body is only " ": no findings
  };
  for (const Case& c : cases) {
    const auto out = RunOn(MayVsMightHave, c.text, kAlone);
    ASSERT_TRUE(out.delivery.has_value());
    EXPECT_EQ(Show(out.delivery->text), Show(c.body.empty() ? Text(kNoIssuesIdentified) : c.body));
  }
}

TEST(WordChoiceScan, ListedSentenceForms) {
  struct Case {
    Text text, body;
  };
  const Case cases[] = {
      // One final period of a piece is removed before the line adds its own.
      {U" The method which works.. Two. ", U"1.  The method which works.\n\n"},
      {U" The method which works... Two. ", U"1.  The method which works..\n\n"},
      // A protected period reads ". " in the findings.
      {U" The U.S..| method which works. Two. ", U"1.  The U.S. method which works.\n\n"},
  };
  // Every case holds one "which" finding, so each delivery is in display form.
  for (const Case& c : cases) {
    const auto out = RunOn(WhichVsThat, c.text, kAlone);
    ASSERT_TRUE(out.delivery.has_value());
    EXPECT_EQ(Show(out.delivery->text), Show(c.body));
    EXPECT_TRUE(out.delivery->displayForm);
  }
}

// Without findings, single mode delivers kNoIssuesIdentified in plain form, and full-run mode adds
// no result and makes no delivery.
TEST(WordChoiceScan, NoFindingsInEitherMode) {
  for (auto* check : {&WhichVsThat, &ThisIssue, &MayVsMightHave}) {
    const Text text = U" Nothing to see. Really nothing. ";
    const auto single = RunOn(check, text, kAlone);
    ASSERT_TRUE(single.delivery.has_value());
    EXPECT_EQ(single.delivery->text, kNoIssuesIdentified);
    EXPECT_FALSE(single.delivery->displayForm);
    EXPECT_FALSE(single.singleMethodCalled);
    const auto full = RunOn(check, text, kInRun);
    EXPECT_TRUE(full.results().empty());
    EXPECT_FALSE(full.delivery.has_value());
  }
}

TEST(WordChoiceScan, BadInputNeverFails) {
  // The NUL case passes its length, 11, explicitly so the string does not stop at the NUL. The
  // other inputs cover empty text, blanks only, no periods, characters beyond the basic plane,
  // bare periods and line ends only.
  const Text inputs[] = {U"", U"   ", U"no periods at all", Text(U"a\0b. c. d. ", 11), U"\U0001F600 which \U0001F600. x. ",
                         U". . . . . ", U"\n\n\n\n"};
  for (auto* check : {&WhichVsThat, &ThisIssue, &MayVsMightHave}) {
    for (const Text& paper : inputs) {
      // RunOnPaper leaves workingtext empty, so the check must prepare it from input itself.
      const auto out = RunOnPaper(check, paper, kAlone);
      EXPECT_TRUE(out.delivery.has_value());
      EXPECT_FALSE(out.workingtext.empty());   // the fallback prepared it
    }
  }
}

}  // namespace
}  // namespace penrook
