// The main window with runs that take no pauses and are polled often, and
// whose checks a test can hold back at a gate, make fail, or replace with
// stand-ins that deliver given entries.
#pragma once

#include <QTest>
#include <QTimer>

#include <array>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "engine/checktable.h"
#include "finaldraft/finaldraftwindow.h"
#include "gui/app_test_support.h"
#include "window_fixture.h"

namespace penrook {

// Where a check waits until the test opens it (ten seconds at the most, so
// that a failing test cannot hang).
class Gate {
 public:
  void wait() {
    std::unique_lock lock(mutex_);
    reached_ = true;
    opened_.wait_for(lock, std::chrono::seconds(10), [this] { return open_; });
  }
  void open() {
    {
      std::lock_guard lock(mutex_);
      open_ = true;
    }
    opened_.notify_all();
  }
  bool reached() const {
    std::lock_guard lock(mutex_);
    return reached_;
  }
  // Closed and not yet reached again, for the next run.
  void reset() {
    std::lock_guard lock(mutex_);
    open_ = false;
    reached_ = false;
  }

 private:
  mutable std::mutex mutex_;
  std::condition_variable opened_;
  bool open_ = false;
  bool reached_ = false;
};

// How the checks of the run order behave in a test.
struct StepControl {
  bool standIns = false;                     // stand-ins in place of the real checks
  std::map<std::string_view, Text> entries;  // what each stand-in appends (nothing when absent)
  std::string_view gated;                    // this check waits at the gate first
  std::string_view failing;                  // this check throws
  Gate gate;
  std::deque<CheckInfo> rows;  // the rows the runs' steps point at
};

inline StepControl* gSteps = nullptr;

// A stand-in follows the check contract: its title first, or, for the two
// end-signal checks, the title together with the entry at the very end.
inline void StandIn(Engine& e, const CheckInfo& row) {
  const auto found = gSteps->entries.find(row.name);
  const Text entry = found == gSteps->entries.end() ? Text() : found->second;
  if (row.title == EndSignal(RunKind::Full) || row.title == EndSignal(RunKind::FinalReport)) {
    e.appendResultWithTitle(row.title, entry);
  } else {
    if (!row.title.empty()) e.setCurrentAlgortihm(row.title);
    if (!entry.empty()) e.appendResult(entry);
  }
  e.singleMethodCalled = false;
}

template <std::size_t I>
void ControlledCheck(Engine& e) {
  const CheckInfo& row = CheckTable()[I];
  if (gSteps->gated == row.name) gSteps->gate.wait();
  if (gSteps->failing == row.name) throw std::runtime_error("check failed");
  if (gSteps->standIns) {
    StandIn(e, row);
  } else {
    row.fn(e);
  }
}

template <std::size_t... I>
constexpr std::array<CheckFn, sizeof...(I)> ControlledChecks(std::index_sequence<I...>) {
  return {&ControlledCheck<I>...};
}
inline constexpr auto kControlledChecks = ControlledChecks(std::make_index_sequence<32>());

// The run order of a kind with each check under the test's control.
inline std::vector<RunStep> ControlledOrder(RunKind kind) {
  std::vector<RunStep> steps;
  for (const RunStep& step : RunOrder(kind)) {
    CheckInfo row = *step.check;
    row.fn = kControlledChecks.at(static_cast<std::size_t>(step.check - CheckTable().data()));
    gSteps->rows.push_back(row);
    steps.push_back({&gSteps->rows.back(), step.pauseMs});
  }
  return steps;
}

class RunsTest : public WindowTest {
 protected:
  static constexpr int kFastPoll = 5;

  void SetUp() override {
    gSteps = &steps;
    previousPause_ = Window1::SetPausePolicy([](int) { return 0; });
    previousPeriod_ = Window1::SetPollPeriod(kFastPoll);
    previousSteps_ = Window1::SetRunSteps(&ControlledOrder);
    WindowTest::SetUp();
  }

  void TearDown() override {
    steps.gate.open();
    WindowTest::TearDown();  // deleting the window stops its run
    if (FinalDraftWindow::exists()) delete FinalDraftWindow::instance();
    Window1::SetRunSteps(previousSteps_);
    Window1::SetPollPeriod(previousPeriod_);
    Window1::SetPausePolicy(previousPause_);
    gSteps = nullptr;
  }

  void StartFullRun() { w->AllNoexplanations()->click(); }
  bool RunOver() const { return !w->runActive() && !w->Timer1()->isActive() && !w->Timer2()->isActive(); }
  bool WaitForEnd() { return QTest::qWaitFor([this] { return RunOver(); }, 5000); }
  bool WaitAtGate() { return QTest::qWaitFor([this] { return steps.gate.reached(); }, 5000); }
  QString Progress() const { return w->ProcessingText()->toPlainText(); }

  StepControl steps;

 private:
  PausePolicy previousPause_;
  int previousPeriod_ = 0;
  Window1::RunSteps previousSteps_;
};

// A small paper on which several checks report, the topic-sentence check first.
inline const QString kSmallPaper = QStringLiteral(
    "Mr. Brown thinks this is a very long sentence that goes on and on and on without any real end in sight "
    "because it keeps adding words like this one and that one and the other one too until it finally stops "
    "here. It doesn't matter. Also, he said it & left.");

}  // namespace penrook
