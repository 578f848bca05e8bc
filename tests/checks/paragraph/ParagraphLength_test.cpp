/*
 * Tests ParagraphLength, which reports a paragraph that splits into at least 16 pieces on ". ".
 * Each report gives a "Long Paragraph" header, the paragraph as written and a sentence count.
 * Sentences builds paragraphs of closed sentences. The cases cover the piece threshold, two long
 * paragraphs in one run, the single-check texts and the preparation of an empty working text.
 */
#include <gtest/gtest.h>

#include "checks/check_fixture.h"

namespace penrook {
namespace {

using namespace test;

// n sentences of the prepared form, each closed by ". ".
Text Sentences(int n) {
  Text t;
  // Each sentence ends in ". ", so n sentences split into n + 1 pieces, the last one empty.
  for (int i = 1; i <= n; ++i) t += U"Sentence number " + Str(i) + U" is here. ";
  return t;
}

TEST(ParagraphLength, ReportsFromSixteenPieces) {
  struct Case {
    const char* what;
    Text paragraph;
    std::int64_t shown;  // -1: not reported
  };
  // The shown count is the number of pieces less one. Sentences(15) splits into 16 pieces and
  // shows 15. A closing question replaces the empty last piece, so 15 closed sentences and a
  // question also give 16 pieces and show 15.
  const Case cases[] = {
      {"14 sentences and a final period: 15 pieces", Sentences(14), -1},
      {"15 sentences and a final period: 16 pieces", Sentences(15), 15},
      {"15 sentences, the last a question: 15 pieces", Sentences(14) + U"Is this the last?", -1},
      {"16 sentences, the last a question: 16 pieces", Sentences(15) + U"Is this the last?", 15},
  };
  for (const Case& c : cases) {
    const Text working = U" Opening paragraph. \n\n" + c.paragraph;
    const Engine o = RunOn(&ParagraphLength, working, kInRun);
    if (c.shown < 0) {
      EXPECT_TRUE(o.results().empty()) << c.what;
    } else {
      // One entry holds the header, the paragraph unchanged, the count line and four newlines.
      EXPECT_EQ(OnlyEntry(o), U"~Penrook: Long Paragraph~\n\n" + c.paragraph + U"\n\nNumber of sentences = " +
                                  Str(c.shown) + U"\n\n\n\n")
          << c.what;
    }
    EXPECT_EQ(o.currentAlgortihm(), U"Paragraph Length") << c.what;
    EXPECT_FALSE(o.singleMethodCalled) << c.what;
  }
}

TEST(ParagraphLength, TwoLongParagraphsGiveOneEntryWithTwoHeaders) {
  const Text block = U"~Penrook: Long Paragraph~\n\n" + Sentences(16) + U"\n\nNumber of sentences = 16\n\n\n\n";
  // Each paragraph of 16 sentences gives 17 pieces and shows 16. Both blocks go into the same
  // entry.
  const Engine o = RunOn(&ParagraphLength, Sentences(16) + U"\n\n" + Sentences(16), kInRun);
  EXPECT_EQ(OnlyEntry(o), block + block);
}

TEST(ParagraphLength, SingleCheckTexts) {
  const Engine none = RunOn(&ParagraphLength, U" Short paragraph. ", kAlone);
  EXPECT_EQ(Pane(none), U"No Issues Identified");
  EXPECT_FALSE(none.delivery->displayForm);

  // Protected periods are turned back; the display form is applied on top.
  const Text paragraph = U" Mr..| Smith spoke. " + Sentences(15);
  const Engine found = RunOn(&ParagraphLength, paragraph, kAlone);
  EXPECT_EQ(Pane(found), U"~Penrook: Long Paragraph~\n\n Mr. Smith spoke. " + Sentences(15) +
                             U"\n\nNumber of sentences = 16\n\n\n\n");
  EXPECT_TRUE(found.delivery->displayForm);
  EXPECT_FALSE(found.singleMethodCalled);
}

TEST(ParagraphLength, PreparesAnEmptyWorkingText) {
  const Engine e = RunOnPaper(&ParagraphLength, U"One. Two.", kAlone);
  // Running alone with an empty working text first prepares the paper into it.
  EXPECT_EQ(e.workingtext, cleanthetext(U"One. Two."));
  EXPECT_EQ(e.delivery->text, U"No Issues Identified");
}

TEST(ParagraphLength, WholeDeliveryOfARealisticPaper) {
  const Text paper =
      U"The Four-Day School Week\n\n"
      U"Some rural districts have moved to a four-day week. They did so mostly to save money.\n\n"
      U"The savings are small. Transport costs fall. Heating costs fall. Staff costs stay the same. "
      U"Teachers still work five days. Pupils lose a day of lessons. Parents must find care for that day. "
      U"Some parents lose income. Some children go hungry without school meals. Test scores dip slightly. "
      U"The dip is larger in maths. Attendance rises a little. Teachers are easier to hire. Morale improves. "
      U"Families like the long weekend. The evidence is therefore mixed.\n\n"
      U"Districts should weigh these effects before they change the week.\n";
  // Only the middle paragraph, 16 sentences and so 17 pieces, reaches the threshold.
  const Engine o = RunOnPreparedPaper(&ParagraphLength, paper, kInRun);
  const Text expected =
      U"~Penrook: Long Paragraph~\n\n"
      U"The savings are small. Transport costs fall. Heating costs fall. Staff costs stay the same. "
      U"Teachers still work five days. Pupils lose a day of lessons. Parents must find care for that day. "
      U"Some parents lose income. Some children go hungry without school meals. Test scores dip slightly. "
      U"The dip is larger in maths. Attendance rises a little. Teachers are easier to hire. Morale improves. "
      U"Families like the long weekend. The evidence is therefore mixed. \n\n"
      U"Number of sentences = 16\n\n\n\n";
  EXPECT_EQ(Show(OnlyEntry(o)), Show(expected));
}

}  // namespace
}  // namespace penrook
