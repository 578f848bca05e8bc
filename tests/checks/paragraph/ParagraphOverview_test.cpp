/*
 * Tests ParagraphOverview, called directly with a paper and an explanations flag. It returns three
 * sections: each paragraph's opening sentence, each ending sentence, and the opening and ending
 * pairs. Without explanations, a section is a bare list or its no-findings text. With them, each
 * list is preceded by a heading and introduction lines, whose lengths and layout are checked here
 * and in full for a realistic paper.
 */
#include "checks/paragraph/ParagraphOverview.h"

#include <gtest/gtest.h>

#include "checks/check_fixture.h"

namespace penrook {
namespace {

using namespace test;

// No-findings texts; they follow one another with no separator, as the empty-paper case shows.
const Text kNoBeginnings = U"No 'Beginnings' identified.";
const Text kNoEndings = U"No 'Endings' identified.";
const Text kNoPairs = U"No 'Starts and Endings' identified.";

TEST(ParagraphOverview, ListsOpeningsEndingsAndPairs) {
  struct Case {
    const char* what;
    Text paper;
    Text pane;  // without explanations
  };
  // Without explanations, the pane opens with "\n\n", and each listed sentence keeps its trailing
  // blank and is followed by a blank line. A closing question is never listed as an ending; the
  // sentence before it is listed instead. A piece of 5 characters is not listed as an opening or
  // an ending, yet a short opening still heads a pair when its ending is long enough.
  const Case cases[] = {
      {"a two-sentence paragraph", U"First sentence here. Second sentence here.",
       U"\n\n First sentence here. \n\nSecond sentence here. \n\n First sentence here. \n\nSecond sentence here. "
       U"\n\n"},
      {"a closing question is listed nowhere", U"Heading\n\nOpening one. Middle one. Is it?",
       U"\n\nOpening one. \n\nMiddle one. \n\nOpening one. \n\nMiddle one. \n\n"},
      {"5 characters are too few, 6 enough", U"Sixsix. Fiver. \n\nFive. Sixsix.",
       U"\n\n Sixsix. \n\nSixsix. \n\nFive. \n\nSixsix. \n\n"},
      {"a short opening still heads its pair", U"Heading\n\nFive. Ending sentence.",
       kNoBeginnings + U"\n\nEnding sentence. \n\nFive. \n\nEnding sentence. \n\n"},
      {"marks, tabs and doubled periods", U"See e.g. this\there.. Then\tthe end.",
       U"\n\n See e.g. thishere. \n\nThenthe end. \n\n See e.g. thishere. \n\nThenthe end. \n\n"},
      {"openings without endings", U"Opening sentence. Tiny. ",
       U"\n\n Opening sentence. \n\n" + kNoEndings + kNoPairs},
      {"no paragraph of three pieces", U"One sentence only.\n\nA heading", kNoBeginnings + kNoEndings + kNoPairs},
      {"an empty paper", U"", kNoBeginnings + kNoEndings + kNoPairs},
  };
  for (const Case& c : cases) EXPECT_EQ(Show(ParagraphOverview(c.paper, false)), Show(c.pane)) << c.what;
}

TEST(ParagraphOverview, IntroductionsHaveTheirHeadingsAndLineLengths) {
  // The lengths below pin the introduction lines of each section.
  const Text pane = ParagraphOverview(U"First sentence here. Second sentence here.", true);
  const std::vector<Text> lines = Split(pane, U"\n");
  struct Section {
    Text heading;
    std::vector<std::int64_t> lengths;
  };
  const Section sections[] = {
      {U"Paragraph Openings:", {67, 66, 58, 81, 93, 97, 62}},
      {U"Paragraph Endings:", {67, 91, 56}},
      {U"Paragraph Beginnings and Endings:", {84, 108, 115, 77, 115, 72}},
  };
  std::size_t at = 0;
  for (const Section& s : sections) {
    while (at < lines.size() && lines[at] != s.heading) ++at;
    // Leaves room for the blank line, the introduction lines and the empty line after them.
    ASSERT_LT(at + 2 + s.lengths.size(), lines.size()) << Show(s.heading);
    EXPECT_EQ(lines[at + 1], U"");
    for (std::size_t i = 0; i < s.lengths.size(); ++i) {
      EXPECT_EQ(Len(lines[at + 2 + i]), s.lengths[i]) << Show(lines[at + 2 + i]);
    }
    EXPECT_EQ(lines[at + 2 + s.lengths.size()], U"");  // one empty line before the list
  }
  // An ending without openings runs on from the no-findings text.
  EXPECT_EQ(Left(ParagraphOverview(U"Heading\n\nFive. Ending sentence.", true), Len(kNoBeginnings) + 18),
            kNoBeginnings + U"Paragraph Endings:");
}

TEST(ParagraphOverview, WholeTextOfARealisticPaper) {
  // The heading paragraph gives nothing, so the first opening has no leading blank. The question
  // "Can other cities copy this?" is not listed, and "Where Copenhagen built them, cycling
  // doubled." stands as that paragraph's ending.
  const Text paper =
      U"Why Cities Need Bike Lanes\n\n"
      U"Cycling is the cheapest clean transport a city can offer. It needs little space and no fuel. "
      U"Yet many people are afraid to ride in traffic.\n\n"
      U"Protected lanes remove that fear. Where Copenhagen built them, cycling doubled. Can other cities "
      U"copy this?\n\n"
      U"The answer is yes, if they plan the lanes as a network. Single lanes that end suddenly help no one.\n";
  const Text expected =
      U"Paragraph Openings:\n\n"
      U"The sentences below are ALL the first sentences of your paragraphs.\n"
      U"Please check through them carefully and ask yourself the question,\n"
      U"'Do they SOUND like the opening sentences of a paragraph?'\n"
      U"Remember that 'opening sentences' are usually the topic sentences of a paragraph.\n"
      U"As such, their job is usually to introduce the topic that the rest of the paragraph develops.\n"
      U"There MAY be an issue if a sentence explains something, lists several ideas or holds a quotation.\n"
      U"If you see a problem, you may want to consider changing these.\n\n"
      U"Cycling is the cheapest clean transport a city can offer. \n\n"
      U"Protected lanes remove that fear. \n\n"
      U"The answer is yes, if they plan the lanes as a network. \n\n"
      U"Paragraph Endings:\n\n"
      U"The sentences below are ALL the final sentences of your paragraphs.\n"
      U"Please check through them and ask yourself, 'Do they SOUND like the ending of a paragraph?'\n"
      U"If they do not, you may want to consider changing these.\n\n"
      U"Yet many people are afraid to ride in traffic. \n\n"
      U"Where Copenhagen built them, cycling doubled. \n\n"
      U"Single lanes that end suddenly help no one. \n\n"
      U"Paragraph Beginnings and Endings:\n\n"
      U"The sentence pairs below are the first and final sentences of every paragraph above.\n"
      U"Please check through them and ask yourself, 'Do the two sentences SOUND as if they came from one "
      U"paragraph?'\n"
      U"That is, does the first sentence introduce a topic, and does the final sentence draw a conclusion about "
      U"that topic?\n"
      U"NOT all paragraphs have to take this form, but most academic paragraphs will.\n"
      U"YOU are the writer, so YOU must decide whether the beginning and ending of each paragraph convey what you "
      U"intended.\n"
      U"If you think there's a problem, consider changing one or both sentences.\n\n"
      U"Cycling is the cheapest clean transport a city can offer. \n\n"
      U"Yet many people are afraid to ride in traffic. \n\n"
      U"Protected lanes remove that fear. \n\n"
      U"Where Copenhagen built them, cycling doubled. \n\n"
      U"The answer is yes, if they plan the lanes as a network. \n\n"
      U"Single lanes that end suddenly help no one. \n\n";
  EXPECT_EQ(Show(ParagraphOverview(paper, true)), Show(expected));
}

}  // namespace
}  // namespace penrook
