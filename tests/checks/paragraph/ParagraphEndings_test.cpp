/*
 * Tests ParagraphEndings, which lists the final sentence of each paragraph once the whole text
 * holds at least 1000 blanks. WithBlanks pads a heading paragraph with filler words so that the
 * text holds an exact number of blanks, and the heading contributes no listing. The cases cover
 * that gate, the form of each listing, an empty working text, storage in a run and a realistic
 * paper.
 */
#include <gtest/gtest.h>

#include "checks/check_fixture.h"

namespace penrook {
namespace {

using namespace test;

// A prepared text whose paragraphs are preceded by a heading line of filler
// words, so that the whole text holds exactly `blanks` blanks. The heading has
// no ". " and adds nothing.
Text WithBlanks(TextView paragraphs, std::int64_t blanks) {
  // Example: paragraphs with 9 blanks and blanks = 12 give own = 10, and the loop adds two " w"
  // for a total of 12. When blanks is at most own, nothing is added and the total may exceed it.
  const std::int64_t own = BlankCount(paragraphs) + 1;  // the leading blank
  Text heading = U" Heading";
  for (std::int64_t i = own; i < blanks; ++i) heading += U" w";
  return heading + U"\n\n" + Text(paragraphs);
}

TEST(ParagraphEndings, WordGateNeedsAThousandBlanks) {
  const Text paragraph = U"The first sentence is here. The closing sentence is here. ";
  EXPECT_EQ(BlankCount(WithBlanks(paragraph, 999)), 999);
  // One blank short of the gate gives no findings.
  EXPECT_EQ(Pane(RunOn(&ParagraphEndings, WithBlanks(paragraph, 999), kAlone)), kNoIssuesIdentified);
  // A listing is its number, the sentence with its period, then four newlines.
  EXPECT_EQ(Pane(RunOn(&ParagraphEndings, WithBlanks(paragraph, 1000), kAlone)),
            U"1. The closing sentence is here.\n\n\n\n");
}

TEST(ParagraphEndings, ListsEachParagraphsEnding) {
  struct Case {
    const char* what;
    Text paragraphs;
    Text body;
  };
  // A short final piece ("Short.", "Ends.") shows only the current number with an empty sentence
  // and one blank line. The count rises only when an ending is listed, so it reads 0 before the
  // first. In the tab case, blank runs collapse before tabs are deleted, so the blanks on either
  // side of the tab end up as two. "..|" turns back into a period, while "._|" is left as written.
  const Case cases[] = {
      {"one sentence adds nothing, two sentences list the second",
       U"Only one sentence stands here. \n\nThe opening sentence. The second sentence. ",
       U"1. The second sentence.\n\n\n\n"},
      {"a closing question takes a period after its mark",
       U"The opening sentence. The middle sentence. Is this the real question?",
       U"1. Is this the real question?.\n\n\n\n"},
      {"a short ending repeats the count, 0 before the first listed",
       U"The opening sentence. Short. \n\nThe opening sentence. A longer ending. \n\nAnother opening. Ends. ",
       U"0. \n\n1. A longer ending.\n\n\n\n1. \n\n"},
      {"two periods before the blank show as one",
       U"The opening sentence. It ended twice.. ", U"1. It ended twice.\n\n\n\n"},
      {"blank runs and tabs are cleaned from the ending",
       U"The opening sentence. Some  \t words\there. ", U"1. Some  wordshere.\n\n\n\n"},
      {"protected periods are restored, other marks stay",
       U"The opening sentence. He said \"see p..| 4._|\". ", U"1. He said \"see p. 4._|\".\n\n\n\n"},
  };
  for (const Case& c : cases) {
    const Text working = WithBlanks(c.paragraphs, 1000);
    const Engine o = RunOn(&ParagraphEndings, working, kAlone);
    EXPECT_EQ(Show(Pane(o)), Show(c.body)) << c.what;
    EXPECT_FALSE(o.delivery->displayForm) << c.what;
    EXPECT_EQ(o.workingtext, working) << c.what;  // cleaning works on copies
    EXPECT_EQ(o.currentAlgortihm(), U"") << c.what;  // no title when alone
  }
}

TEST(ParagraphEndings, EmptyWorkingTextIsNotPrepared) {
  // Run alone on a paper with an empty working text, the check neither prepares the text nor finds
  // anything.
  const Engine single =
      RunOnPaper(&ParagraphEndings, U"A paper that would give findings. It has two sentences.", kAlone);
  EXPECT_EQ(single.delivery->text, kNoIssuesIdentified);
  EXPECT_EQ(single.workingtext, U"");
  EXPECT_FALSE(single.singleMethodCalled);

  // In a run, the empty text sets the check's name but stores no entry and makes no delivery.
  const Engine full = RunOn(&ParagraphEndings, U"", kInRun);
  EXPECT_EQ(full.currentAlgortihm(), U"Paragraph Endings");
  EXPECT_TRUE(full.results().empty());
  EXPECT_FALSE(full.delivery.has_value());
}

TEST(ParagraphEndings, FullRunStoresTheEndSignalWithItsEntry) {
  const Engine o = RunOn(&ParagraphEndings, WithBlanks(U"First of two. The second one here. ", 1000), kInRun);
  EXPECT_EQ(o.currentAlgortihm(), U"Paragraph Endings");
  EXPECT_EQ(OnlyEntry(o), U"~Penrook: Paragraph Endings~\n\n1. The second one here.\n\n\n\n");
  EXPECT_FALSE(o.singleMethodCalled);
}

// A paper of some length, prepared as a run prepares it.
TEST(ParagraphEndings, WholeDeliveryOfARealisticPaper) {
  // The heading is a one-piece paragraph and lists nothing. The closing question is listed with a
  // period after its mark.
  Text paper =
      U"Urban Trees and Public Health\n\n"
      U"Cities grow hotter every summer. Trees cool streets by shading them and by releasing water. Dr. Lee "
      U"measured a drop of four degrees under mature canopies. This effect matters most in poor districts.\n\n"
      U"Yet planting alone is not enough. Young trees need water for years. Many die before they give shade. "
      U"Why do councils still plant and leave?\n\n"
      U"A city plan should fund care as well as planting. Nothing less will do.\n\n";
  // Enough further prose to pass the length gate.
  for (int i = 0; i < 70; ++i) {
    // 70 copies of a sentence holding 17 blanks add 1190 blanks, past the 1000-blank gate. They
    // form one paragraph whose ending is listed fourth.
    paper += U"Residents who walk under trees report less stress and more contact with their neighbours on "
             U"shaded streets. ";
  }
  const Engine o = RunOnPreparedPaper(&ParagraphEndings, paper, kInRun);
  const Text expected =
      U"~Penrook: Paragraph Endings~\n\n"
      U"1. This effect matters most in poor districts.\n\n\n\n"
      U"2. Why do councils still plant and leave?.\n\n\n\n"
      U"3. Nothing less will do.\n\n\n\n"
      U"4. Residents who walk under trees report less stress and more contact with their neighbours on shaded "
      U"streets.\n\n\n\n";
  EXPECT_EQ(Show(OnlyEntry(o)), Show(expected));
}

}  // namespace
}  // namespace penrook
