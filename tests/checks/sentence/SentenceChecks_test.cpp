// What the sentence checks share: their titles and places in the check table,
// the contract's fallback and delivery, their edits of workingtext, and a
// paper full of findings.
#include <chrono>

#include "checks/check_fixture.h"
#include "engine/checktable.h"

namespace penrook::test {
namespace {

struct Row {
  const char* name;
  CheckFn fn;
  Text title;
};
const Row kRows[] = {
    {"PoorlyStructured", &PoorlyStructured, U"Overly-Complex Sentences"},
    {"SentenceStarter", &SentenceStarter, U"Sentence Starter"},
    {"Contractions", &Contractions, U"Contractions"},
    {"SymbolsIssues", &SymbolsIssues, U"Symbol Issues"},
    {"ChoppySentences", &ChoppySentences, U"Choppy Sentences"},
};

TEST(SentenceChecks, StandInTheTableWithTheirTitles) {
  for (const Row& row : kRows) {
    const CheckInfo* info = FindCheck(row.name);
    ASSERT_NE(info, nullptr) << row.name;
    EXPECT_EQ(info->fn, row.fn) << row.name;
    EXPECT_EQ(info->title, row.title) << row.name;
  }
  const CheckInfo* question = FindCheck("QuestionMarkIssues");
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(question->fn, &QuestionMarkIssues);
  EXPECT_EQ(question->fullRunPauseMs, kNotInRun);
  EXPECT_EQ(question->finalRunPauseMs, kNotInRun);
}

TEST(SentenceChecks, AloneWithoutFindingsPrepareTheTextAndSaySo) {
  for (const Row& row : kRows) {
    const auto run = RunOnPaper(row.fn, U"Hello world.", kAlone);
    EXPECT_EQ(run.workingtext, U" Hello world. ") << row.name;
    EXPECT_EQ(run.currentAlgortihm(), row.title) << row.name;
    EXPECT_FALSE(run.singleMethodCalled) << row.name;
    EXPECT_EQ(run.resultCount(), 0u) << row.name;
    ASSERT_TRUE(run.delivery.has_value()) << row.name;
    EXPECT_EQ(run.delivery->text, kNoIssuesIdentified) << row.name;
    EXPECT_FALSE(run.delivery->displayForm) << row.name;
  }
}

TEST(SentenceChecks, AloneReuseTheTextPreparedBefore) {
  for (const Row& row : kRows) {
    Engine e;
    e.input = U"A new paper that nobody prepared.";
    e.workingtext = U" Earlier text. ";
    RunCheck(row.fn, e, kAlone);
    EXPECT_EQ(e.workingtext, U" Earlier text. ") << row.name;
  }
}

// The edits each check leaves in workingtext for the checks after it.
TEST(SentenceChecks, EditWorkingtextForLaterChecks) {
  const Text plain = U" It's one  . Two: a. B: c. D: e. \u201Cq\u201D, x. " + Lines(2) + U"Plain part. ";
  struct Case {
    CheckFn fn;
    Text after;
  };
  const Case cases[] = {
      {&PoorlyStructured, U" It's one . Two: a. B: c. D: e. \u201Cq\u201D, x. " + Lines(2) + U"Plain part. "},
      {&Contractions, U" It\u2019s one . Two: a. B: c. D: e. \u201Cq\u201D, x. " + Lines(2) + U"Plain part. "},
      {&SymbolsIssues, U" It's one . Two: a. B: c. D: e. \u201Cq\u201D, x. " + Lines(2) + U"Plain part. "},
      {&SentenceStarter, plain},
      {&ChoppySentences, plain},
      {&QuestionMarkIssues, U" It's one  . Two: a. B: c. D: e. \u201Cq~\u2275, x. " + Lines(2) + U"Plain part. "},
  };
  for (const Case& c : cases) EXPECT_EQ(Show(RunOn(c.fn, plain, kInRun).workingtext), Show(c.after));
  // The collapse is one pass: of three blanks before the period two remain.
  EXPECT_EQ(RunOn(&PoorlyStructured, U" One   . Two. ", kInRun).workingtext, U" One  . Two. ");
}

// A paragraph of some 700,000 characters in which nearly every sentence is a
// finding: a pass that rescanned the paragraph per sentence would not end.
TEST(SentenceChecks, StayLinearOnAParagraphFullOfFindings) {
  Text paper;
  for (int i = 0; i < 10000; ++i) paper += U"It rains: and so. And we read; and and. So, we go & stay that which. ";
  for (const Row& row : kRows) {
    const auto start = std::chrono::steady_clock::now();
    RunOnPaper(row.fn, paper, kAlone);
    RunOnPreparedPaper(row.fn, paper, kInRun);
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, 20.0) << row.name;
  }
  RunOn(&QuestionMarkIssues, Prepare(paper), kInRun);
}

}  // namespace
}  // namespace penrook::test
