/*
 * Tests two referencing checks in both modes. ReferencingIssues1 reports consecutive pairs of
 * uncited substantial paragraphs, with weaker paragraphs between them skipped. ReferencingIssues2
 * reports paragraphs whose only citation closes them, numbering the listed pieces across the body.
 * A run collects all findings of a check into one entry headed by its title. Alone, the check
 * delivers the listing to the pane. With the citation gate closed, a run appends nothing and a
 * lone check reports "No issues identified."
 */
#include <gtest/gtest.h>

#include <map>

#include "citation_gate.h"

namespace penrook {
namespace {

using test::GatedOf;
using test::GatedPaper;
using test::Prepare;
using test::RunAlone;
using test::RunInRun;
using test::Show;

// A paragraph in prepared form with exactly `length` characters, `words`
// blank-separated elements and `periods` periods; with a "(" when asked.
// Every paragraph gets a letter of its own so a listing shows which it is.
Text Para(char32_t tag, int length, int words, int periods, bool cited = false) {
  // Each token is the tag letter, and the last `periods` tokens end in a period. Tag letters
  // inserted after the first character then pad the joined text to `length`. For Para('b', 100,
  // 10, 4), joining six "b" and four "b." gives 23 characters, and inserting 77 letters makes 100.
  // With a "(", the padding lands after it, so the tag sits at index 1.
  std::vector<Text> tokens;
  for (int i = 0; i < words; ++i) {
    Text token(1, tag);
    if (i >= words - periods) token += U".";
    tokens.push_back(token);
  }
  if (cited) tokens[0] = U"(" + tokens[0];
  Text p = Join(tokens, U" ");
  p.insert(1, static_cast<std::size_t>(length) - p.size(), tag);
  return p;
}

// Substantial: 160 characters, 20 words, 5 periods (6 period pieces).
Text Open(char32_t tag) { return Para(tag, 160, 20, 5); }

// The cases pin the thresholds. The opening paragraph needs five periods, and the closing one may
// have four. 100 characters, 10 words and 4 periods are enough to close a pair. A paragraph below
// any threshold between two substantial ones is skipped and does not break their pair. Each
// substantial paragraph closes one pair and opens the next, so three give "ab" and "bc".
TEST(ReferencingIssues1, PairsOfUncitedSubstantialParagraphs) {
  struct Case {
    const char* what;
    std::vector<Text> paragraphs;
    std::vector<const char*> pairs;  // the tags of each reported pair
  };
  const Case cases[] = {
      {"two in a row", {Open(U'a'), Open(U'b')}, {"ab"}},
      {"first has four periods: cannot open", {Para(U'a', 160, 20, 4), Open(U'b')}, {}},
      {"four periods can close a pair", {Open(U'a'), Para(U'b', 160, 20, 4)}, {"ab"}},
      {"at the thresholds", {Open(U'a'), Para(U'b', 100, 10, 4)}, {"ab"}},
      {"99 characters between", {Open(U'a'), Para(U'x', 99, 20, 5), Open(U'b')}, {"ab"}},
      {"9 words between", {Open(U'a'), Para(U'x', 160, 9, 5), Open(U'b')}, {"ab"}},
      {"3 periods between", {Open(U'a'), Para(U'x', 160, 20, 3), Open(U'b')}, {"ab"}},
      {"first cited", {Para(U'a', 160, 20, 5, true), Open(U'b')}, {}},
      {"second cited", {Open(U'a'), Para(U'b', 160, 20, 5, true)}, {}},
      {"three overlap", {Open(U'a'), Open(U'b'), Open(U'c')}, {"ab", "bc"}},
      {"four overlap", {Open(U'a'), Open(U'b'), Open(U'c'), Open(U'd')}, {"ab", "bc", "cd"}},
      {"the last opens none", {Open(U'a')}, {}},
  };
  for (const Case& c : cases) {
    std::map<char32_t, Text> byTag;
    // A cited paragraph starts with "(", so its tag is the second character.
    for (const Text& p : c.paragraphs) byTag[p[0] == U'(' ? p[1] : p[0]] = p;
    Text expected;
    for (const char* pair : c.pairs) {
      // The listing keeps two blanks after "Paragraph" and two line ends after "Paragraph 2 ". All
      // pairs are concatenated into the single entry.
      expected += U"Example\n\nParagraph  1 \n" + byTag[static_cast<char32_t>(pair[0])] + U"\n\nParagraph 2 \n\n" +
                  byTag[static_cast<char32_t>(pair[1])] + U"\n\n";
    }
    // GatedOf puts a padding paragraph first. It has no periods, so it can neither open nor close
    // a pair.
    const std::vector<Text> entries = RunInRun(&ReferencingIssues1, GatedOf(c.paragraphs));
    if (expected.empty()) {
      EXPECT_TRUE(entries.empty()) << c.what;
    } else {
      ASSERT_EQ(entries.size(), 1U) << c.what;
      EXPECT_EQ(Show(entries[0]), Show(U"~Penrook: Referencing Issues 1~\n\n" + expected)) << c.what;
    }
  }
}

// In the listing, "..|" becomes "." and tildes are dropped. The second paragraph is shown as
// given. Alone, the text ends in four line ends, uses the display form and stores the check's
// title.
TEST(ReferencingIssues1, SingleCheckTextAndRestoredMarks) {
  const Text a = U"Dr..| Who ~wrote~ " + Open(U'a');
  const Text text = GatedOf({a, Open(U'b')});
  Engine e;
  const Delivery d = RunAlone(&ReferencingIssues1, text, &e);
  EXPECT_EQ(Show(d.text), Show(U"Example\n\nParagraph  1 \nDr. Who wrote " + Open(U'a') + U"\n\nParagraph 2 \n\n" +
                               Open(U'b') + U"\n\n\n\n"));
  EXPECT_TRUE(d.displayForm);
  EXPECT_EQ(Show(e.currentAlgortihm()), "Referencing Issues 1");
}

// The three texts are too short, mark a numbered style with "[1]", or hold no "(" at all.
// Padding(1000, false) adds length without a parenthesis.
TEST(ReferencingIssues1And2, ClosedGateFindsNothing) {
  // Uncited pairs and closing citations, but the paper is short, numbered or
  // without any parenthesis.
  const Text citedEnd = U"One. Two. Three. Four. Five (Lee, 2019). ";
  const std::vector<Text> closedTexts = {
      test::PreparedOf({Open(U'a'), Open(U'b'), citedEnd}),
      GatedOf({U"See [1]. " + Open(U'a'), Open(U'b'), citedEnd}),
      test::PreparedOf({test::Padding(1000, false), Open(U'a'), Open(U'b')}),
  };
  for (const Text& text : closedTexts) {
    EXPECT_TRUE(RunInRun(&ReferencingIssues1, text).empty());
    EXPECT_TRUE(RunInRun(&ReferencingIssues2, text).empty());
    EXPECT_EQ(Show(RunAlone(&ReferencingIssues1, text).text), "No issues identified.");
    EXPECT_EQ(Show(RunAlone(&ReferencingIssues2, text).text), "No issues identified.");
  }
}

// The listed piece runs from the blank before the last sentence to its ")" and gets a period
// appended. Two closing parentheses, four periods, a ")" well before the end, "et al." or a page
// reference each keep the paragraph out. A trailing short question still lets it be listed.
TEST(ReferencingIssues2, ParagraphsWhoseOnlyCitationClosesThem) {
  struct Case {
    const char* paragraph;  // as the writer typed it
    const char* listed;     // the tested piece, or nullptr
  };
  const Case cases[] = {
      {"One. Two. Three. Four. Five (Smith, 2019).", " Five (Smith, 2019)"},
      {"One (see Lee). Two. Three. Four. Five (Smith, 2019).", nullptr},  // two ")"
      {"One. Two. Three. Five (Smith, 2019).", nullptr},                 // four periods
      {"One. Two. Three. Four. Five (Smith, 2019) and more.", nullptr},  // ")" too far from the end
      {"One. Two. Three. Four. Five (Smith et al., 2019).", nullptr},    // protected period in it
      {"One. Two. Three. Four. Five (Smith, 2019, p. 4).", nullptr},     // page reference
      {"One. Two. Three. Four. Five (Smith, 2019). Why?", " Five (Smith, 2019)"},
  };
  for (const Case& c : cases) {
    // Prepare runs the paper through cleanthetext, unlike GatedOf, which only joins paragraphs.
    const std::vector<Text> entries = RunInRun(&ReferencingIssues2, Prepare(GatedPaper({FromUtf8(c.paragraph)})));
    if (c.listed == nullptr) {
      EXPECT_TRUE(entries.empty()) << c.paragraph;
    } else {
      ASSERT_EQ(entries.size(), 1U) << c.paragraph;
      // The piece keeps its leading blank, so the number is followed by two blanks.
      EXPECT_EQ(Show(entries[0]), "~Penrook: Referencing Issues 2~\n\n\n1. " + std::string(c.listed) + ".\n\n")
          << c.paragraph;
    }
  }
}

// The paragraph without a citation is skipped and takes no number, so the three listed pieces are
// numbered 1 to 3, not 1, 3 and 4. Tildes are removed. Unlike ReferencingIssues1, the lone
// delivery is not in the display form.
TEST(ReferencingIssues2, NumbersRunOverTheBodyAndMarksAreCleaned) {
  const Text paper = GatedPaper({
      U"One. Two. Three. Four. Five (Smith, 2019).",
      U"One. Two. Three. Four. Five without a citation.",
      U"One. Two. Three. Four. Lee ~said~ so (Lee, 2020).",
      U"One. Two. Three. Four. Five (Kim, 2021).",
  });
  const Text body =
      U"\n1.  Five (Smith, 2019).\n\n\n2.  Lee said so (Lee, 2020).\n\n\n3.  Five (Kim, 2021).\n\n";
  Engine e;
  const Delivery d = RunAlone(&ReferencingIssues2, Prepare(paper), &e);
  EXPECT_EQ(Show(d.text), Show(body + U"\n\n"));
  EXPECT_FALSE(d.displayForm);
  EXPECT_EQ(Show(e.currentAlgortihm()), "Referencing Issues 2");
  const std::vector<Text> entries = RunInRun(&ReferencingIssues2, Prepare(paper));
  ASSERT_EQ(entries.size(), 1U);
  EXPECT_EQ(Show(entries[0]), Show(U"~Penrook: Referencing Issues 2~\n\n" + body));
}

}  // namespace
}  // namespace penrook
