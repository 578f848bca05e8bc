/*
 * Tests the parenthetical citation gate and the Synthesis check. The gate needs at least a
 * thousand blank-separated elements, no "[1]" and a "(" anywhere. Synthesis counts paragraphs of
 * five or more periods that cite two different years between 2000 and 2022, or a year and "n.d.".
 * Four such paragraphs are no issue, and fewer are listed. Alone, the pane starts with the
 * nothing-found message even above a listing. In a run, the stored title becomes "Synthesis"
 * whether or not the gate is open or an entry is appended.
 */
#include <gtest/gtest.h>

#include "citation_gate.h"

namespace penrook {
namespace {

using test::GatedPaper;
using test::Prepare;
using test::RunAlone;
using test::RunInRun;
using test::Show;

// Elements are the pieces between blanks: "(" plus 998 blanks gives 999 pieces, and 999 blanks
// give 1000. The line-ends case holds 998 blanks, so "\n\n" adds no piece and the count stays at
// 999.
TEST(CitationGate, NeedsAThousandBlankSeparatedElementsNoFirstReferenceAndAParenthesis) {
  struct Case {
    const char* what;
    Text text;
    bool open;
  };
  const Case cases[] = {
      {"999 elements", U"(" + Text(998, U' '), false},
      {"1000 elements", U"(" + Text(999, U' '), true},
      {"line ends separate nothing", U"(" + Text(499, U' ') + U"\n\nx" + Text(499, U' '), false},
      {"[1] closes it", U"( [1]" + Text(999, U' '), false},
      {"no parenthesis", Text(1200, U' '), false},
      {"a parenthesis anywhere", Text(1200, U' ') + U"x)(", true},
      {"empty text", U"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(ParentheticalCitationGate(c.text), c.open) << c.what;
}

// A year embedded in "20105" still counts. "(n.d." directly after the parenthesis marks the
// no-date form and is not taken as a year. Two citations in one sentence suffice when the
// paragraph has five periods.
TEST(Synthesis, ParagraphCountsWithTwoYearsOrAYearAndNoDate) {
  struct Case {
    const char* paragraph;
    bool counts;
  };
  const Case cases[] = {
      {"One (Lee, 2010). Two. Three. Four. Five (Kim, 2012).", true},
      {"One (Lee, 2010). Two. Three. Four. Five (Lee, 2010).", false},           // one year, twice
      {"One (Lee, 2010). Two. Three. Four. Five (Kim, n.d.).", true},            // n.d. after a comma
      {"One (Lee, 1999). Two. Three. Four. Five (Kim, 2023).", false},           // outside 2000 to 2022
      {"One (Lee, 20105). Two. Three. Four. Five (Kim, 2012).", true},           // a year inside a number
      {"One (n.d.). Two. Three. Four. Five (Kim, 2012).", false},                // "(n.d." is the no-date marker
      {"One (Lee, 2010). Two. Three. Four (Kim, 2012).", false},              // four periods
      {"One (Lee, 2022), (Kim, 2000). Two. Three. Four. Five.", true},
  };
  for (const Case& c : cases) {
    const Text paper = GatedPaper({FromUtf8(c.paragraph)});
    const Delivery d = RunAlone(&Synthesis, Prepare(paper));
    // Anything other than the bare nothing-found message means the paragraph was listed.
    const bool listed = d.text != U"No Synthesis was found in your essay\n\n\n\n";
    EXPECT_EQ(listed, c.counts) << c.paragraph << "\n" << Show(d.text);
  }
}

// Synthesis paragraphs in prepared form (not the first paragraph of a text).
Text SynthesisParagraph(int i) {
  // Str(i) keeps the paragraphs distinct. The trailing blank matches how prepared paragraphs end.
  return U"Claim " + Str(i) + U" (Lee, 2010). Two. Three. Four. Five (Kim, 2012). ";
}

// Four qualifying paragraphs give no finding. In a run, the title still changes to "Synthesis".
// Alone, the earlier title is kept and the pane says "No issues identified."
TEST(Synthesis, FourParagraphsAreNoIssue) {
  const Text text = test::GatedOf(
      {SynthesisParagraph(1), SynthesisParagraph(2), SynthesisParagraph(3), SynthesisParagraph(4)});
  Engine e;
  e.setCurrentAlgortihm(U"Referencing Issues 2");
  EXPECT_TRUE(RunInRun(&Synthesis, text, &e).empty());
  EXPECT_EQ(Show(e.currentAlgortihm()), "Synthesis");

  Engine alone;
  alone.setCurrentAlgortihm(U"Numbers Issue");
  EXPECT_EQ(Show(RunAlone(&Synthesis, text, &alone).text), "No issues identified.");
  EXPECT_EQ(Show(alone.currentAlgortihm()), "Numbers Issue");
}

// The plain paragraph between them is not listed. Each listed paragraph is preceded by a line end
// and followed by two blank lines.
TEST(Synthesis, FewerParagraphsAreListed) {
  const Text text = test::GatedOf({SynthesisParagraph(1), U"Plain. Text. ", SynthesisParagraph(2),
                                   SynthesisParagraph(3)});
  Engine e;
  const std::vector<Text> entries = RunInRun(&Synthesis, text, &e);
  const Text body = U"\n" + SynthesisParagraph(1) + U"\n\n\n" + SynthesisParagraph(2) + U"\n\n\n" +
                    SynthesisParagraph(3) + U"\n\n";
  ASSERT_EQ(entries.size(), 1U);
  EXPECT_EQ(Show(entries[0]), Show(U"~Penrook: Synthesis~\n\n" + body));
  EXPECT_EQ(Show(e.currentAlgortihm()), "Synthesis");

  const Delivery d = RunAlone(&Synthesis, text);
  EXPECT_EQ(Show(d.text), Show(U"No Synthesis was found in your essay\n\n" + body + U"\n\n"));
  EXPECT_FALSE(d.displayForm);
}

// With the gate closed, the run still records the title. The lone check gives the same message it
// gives when the gate is open and nothing is found.
TEST(Synthesis, ClosedGateStillEndsTheRun) {
  // Long enough and cited, but "[1]" marks a numbered reference style.
  const Text text = test::GatedOf({U"See [1]. " + SynthesisParagraph(1)});
  Engine e;
  EXPECT_TRUE(RunInRun(&Synthesis, text, &e).empty());
  EXPECT_EQ(Show(e.currentAlgortihm()), "Synthesis");
  EXPECT_EQ(Show(RunAlone(&Synthesis, text).text), "No Synthesis was found in your essay\n\n\n\n");
  // Gate open, nothing found.
  EXPECT_EQ(Show(RunAlone(&Synthesis, test::GatedOf({U"Plain. Text. "})).text),
            "No Synthesis was found in your essay\n\n\n\n");
}

// "..|" is restored to a single period and tildes are stripped in the listed paragraph.
TEST(Synthesis, ReportedParagraphLosesTildesAndProtectedPeriods) {
  const Text text = test::GatedOf({U"Dr..| Lee ~says~ (Lee, 2010). Two. Three. Four. Five (Kim, 2012). "});
  const std::vector<Text> entries = RunInRun(&Synthesis, text);
  ASSERT_EQ(entries.size(), 1U);
  EXPECT_EQ(Show(entries[0]), "~Penrook: Synthesis~\n\n\nDr. Lee says (Lee, 2010). Two. Three. Four. Five (Kim, 2012). \n\n");
}

// Nothing is prepared beforehand, so the check prepares the input pane's text itself. The working
// text ends up equal to cleanthetext's result.
TEST(Synthesis, PreparesAnEmptyWorkingText) {
  Engine e = test::RunOnPaper(&Synthesis, GatedPaper({U"One (Lee, 2010). Two. Three. Four. Five (Kim, 2012)."}),
                              test::kAlone);
  EXPECT_EQ(e.workingtext, e.cleanthetext());
  EXPECT_NE(Show(e.delivery->text), "No Synthesis was found in your essay\n\n\n\n");
}

}  // namespace
}  // namespace penrook
