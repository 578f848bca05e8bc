/*
 * Pins down cleanthetext, the preparation that turns a paper into workingtext. The tests cover
 * exact output for single features, invariants on odd input, the optional copy of the text taken
 * before any mark, and a time bound for a megabyte paper. A second group restates the preparation
 * as a plain ordered list of whole-text replacements. It then checks on random papers, built from
 * the pieces those passes react to, that the merged implementation matches it character for
 * character.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/prepare.h"

namespace penrook {
namespace {

// The name is printed when a case fails.
struct PrepareCase {
  const char* name;
  Text paper;
  Text prepared;
};

TEST(Prepare, ExactToTheCharacter) {
  // "J. R. R." shows the order of passes: the capital-letter pass marks " J. " and the first " R.
  // ", but the second R shares its blank and is skipped. The lower-case pass then matches " R. "
  // without regard to case and writes " r..| ", so that R becomes lower case.
  const PrepareCase cases[] = {
      {"empty paper", U"", U" "},
      {"final period gets a blank", U"Hello world.", U" Hello world. "},
      {"CR LF becomes a paragraph break", U"One.\r\nTwo.", U" One. \n\nTwo. "},
      {"four line ends become two", U"A\n\n\n\nB", U" A\n\nB"},
      {"a blank line stays a paragraph", U"A\n \nB", U" A\n\n \n\nB"},
      {"no blank after final line ends", U"End.\n", U" End. \n\n"},
      {"abbreviation takes the list's case", U"MR. Brown", U" Mr..| Brown"},
      {"list has no second pass", U"X vs. vs. Y", U" X vs..| vs. Y"},
      {"initials", U"J. R. R. Brown", U" J..| R..| r..| Brown"},
      {"one-letter word before a sentence end", U"Grade a. Then", U" Grade A..| Then"},
      {"the pronoun I", U"I. Then", U" I..| Then"},
      {"moved period, double quote", U"stop.\" Then", U" stop._|\". Then"},
      {"moved period, single quote", U"stop.' Then", U" stop._|'. Then"},
      {"quote before a line end", U"stop.\"\nNext", U" stop.\"\n\nNext"},
      {"single quote before a line end is doubled", U"stop.'\nNext", U" stop..'\n\nNext"},
      {"curly quote", U"\u201CStop.\u201D Then", U" \u201CStop..\u201D Then"},
      {"et al. in a citation", U"(Author et al., 2019)", U" (Author et al..|, 2019)"},
      {"et. al.", U"Author et. al. (2019)", U" Author et..| al..| (2019)"},
      {"no date", U"(n.d.)", U" (n/d/.)"},
      {"no date in capitals", U"(N.D.", U" (n/d/ "},
      {"page", U"(p. 4)", U" (p..| 4)"},
      {"paragraph reference", U"see para. 4", U" see para..| 4"},
      {"ellipsis", U"wait... then", U" wait....| then"},
      {"accented letter blanked", U"caf\u00E9", U" caf "},
      {"capital of y-diaeresis folds into the blanked range", U"a\u0178b", U" a b"},
      {"tab stays", U"a\tb", U" a\tb"},
      {"NUL stays", Text(U"a\0b", 3), Text(U" a\0b", 4)},
      {"curly quote from U+2275", U"Stop.\u2275 x", U" Stop.\u201D x"},
      {"misread quote marks removed", U"a \u20AC\u200Cb \u20AC\u0153c \u061Fd", U" a b c d"},
      {"runs of blanks merge", U"a   b \t  c", U" a b \t c"},
      {"control characters become blanks", U"a\x01\x1F\x7F" U"b", U" a b"},
      {"e.g. in parentheses", U"(e.g. this)", U" (e.g..| this)"},
      {"i.e. in parentheses", U"(i.e. this)", U" (i.e..| this)"},
      {"a page after a comma is caught as an initial first", U"Smith, p. 5", U" Smith, P..| 5"},
      {"pg.", U"(pg. 5)", U" (pg..| 5)"},
      {"emoji survive", U"Yes \U0001F600.", U" Yes \U0001F600. "},
      {"only the first spaced period is joined", U"end. \u20AC\u200C Next. \u20AC\u200C Last", U" end. Next.  Last"},
  };
  for (const PrepareCase& c : cases) {
    EXPECT_EQ(ToUtf8(cleanthetext(c.paper)), ToUtf8(c.prepared)) << c.name;
  }
}

// The stored copy has the leading blank but neither the abbreviation mark nor the blank after the
// final period, so it is taken before those passes.
TEST(Prepare, StoresTheTextBeforeAnyMark) {
  Text before;
  const Text prepared = cleanthetext(U"Mr. Smith left.", &before);
  EXPECT_EQ(before, U" Mr. Smith left.");
  EXPECT_EQ(prepared, U" Mr..| Smith left. ");
}

// For any input the prepared text is never empty, starts with a blank, holds no carriage return
// and never holds three line ends in a row.
TEST(Prepare, FormatInvariantsHoldOnOddInput) {
  const Text inputs[] = {
      U"\r\r\r", U"   ", U"....", U". . . .", U"\n \n \n", U"a.\r\n\r\n\r\nb.", Text(1000, U'.'),
      U"\uFFFD\uFFFF\U0010FFFF", U"\u201C\u201D()[]?;:", U"~Penrook: x~",
  };
  for (const Text& in : inputs) {
    const Text t = cleanthetext(in);
    ASSERT_FALSE(t.empty());
    EXPECT_EQ(t.front(), U' ');
    EXPECT_EQ(t.find(U'\r'), Text::npos);
    EXPECT_EQ(t.find(U"\n\n\n"), Text::npos);
  }
}

TEST(Prepare, AMegabytePaperIsQuick) {
  Text paper;
  while (paper.size() < 1'000'000) {
    // Each repetition contains every kind of mark plus CR LF pairs. The size check below shows
    // that preparation did not drop most of the text.
    paper += U"Mr. Smith et al. (2019) said \"this is it.\" The U.S. data (p. 4) were small... Then we went on.  ";
    paper += U"Students write (n.d.) more than ever.\r\n\r\n";
  }
  const auto start = std::chrono::steady_clock::now();
  const Text t = cleanthetext(paper);
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
  EXPECT_GT(t.size(), paper.size() / 2);
  // Typically tens of milliseconds; the bound only catches a pass that is not
  // linear, and leaves room for a loaded machine.
  EXPECT_LT(ms, 3000);
}

}  // namespace
}  // namespace penrook

namespace penrook {
namespace {

// The preparation written as its plain sequence of replacement passes; the
// real one merges passes, and must give the same text for any paper.
Text PreparedByPasses(TextView paper) {
  // Line endings are unified first, so every later pass sees only "\n".
  Text t = ReplaceLineEndings(paper, EndOfLine);
  // Codes 0, 9, 10 and 13 are left out of the list, so NUL and tab survive. The range 127 to 255
  // also catches U+0178, because ReplaceAll matches without regard to case and U+0178 is the
  // capital of code 255.
  std::vector<std::uint32_t> codes;
  for (std::uint32_t c = 1; c <= 8; ++c) codes.push_back(c);
  codes.push_back(11);
  codes.push_back(12);
  for (std::uint32_t c = 14; c <= 31; ++c) codes.push_back(c);
  for (std::uint32_t c = 127; c <= 255; ++c) codes.push_back(c);
  for (std::uint32_t c : codes) t = ReplaceAll(t, Chr(c), U" ");
  t = U" " + t;
  while (InStr(0, t, U"  ") != 0) t = ReplaceAll(t, U"  ", U" ");
  // Doubling every line end and then collapsing triples leaves exactly "\n\n" for any run: four
  // line ends become eight, then two.
  t = ReplaceAll(t, U"\n", U"\n\n");
  while (InStr(0, t, U"\n\n\n") != 0) t = ReplaceAll(t, U"\n\n\n", U"\n\n");
  t = ReplaceAll(t, U".\n", U". \n");
  if (Right(t, 1) == U".") t += U" ";
  // Each listed word between blanks gets ".|" after it in the list's own case. The match uses up
  // the trailing blank, so an abbreviation repeated directly after itself ("vs. vs.") is marked
  // only once.
  for (const Text& w : Split(kAbbreviationList, U" ")) t = ReplaceAll(t, U" " + w + U" ", U" " + w + U".| ");
  t = ReplaceAll(t, U".\" ", U"._|\". ");
  t = ReplaceAll(t, U".' ", U"._|'. ");
  // The capital-letter pass runs first and also takes lower-case letters, so "Grade a." becomes
  // "A..|".
  for (char32_t c = U'A'; c <= U'Z'; ++c) t = ReplaceAll(t, Text(U" ") + c + U". ", Text(U" ") + c + U"..| ");
  for (char32_t c = U'a'; c <= U'z'; ++c) t = ReplaceAll(t, Text(U" ") + c + U". ", Text(U" ") + c + U"..| ");
  // These need no blank after the period. A straight single quote before a line end missed the
  // pass above and is doubled here.
  t = ReplaceAll(t, U".\u201D", U"..\u201D");
  t = ReplaceAll(t, U".'", U"..'");
  t = ReplaceAll(t, U".)", U"..)");
  t = ReplaceAll(t, U" et. al.", U" et. al..|");
  t = ReplaceAll(t, U" et al.", U" et al..|");
  t = ReplaceAll(t, U" al. ", U" al..| ");
  // U+2275 becomes a closing curly quote, and two two-character sequences are deleted.
  t = ReplaceAll(t, U"\u2275", U"\u201D");
  t = ReplaceAll(t, U"\u20AC\u200C", U"");
  t = ReplaceAll(t, U"\u20AC\u0153", U"");
  // These run after the letter passes, so ", p. " only finds what those passes left. In "Smith, p.
  // 5" the letter pass has already taken it.
  const std::pair<Text, Text> late[] = {
      {U"(e.g. ", U"(e.g..| "}, {U"(i.e. ", U"(i.e..| "}, {U"... ", U"....| "}, {U"(p. ", U"(p..| "},
      {U", p. ", U", p..| "},   {U"(pg. ", U"(pg..| "},   {U"para. ", U"para..| "}, {U"(n.d.", U"(n/d/"},
      {U"et. al", U"et..| al"},
  };
  for (const auto& [find, replacement] : late) t = ReplaceAll(t, find, replacement);
  t = ReplaceAll(t, U"\u061F", U"");
  // Replace changes only the first ".  ", which is why only the first spaced period is joined.
  return Replace(t, U".  ", U". ");
}

// Each piece triggers or borders one of the passes, so random joins make their matches overlap.
TEST(Prepare, MergedPassesGiveTheSameTextAsThePlainPasses) {
  const Text pieces[] = {
      U" ",     U"  ",    U"\n",    U"\r\n",   U"\r",    U".",     U". ",    U"a. ",    U"A. ",  U"b.",
      U"Mr.",   U"mr.",   U"vs.",   U"U.S.",   U"e.g.",  U"(e.g. ", U"\"",    U"'",      U"\u201D", U")",
      U"(",     U"et al.", U"et. al", U" al. ", U"...",   U"(n.d.", U"(p. ",  U", p. ",  U"para. ", U"word",
      U"\u00E9", U"\u0178", U"\u20AC", U"\u200C", U"\u0153", U"\u061F", U"\u2275", U"\t",    U"I",     U"x",
  };
  std::uint32_t seed = 12345;
  // A fixed seed and a small linear congruential step give the same papers on every run, so a
  // failure can be reproduced.
  auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) & 0x7FFF;
  };
  for (int round = 0; round < 3000; ++round) {
    Text paper;
    const int length = static_cast<int>(next() % 24);
    for (int k = 0; k < length; ++k) paper += pieces[next() % std::size(pieces)];
    ASSERT_EQ(ToUtf8(cleanthetext(paper)), ToUtf8(PreparedByPasses(paper))) << "paper: " << ToUtf8(paper);
  }
}

}  // namespace
}  // namespace penrook
