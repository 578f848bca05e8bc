#include "run.h"

#include <condition_variable>
#include <mutex>

namespace penrook {

namespace {

// Waits ms milliseconds or until a stop is requested, whichever comes first.
void InterruptiblePause(int ms, std::stop_token stop) {
  if (ms <= 0) return;
  std::mutex m;
  std::condition_variable_any wake;
  std::unique_lock lock(m);
  wake.wait_for(lock, stop, std::chrono::milliseconds(ms), [] { return false; });
}

}  // namespace

int SpecifiedPause(int specifiedMs) { return specifiedMs; }

TextView RunStartTitle(RunKind kind) { return kind == RunKind::Full ? U" " : U""; }

void StartRunState(Engine& e, RunKind kind) {
  e.singleMethodCalled = false;
  e.clearResults();
  e.workingtext = e.cleanthetext();
  e.setCurrentAlgortihm(RunStartTitle(kind));
}

bool RunChecks(Engine& e, RunKind kind, const std::vector<RunStep>& steps, const PausePolicy& pause,
               std::stop_token stop) {
  e.setCurrentAlgortihm(RunStartTitle(kind));
  e.singleMethodCalled = false;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    if (stop.stop_requested()) return false;
    try {
      if (steps[i].check->fn != nullptr) steps[i].check->fn(e);
    } catch (...) {
      // A failing check adds nothing; the run goes on with the next one.
      e.singleMethodCalled = false;
    }
    // The end signal stands once the last check is done, even when that check
    // failed or is not the one that stores it. Stored after the check's
    // entries, so a poller that sees it sees them all.
    if (i + 1 == steps.size() && e.currentAlgortihm() != EndSignal(kind)) {
      e.setCurrentAlgortihm(EndSignal(kind));
    }
    if (steps[i].pauseMs > 0) InterruptiblePause(pause ? pause(steps[i].pauseMs) : steps[i].pauseMs, stop);
  }
  if (steps.empty()) e.setCurrentAlgortihm(EndSignal(kind));
  return !stop.stop_requested();
}

RunWorker::RunWorker(Engine& e, PausePolicy pause) : engine_(e), pause_(std::move(pause)) {}

RunWorker::~RunWorker() { stop(); }

bool RunWorker::start(RunKind kind) { return start(kind, RunOrder(kind)); }

bool RunWorker::start(RunKind kind, std::vector<RunStep> steps) {
  if (running()) return false;
  if (thread_.joinable()) thread_.join();  // the last run's thread has ended
  StartRunState(engine_, kind);
  running_ = true;
  thread_ = std::jthread([this, kind, steps = std::move(steps), pause = pause_](std::stop_token stop) {
    RunChecks(engine_, kind, steps, pause, stop);
    running_ = false;
  });
  return true;
}

void RunWorker::stop() {
  if (!thread_.joinable()) return;
  thread_.request_stop();
  thread_.join();
}

PollResult DecidePoll(TextView title, RunKind kind) {
  if (title == EndSignal(kind)) return {true, Text()};
  return {false, U"Processing " + Text(title) + U" Please Wait..."};
}

PollResult PollRun(Engine& e, RunKind kind) {
  PollResult r = DecidePoll(e.currentAlgortihm(), kind);
  if (r.ended) e.setCurrentAlgortihm(U"");
  return r;
}

std::optional<std::int64_t> NextIndex(std::int64_t resultsIndex, std::size_t count) {
  if (count == 0) return std::nullopt;
  const auto last = static_cast<std::int64_t>(count) - 1;
  // From the last entry back to the first; an index outside the list (which
  // no command leaves behind) also starts again at the first.
  if (resultsIndex >= 0 && resultsIndex < last) return resultsIndex + 1;
  return 0;
}

std::optional<std::int64_t> PreviousIndex(std::int64_t resultsIndex, std::size_t count) {
  if (count == 0) return std::nullopt;
  const auto last = static_cast<std::int64_t>(count) - 1;
  if (resultsIndex < last && last >= 1 && resultsIndex > 0) return resultsIndex - 1;
  if (resultsIndex == last && last >= 1) return resultsIndex - 1;
  if (resultsIndex == 0) return last;
  return std::nullopt;  // an index outside the list: nothing changes
}

std::optional<IssueView> StepResults(Engine& e, Step step) {
  const std::size_t count = e.resultCount();
  const std::optional<std::int64_t> index =
      step == Step::Next ? NextIndex(e.resultsIndex, count) : PreviousIndex(e.resultsIndex, count);
  if (!index) return std::nullopt;
  e.resultsIndex = *index;
  return ComposeIssueDisplay(e.result(static_cast<std::size_t>(*index)), *index, count);
}

}  // namespace penrook
