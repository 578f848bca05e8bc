/*
 * Tests the run engine with fake and real checks: the order, titles and pauses of RunChecks, the
 * RunWorker thread's start and stop, the end signal read by PollRun and DecidePoll, and the
 * navigation through the result list. Each fake is a plain function bound at compile time to one
 * row of CheckTable, and it reaches the test's state through the global gFake. The fixture sets
 * gFake in SetUp, and TearDown stops the worker before clearing it, so no fake can run against a
 * null pointer. FakeOrder copies table rows into a deque, whose elements stay in place, so the
 * RunStep pointers it hands out stay valid as more rows are added.
 */
#include "engine/run.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <future>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

#include "engine/prepare.h"

namespace penrook {
namespace {

using namespace std::chrono_literals;

// ---- Fake checks: one per row of the check table, following the contract of
// that row (its title, stored first or, for the end-signal checks, together
// with the entry at the end) and appending one entry named after the row.

struct FakeChecks {
  // Row names in the order the checks were called, compared with prefixes of kFullRunNames.
  std::vector<std::string_view> called;
  // AnyEndedOnEntry reads these titles to prove that no check began after the end signal stood.
  std::vector<Text> titleOnEntry;          // currentAlgortihm as each check began
  std::set<std::string_view> failing;      // these throw half-way
  // This hook runs before the check stores anything. Tests use it to block a check until released,
  // or to request a stop part-way through a run.
  std::function<void(std::string_view)> onCall;
};
// The fakes are plain CheckFn pointers with no captured state, so the test's state has to be
// reached through this global.
FakeChecks* gFake = nullptr;

// The entry is the header made by IssueHeader, two line ends, then "finding", so tests can rebuild
// the expected entry from a row name alone.
Text EntryOf(std::string_view name) { return IssueHeader(FromUtf8(name)) + U"\n\nfinding"; }

// Records the call and the title the check found, runs the hook, then either throws or stores one
// entry. An end-signal row stores its title and entry in one appendResultWithTitle call, so a
// poller cannot see the end before the last entry. Any other row sets its title first, unless the
// row title is empty, and then appends.
void Behave(Engine& e, const CheckInfo& row) {
  gFake->called.push_back(row.name);
  gFake->titleOnEntry.push_back(e.currentAlgortihm());
  if (gFake->onCall) gFake->onCall(row.name);
  if (gFake->failing.count(row.name) != 0) {
    // Because a failing check leaves the flag true, the later EXPECT_FALSE(e.singleMethodCalled)
    // shows that RunChecks resets the flag itself.
    e.singleMethodCalled = true;  // a failure may leave the flag as it found it set
    throw std::runtime_error("check failed");
  }
  if (row.title == EndSignal(RunKind::Full) || row.title == EndSignal(RunKind::FinalReport)) {
    e.appendResultWithTitle(row.title, EntryOf(row.name));
  } else {
    if (!row.title.empty()) e.setCurrentAlgortihm(row.title);
    e.appendResult(EntryOf(row.name));
  }
  // A successful check clears the flag, as a check in run mode is expected to.
  e.singleMethodCalled = false;
}

template <std::size_t I>
void Fake(Engine& e) {
  Behave(e, CheckTable()[I]);
}
template <std::size_t... I>
constexpr std::array<CheckFn, sizeof...(I)> MakeFakes(std::index_sequence<I...>) {
  return {&Fake<I>...};
}
// There are 32 fakes, and FakeOrder expects the check table to have no more rows than that.
constexpr auto kFakes = MakeFakes(std::make_index_sequence<32>());

// Polls every 1 ms and gives up with false after 10 s, so a hung worker fails the test instead of
// blocking it forever.
bool WaitUntil(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

class RunTest : public testing::Test {
 protected:
  void SetUp() override { gFake = &fake; }
  // The worker is stopped first because its thread may still be calling fakes that use gFake.
  void TearDown() override {
    worker.stop();
    gFake = nullptr;
  }

  // The run order of the check table with every check present as a fake,
  // except those named in `missing` (checks not available).
  std::vector<RunStep> FakeOrder(RunKind kind, const std::set<std::string_view>& missing = {}) {
    std::vector<RunStep> steps;
    EXPECT_LE(CheckTable().size(), kFakes.size());
    for (std::size_t i = 0; i < CheckTable().size(); ++i) {
      CheckInfo row = CheckTable()[i];
      // The pause column is chosen by the run kind. A row marked kNotInRun is left out, just like
      // a row listed in `missing`.
      const int pause = kind == RunKind::Full ? row.fullRunPauseMs : row.finalRunPauseMs;
      if (pause == kNotInRun || missing.count(row.name) != 0) continue;
      row.fn = kFakes[i];
      // The deque keeps earlier rows in place when one is pushed back, so &rows.back() stays
      // valid. The rows build up across calls within one test.
      rows.push_back(row);
      steps.push_back({&rows.back(), pause});
    }
    return steps;
  }

  // Whether the run's end signal stood while one of its checks had yet to work.
  bool AnyEndedOnEntry(RunKind kind) const {
    for (const Text& title : fake.titleOnEntry) {
      // DecidePoll is called only to read the ended flag; unlike PollRun, it is given a title and
      // not the engine.
      if (DecidePoll(title, kind).ended) return true;
    }
    return false;
  }

  Engine e;
  FakeChecks fake;
  std::deque<CheckInfo> rows;
  // The worker shares the fixture's engine, and its pause policy returns 0.
  RunWorker worker{e, [](int) { return 0; }};
};

// This is the full run's order. The final report runs the first 21 of these names, which is why
// the tests take a prefix of length c.checks.
const std::vector<std::string_view> kFullRunNames = {
    "ParagraphLength", "SentenceLength",  "DoubleTransitionals", "TopicSentence",      "PoorlyStructured",
    "FakeTransitionals", "LonelyTransitionals", "SentenceStarter", "WhichVsThat",     "ThisIssue",
    "FakeFriend",      "Contractions",    "SymbolsIssues",       "CounterArgument",    "InclusiveTerms",
    "MayVsMightHave",  "NumbersIssue",    "ReferencingIssues1",  "ReferencingIssues2", "ChoppySentences",
    "Synthesis",       "ParagraphEndings"};

// The progress title during the pause after each of the first 21 checks.
const std::vector<Text> kTitlesInPauses = {
    U"Paragraph Length", U"Sentence Length", U"Double Transitionals", U"Double Transitionals",
    U"Overly-Complex Sentences", U"Fake Transitionals", U"Lonely Transitionals", U"Sentence Starter",
    U"Which vs That", U"Unclear 'This' Issue", U"Fake Friends", U"Contractions", U"Symbol Issues",
    U"Counter Argument", U"Inclusive Terms", U"May Vs Might Have", U"Numbers Issue", U"Referencing Issues 1",
    U"Referencing Issues 2", U"Choppy Sentences", U"Synthesis"};

TEST_F(RunTest, RunsCallTheChecksInOrderWithTheirTitlesAndPauses) {
  struct Case {
    RunKind kind;
    std::size_t checks;
    Text startTitle;
    std::vector<int> pauses;
  };
  // The final report pauses twelve times for 1300 ms and then nine times for 2000 ms, 21 pauses in
  // all.
  std::vector<int> finalPauses(12, 1300);
  finalPauses.insert(finalPauses.end(), 9, 2000);
  // The full run has 22 checks but 21 pauses, so nothing pauses after its last check. The final
  // report has 21 checks and 21 pauses, so its last pause follows the end-signal check. The runs
  // start with the titles " " and "" respectively.
  const Case cases[] = {{RunKind::Full, 22, U" ", std::vector<int>(21, 1300)},
                        {RunKind::FinalReport, 21, U"", finalPauses}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.checks);
    fake = {};
    e.clearResults();
    // A stale end title is left from an earlier run, and startTitle then shows that the run
    // replaces it before its first check.
    e.setCurrentAlgortihm(U"Paragraph Endings");
    std::vector<int> pauses;
    std::vector<Text> titles;
    std::vector<bool> ended;
    // At each pause the recorder keeps the requested length, the current title and whether that
    // title already reads as the end.
    const PausePolicy recorder = [&](int ms) {
      pauses.push_back(ms);
      titles.push_back(e.currentAlgortihm());
      ended.push_back(DecidePoll(titles.back(), c.kind).ended);
      return 0;
    };
    // A default stop token can never request a stop, so the run must go through and return true.
    ASSERT_TRUE(RunChecks(e, c.kind, FakeOrder(c.kind), recorder, {}));

    const std::vector<std::string_view> names(kFullRunNames.begin(), kFullRunNames.begin() + c.checks);
    EXPECT_EQ(fake.called, names);
    EXPECT_EQ(fake.titleOnEntry.front(), c.startTitle);
    // No check may begin while the title already reads as the run's end.
    EXPECT_FALSE(AnyEndedOnEntry(c.kind));
    EXPECT_EQ(pauses, c.pauses);
    EXPECT_EQ(titles, kTitlesInPauses);
    // Only the final-report run's last pause follows its end signal.
    std::vector<bool> expectedEnded(21, false);
    if (c.kind == RunKind::FinalReport) expectedEnded.back() = true;
    EXPECT_EQ(ended, expectedEnded);
    // After its last check the run leaves the end signal as the title, and the poller is the one
    // that clears it.
    EXPECT_EQ(e.currentAlgortihm(), EndSignal(c.kind));
    ASSERT_EQ(e.resultCount(), c.checks);
    EXPECT_EQ(e.result(0), EntryOf("ParagraphLength"));
    EXPECT_EQ(e.result(c.checks - 1), EntryOf(names.back()));
  }
}

// "This" plus 60 words makes one sentence of 61 words between two short ones, so the real Sentence
// Length check is expected to store an entry in both kinds of run.
TEST_F(RunTest, RealChecksRunOnTheWorkerAndTheRunEnds) {
  Text longSentence = U"This";
  for (int i = 0; i < 60; ++i) longSentence += U" word";
  e.input = U"A short start. " + longSentence + U". And an end.";
  RunWorker real(e, [](int) { return 0; });
  for (RunKind kind : {RunKind::Full, RunKind::FinalReport}) {
    ASSERT_TRUE(real.start(kind));
    ASSERT_TRUE(WaitUntil([&] { return !real.running(); }));
    EXPECT_TRUE(PollRun(e, kind).ended);
    // PollRun reports the end and empties the title, as the Poll test below also shows.
    EXPECT_EQ(e.currentAlgortihm(), U"");
    bool found = false;
    for (const Text& entry : e.results()) found = found || entry.starts_with(U"~Penrook: Sentence Length~");
    EXPECT_TRUE(found);
  }
}

// The old entries, index, edited working text, set flag and end title are all planted before
// StartRunState. Each of them must be reset, and the working text must be prepared again from the
// input.
TEST_F(RunTest, StartResetsTheSharedState) {
  for (RunKind kind : {RunKind::Full, RunKind::FinalReport}) {
    e.appendResult(U"~Penrook: Old~\n\nold");
    e.appendResult(U"~Penrook: Old~\n\nolder");
    e.resultsIndex = 1;
    e.workingtext = U" edited by an earlier run. ";
    e.singleMethodCalled = true;
    e.setCurrentAlgortihm(EndSignal(kind));
    e.input = U"First line.\nSecond line.";
    StartRunState(e, kind);
    EXPECT_EQ(e.resultCount(), 0u);
    EXPECT_EQ(e.resultsIndex, 0);
    EXPECT_EQ(e.workingtext, cleanthetext(e.input));
    EXPECT_FALSE(e.singleMethodCalled);
    EXPECT_EQ(e.currentAlgortihm(), RunStartTitle(kind));
    // A new run's start title never reads as that run's end.
    EXPECT_FALSE(PollRun(e, kind).ended);
  }
}

// Each stale title reads as an end for at least one kind of run. The new run must replace it
// before any poll can see it.
TEST_F(RunTest, StaleEndTitleNeverEndsANewRun) {
  struct Case {
    Text stale;
    RunKind kind;
  };
  const Case cases[] = {{U"Paragraph Endings", RunKind::Full},
                        {U"Synthesis", RunKind::FinalReport},
                        {U"Paragraph Endings", RunKind::FinalReport}};
  for (const Case& c : cases) {
    fake = {};
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    // The ParagraphLength fake blocks until release, so the worker is still in its first check
    // while the test polls and tries a second start.
    fake.onCall = [released](std::string_view name) {
      if (name == "ParagraphLength") released.wait();
    };
    e.setCurrentAlgortihm(c.stale);
    ASSERT_TRUE(worker.start(c.kind, FakeOrder(c.kind)));
    EXPECT_FALSE(PollRun(e, c.kind).ended);
    // Start refuses while a run is in progress, and the blocked first run goes on.
    EXPECT_FALSE(worker.start(c.kind, FakeOrder(c.kind))) << "a second run while one is running";
    release.set_value();
    ASSERT_TRUE(WaitUntil([&] { return !worker.running(); }));
    // The full run calls 22 checks and the final report calls 21.
    EXPECT_EQ(fake.called.size(), c.kind == RunKind::Full ? 22u : 21u);
    EXPECT_TRUE(PollRun(e, c.kind).ended);
    EXPECT_EQ(e.currentAlgortihm(), U"");
  }
}

// A failing check stores no entry, and a missing one is left out of the order. In both cases the
// run still reaches its end. For example, a full run with two failing checks gives 22 - 2 = 20
// entries, and a run with every check missing gives none.
TEST_F(RunTest, FailingOrMissingChecksAreSkippedAndTheRunStillEnds) {
  struct Case {
    RunKind kind;
    std::set<std::string_view> failing, missing;
    std::size_t entries;
  };
  const Case cases[] = {
      {RunKind::Full, {"PoorlyStructured"}, {}, 21},
      {RunKind::Full, {"SentenceLength", "ParagraphEndings"}, {}, 20},
      {RunKind::Full, {}, {"ParagraphEndings", "TopicSentence"}, 20},
      {RunKind::FinalReport, {"Synthesis"}, {}, 20},
      {RunKind::FinalReport, {"ChoppySentences"}, {"Synthesis"}, 19},
      {RunKind::Full, {}, std::set<std::string_view>(kFullRunNames.begin(), kFullRunNames.end()), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.entries << " entries");
    fake = {};
    fake.failing = c.failing;
    e.clearResults();
    // With a pause policy of 0 and no stop token, the run must return true whatever its checks do.
    EXPECT_TRUE(RunChecks(e, c.kind, FakeOrder(c.kind, c.missing), [](int) { return 0; }, {}));
    EXPECT_EQ(e.resultCount(), c.entries);
    EXPECT_FALSE(AnyEndedOnEntry(c.kind));
    EXPECT_FALSE(e.singleMethodCalled);
    EXPECT_TRUE(PollRun(e, c.kind).ended);
  }
}

// Runs with real checks started and stopped at ever later moments, in their
// checks and in their pauses, while another thread polls the running title and
// the result list as the window's timer does; a last run goes through. Under
// ThreadSanitizer (make tsan) this shows the worker and a poller share no
// unguarded state.
TEST_F(RunTest, StartAndStopAgainstAPollingThread) {
  // The input gives the real checks something to report: a period after an abbreviation, a "which"
  // clause, a contraction, a sentence opening with "However" and an ampersand.
  e.input = U"Mr. Brown thinks this is a long sentence, which goes on. It doesn't end. However, he said it & left.";
  RunWorker real(e, [](int) { return 1; });
  std::atomic<bool> done{false};
  std::atomic<int> emptyEntries{0};
  // The poller reads the title and the whole result list without pause while the worker writes
  // them, and it counts any entry it sees empty.
  std::thread poller([&] {
    while (!done) {
      DecidePoll(e.currentAlgortihm(), RunKind::Full);
      for (const Text& entry : e.results()) emptyEntries += entry.empty() ? 1 : 0;
    }
  });
  for (int round = 0; round < 40; ++round) {
    ASSERT_TRUE(real.start(round % 2 == 0 ? RunKind::Full : RunKind::FinalReport));
    // The delay before each stop grows from 0 to 39 × 300 = 11,700 µs, so the stops land at ever
    // later points of the run.
    std::this_thread::sleep_for(std::chrono::microseconds(round * 300));
    // After stop returns, the worker must no longer be running, so the next start is accepted.
    real.stop();
    EXPECT_FALSE(real.running());
  }
  ASSERT_TRUE(real.start(RunKind::Full));
  EXPECT_TRUE(WaitUntil([&] { return !real.running(); }));
  done = true;
  poller.join();
  EXPECT_EQ(emptyEntries, 0);
  // The poller uses only DecidePoll, which leaves the title as it is, so the end signal is still
  // there.
  EXPECT_EQ(e.currentAlgortihm(), EndSignal(RunKind::Full));
  EXPECT_GT(e.resultCount(), 0u);
}

TEST_F(RunTest, StopDuringALongPauseReturnsAtOnce) {
  // With every pause at 60 s, the worker sits in the pause after its first check.
  worker.setPausePolicy([](int) { return 60'000; });
  ASSERT_TRUE(worker.start(RunKind::FinalReport, FakeOrder(RunKind::FinalReport)));
  // The first entry appearing shows that ParagraphLength has finished and the worker has reached
  // its pause.
  ASSERT_TRUE(WaitUntil([&] { return e.resultCount() == 1; }));
  const auto before = std::chrono::steady_clock::now();
  worker.stop();
  // Stopping must interrupt the pause instead of waiting out the 60 s.
  EXPECT_LT(std::chrono::steady_clock::now() - before, 2s);
  EXPECT_FALSE(worker.running());
  EXPECT_EQ(fake.called, std::vector<std::string_view>{"ParagraphLength"});
  // The run was stopped before its end, so the title does not read as the end.
  EXPECT_FALSE(PollRun(e, RunKind::FinalReport).ended);
}

TEST_F(RunTest, StopBetweenChecksCallsNoFurtherCheck) {
  std::stop_source stop;
  fake.onCall = [&](std::string_view name) {
    // The stop is requested while SentenceLength runs. That check still finishes and stores its
    // entry, and no later check is called.
    if (name == "SentenceLength") stop.request_stop();
  };
  // A stopped run returns false.
  EXPECT_FALSE(RunChecks(e, RunKind::Full, FakeOrder(RunKind::Full), [](int) { return 0; }, stop.get_token()));
  EXPECT_EQ(fake.called, (std::vector<std::string_view>{"ParagraphLength", "SentenceLength"}));
  EXPECT_EQ(e.resultCount(), 2u);
}

TEST_F(RunTest, APollerNeverSeesTheEndTitleBeforeTheLastEntry) {
  struct Case {
    RunKind kind;
    // In the cases where the end-signal check is missing, the worker itself must store the signal,
    // and it must do so after every entry.
    std::set<std::string_view> missing;  // without its end-signal check the worker stores the signal
    std::size_t entries;
  };
  const Case cases[] = {{RunKind::Full, {}, 22},
                        {RunKind::Full, {"ParagraphEndings"}, 21},
                        {RunKind::FinalReport, {}, 21},
                        {RunKind::FinalReport, {"Synthesis"}, 20}};
  for (const Case& c : cases) {
    for (int round = 0; round < 50; ++round) {
      fake = {};
      ASSERT_TRUE(worker.start(c.kind, FakeOrder(c.kind, c.missing)));
      std::size_t seen = 0;
      // The result count is read only once the title reads as the end, so it must already equal
      // the run's full count. Fifty rounds per case try to catch a poll between the title and the
      // last entry.
      ASSERT_TRUE(WaitUntil([&] {
        if (!DecidePoll(e.currentAlgortihm(), c.kind).ended) return false;
        seen = e.resultCount();
        return true;
      }));
      ASSERT_EQ(seen, c.entries);
      // Stop joins the finished worker, so the next round can start.
      worker.stop();
    }
  }
}

// The progress text is "Processing ", the title and " Please Wait...", so a blank title gives
// three blanks in a row. "Paragraph Endings" ends only the full run and "Synthesis" ends only the
// final report, and a trailing blank stops a title from matching.
TEST(Poll, ProgressTextAndEndSignal) {
  struct Case {
    Text title;
    RunKind kind;
    bool ended;
    Text progress;
  };
  const Case cases[] = {
      {U" ", RunKind::Full, false, U"Processing   Please Wait..."},
      {U"", RunKind::FinalReport, false, U"Processing  Please Wait..."},
      {U"Double Transitionals", RunKind::Full, false, U"Processing Double Transitionals Please Wait..."},
      {U"Synthesis", RunKind::Full, false, U"Processing Synthesis Please Wait..."},
      {U"Paragraph Endings ", RunKind::Full, false, U"Processing Paragraph Endings  Please Wait..."},
      {U"Paragraph Endings", RunKind::FinalReport, false, U"Processing Paragraph Endings Please Wait..."},
      {U"Paragraph Endings", RunKind::Full, true, U""},
      {U"Synthesis", RunKind::FinalReport, true, U""},
  };
  for (const Case& c : cases) {
    Engine e;
    e.setCurrentAlgortihm(c.title);
    const PollResult r = PollRun(e, c.kind);
    EXPECT_EQ(r.ended, c.ended) << ToUtf8(c.title);
    EXPECT_EQ(r.progressText, c.progress) << ToUtf8(c.title);
    // The end empties the title; a tick that goes on leaves it.
    EXPECT_EQ(e.currentAlgortihm(), c.ended ? Text() : c.title);
  }
}

// Next wraps from the last entry to 0, and Previous wraps from 0 to the last. An empty list gives
// nothing either way. An index outside the list gives 0 for Next and nothing for Previous.
TEST(Navigation, NextAndPreviousWrapAtBothEnds) {
  struct Case {
    std::int64_t index;
    std::size_t count;
    std::optional<std::int64_t> next, previous;
  };
  const Case cases[] = {
      {2, 3, 0, 1},
      {0, 3, 1, 2},
      {1, 3, 2, 0},
      {0, 2, 1, 1},
      {1, 2, 0, 0},
      {0, 1, 0, 0},
      {0, 0, std::nullopt, std::nullopt},  // nothing to show
      {5, 3, 0, std::nullopt},             // outside the list: never read there
      {-1, 3, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NextIndex(c.index, c.count), c.next) << c.index << " of " << c.count;
    EXPECT_EQ(PreviousIndex(c.index, c.count), c.previous) << c.index << " of " << c.count;
  }
}

TEST(Navigation, StepShowsTheSelectedEntryWithItsPosition) {
  Engine e;
  // With no entries, a step shows nothing and leaves the index at 0.
  EXPECT_FALSE(StepResults(e, Step::Next));
  EXPECT_FALSE(StepResults(e, Step::Previous));
  EXPECT_EQ(e.resultsIndex, 0);

  e.appendResult(U"~Penrook: One~\n\nfirst");
  e.appendResult(U"~Penrook: Two~\n\nsecond");
  e.appendResult(U"~Penrook: Three~\n\nthird..| end");
  e.resultsIndex = 2;
  // Next from index 2 of 3 wraps to 0, and the label counts from 1, with two blanks on each side
  // of "of".
  std::optional<IssueView> shown = StepResults(e, Step::Next);
  ASSERT_TRUE(shown);
  EXPECT_EQ(e.resultsIndex, 0);
  EXPECT_EQ(shown->label, U"1  of  3");
  // The pane holds the entry in display form with a bold header.
  EXPECT_EQ(shown->pane.text, BoldHeader(DisplayForm(U"~Penrook: One~\n\nfirst")).text);

  shown = StepResults(e, Step::Previous);
  ASSERT_TRUE(shown);
  EXPECT_EQ(e.resultsIndex, 2);
  EXPECT_EQ(shown->label, U"3  of  3");
  // Previous from 0 wraps to 2, and the pane equals ComposeIssueDisplay for that entry and
  // position.
  EXPECT_EQ(shown->pane.text, ComposeIssueDisplay(e.result(2), 2, 3).pane.text);
  EXPECT_EQ(e.result(2), U"~Penrook: Three~\n\nthird..| end");  // the list keeps its marks
}

}  // namespace
}  // namespace penrook

namespace penrook {
namespace {

// The result list gives back every entry exactly, whatever characters it
// holds: those of every length of the compact form, and values no text file
// could hold.
TEST(ResultList, EveryCharacterComesBackAsItWasAppended) {
  // The values reach past 0x10FFFF up to 0xFFFFFFFF, and they include surrogates and NUL, none of
  // which is a valid Unicode scalar value.
  Text entry = U"~Penrook: x~\n\n";
  for (const char32_t c : {0x0u, 0x7Fu, 0x80u, 0x7FFu, 0x800u, 0xD800u, 0xDFFFu, 0xFFFFu, 0x10000u, 0x10FFFFu, 0x110000u,
                           0x1FFFFFu, 0x200000u, 0x3FFFFFFu, 0x4000000u, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu}) {
    entry.push_back(static_cast<char32_t>(c));
  }
  Engine e;
  e.appendResult(entry);
  // An entry stored together with a title must come back unchanged as well.
  e.appendResultWithTitle(U"Paragraph Endings", entry + U"!");
  ASSERT_EQ(e.resultCount(), 2u);
  EXPECT_TRUE(e.result(0) == entry);
  EXPECT_TRUE(e.results()[1] == entry + U"!");
}

}  // namespace
}  // namespace penrook
