/*
 * Tests the contractions check, which turns straight apostrophes curly in workingtext and lists a
 * sentence once for each contraction item it holds. Each case sets the sentence second in a
 * five-sentence paragraph and counts the listed lines. Further tests cover the paragraph-size
 * threshold, the leading blank of the text's first sentence, a whole paper with its edit of
 * workingtext, and restored protected periods.
 */
#include "numbered_lines.h"

namespace penrook::test {
namespace {

// A paragraph of five sentences (six pieces) with the sentence under test second.
Text InParagraph(TextView sentence) {
  // Five sentences give six pieces, so the paragraph is read.
  return U"We begin here. " + Text(sentence) + U" Then more. And more again. The end is here.";
}

TEST(Contractions, ListsASentenceOnceForEveryItemItHolds) {
  struct Case {
    const char* what;
    Text sentence;
    int listed;
  };
  // "couldn't", "shouldn't", "doesn't" and "would've" each list the sentence twice, as do two
  // separate contractions. A contraction that ends the sentence or precedes "?" or ")" is not
  // listed. Opening "He's" is missed while "Couldn't" is found. A left quotation mark is not
  // treated as an apostrophe.
  const Case cases[] = {
      {"couldn't holds two items", U"We couldn\u2019t go there.", 2},
      {"shouldn't", U"We shouldn\u2019t go there.", 2},
      {"doesn't", U"It doesn\u2019t go there.", 2},
      {"would've", U"We would\u2019ve gone there.", 2},
      {"a straight apostrophe is turned first", U"We can't go there.", 1},
      {"followed by a comma", U"We can\u2019t, sadly, go.", 1},
      {"two items", U"I\u2019m sure we\u2019ll see.", 2},
      {"it's after a blank", U"We know it\u2019s late now.", 1},
      {"a contraction that ends the sentence", U"We know we can\u2019t.", 0},
      {"before a question mark or parenthesis", U"We go, can\u2019t? We won\u2019t) go.", 0},
      {"he's opening a sentence", U"He\u2019s late today.", 0},
      {"Couldn't opening a sentence", U"Couldn\u2019t we go there.", 1},
      {"any letter case", U"We DON\u2019T go there.", 1},
      {"a left quotation mark is no apostrophe", U"We don\u2018t go there.", 0},
  };
  for (const Case& c : cases) {
    const Text entry = OnlyEntry(RunOnPreparedPaper(&Contractions, InParagraph(c.sentence), kInRun));
    EXPECT_EQ(NumberedLines(entry).size(), static_cast<std::size_t>(c.listed)) << c.what;
  }
}

TEST(Contractions, ReadsOnlyParagraphsOfFivePiecesOrMore) {
  // Three sentences make four pieces and are skipped. One more sentence makes the paragraph read.
  EXPECT_EQ(RunOnPreparedPaper(&Contractions, U"We begin. We can\u2019t go there. The end.", kInRun).resultCount(), 0u);
  EXPECT_EQ(
      RunOnPreparedPaper(&Contractions, U"We begin. We can\u2019t go there. The end. Truly.", kInRun).resultCount(),
      1u);
  // The text's first sentence keeps its leading blank, so " he's" is found.
  const Text entry =
      OnlyEntry(RunOnPreparedPaper(&Contractions, U"He\u2019s late today. Two more. Three more. Four more.", kInRun));
  // The title is followed by a blank and four lines. The two blanks after "1." show the first
  // sentence's leading blank.
  EXPECT_EQ(Show(entry), Show(U"~Penrook: Contractions~ " + Lines(4) + U"1.  He\u2019s late today." + Lines(3)));
}

TEST(Contractions, RealisticPaperDeliveredWhole) {
  const Text paper =
      U"Many students don't read the syllabus. They think it's boring. Teachers couldn't agree more. The rules "
      U"are clear. Students should read them.\n\n"
      U"Deadlines matter. Late work loses marks. I'm sure you'll agree. Plan ahead. Start early, don't wait.\n\n"
      U"Dr. Smith's advice is short. Read it.";
  // Listings are numbered across paragraphs, and a sentence with two items appears twice. The
  // third paragraph, whose "Dr." period is protected, has only three pieces and is not read.
  const Text body = Lines(1) + U"1.  Many students don\u2019t read the syllabus." + Lines(2) +
                    U"2. They think it\u2019s boring." + Lines(2) + U"3. Teachers couldn\u2019t agree more." +
                    Lines(2) + U"4. Teachers couldn\u2019t agree more." + Lines(2) + Lines(1) + Lines(1) +
                    U"5. I\u2019m sure you\u2019ll agree." + Lines(2) + U"6. I\u2019m sure you\u2019ll agree." +
                    Lines(2) + U"7. Start early, don\u2019t wait." + Lines(2) + Lines(1);

  const auto single = ExpectDelivery(&Contractions, paper, U"~Penrook: Contractions~ " + Lines(3) + body, body);
  // Later checks see curly apostrophes, also in paragraphs it did not read.
  EXPECT_EQ(single.workingtext.find(U'\''), Text::npos);
  EXPECT_NE(single.workingtext.find(U"Smith\u2019s"), Text::npos);
}

TEST(Contractions, RestoresProtectedPeriods) {
  const Text entry =
      OnlyEntry(RunOnPreparedPaper(&Contractions, InParagraph(U"Mr. Hill can\u2019t go there."), kInRun));
  // The protected period in "Mr." prints as a plain period.
  EXPECT_EQ(NumberedLines(entry), (std::vector<Text>{U"Mr. Hill can\u2019t go there"}));
}

}  // namespace
}  // namespace penrook::test
