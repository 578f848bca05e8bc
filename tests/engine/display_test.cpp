/*
 * Tests the display side of the engine. DisplayForm turns the preparation's period marks back into
 * readable punctuation, BoldHeader replaces "~" marks with blanks and reports the bold span of the
 * header, and PositionLabel builds the "n  of  m" label from a zero-based index.
 * ComposeIssueDisplay combines these for one stored entry, and CheckNameOfEntry reads the check
 * name from an entry's header. One test runs cleanthetext and then DisplayForm to show that a
 * typical paper comes back as written.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/display.h"
#include "engine/prepare.h"

namespace penrook {
namespace {

TEST(DisplayForm, TurnsMarksBackIntoPunctuation) {
  struct Case {
    Text pane, shown;
  };
  // The cases pin the exact output, including the places where an extra blank remains, such as
  // "para.  4" and "go.'  Then", and the euro sign and the three-character sequence that vanish
  // completely.
  const Case cases[] = {
      {U" Mr..| Brown", U" Mr. Brown"},
      {U" wait....| then", U" wait... then"},
      {U" (Author et al..|, 2019)", U" (Author et al., 2019)"},
      {U" Author et..| al..| (2019)", U" Author et. al. (2019)"},
      {U" (n/d/.)", U" (n.d.)"},
      {U" (n/d/", U" (n.d."},
      {U" \u201CStop..\u201D Then", U" \u201CStop.\u201D Then"},
      {U" (p..| 4..)", U" (p. 4.)"},
      {U" see para..| 4", U" see para.  4"},
      {U" He said 'go._|'. Then", U" He said 'go.'  Then"},
      {U" He said \"go._|\". Then", U" He said \"go.\"  Then"},
      {U" costs \u20AC5", U" costs 5"},
      {U"\u00E2\u20AC\u0153", U""},
      {U"plain text", U"plain text"},
      // Curly apostrophes, as the contractions check leaves them.
      {U" He said \u2019go._|\u2019. Then", U" He said \u2019go.\u2019  Then"},
      {U" it was \u2018done..\u2019", U" it was \u2018done.\u2019"},
  };
  // Comparing as UTF-8 lets a failure print readable text.
  for (const Case& c : cases) EXPECT_EQ(ToUtf8(DisplayForm(c.pane)), ToUtf8(c.shown)) << ToUtf8(c.pane);
}

TEST(DisplayForm, ShowsAPreparedPaperAsWritten) {
  const Text paper = U"Mr. Smith et al. (n.d.) wrote (p. 4) that \u201Cwriting matters.\u201D Then... fine.";
  // Preparation adds a leading blank and a blank after the final period, so the round trip gives
  // the paper framed by blanks.
  EXPECT_EQ(ToUtf8(DisplayForm(cleanthetext(paper))), ToUtf8(U" " + paper + U" "));
}

TEST(HeaderBolding, BoldsTheTextBetweenTheFirstTwoMarks) {
  // The bold span starts at index 1, just after the blank left by the first "~", and runs through
  // the blank left by the second: "Penrook: Symbols" is 16 characters plus 1 blank, giving 17.
  const HeaderBolding symbols = BoldHeader(U"~Penrook: Symbols~\n\nbody");
  EXPECT_EQ(symbols.text, U" Penrook: Symbols \n\nbody");
  EXPECT_EQ(symbols.boldStart, 1);
  EXPECT_EQ(symbols.boldLength, 17);

  const HeaderBolding spaced = BoldHeader(U"~Penrook: Contractions~ body ~x~");
  EXPECT_EQ(spaced.text, U" Penrook: Contractions  body  x ");
  EXPECT_EQ(spaced.boldLength, 22);  // the second blank after the header is not bold

  const HeaderBolding none = BoldHeader(U"No marks here");
  EXPECT_EQ(none.text, U"No marks here");
  EXPECT_EQ(none.boldLength, 0);

  // A single "~" still becomes a blank but marks no bold span.
  const HeaderBolding single = BoldHeader(U"one ~ only");
  EXPECT_EQ(single.text, U"one   only");
  EXPECT_EQ(single.boldLength, 0);
}

TEST(IssueDisplay, PositionLabelAndComposition) {
  // The label shows index + 1; the INT64_MAX case shows 9223372036854775808, so the increment does
  // not overflow as a signed value, and an index of -1 reads 0.
  EXPECT_EQ(PositionLabel(2, 3), U"3  of  3");
  EXPECT_EQ(PositionLabel(0, 1), U"1  of  1");
  EXPECT_EQ(PositionLabel(9, 12), U"10  of  12");
  // Defined for every index and count, the largest ones included.
  EXPECT_EQ(PositionLabel(INT64_MAX, 1), U"9223372036854775808  of  1");
  EXPECT_EQ(PositionLabel(0, SIZE_MAX), U"1  of  18446744073709551615");
  EXPECT_EQ(PositionLabel(-1, 0), U"0  of  0");
  // ComposeIssueDisplay applies both DisplayForm ("Mr..|" becomes "Mr.") and BoldHeader. The bold
  // length 25 is "Penrook: Sentence Length", 24 characters, plus the trailing blank.
  const Text entry = U"~Penrook: Sentence Length~\n\n\n1.  Mr..| Brown.";
  const IssueView view = ComposeIssueDisplay(entry, 0, 2);
  EXPECT_EQ(view.pane.text, U" Penrook: Sentence Length \n\n\n1.  Mr. Brown.");
  EXPECT_EQ(view.pane.boldStart, 1);
  EXPECT_EQ(view.pane.boldLength, 25);
  EXPECT_EQ(view.label, U"1  of  2");
  EXPECT_EQ(ComposeIssueDisplay(entry, 0, 2).pane.text, view.pane.text);  // showing again gives the same
}

// The name is the header text after its colon, or the whole header when it has no colon, each with
// a leading blank. Text without a "~" header gives an empty name.
TEST(IssueDisplay, CheckNameIsTheHeaderAfterItsColon) {
  EXPECT_EQ(CheckNameOfEntry(U"~Penrook: Sentence Length~\n\nx"), U" Sentence Length");
  EXPECT_EQ(CheckNameOfEntry(U"~Question Mark Issues~ x"), U" Question Mark Issues");
  EXPECT_EQ(CheckNameOfEntry(U"~Penrook: Contractions~ body ~x~"), U" Contractions");
  EXPECT_EQ(CheckNameOfEntry(U"no header"), U"");
}

}  // namespace
}  // namespace penrook
