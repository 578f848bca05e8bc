/*
 * Tests the sentence-length check, which reports pieces of more than 51 counted elements with
 * their word count and the number of possible wandering points, numbered across paragraphs. Alone
 * runs the check in single-check mode on an unprepared paper, and InRun runs it in a full run on
 * the prepared paper. The tests cover the threshold, the first sentence's leading blank, pieces
 * that are excluded, empty papers, wandering-point counting, protected periods and reuse of
 * earlier prepared text.
 */
#include <gtest/gtest.h>

#include "checks/check_fixture.h"

namespace penrook::test {
namespace {

// A sentence of `words` words, the first one "Start", without its period.
Text Words(int words, TextView filler = U"word") {
  Text s = U"Start";
  // Every word after "Start" adds one blank, so Words(52) has 51 blanks.
  for (int i = 1; i < words; ++i) s += U" " + Text(filler);
  return s;
}

// The check alone on a paper nothing prepared yet, and in a run on the
// paper's prepared text.
Engine Alone(TextView paper) { return RunOnPaper(&SentenceLength, paper, kAlone); }
Engine InRun(TextView paper) { return RunOn(&SentenceLength, Prepare(paper), kInRun); }

TEST(SentenceLength, ReportsPiecesOfMoreThan51Elements) {
  // A 51-word sentence stays within the limit.
  const Engine e = Alone(U"Short one. " + Words(51) + U".");
  ASSERT_TRUE(e.delivery.has_value());
  EXPECT_EQ(e.delivery->text, kNoIssuesIdentified);

  const Text paper = U"Intro sentence here. " + Words(51) + U". " + Words(52) + U".";
  const Engine alone = Alone(paper);
  ASSERT_TRUE(alone.delivery.has_value());
  // The 52-word piece is listed and the 51-word one is not. The pane body has no title and opens
  // with one newline.
  const Text expected =
      U"\n1. " + Words(52) + U".\n\nNumber of Words = 52\nNumber of POSSIBLE wandering points = 0\n\n";
  EXPECT_EQ(Show(alone.delivery->text), Show(expected));
  EXPECT_TRUE(alone.delivery->displayForm);
  EXPECT_FALSE(alone.singleMethodCalled);
  EXPECT_EQ(alone.currentAlgortihm(), U"Sentence Length");
}

TEST(SentenceLength, FirstSentenceCountsTheLeadingBlank) {
  // As the text's first sentence, 51 words count as 52 through the leading blank, which also shows
  // as a second blank after "1.".
  const Engine e = InRun(Words(51) + U".");
  ASSERT_EQ(e.resultCount(), 1u);
  EXPECT_EQ(Show(e.result(0)), Show(U"~Penrook: Sentence Length~\n\n\n1.  " + Words(51) +
                                         U".\n\nNumber of Words = 52\nNumber of POSSIBLE wandering points = 0\n\n"));
}

TEST(SentenceLength, ExclusionsAndShortPapers) {
  // Each of these marks keeps a 70-word piece from being reported.
  for (const Text& mark : {Text(U"("), Text(U"\""), Text(U"\u201D"), Text(U"?")}) {
    const Engine e = InRun(U"Intro here. " + Words(70) + mark + U" end.");
    EXPECT_EQ(e.resultCount(), 0u) << Show(mark);
  }
  // An empty paper, run alone, still gets the no-issues text outside display form.
  const Engine empty = Alone(U"");
  ASSERT_TRUE(empty.delivery.has_value());
  EXPECT_EQ(empty.delivery->text, U"No issues identified.");
  EXPECT_FALSE(empty.delivery->displayForm);
  EXPECT_EQ(InRun(U"").resultCount(), 0u);
}

TEST(SentenceLength, WanderingPoints) {
  struct Case {
    Text tail;
    int points;
  };
  // The 55 words put every case over the limit, so only the wandering count varies. A word counts
  // only with a blank before and after it, in any letter case.
  const Case cases[] = {
      {U" which it was", 1},
      {U" WHICH it was and so", 2},
      {U" which that it was", 1},      // neighbours share a blank
      {U" which that and it", 2},      // three in a row count two
      {U" which, it was", 0},          // punctuation after the word
      {U" since it because it", 2},
      {U" which", 0},                  // the piece's last word has no blank after it
  };
  for (const Case& c : cases) {
    const Engine e = InRun(U"Intro here. " + Words(55) + c.tail + U".");
    ASSERT_EQ(e.resultCount(), 1u);
    EXPECT_NE(e.result(0).find(U"wandering points = " + Str(c.points) + U"\n"), Text::npos) << Show(c.tail);
  }
}

TEST(SentenceLength, NumbersAcrossParagraphsAndRestoresProtectedPeriods) {
  // The protected period keeps "Mr. Brown" inside the first long piece, and the second paragraph's
  // listing is number 2.
  const Text paper = U"Intro here. " + Words(55) + U" Mr. Brown.\n\nIntro two. " + Words(60) + U".";
  const Engine e = Alone(paper);
  ASSERT_TRUE(e.delivery.has_value());
  const Text& body = e.delivery->text;
  EXPECT_NE(body.find(U"\n1. " + Words(55) + U" Mr. Brown."), Text::npos);
  EXPECT_NE(body.find(U"\n2. " + Words(60) + U"."), Text::npos);
  EXPECT_EQ(body.find(U"..|"), Text::npos);
}

TEST(SentenceLength, UsesThePreparedTextOfAnEarlierCall) {
  Engine e;
  e.input = U"Intro here. " + Words(60) + U".";
  // The first call prepares workingtext from the input.
  RunCheck(&SentenceLength, e, kAlone);
  const Text prepared = e.workingtext;
  e.input = U"Now a short paper.";
  // The second call, run alone, keeps that workingtext even though the input changed, and reports
  // from it.
  RunCheck(&SentenceLength, e, kAlone);
  EXPECT_EQ(e.workingtext, prepared);
  EXPECT_NE(e.delivery->text, kNoIssuesIdentified);
}

}  // namespace
}  // namespace penrook::test
