/*
 * Tests the doubled-transitional check. A listed transitional opens a sentence with a comma after
 * it, and a later sentence of the same paragraph opens with it again. The check does not look at
 * the paragraph's first sentence. The pane lists the found words in list order and then numbers
 * the paragraph's sentences. Helpers place the tested paragraph second in a prepared text and cut
 * the found words out of the pane.
 */
#include <gtest/gtest.h>

#include "checks/check_fixture.h"

namespace penrook {
namespace {

using namespace test;

const Text kIntro = U"The repeated transitionals in this paragraph include the following: ";

// The found entries of a paragraph that stands second in the text, empty
// when the paragraph is not reported.
Text FoundEntries(TextView paragraph) {
  // The opening paragraph puts the tested one second. Its opening sentence, and the text's leading
  // blank, would otherwise play a part.
  const Engine o = RunOn(&DoubleTransitionals, U" Opening paragraph here. \n\n" + Text(paragraph), kAlone);
  const Text pane = Pane(o);
  if (pane == kNoIssuesIdentified) return {};
  // The found words lie between the intro and the first numbered sentence. For "...following:
  // \n\nHowever\n\n1. ..." this yields "\n\nHowever".
  const std::int64_t from = InStr(1, pane, kIntro) + Len(kIntro);
  return Mid(pane, from, InStr(from, pane, U"\n\n1") - from);
}

// A comma after the earlier opening is required, and the later one may omit it. Matching ignores
// case and accepts a prefix of a longer word, as "Here" in "Hereafter". Splitting "Rain fell all
// day. However, it went on. However it ended. " at periods gives only four pieces, too few.
// Entries follow the list order, not the order in the paragraph.
TEST(DoubleTransitionals, FindsATransitionalThatOpensTwoSentences) {
  struct Case {
    const char* what;
    Text paragraph;
    Text found;
  };
  const Case cases[] = {
      {"comma form first, then the bare form",
       U"Rain fell all day. However, the match went on. The crowd stayed. However the pitch flooded. ",
       U"\n\nHowever"},
      {"both with commas", U"Rain fell all day. However, it went on. It was late. However, it ended. ",
       U"\n\nHowever"},
      {"only the later opening has the comma",
       U"Rain fell all day. However the match went on. The crowd stayed. However, the pitch flooded. ", U""},
      {"the paragraph's own opening is no match",
       U"However, rain fell all day. The match went on. The crowd stayed. However the pitch flooded. ", U""},
      {"case is ignored and the second may begin a longer word",
       U"Rain fell all day. HERE, the match went on. The crowd stayed. Hereafter the pitch flooded. ",
       U"\n\nHere"},
      {"the doubled list entry is listed twice",
       U"Rain fell all day. As a result, the match stopped. The crowd left. As a result the pitch dried. ",
       U"\n\nAs a result\n\nAs a result"},
      {"four pieces are too few", U"Rain fell all day. However, it went on. However it ended. ", U""},
      {"entries in list order", U"Rain fell. Thus, it ended. Also, it began. Also it went. Thus it was. ",
       U"\n\nAlso\n\nThus"},
  };
  for (const Case& c : cases) EXPECT_EQ(Show(FoundEntries(c.paragraph)), Show(c.found)) << c.what;
}

TEST(DoubleTransitionals, NumbersSentencesByTheirPlace) {
  // The protected period in "e.g..|" is restored and does not split the sentence.
  const Engine o = RunOn(&DoubleTransitionals,
                         U" Rain fell e.g..| here. Yes. However, it went on. Twice.. However it ended. ", kAlone);
  // Sentence numbers keep their place: "Yes." is not listed, so the numbering jumps from 1 to 3.
  // The first sentence keeps the text's leading blank, so two blanks follow its number.
  EXPECT_EQ(Show(Pane(o)), Show(U"~Penrook: Doubled Transitional~ \n\n" + kIntro +
                                U"\n\nHowever\n\n"
                                U"1.  Rain fell e.g. here.\n\n"
                                U"3. However, it went on.\n\n"
                                U"4. Twice.\n\n"
                                U"5. However it ended.\n\n"
                                U"\n\n"));
  EXPECT_FALSE(o.delivery->displayForm);
  EXPECT_EQ(o.currentAlgortihm(), U"Double Transitionals");
  EXPECT_FALSE(o.singleMethodCalled);
}

// One blank before each period is removed per occurrence: " One  ." becomes " One ." and "Two   ."
// becomes "Two  .". This happens in both modes, with or without a finding.
TEST(DoubleTransitionals, CollapsesSpacedPeriodsInWorkingText) {
  const Engine single = RunOn(&DoubleTransitionals, U" One  . Two   . Three. ", kAlone);
  EXPECT_EQ(Pane(single), kNoIssuesIdentified);
  EXPECT_EQ(single.workingtext, U" One . Two  . Three. ");
  const Engine full = RunOn(&DoubleTransitionals, U" One  . Two. ", kInRun);
  EXPECT_TRUE(full.results().empty());
  EXPECT_EQ(full.workingtext, U" One . Two. ");
}

// Only the second and third paragraphs are reported. A run puts both listings, each under its own
// title, into one entry. The sentences are numbered from 1 within each paragraph, with a single
// blank after the number.
TEST(DoubleTransitionals, WholeDeliveryOfARealisticPaper) {
  const Text paper =
      U"Social media can help or hurt teenagers. It depends on how they use it.\n\n"
      U"Many teenagers use social media every day. For example, most of them post photos. Others only read "
      U"what friends write. For example they follow news or sport. Such habits are mostly harmless.\n\n"
      U"Some use is harmful. However, short videos keep users scrolling for hours. Sleep suffers as a "
      U"consequence. However, schools can teach better habits. Parents can help. In addition, apps can set "
      U"limits. In addition limits can be shared with parents.\n\n"
      U"Used well, social media connects young people with friends and ideas.\n";
  const Engine o = RunOnPreparedPaper(&DoubleTransitionals, paper, kInRun);
  const Text expected =
      U"~Penrook: Doubled Transitional~ \n\n" + kIntro +
      U"\n\nFor example\n\n"
      U"1. Many teenagers use social media every day.\n\n"
      U"2. For example, most of them post photos.\n\n"
      U"3. Others only read what friends write.\n\n"
      U"4. For example they follow news or sport.\n\n"
      U"5. Such habits are mostly harmless.\n\n"
      U"\n\n"
      U"~Penrook: Doubled Transitional~ \n\n" +
      kIntro +
      U"\n\nHowever\n\nIn addition\n\n"
      U"1. Some use is harmful.\n\n"
      U"2. However, short videos keep users scrolling for hours.\n\n"
      U"3. Sleep suffers as a consequence.\n\n"
      U"4. However, schools can teach better habits.\n\n"
      U"5. Parents can help.\n\n"
      U"6. In addition, apps can set limits.\n\n"
      U"7. In addition limits can be shared with parents.\n\n"
      U"\n\n";
  EXPECT_EQ(Show(OnlyEntry(o)), Show(expected));
}

}  // namespace
}  // namespace penrook
