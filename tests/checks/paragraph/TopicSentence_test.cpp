/*
 * Tests the topic-sentence check, which reports a paragraph whose first sentence is more than half
 * as long again as its second and lists that paragraph's first three sentences with their word
 * counts. Words and Para build paragraphs with known word counts. Reported places a paragraph
 * after an opening paragraph, so it is never the text's first. The tests cover which paragraphs
 * are reported, that judgment stays within each paragraph, the exact block layout in both modes,
 * the leading blank the first paragraph keeps, the empty result and a whole prepared paper.
 */
#include <gtest/gtest.h>

#include "checks/check_fixture.h"

namespace penrook {
namespace {

using namespace test;

// This note opens both the pane text and the full-run entry. The pane puts one newline after it
// and the entry puts two.
const Text kNote =
    U"Please see below, the first three sentences of one of your paragraphs. Click \u2018Explanations\u2019 on the "
    U"Penrook menu if you need further information. ";

// A sentence of n words.
Text Words(int n) {
  Text t = U"Word";
  // The result starts with the capital "Word" and adds n-1 lowercase words, so it has n words and
  // n-1 blanks. For any n of 1 or less it is the single word.
  for (int i = 1; i < n; ++i) t += U" word";
  return t;
}

// A paragraph (not the first of the text) built from three sentences and a
// closing period.
Text Para(TextView s1, TextView s2, TextView s3) {
  // The trailing ". " leaves one more piece after the third sentence. The question-ending case has
  // no such piece, gives only three pieces, and is not reported.
  return Text(s1) + U". " + Text(s2) + U". " + Text(s3) + U". ";
}

bool Reported(TextView paragraph) {
  // The opening paragraph and blank line make the tested paragraph a later one, so it lacks the
  // text's leading blank. "Reported" means the full run produced any entry at all.
  return !RunOn(&TopicSentence, U" Opening paragraph here. \n\n" + Text(paragraph), kInRun).results().empty();
}

TEST(TopicSentence, ComparesTheFirstTwoSentences) {
  struct Case {
    const char* what;
    Text paragraph;
    bool reported;
  };
  // 17 words against 11 crosses 16.5, which is half as long again, while 16 does not. A colon,
  // parenthesis or curly quote in the first sentence keeps the paragraph out, but a colon in the
  // second does not. A too-short first, second or third sentence ("Yes", "No", "Done") also blocks
  // a report, while a third of six characters is long enough.
  const Case cases[] = {
      {"17 words against 11", Para(Words(17), Words(11), Words(4)), true},
      {"16 words against 11 is not more than half as long again", Para(Words(16), Words(11), Words(4)), false},
      {"a one-word second sentence counts 0", Para(Words(2), U"Indeed", Words(4)), true},
      {"a third piece of exactly 6 characters is enough", Para(Words(17), Words(11), U"Ending"), true},
      {"three sentences ending in a question are 3 pieces",
       Words(17) + U". " + Words(11) + U". Is it?", false},
      {"a colon in the first sentence", Para(Words(16) + U":", Words(2), Words(4)), false},
      {"a parenthesis in the first sentence", Para(U"(" + Words(17), Words(2), Words(4)), false},
      {"a curly quote in the first sentence", Para(U"\u201C" + Words(17), Words(2), Words(4)), false},
      {"a colon in the second sentence", Para(Words(17), Words(2) + U":", Words(4)), true},
      {"a short first sentence", Para(U"Yes", Words(2), Words(4)), false},
      {"a short second sentence", Para(Words(17), U"No", Words(4)), false},
      {"a short third sentence", Para(Words(17), Words(2), U"Done"), false},
  };
  for (const Case& c : cases) EXPECT_EQ(Reported(c.paragraph), c.reported) << c.what;
}

TEST(TopicSentence, CountsDoNotCarryOverBetweenParagraphs) {
  // The first paragraph sets counts that would report the second, whose own
  // first sentence is too short to be judged.
  const Text text = U" " + Para(Words(17), Words(2), Words(4)) + U"\n\n" + Para(U"Yes", Words(2), Words(4));
  const Engine o = RunOn(&TopicSentence, text, kAlone);
  // Exactly one block numbered "1." is expected, and the second paragraph's "Yes" must never be
  // shown.
  EXPECT_EQ(CountOf(Pane(o), U"1. "), 1);
  EXPECT_EQ(InStr(1, Pane(o), U"Yes"), 0);
}

TEST(TopicSentence, BlockLayout) {
  // Tabs are not counted as blanks; a run of blanks counts each of them.
  const Text p1 = Para(U"The first\tsentence has  six words here.", U"Second one", U"A third sentence..| here");
  const Text p2 = Para(Words(4), Words(2), U"Ending");
  // Only the first block opens with three newlines. Every block ends with four, so the next
  // block's "1." follows directly and numbering restarts in each block.
  const Text block1 =
      U"\n\n\n1. The first sentence has six words here.\n\n2. Second one.\n\n3. A third sentence. here.\n\n"
      U"Number of words in Sentence 1 = 7\nNumber of words in Sentence 2 = 2\n"
      U"Number of words in Sentence 3 = 4\n\n\n\n";
  const Text block2 =
      U"1. Word word word word.\n\n2. Word word.\n\n3. Ending.\n\n"
      U"Number of words in Sentence 1 = 4\nNumber of words in Sentence 2 = 2\n"
      U"Number of words in Sentence 3 = 1\n\n\n\n";
  const Text text = U" Intro sentence here. \n\n" + p1 + U"\n\n" + p2;

  // When run alone, the check writes the note and blocks to the pane in display form. It leaves
  // the single-check flag set and stores no title.
  const Engine single = RunOn(&TopicSentence, text, kAlone);
  EXPECT_EQ(Show(Pane(single)), Show(kNote + U"\n" + block1 + block2));
  EXPECT_TRUE(single.delivery->displayForm);
  EXPECT_TRUE(single.singleMethodCalled);  // left as found
  EXPECT_EQ(single.currentAlgortihm(), U"");            // no title stored

  // A full run yields one entry: the title line, the note, and then one more newline before the
  // blocks than the pane has.
  const Engine full = RunOn(&TopicSentence, text, kInRun);
  EXPECT_EQ(Show(OnlyEntry(full)), Show(U"~Penrook: Topic Sentence Issues~\n" + kNote + U"\n\n" + block1 + block2));
}

TEST(TopicSentence, FirstParagraphKeepsItsLeadingBlankInTheCount) {
  // Here the tested paragraph is the text's first. Three words are counted as 4 because of the
  // leading blank, while the printed sentence does not show that blank.
  const Engine o = RunOn(&TopicSentence, U" " + Para(Words(3), U"Indeed", U"Ending"), kAlone);
  EXPECT_NE(InStr(1, Pane(o), U"\n\n\n1. Word word word.\n\n"), 0);
  EXPECT_NE(InStr(1, Pane(o), U"Sentence 1 = 4\n"), 0);
}

TEST(TopicSentence, NothingFound) {
  // " Short. " has nothing to report. Run alone, it puts the no-issues text in the pane without
  // display form. In a run, it adds no entry.
  const Engine single = RunOn(&TopicSentence, U" Short. ", kAlone);
  EXPECT_EQ(Pane(single), kNoIssuesIdentified);
  EXPECT_FALSE(single.delivery->displayForm);
  EXPECT_TRUE(RunOn(&TopicSentence, U" Short. ", kInRun).results().empty());
}

TEST(TopicSentence, WholeDeliveryOfARealisticPaper) {
  // The middle paragraph's first sentence is shorter than its second, so it is left out. The first
  // sentence's 20 words are counted as 21 because of the text's leading blank.
  const Text paper =
      U"Reading on paper and on screens is not the same experience for students who are preparing for "
      U"examinations at school. Studies agree on this. Screens tire the eyes sooner.\n\n"
      U"Printed books help memory. Readers recall where a fact stood on the page. This cue is lost on a "
      U"screen that scrolls.\n\n"
      U"Schools that replace every textbook with a tablet may therefore lose more than they gain in the long "
      U"run. Tablets are cheap. Their costs hide in eye strain and weaker recall.\n";
  const Engine o = RunOnPreparedPaper(&TopicSentence, paper, kInRun);
  // The five newlines are the two that follow the note plus the three that open the first block.
  const Text expected =
      U"~Penrook: Topic Sentence Issues~\n" + kNote +
      U"\n\n\n\n\n"
      U"1. Reading on paper and on screens is not the same experience for students who are preparing for "
      U"examinations at school.\n\n"
      U"2. Studies agree on this.\n\n"
      U"3. Screens tire the eyes sooner.\n\n"
      U"Number of words in Sentence 1 = 21\n"
      U"Number of words in Sentence 2 = 4\n"
      U"Number of words in Sentence 3 = 5\n"
      U"\n\n\n"
      U"1. Schools that replace every textbook with a tablet may therefore lose more than they gain in the long "
      U"run.\n\n"
      U"2. Tablets are cheap.\n\n"
      U"3. Their costs hide in eye strain and weaker recall.\n\n"
      U"Number of words in Sentence 1 = 19\n"
      U"Number of words in Sentence 2 = 3\n"
      U"Number of words in Sentence 3 = 9\n"
      U"\n\n\n";
  EXPECT_EQ(Show(OnlyEntry(o)), Show(expected));
}

}  // namespace
}  // namespace penrook
