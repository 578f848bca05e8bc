/*
 * Tests the power-words report, which PowerWordsReport returns as an optional delivery that stays
 * empty while the paper is too short. The used list pairs each found word with the number of
 * paragraphs holding it. The not-used list gives the remaining words in a fixed order. Each case
 * builds its expected text from the used list and derives the not-used list from it, so only the
 * found words need spelling out per case.
 */
#include <gtest/gtest.h>

#include "checks/argument/PowerWords.h"
#include "checks/check_fixture.h"

namespace penrook {
namespace {

using test::Show;

// The used block is followed by two extra line ends before this heading. When no word is used, the
// used block is left out and a single line end stands in its place.
const std::string kUsedHead = "Power Words used in your paper and their frequencies:\n\n";
const std::string kNotUsedHead = "Power Words not used in your paper\n\n";
const std::string kAllNotUsed =
    "Indeed\nMore specifically\nThat is\nAlthough such objections have merit\nreasonable\nsuggest\nsuggests\n"
    "evidence\n";

// A paper long enough for the report: the given text and a plain paragraph.
Text Paper(TextView text) { return Text(text) + U"\n\nThis closing paragraph holds none of the listed words at all."; }

// Explanations are off, so the delivery holds only the report. "<unchanged>" marks a missing
// delivery and cannot be confused with any report text.
std::string Report(TextView paper) {
  const auto d = PowerWordsReport(paper, false);
  return d ? Show(d->text) : "<unchanged>";
}

TEST(PowerWords, LengthGateLeavesThePaneUnchanged) {
  EXPECT_FALSE(PowerWordsReport(U"", true).has_value());
  // Prepared with its leading blank: 50 characters, then 51.
  EXPECT_FALSE(PowerWordsReport(Text(49, U'x'), true).has_value());
  // 50 characters give 51 once prepared, which passes the gate. With no word found, the text is
  // one line end, then the not-used heading and all eight words.
  const auto d = PowerWordsReport(Text(50, U'x'), false);
  ASSERT_TRUE(d.has_value());
  EXPECT_EQ(Show(d->text), "\n" + kNotUsedHead + kAllNotUsed);
  EXPECT_TRUE(d->displayForm);
}

// A word counts once per paragraph that holds it followed by a blank. "Indeed," therefore does not
// count. "unreasonable" counts for "reasonable". "suggests " counts only for "suggests", because
// "suggest" is followed by "s" there, not a blank.
TEST(PowerWords, CountsParagraphsHoldingTheWordAndABlank) {
  struct Case {
    const char* what;
    Text paper;
    std::string used;  // the used list; the not-used list is the rest
  };
  const Case cases[] = {
      {"case-blind", U"And indeed it rains.", "Indeed: 1\n"},
      {"a comma after it", U"Indeed, it rains. Indeed.", ""},
      {"inside a longer word", U"An unreasonable plan.", "reasonable: 1\n"},
      {"suggests is not suggest", U"It suggests more.", "suggests: 1\n"},
      {"once per paragraph", U"That is one. That is two. That is three.", "That is: 1\n"},
      {"per paragraph", U"That is one.\n\nThat is two.\n\nNone.", "That is: 2\n"},
      {"tabs are deleted", U"More \t specifically now.\n\nMore\tspecifically not.", "More specifically: 1\n"},
      {"a tab after it is no blank", U"Indeed\tit rains.", ""},
  };
  // A word is not used when "word:" is absent from the used list. For the case "suggests: 1\n",
  // "suggest:" is not found, because the colon must follow "suggest" directly, so "suggest" lands
  // in the not-used list.
  for (const Case& c : cases) {
    std::string notUsed;
    for (const char* w : {"Indeed", "More specifically", "That is", "Although such objections have merit",
                          "reasonable", "suggest", "suggests", "evidence"}) {
      if (c.used.find(std::string(w) + ":") == std::string::npos) notUsed += std::string(w) + "\n";
    }
    // No used word means no used heading at all, only a leading line end before the not-used
    // block.
    const std::string expected =
        c.used.empty() ? "\n" + kNotUsedHead + notUsed : kUsedHead + c.used + "\n\n" + kNotUsedHead + notUsed;
    EXPECT_EQ(Report(Paper(c.paper)), expected) << c.what;
  }
}

// Every word is found, so the not-used heading ends the report with nothing after it. "evidence"
// appears twice in one paragraph but is counted once.
TEST(PowerWords, AllWordsUsed) {
  const Text paper = Paper(
      U"Indeed the evidence is reasonable evidence. More specifically it does suggest that. That is why "
      U"although such objections have merit and it suggests more.");
  EXPECT_EQ(Report(paper), kUsedHead +
                               "Indeed: 1\nMore specifically: 1\nThat is: 1\nAlthough such objections have merit: 1\n"
                               "reasonable: 1\nsuggest: 1\nsuggests: 1\nevidence: 1\n\n\n" +
                               kNotUsedHead);
}

// With explanations on, splitting at blank lines gives "Explanation", three paragraphs of fixed
// code-point lengths, an empty block from the four line ends, and then the used heading.
TEST(PowerWords, IntroductionComesFirstWhileExplanationsAreOn) {
  const auto d = PowerWordsReport(Paper(U"That is so."), true);
  ASSERT_TRUE(d.has_value());
  const std::vector<Text> blocks = Split(d->text, U"\n\n");
  ASSERT_GE(blocks.size(), 6U);
  EXPECT_EQ(Show(blocks[0]), "Explanation");
  struct Paragraph {
    std::size_t length;
    const char* begins;
  };
  const Paragraph paragraphs[] = {{176, "\u2018Power Words\u2019 are words or phrases"},
                                  {145, "Below, I\u2019ve listed the power words"},
                                  {369, "Note that while it is good"}};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(blocks[i + 1].size(), paragraphs[i].length);
    // Only the opening of each paragraph is compared, sized in code points through FromUtf8,
    // because the curly quotes are multibyte in UTF-8.
    EXPECT_EQ(Show(Left(blocks[i + 1], Len(FromUtf8(paragraphs[i].begins)))), paragraphs[i].begins);
  }
  // Four line ends, then the report.
  EXPECT_EQ(Show(blocks[4]), "");
  EXPECT_EQ(Show(blocks[5]), "Power Words used in your paper and their frequencies:");

