// Every check of the table, and the preparation, on papers no writer means to
// write: none may crash, hang or deliver an empty entry.
#include <gtest/gtest.h>

#include "checks/check_fixture.h"
#include "engine/checktable.h"

namespace penrook {
namespace {

using namespace test;

// The hand-written papers cover an empty text, blanks only, no period, embedded NUL characters,
// characters outside the basic plane, bare periods, tildes and a lone header-like mark, line-end
// runs of both kinds, unbalanced brackets and quotes, and repeated phrase words, before two
// generated papers are added.
std::vector<Text> OddPapers() {
  std::vector<Text> papers = {
      U"",
      U"     ",
      U"no period at all in this text",
      Text(U"nul\0chars\0here.", 15),
      U"\U0001F600\U0001F4A9 outside the basic plane. \U00010000.",
      U"....... . . . .. ...",
      U"~~~ ~Penrook: x~ ~",
      U"\n\n\n\r\r\r\n",
      U"(((((( \u201C\u201D\u201C [[[ ))) ??? ;;; ::: !!!",
      U"this this this. which which. might have might have may have. I. a. b. c.",
  };
  // The loop stops at the first size of at least 2,000,000, which is 400,000 copies of the
  // five-character "word ".
  Text longLine;
  while (longLine.size() < 2'000'000) longLine += U"word ";
  papers.push_back(longLine);  // megabytes without a line end or a period
  Text bytes;
  // The fixed seed gives the same 20,000 characters on every run, so a failure can be repeated.
  std::uint32_t seed = 7;
  for (int i = 0; i < 20000; ++i) {
    seed = seed * 1664525u + 1013904223u;
    // Each step is a linear congruential update, and (seed >> 8) % 0x300 keeps every value in
    // 0..0x2FF, mixing control characters, blanks and accented letters.
    bytes.push_back(static_cast<char32_t>((seed >> 8) % 0x300));
  }
  papers.push_back(bytes);
  return papers;
}

TEST(Robustness, EveryCheckSurvivesOddPapersInBothModes) {
  for (const Text& paper : OddPapers()) {
    for (const CheckInfo& check : CheckTable()) {
      // Rows without a function are skipped.
      if (check.fn == nullptr) continue;
      for (Mode mode : {kAlone, kInRun}) {
        const Engine e = RunOnPaper(check.fn, paper, mode);
        // The message names the check, so a failing row can be found among all papers and modes.
        for (const Text& entry : e.results()) EXPECT_FALSE(entry.empty()) << check.name;
      }
    }
  }
}

TEST(Robustness, AWholeRunOnOddPapers) {
  for (const Text& paper : OddPapers()) {
    Engine e;
    e.input = paper;
    // The text is prepared as a run would prepare it, then each check of the full run order is
    // called directly, with no pauses, stop token or worker thread. Any exception or crash fails
    // the test, so SUCCEED only marks that the paper got through.
    e.workingtext = e.cleanthetext();
    for (const RunStep& step : RunOrder(RunKind::Full)) step.check->fn(e);
    SUCCEED();
  }
}

}  // namespace
}  // namespace penrook

namespace penrook {
namespace {

TEST(Robustness, TenMegabytesWithoutALineEnd) {
  Text paper;
  paper.reserve(10'000'010);
  while (paper.size() < 10'000'000) paper += U"Words and more words, which run on without an end ";
  // The paper is 10,000,000 characters with no line end and no period, checked by Sentence Length
  // alone.
  const Engine e = test::RunOnPaper(&SentenceLength, paper, test::kAlone);
  ASSERT_TRUE(e.delivery.has_value());
  // Even for one endless sentence, the alone-mode delivery must still report its word count.
  EXPECT_NE(e.delivery->text.find(U"Number of Words = "), Text::npos);
}

}  // namespace
}  // namespace penrook
