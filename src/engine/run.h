// The two runs: the full run and the final-report run.
//
// A run is driven from three places:
//   - its start, on the main thread: RunWorker::start() resets the review
//     state and prepares the paper (StartRunState), then starts the worker;
//   - the worker thread: RunChecks() calls the run's checks in run order and
//     pauses after each for as long as the run order says;
//   - the poller, a 1000 ms timer on the main thread: PollRun() gives the
//     progress text, or tells that the run has reached its end signal.
//
// Threads: while RunWorker::running() is true the worker owns workingtext and
// singleMethodCalled; the main thread may then only read the result list and
// the running title through Engine's locked accessors (PollRun does), and must
// start no other run, no single check and no navigation. The end title and
// the run's last entry become visible together: a poller that sees the end
// signal sees every entry of the run.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <thread>
#include <vector>

#include "checktable.h"
#include "display.h"
#include "engine.h"

namespace penrook {

// Turns the pause that the run order gives after a check (in ms) into the
// pause the worker really takes. The program keeps the run order's pauses;
// tests record them and take none. It is asked only where the run order has
// a pause; a result of 0 or less means no pause.
using PausePolicy = std::function<int(int specifiedMs)>;

// The run order's own pauses.
int SpecifiedPause(int specifiedMs);

// What currentAlgortihm holds before a run's first check: one blank for the
// full run, the empty text for the final-report run.
TextView RunStartTitle(RunKind kind);

// The start's part in the shared state, which RunWorker::start() performs on
// the main thread before the worker starts: singleMethodCalled False, the
// result list emptied, resultsIndex 0, workingtext prepared afresh from
// e.input, and currentAlgortihm reset as the worker resets it, so that no
// poll between start and worker sees the end title of an earlier run. The
// window stores the input pane's text in e.input before it starts a run.
void StartRunState(Engine& e, RunKind kind);

// The worker's body. Resets currentAlgortihm (RunStartTitle) and
// singleMethodCalled, then calls each step's check and pauses after it for
// pause(step.pauseMs) ms. A check that throws is skipped and the run goes on.
// When the last step has run, the run's end signal is stored if the checks
// left anything else in currentAlgortihm (the end-signal check failed or is
// not available), so every run that is not stopped reaches its end.
// A stop request is honoured before each check and inside every pause.
// Returns true when the run went through, false when it was stopped.
bool RunChecks(Engine& e, RunKind kind, const std::vector<RunStep>& steps, const PausePolicy& pause,
               std::stop_token stop);

// The worker thread of the runs. One worker serves both kinds; it runs at most
// one run at a time. All its members are called on the main thread.
class RunWorker {
 public:
  explicit RunWorker(Engine& e, PausePolicy pause = &SpecifiedPause);
  ~RunWorker();  // stop()
  RunWorker(const RunWorker&) = delete;
  RunWorker& operator=(const RunWorker&) = delete;

  // Starts a run of that kind: StartRunState(), then the worker thread running
  // RunChecks() over the steps (by default the check table's run order).
  // Refused, returning false and changing nothing, while a run is running.
  bool start(RunKind kind);
  bool start(RunKind kind, std::vector<RunStep> steps);

  // True from start() until the worker's body has returned, its last pause
  // included.
  bool running() const { return running_.load(); }

  // Requests a stop, wakes the worker from its pause and waits for it to end.
  // A check already under way finishes first. Does nothing when no run is
  // under way. The state keeps what the stopped run had written.
  void stop();

  void setPausePolicy(PausePolicy pause) { pause_ = std::move(pause); }

 private:
  Engine& engine_;
  PausePolicy pause_;
  std::jthread thread_;
  std::atomic<bool> running_{false};
};

// The poller's view of the running title.
struct PollResult {
  bool ended = false;
  Text progressText;  // while not ended: "Processing " + title + " Please Wait..."
};

// Pure: what a tick shows for this title in a run of that kind. The run has
// ended when the title is the run's end signal, the whole title compared.
PollResult DecidePoll(TextView title, RunKind kind);

// A tick of the run's poller: reads currentAlgortihm and decides; when the run
// has ended it empties currentAlgortihm, so this end title never ends a later
// run. Main thread.
PollResult PollRun(Engine& e, RunKind kind);

// Next and Previous on the result list: the index to show after the step, or
// nothing when no entry can be shown (empty list, or an index outside the
// list for Previous). Next wraps from the last entry to the first, Previous
// from the first to the last; with one entry both stay on it.
std::optional<std::int64_t> NextIndex(std::int64_t resultsIndex, std::size_t count);
std::optional<std::int64_t> PreviousIndex(std::int64_t resultsIndex, std::size_t count);

enum class Step { Next, Previous };

// One navigation step on the engine: moves resultsIndex and returns the issue
// display of the entry now selected, or nothing (and no change) when the list
// has no entry to show. Main thread, never while a run is running.
std::optional<IssueView> StepResults(Engine& e, Step step);

}  // namespace penrook
