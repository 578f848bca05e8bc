/*
 * Tests the choppy-sentences check, which lists short sentences that have no connecting word and
 * no inner punctuation, numbered across the paper. Each case sets a sentence second in a
 * five-sentence paragraph and adds two more paragraphs that each hold one choppy sentence, because
 * two findings alone give no result. NumberedLines reads the listed sentences back. Further tests
 * cover which pieces of a paragraph are read, the two-finding case, and the exact pane and entry.
 */
#include "numbered_lines.h"

namespace penrook::test {
namespace {

// A paragraph of five sentences in which only the second can be choppy.
Text InParagraph(TextView sentence) {
  // The surrounding sentences all contain commas, which disqualify them, so only the second
  // sentence can be listed.
  return U"First, we begin. " + Text(sentence) + U" Then, more. Again, more. Last, done.";
}

// The sentence under test with two choppy sentences elsewhere: the check
// reports when, and only when, the sentence under test qualifies.
Text WithTwoOthers(TextView sentence) {
  // The two planted sentences make a third finding, so a report appears exactly when the tested
  // sentence also qualifies.
  return InParagraph(sentence) + U"\n" + InParagraph(U"The dog barked loudly.") + U"\n" +
         InParagraph(U"The cat slept all day.");
}

TEST(ChoppySentences, ListsShortSentencesWithoutConnectives) {
  struct Case {
    const char* what;
    Text sentence;
    Text listedAs;  // "" when it does not qualify
  };
  // The bounds shown are that six characters pass and five fail, and nine words pass and ten fail.
  // A token word disqualifies only inside the sentence, in any letter case. Commas, semicolons,
  // colons, opening parentheses or brackets, curly quotes and an inner "!" disqualify, while a
  // closing parenthesis or bracket alone does not. "Mr." is listed with its period restored.
  const Case cases[] = {
      {"short and plain", U"Sun is up.", U"Sun is up"},
      {"six characters", U"Go now.", U"Go now"},
      {"five characters", U"Go on.", U""},
      {"nine words", U"One two three four five six seven eight nine.", U"One two three four five six seven eight nine"},
      {"ten words", U"One two three four five six seven eight nine ten.", U""},
      {"a token word first", U"Also the rain fell.", U"Also the rain fell"},
      {"a token word last", U"The rain fell still.", U"The rain fell still"},
      {"a token word inside", U"The rain also fell.", U""},
      {"in any letter case", U"the RAIN Also fell.", U""},
      {"a comma", U"The rain fell, hard.", U""},
      {"a semicolon", U"Rain fell; hard.", U""},
      {"a colon", U"Rain: it fell hard.", U""},
      {"an opening parenthesis", U"Rain fell (hard).", U""},
      {"a closing parenthesis alone", U"Rain fell hard).", U"Rain fell hard)"},
      {"an opening bracket", U"Rain fell [hard.", U""},
      {"a closing bracket alone", U"Rain fell hard].", U"Rain fell hard]"},
      {"curly quotes", U"Rain \u201Cfell\u201D hard.", U""},
      {"an exclamation mark", U"Rain fell! Hard now.", U""},
      {"two periods", U"Rain fell hard..", U"Rain fell hard"},
      {"a protected period", U"Mr. Brown left early.", U"Mr. Brown left early"},
  };
  for (const Case& c : cases) {
    const std::vector<Text> listed =
        NumberedLines(OnlyEntry(RunOnPreparedPaper(&ChoppySentences, WithTwoOthers(c.sentence), kInRun)));
    if (c.listedAs.empty()) {
      EXPECT_TRUE(listed.empty()) << c.what;
    } else {
      // A qualifying sentence is listed first, ahead of the planted ones from later paragraphs,
      // without its final period.
      EXPECT_EQ(listed, (std::vector<Text>{c.listedAs, U"The dog barked loudly", U"The cat slept all day"}))
          << c.what;
    }
  }
}

TEST(ChoppySentences, ReadsNeitherTheFirstSentenceNorTheLastThreePieces) {
  // Four sentences: only the second is read, in every paragraph; numbers
  // run across the paragraphs.
  const Text four = U"Dogs bark. Cats purr. Birds sing. Fish swim.";
  // Four sentences make five pieces. Skipping the first and the last three leaves only "Cats
  // purr", which is listed once for each paragraph.
  EXPECT_EQ(NumberedLines(OnlyEntry(RunOnPreparedPaper(&ChoppySentences, four + U"\n" + four + U"\n" + four, kInRun))),
            (std::vector<Text>{U"Cats purr", U"Cats purr", U"Cats purr"}));
  // Three sentences, or a question mark at the end: nothing is read.
  const Text three = U"Dogs bark. Cats purr. Birds sing.";
  const Text asked = U"Dogs bark. Cats purr. Birds sing. Fish swim?";
  // Three sentences, or a final "?" that leaves four pieces, give nothing to read even over three
  // paragraphs.
  EXPECT_EQ(RunOnPreparedPaper(&ChoppySentences, three + U"\n" + three + U"\n" + three, kInRun).resultCount(), 0u);
  EXPECT_EQ(RunOnPreparedPaper(&ChoppySentences, asked + U"\n" + asked + U"\n" + asked, kInRun).resultCount(), 0u);
}

TEST(ChoppySentences, TwoChoppySentencesAreNoFinding) {
  const Text paper = InParagraph(U"The dog barked loudly.") + U"\n" + InParagraph(U"The cat slept all day.");
  // Two choppy sentences are not enough to report.
  EXPECT_EQ(RunOnPreparedPaper(&ChoppySentences, paper, kInRun).resultCount(), 0u);
  // Run alone, the check still delivers the no-issues text, not in display form.
  const auto single = RunOnPaper(&ChoppySentences, paper, kAlone);
  ASSERT_TRUE(single.delivery.has_value());
  EXPECT_EQ(single.delivery->text, kNoIssuesIdentified);
  EXPECT_FALSE(single.delivery->displayForm);
}

TEST(ChoppySentences, RealisticPaperDeliveredWhole) {
  const Text paper =
      U"The storm arrived at night. Trees fell down. Power lines snapped. Roads flooded quickly. Neighbours helped "
      U"each other, and the town recovered within a week. Everyone learned a lesson about preparing early. The "
      U"mayor thanked the volunteers.";
  // The first sentence and the last three pieces are skipped, and the "Neighbours" sentence has a
  // comma. That leaves three listings, each followed by two lines. The entry puts the title and
  // two lines before the same body.
  const Text body = Lines(1) + U"1. Trees fell down." + Lines(2) + U"2. Power lines snapped." + Lines(2) +
                    U"3. Roads flooded quickly." + Lines(2);

  ExpectDelivery(&ChoppySentences, paper, U"~Penrook: Choppy Sentences~" + Lines(2) + body, body);
}

}  // namespace
}  // namespace penrook::test
