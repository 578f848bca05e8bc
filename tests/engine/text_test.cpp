/*
 * Tests the engine's text routines: case-blind and exact search, whole and single replacement,
 * splitting, clipped substrings, number and character conversion, line-ending normalisation and
 * UTF-8 decoding. Most tests walk a table of cases, and a failing case prints its source and find
 * in UTF-8. Positions are one-based and counted in code points. A result of 0 means no match, and
 * an empty find never matches or replaces. One timing test checks that ReplaceAll stays linear on
 * about a megabyte of text.
 */
#include <gtest/gtest.h>

#include "engine/text.h"

namespace penrook {
namespace {

TEST(TextOps, InStrFindsCaseBlindFromOneBasedStart) {
  struct Case {
    std::int64_t start;
    Text source, find;
    std::int64_t expected;
  };
  // A start below one acts as one, so starts 0 and -3 still find at 7 and 3. Start 6 skips the o
  // at 5 and lands on the o of "world" at 8. Start 9 is past both, giving 0. The emoji counts as
  // one position, so "y😀" is at 3, not at a UTF-16 or byte offset.
  const Case cases[] = {
      {0, U"Hello world", U"WORLD", 7},
      {1, U"Hello world", U"o", 5},
      {6, U"Hello world", U"o", 8},
      {9, U"Hello world", U"o", 0},
      {1, U"Hello", U"", 0},           // an empty find never matches
      {1, U"", U"a", 0},
      {50, U"abc", U"a", 0},           // a start behind the end
      {-3, U"abc", U"c", 3},
      {1, U"CAFÉ au lait", U"café", 1},  // Latin-1 letters fold
      {1, U"ŸES", U"ÿes", 1},
      {1, U"x😀y😀", U"y😀", 3},         // positions count code points
  };
  for (const Case& c : cases) {
    EXPECT_EQ(InStr(c.start, c.source, c.find), c.expected) << ToUtf8(c.source) << " / " << ToUtf8(c.find);
  }
}

// The B form matches letter case exactly, so "hello" is found only at 7 in "Hello hello"; an empty
// find still gives 0.
TEST(TextOps, InStrBComparesExactly) {
  EXPECT_EQ(InStrB(1, U"Hello", U"hello"), 0);
  EXPECT_EQ(InStrB(1, U"Hello hello", U"hello"), 7);
  EXPECT_EQ(InStrB(1, U"abc", U""), 0);
}

TEST(TextOps, ReplaceAllIsOneLeftToRightPassWithoutOverlap) {
  struct Case {
    Text source, find, replacement, expected;
  };
  // In "aaaa", the matches at 1 and 3 each become "a", and the inserted text is not searched
  // again, so the result is "aa", not "a". In the second case, "y   . z" holds three spaces; the
  // match starts at the second, so one space survives before " . ".
  const Case cases[] = {
      {U"aaaa", U"aa", U"a", U"aa"},            // no overlap, inserted text not rescanned
      {U"x  . y   . z", U"  . ", U" . ", U"x . y  . z"},
      {U"The THE the", U"the", U"a", U"a a a"},  // case-blind, replacement as passed
      {U"abc", U"", U"x", U"abc"},               // empty find replaces nothing
      {U"abc", U"b", U"", U"ac"},                // empty replacement deletes
      {U"", U"a", U"b", U""},
      {U"ÉCOLE école", U"école", U"school", U"school school"},
      {U"a.b.c", U".", U"!", U"a!b!c"},          // as long as the find
      {U"a..| b..| c", U"..| ", U". ", U"a. b. c"},
  };
  for (const Case& c : cases) {
    // Each case runs on a copy and on a temporary, so both overloads must agree on growing,
    // shrinking and deleting replacements.
    EXPECT_EQ(ReplaceAll(c.source, c.find, c.replacement), c.expected);
    // The same on a text given up, written over itself where it does not grow.
    EXPECT_EQ(ReplaceAll(Text(c.source), c.find, c.replacement), c.expected);
  }
  // Replace stops after the first match. The B forms compare exactly, so only the lowercase
  // letters are replaced.
  EXPECT_EQ(Replace(U"a.b.c", U".", U"!"), U"a!b.c");
  EXPECT_EQ(ReplaceAllB(U"Aa", U"a", U"x"), U"Ax");
  EXPECT_EQ(ReplaceB(U"aAa", U"A", U"x"), U"axa");
}

// An empty source gives no pieces at all, not one empty piece. Separators at either end give empty
// pieces. The separator is matched case-blind, so "AND" splits like "and".
TEST(TextOps, SplitKeepsEmptyPiecesAndGivesNoneForEmptySource) {
  EXPECT_TRUE(Split(U"", U",").empty());
  EXPECT_EQ(Split(U"abc", U","), (std::vector<Text>{U"abc"}));
  EXPECT_EQ(Split(U",a,,b,", U","), (std::vector<Text>{U"", U"a", U"", U"b", U""}));
  EXPECT_EQ(Split(U"One. Two. ", U". "), (std::vector<Text>{U"One", U"Two", U""}));
  EXPECT_EQ(Split(U"xANDyandz", U"and"), (std::vector<Text>{U"x", U"y", U"z"}));
}

// Mid is one-based: Mid("Hello", 2, 3) takes e, l, l. Start 0 acts as 1. A start past the end or a
// count past the length clips rather than failing. Len counts "naïve😀" as 6 code points.
TEST(TextOps, SubstringsClipInsteadOfFailing) {
  EXPECT_EQ(Mid(U"Hello", 2, 3), U"ell");
  EXPECT_EQ(Mid(U"Hello", 4), U"lo");
  EXPECT_EQ(Mid(U"Hello", 9, 2), U"");
  EXPECT_EQ(Mid(U"Hello", 0, 2), U"He");
  EXPECT_EQ(Left(U"Hello", 2), U"He");
  EXPECT_EQ(Left(U"Hi", 9), U"Hi");
  EXPECT_EQ(Right(U"Hello", 3), U"llo");
  EXPECT_EQ(Right(U"Hi", 9), U"Hi");
  EXPECT_EQ(Right(U"Hi", 0), U"");
  EXPECT_EQ(Len(U"naïve😀"), 6);
  EXPECT_EQ(Trim(U"  a b  "), U"a b");
  EXPECT_EQ(Trim(U"..a.", U"."), U"a");
}

TEST(TextOps, NumbersCharactersAndLineEndings) {
  EXPECT_EQ(Str(0), U"0");
  EXPECT_EQ(Str(1234), U"1234");
  EXPECT_EQ(Chr(34), U"\"");
  EXPECT_EQ(Chr(0xE9), U"é");
  EXPECT_EQ(Asc(U"A"), 65u);
  // Each "\r\n" counts as one ending, and a lone "\r" also counts, so "d\r\r\n" becomes "d\n\n".
  EXPECT_EQ(ReplaceLineEndings(U"a\r\nb\rc\nd\r\r\n", U"\n"), U"a\nb\nc\nd\n\n");
  EXPECT_TRUE(EqualsCI(U"Paragraph Endings", U"PARAGRAPH endings"));
  // A trailing space is not ignored, so otherwise equal texts differ.
  EXPECT_FALSE(EqualsCI(U"Synthesis", U"Synthesis "));
}

// The round trip covers two-, three- and four-byte sequences, which must be re-encoded byte for
// byte.
TEST(TextOps, Utf8RoundTripAndInvalidBytes) {
  const std::string s = "Caf\xC3\xA9 \xE2\x80\x9Cq\xE2\x80\x9D \xF0\x9F\x98\x80";
  EXPECT_EQ(ToUtf8(FromUtf8(s)), s);
  // An invalid byte becomes one U+FFFD and decoding resumes at the next byte. A lead byte cut off
  // at the end also gives one. An encoded surrogate gives one replacement per byte.
  EXPECT_EQ(FromUtf8("a\xFF" "b"), U"a\uFFFDb");
  EXPECT_EQ(FromUtf8("\xC3"), U"\uFFFD");
  EXPECT_EQ(FromUtf8("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD");  // a surrogate is not a character
  // An embedded NUL is kept as a character rather than ending the text, so both sides have length
  // 3.
  EXPECT_EQ(FromUtf8(std::string("a\0b", 3)), Text(U"a\0b", 3));
}

// The source is 100000 × 10 = 1,000,000 code points with 800000 a's. Each a grows by one, hence
// the size check.
TEST(TextOps, ReplaceAllOverAMegabyteIsLinear) {
  Text big;
  for (int i = 0; i < 100000; ++i) big += U"aaaa aaaa ";
  const auto start = std::chrono::steady_clock::now();
  const Text out = ReplaceAll(big, U"a", U"bb");
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
  EXPECT_EQ(out.size(), big.size() + 800000);
  EXPECT_LT(ms.count(), 3000);  // a quadratic pass would take minutes
}

}  // namespace
}  // namespace penrook

namespace penrook {
namespace {

// The find is matched case-blind, and the replacement takes the letter case of the text it
// matched. " United States " becomes " _United_States_ ", and the reverse restores the capitals.
// An empty find leaves the source as it was.
TEST(TextOps, ReplaceAllKeepCaseKeepsTheMatchedLetters) {
  EXPECT_EQ(ReplaceAllKeepCase(U"in the United States now", U" united states ", U" _united_states_ "),
            U"in the _United_States_ now");
  EXPECT_EQ(ReplaceAllKeepCase(U"in the _United_States_ now", U" _united_states_ ", U" united states "),
            U"in the United States now");
  EXPECT_EQ(ReplaceAllKeepCase(U"It Proves To Be hard", U" proves to be ", U" proves_ to_ be_ "),
            U"It Proves_ To_ Be_ hard");
  EXPECT_EQ(ReplaceAllKeepCase(U"It Proves_ To_ Be_ hard", U" proves_ to_ be_ ", U" proves to be "),
            U"It Proves To Be hard");
  EXPECT_EQ(ReplaceAllKeepCase(U"abc", U"", U"x"), U"abc");
}

}  // namespace
}  // namespace penrook
