// The searches under the text operations, compared with the plainest
// definition of what they find on many random texts: single find texts,
// exact and case-blind, and many find texts at once.
#include <gtest/gtest.h>

#include <random>

#include "engine/search.h"

namespace penrook {
namespace {

// Texts over a small alphabet, so that find texts occur often, with both
// cases, blanks, marks and characters outside ASCII that fold.
class RandomTexts {
 public:
  explicit RandomTexts(unsigned seed) : rng_(seed) {}
  Text Make(std::size_t maxLength) {
    static const Text kAlphabet = U"aAbB .,~\n|\u00C9\u00E9\u0178\u00FF\u0391\u03B1x";
    std::uniform_int_distribution<std::size_t> length(0, maxLength);
    std::uniform_int_distribution<std::size_t> pick(0, kAlphabet.size() - 1);
    Text t(length(rng_), U' ');
    for (char32_t& c : t) c = kAlphabet[pick(rng_)];
    return t;
  }

 private:
  std::mt19937 rng_;
};

Text Fold(TextView t) {
  Text f(t);
  for (char32_t& c : f) c = FoldCase(c);
  return f;
}

std::size_t NaiveFind(TextView source, TextView find, std::size_t from, bool caseBlind) {
  if (find.empty()) return TextView::npos;
  for (std::size_t i = from; i + find.size() <= source.size(); ++i) {
    bool same = true;
    for (std::size_t k = 0; k < find.size() && same; ++k) {
      same = caseBlind ? FoldCase(source[i + k]) == FoldCase(find[k]) : source[i + k] == find[k];
    }
    if (same) return i;
  }
  return TextView::npos;
}

TEST(Search, SingleFindTextsAgreeWithThePlainDefinition) {
  RandomTexts texts(11);
  for (int round = 0; round < 20000; ++round) {
    const Text source = texts.Make(80);
    const Text find = texts.Make(round % 3 == 0 ? 1 : 4);
    const std::size_t from = source.empty() ? 0 : static_cast<std::size_t>(round) % (source.size() + 2);
    ASSERT_EQ(FindExact(source, find, from), NaiveFind(source, find, from, false)) << ToUtf8(source) << "|" << ToUtf8(find);
    ASSERT_EQ(FindFolded(source, Fold(find), from), NaiveFind(source, find, from, true))
        << ToUtf8(source) << "|" << ToUtf8(find);
  }
}

// The case-blind search looks for a folded character and its capital only:
// no third character may fold to the same letter.
TEST(Search, NoCharacterButItsCapitalFoldsToAFoldedCharacter) {
  for (char32_t c = 0; c < 0x110000; ++c) {
    const char32_t f = FoldCase(c);
    if (f == c) continue;
    ASSERT_EQ(FoldCase(f), f) << std::hex << static_cast<unsigned>(c);
    ASSERT_EQ(Uppercase(TextView(&f, 1))[0], c) << std::hex << static_cast<unsigned>(c);
  }
}

TEST(Search, ManyFindTextsSeeEveryOccurrence) {
  RandomTexts texts(12);
  for (int round = 0; round < 3000; ++round) {
    std::vector<Text> finds;
    for (int k = 0; k < 1 + round % 7; ++k) finds.push_back(texts.Make(3));
    if (round % 5 == 0) finds.push_back(finds.front());  // a find text listed twice is reported twice
    const MultiFinder finder(finds);
    const Text source = texts.Make(120);

    std::vector<std::pair<std::size_t, std::uint32_t>> seen;  // (start, find)
    finder.Scan(source, [&](std::uint32_t f, std::size_t start) {
      seen.emplace_back(start, f);
      return true;
    });
    std::vector<std::pair<std::size_t, std::uint32_t>> expected;
    for (std::uint32_t f = 0; f < finds.size(); ++f) {
      for (std::size_t at = NaiveFind(source, finds[f], 0, true); at != TextView::npos;
           at = NaiveFind(source, finds[f], at + 1, true)) {
        expected.emplace_back(at, f);
      }
    }
    std::sort(seen.begin(), seen.end());
    std::sort(expected.begin(), expected.end());
    ASSERT_EQ(seen, expected) << ToUtf8(source);

    std::vector<std::size_t> first;
    finder.FirstStarts(source, first);
    for (std::uint32_t f = 0; f < finds.size(); ++f) EXPECT_EQ(first[f], NaiveFind(source, finds[f], 0, true));
    EXPECT_EQ(finder.HoldsAny(source), !expected.empty());
  }
}

}  // namespace
}  // namespace penrook