  const auto none = PowerWordsReport(Paper(U"Nothing here."), true);
  ASSERT_TRUE(none.has_value());
  // With nothing used, the explanation and the leading line end add up to five line ends before
  // the not-used heading.
  const Text tail = U"\n\n\n\n\n" + FromUtf8(kNotUsedHead + kAllNotUsed);
  EXPECT_EQ(Show(Right(none->text, Len(tail))), Show(tail));
}

// The huge paper has no blank line, so it is one paragraph of over two million code points.
// "evidence" is therefore counted once. Tabs are deleted, yet the blank that follows each
// "evidence" is still there to match.
TEST(PowerWords, OddPapers) {
  Text huge;
  while (huge.size() < 2'000'000) huge += U"evidence \t ";
  EXPECT_EQ(Report(huge), kUsedHead + "evidence: 1\n\n\n" + kNotUsedHead +
                              "Indeed\nMore specifically\nThat is\nAlthough such objections have merit\nreasonable\n"
                              "suggest\nsuggests\n");
  // NUL characters and an emoji do not stop matching. The lower-case "indeed" counts as "Indeed".
  EXPECT_EQ(Report(Paper(U"nul" + Text(1, U'\0') + U" indeed \U0001F600 evidence " + Text(1, U'\0'))),
            kUsedHead + "Indeed: 1\nevidence: 1\n\n\n" + kNotUsedHead +
                "More specifically\nThat is\nAlthough such objections have merit\nreasonable\nsuggest\nsuggests\n");
}

}  // namespace
}  // namespace penrook
