/*
 * Tests the check titled Overly-Complex Sentences, which lists a sentence once for each linking
 * word it repeats past that word's limit. It lists the sentence once more, with a crowding note,
 * when "and", "but", "that" and "because" all appear. Reasons reduces an entry to the ordered
 * reasons for its listings, so cases compare just those reasons. The tests pin the limits, the
 * exceptions for "which", the marks in a first sentence that make a paragraph skipped, numbering
 * across paragraphs and the exact delivery.
 */
#include "numbered_lines.h"

namespace penrook::test {
namespace {

const Text kVariety =
    U"There is a variety of potentially confusing words present in this sentence, which may lead to a "
    U"wandering sentence that is hard for the reader to process.";

// Why each listing was made, in order: the repeated word, "variety" for the
// crowding note, and "+word" for each presence line after it.
std::vector<std::string> Reasons(TextView body) {
  // Lines that are neither repeat notes, the crowding note nor presence lines are ignored.
  std::vector<std::string> out;
  const Text repeated = U" The word \"";
  for (const Text& line : Split(body, EndOfLine)) {
    // rfind at position 0 is a starts-with test. The word runs up to the next straight double
    // quote.
    if (line.rfind(repeated, 0) == 0) {
      out.push_back(Show(line.substr(repeated.size(), line.find(U'"', repeated.size()) - repeated.size())));
    } else if (line == kVariety) {
      out.push_back("variety");
    } else if (line.find(U"' is present") != Text::npos) {
      const std::size_t open = line.find(U'\'');
      // For "An 'and' is present", the text between the first two single quotes is "and", which
      // gives "+and".
      out.push_back("+" + Show(line.substr(open + 1, line.find(U'\'', open + 1) - open - 1)));
    }
  }
  return out;
}

TEST(PoorlyStructured, ListsRepeatedAndCrowdedLinkingWords) {
  struct Case {
    const char* what;
    Text paper;
    std::vector<std::string> reasons;
  };
  // "and" needs four occurrences, "that" three, and "but" and "because" two, each followed by a
  // blank, so a word before a comma or at the sentence end is not counted. "which" needs two after
  // its exceptions ("in which", "of which"), and "that which" counts for "that" only. The text's
  // first word counts through its leading blank, but a later paragraph's first word does not. The
  // crowding note needs all four words, and "which" then adds a presence line.
  const Case cases[] = {
      {"and three times", U"I ran and ate and sat and slept.", {}},
      {"and four times", U"I ran and ate and sat and slept and woke.", {"and"}},
      {"any letter case", U"I ran AND ate And sat and slept aNd woke.", {"and"}},
      {"doubled words share a blank", U"I ran and and and and fell.", {"and"}},
      {"that twice, the third ends the sentence", U"We know that it is true that he said that.", {}},
      {"that three times", U"We know that it is true that he said that we left.", {"that"}},
      {"but twice", U"It was good but slow but fine.", {"but"}},
      {"because twice", U"He left because it rained because of the storm.", {"because"}},
      {"which less its exceptions", U"The house in which we live of which we spoke is old.", {}},
      {"an exception counts once", U"The room in which we sat in which we slept is cold.", {}},
      {"which three times, one exception", U"The box which we saw which fell in which it sat is red.", {"which"}},
      {"that which counts as that", U"We saw that which he saw that which she saw that day.", {"that"}},
      {"a word before a comma", U"I ran and, ate and, sat and, slept and, woke.", {}},
      {"and then but", U"I ran and ate and sat and slept and woke but cried but smiled.", {"and", "but"}},
      {"all four linking words", U"I think that he came and left but stayed because it rained.",
       {"variety", "+and", "+but", "+that", "+because"}},
      {"all four and which", U"I think that he came and left but stayed because it rained which hurt.",
       {"variety", "+and", "+but", "+which", "+that", "+because"}},
      {"three of four and which", U"I think that he came and left which hurt because it rained.", {}},
      {"first word of the text counts", U"And so and then and again and more.", {"and"}},
      {"first word of a later paragraph does not",
       U"First line here.\n\nAnd so and then and again and more.", {}},
      {"colon in the first sentence stops the paragraph",
       U"Note: it is fine. I ran and ate and sat and slept and woke.", {}},
      {"semicolon, question mark, bracket",
       U"Yes; fine. I ran and ate and sat and slept and woke.\n\nWhy? Fine. I ran and ate and sat and slept and "
       U"woke.\n\nIt [is] fine. I ran and ate and sat and slept and woke.",
       {}},
      {"curly quote and parenthesis",
       U"It is \u201Cfine\u201D here. I ran and ate and sat and slept and woke.\n\nIt (is) fine. I ran and ate "
       U"and sat and slept and woke.",
       {}},
      {"a mark in the second sentence does not stop it", U"I ran. Note: and ate and sat and slept and woke.", {"and"}},
      {"straight quote and exclamation mark do not stop it",
       U"He said \"go\" and ran and sat and slept and woke.\n\nWow! I ran and ate and sat and slept and woke.",
       {"and", "and"}},
  };
  for (const Case& c : cases) {
    const auto e = RunOnPreparedPaper(&PoorlyStructured, c.paper, kInRun);
    EXPECT_EQ(Reasons(OnlyEntry(e)), c.reasons) << c.what;
  }
}

TEST(PoorlyStructured, NumbersEveryListingAcrossParagraphs) {
  // The first paragraph is listed twice, once for "and" and once for "but". The paragraph with no
  // findings is passed over, and the third paragraph's listing is number 3. The first listing
  // keeps the text's leading blank, and "Mr." prints with a plain period.
  const auto e = RunOnPreparedPaper(&PoorlyStructured,
                           U"Mr. Brown ran and ate and sat and slept and woke but cried but smiled.\n\nNothing to see "
                           U"here.\n\nWe know that it is true that he said that we left.", kInRun);
  const Text entry = OnlyEntry(e);
  const Text first = U" Mr. Brown ran and ate and sat and slept and woke but cried but smiled";
  EXPECT_EQ(NumberedLines(entry),
            (std::vector<Text>{first, first, U"We know that it is true that he said that we left"}));
  EXPECT_NE(entry.find(U"3. We know"), Text::npos);
}

TEST(PoorlyStructured, RealisticPaperDeliveredWhole) {
  const Text paper =
      U"Many students work part-time while they study. They work in shops and cafes and offices and warehouses and "
      U"they still attend lectures. The jobs pay for rent, but the hours are long, but few students complain.\n\n"
      U"Research suggests that students who work that many hours sleep less and that their grades fall because "
      U"they are tired and they study less because the shifts run late.\n\n"
      U"The survey was short and clear, but many students said that they skipped it because of exams.";
  // The first paragraph's opening sentence has no linking word and is not listed. The next two
  // sentences repeat "and" four times and "but" twice. The second paragraph's one sentence is
  // listed for "that", then for "because". The third has each of the four words once, so it is
  // listed with the crowding note and four presence lines. Every paragraph ends with four lines
  // and two more.
  const Text body =
      Lines(2) + U"1. They work in shops and cafes and offices and warehouses and they still attend lectures." +
      Lines(2) + U" The word \"and\" is repeated in this sentence." + Lines(2) +
      U"2. The jobs pay for rent, but the hours are long, but few students complain." + Lines(2) +
      U" The word \"but\" is repeated in this sentence." + Lines(2) + Lines(4) + Lines(2) +
      U"3. Research suggests that students who work that many hours sleep less and that their grades fall because "
      U"they are tired and they study less because the shifts run late." +
      Lines(2) + U" The word \"that\" is repeated in this sentence." + Lines(2) +
      U"4. Research suggests that students who work that many hours sleep less and that their grades fall because "
      U"they are tired and they study less because the shifts run late." +
      Lines(2) + U" The word \"because\" is repeated in this sentence." + Lines(2) + Lines(4) + Lines(2) +
      U"5. The survey was short and clear, but many students said that they skipped it because of exams." + Lines(2) +
      kVariety + Lines(2) + U"An 'and' is present" + Lines(2) + U"A 'but' is present" + Lines(2) +
      U"A 'that' is present" + Lines(2) + U"A 'because' is present" + Lines(2) + Lines(4);

  // The entry is the title, a blank and the same body as the pane.
  ExpectDelivery(&PoorlyStructured, paper, U"~Penrook: Overly-Complex Sentences~ " + body, body);
}

}  // namespace
}  // namespace penrook::test
