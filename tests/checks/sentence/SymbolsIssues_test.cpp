/*
 * Tests for a check that finds paragraphs using one symbol (colon, semicolon or ampersand, each
 * followed by a blank) three or more times, and lists the sentences in such a paragraph that carry
 * it. Two of a symbol, or two each of two symbols, list nothing. The listed strings have their
 * closing period trimmed, and the first one keeps the leading blank of the prepared paragraph.
 */
#include "numbered_lines.h"

namespace penrook::test {
namespace {

TEST(SymbolsIssues, ListsMarkedSentencesOfParagraphsThatOveruseASymbol) {
  struct Case {
    const char* what;
    Text paper;
    std::vector<Text> listed;
  };
  // In the exclusions case, only the plain colon and the one after a curly quote are listed.
  // Colons after a straight quote, a closing parenthesis, however or therefore are not, whatever
  // their letter case.
  const Case cases[] = {
      {"two colons", U"We need: pens. We need: ink. That is all.", {}},
      {"three colons mark every colon",
       U"We need: pens. We need: ink. We need: paper. We need: glue. That is all.",
       {U" We need: pens", U"We need: ink", U"We need: paper", U"We need: glue"}},
      {"symbols are not added together", U"We need: pens; ink. We need: paper; glue. That is all.", {}},
      {"only a symbol followed by a blank", U"We need: pens. We need: ink. Time 10:30 now. Ends:\nNext part.", {}},
      {"an ampersand inside a word", U"Salt & pepper. Bread & butter. Rock&roll plays.", {}},
      {"a sentence with one symbol of a marked paragraph",
       U"First; then. Second part; third part; fourth part. Nothing here at all.",
       {U" First; then", U"Second part; third part; fourth part"}},
      {"exclusions in any letter case",
       U"A list: one. We said \"x\": two. We saw (it): three. And HOWEVER, here: four. We said \u201Cx\u201D: five. "
       U"So, therefore, we: six.",
       {U" A list: one", U"We said \u201Cx\u201D: five"}},
      {"a marked paragraph of one piece", U"A: b, c: d, e: f", {}},
      {"sentences of five characters", U"A: b. C: d. E: f. G: h.", {}},
      {"ampersands", U"Smith & Jones wrote it. Brown & Lee & Hall read it. Nobody else did.",
       {U" Smith & Jones wrote it", U"Brown & Lee & Hall read it"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NumberedLines(OnlyEntry(RunOnPreparedPaper(&SymbolsIssues, c.paper, kInRun))), c.listed) << c.what;
  }
}

TEST(SymbolsIssues, AMarkOfAnEarlierCheckQualifiesASentence) {
  // Only three colons here. The sentence holding a "~" mark left by an earlier check is listed
  // alongside them even though it has no symbol.
  const Engine e = RunOn(&SymbolsIssues, U" Alpha: b. Charlie: d. Echo: f. The ~this idea. ", kInRun);
  EXPECT_EQ(NumberedLines(OnlyEntry(e)),
            (std::vector<Text>{U" Alpha: b", U"Charlie: d", U"Echo: f", U"The ~this idea"}));
}

TEST(SymbolsIssues, RealisticPaperDeliveredWhole) {
  const Text paper =
      U"The lab needs three things: gloves, goggles and coats. Each item has a rule: wear it at all times. The last "
      U"rule is simple: report spills at once. Safety matters.\n\n"
      U"Ms Hill checks the room: twice a day. Nobody minds.\n\n"
      U"Smith & Jones wrote the guide. Brown & Lee revised it; Green & Hall printed it. Everyone read it (twice). "
      U"The guide works.";
  // "1.  " has two blanks because the first sentence keeps the paragraph's leading blank. The
  // middle paragraph, with one colon, leaves only two single line ends. The ampersand paragraph
  // numbers on from 4 instead of restarting.
  const Text body = Lines(1) + U"1.  The lab needs three things: gloves, goggles and coats." + Lines(2) +
                    U"2. Each item has a rule: wear it at all times." + Lines(2) +
                    U"3. The last rule is simple: report spills at once." + Lines(2) + Lines(1) + Lines(1) +
                    U"4. Smith & Jones wrote the guide." + Lines(2) +
                    U"5. Brown & Lee revised it; Green & Hall printed it." + Lines(2) + Lines(1);

  // The entry and the pane share the same body, and only the entry carries the title.
  const auto single = ExpectDelivery(&SymbolsIssues, paper, U"~Penrook: Symbols~" + Lines(2) + body, body);
  // Run alone, the check prepares the paper and leaves the prepared text unchanged.
  EXPECT_EQ(single.workingtext, cleanthetext(paper));
}

}  // namespace
}  // namespace penrook::test
