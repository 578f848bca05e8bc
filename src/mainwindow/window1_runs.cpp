// The window's side of the two runs: starting them, their pollers Timer1 and
// Timer2, their ends, and stepping through the result list.
//
// One RunWorker (engine/run.h) runs the checks of either run on its thread.
// While it runs it owns workingtext and singleMethodCalled; this side then
// reads only the running title and the result list, through the engine's
// locked accessors, and every command that would touch the shared state is
// held off (HoldRunExclusiveCommands, and each handler asks runActive()).
// A poller that sees the run's end signal stops the worker before it reads
// the list: the end title is stored together with the run's last entry, so
// the list is complete, and the worker has nothing left to do but its pause.
//
// The final-draft review steps through the same list. It is reached through
// the application's hooks both ways: a final-report run's end opens it, a
// run's start ends it (one review for one list), and it steps, shows and
// clears the list through the hooks this side installs.
#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "app/hooks.h"
#include "app/messagebox.h"
#include "engine/display.h"
#include "app/qtext.h"
#include "window1.h"

namespace penrook {

namespace {

constexpr int kPollPeriodMs = 1000;

struct RunPacing {
  PausePolicy pause;
  int pollPeriodMs = kPollPeriodMs;
  Window1::RunSteps steps;
};

RunPacing& Pacing() {
  static RunPacing pacing;
  return pacing;
}

PausePolicy PauseInForce() { return Pacing().pause ? Pacing().pause : PausePolicy(&SpecifiedPause); }

std::vector<RunStep> StepsInForce(RunKind kind) { return Pacing().steps ? Pacing().steps(kind) : RunOrder(kind); }

const QString kFullRunEnded = QStringLiteral("Use the Previous and Next buttons to see all identified writing issues.");
const QString kFinalReportRunEnded = QStringLiteral(
    "Processing of algortihms have been complete. Please use the Final Draft Window to enter your response.");

}  // namespace

PausePolicy Window1::SetPausePolicy(PausePolicy pause) {
  PausePolicy previous = std::move(Pacing().pause);
  Pacing().pause = std::move(pause);
  return previous;
}

int Window1::SetPollPeriod(int ms) {
  const int previous = Pacing().pollPeriodMs;
  Pacing().pollPeriodMs = ms > 0 ? ms : kPollPeriodMs;
  return previous;
}

Window1::RunSteps Window1::SetRunSteps(RunSteps steps) {
  RunSteps previous = std::move(Pacing().steps);
  Pacing().steps = std::move(steps);
  return previous;
}

void Window1::CreateRunControls() {
  // The pollers repeat every second while their run is under way; between
  // runs they are off.
  for (QTimer** timer : {&timer1_, &timer2_}) {
    *timer = new QTimer(this);
    (*timer)->setInterval(kPollPeriodMs);
    (*timer)->setSingleShot(false);
  }
  timer1_->setObjectName(QStringLiteral("Timer1"));
  timer2_->setObjectName(QStringLiteral("Timer2"));
  connect(timer1_, &QTimer::timeout, this, [this] { Timer1_Action(); });
  connect(timer2_, &QTimer::timeout, this, [this] { Timer2_Action(); });
  // Analyze > "Final Report" reaches the run through the application, and the
  // review reaches the result list the same way.
  AppHooks& hooks = Hooks();
  hooks.startFinalReportRun = [] { Window1::instance()->StartFinalReportRun(); };
  hooks.resultsPaneText = [] { return Window1::instance()->outputtext()->toPlainText(); };
  hooks.runActive = [] { return Window1::instance()->runActive(); };
  hooks.atLastEntry = [] { return Window1::instance()->AtLastEntry(); };
  hooks.showNextEntry = [] { return Window1::instance()->ShowNextReviewEntry(); };
  hooks.clearResults = [] { Window1::instance()->ClearReviewResults(); };
}

// A run is under way from its start until its poller has shown its end (or it
// was stopped): the worker's thread may be done before that, but the end has
// yet to read the list and write the panes.
bool Window1::runActive() const { return worker_.running() || timer1_->isActive() || timer2_->isActive(); }

// ------------------------------------------------------------- Run starts

void Window1::AllNoexplanations_Action() { StartRun(RunKind::Full); }

bool Window1::StartFinalReportRun() { return StartRun(RunKind::FinalReport); }

bool Window1::StartRun(RunKind kind) {
  if (runActive()) return false;
  // The run refills the list an open review steps through: that review ends
  // first, its answers with it, so no finding is asked for twice.
  CallHook(Hooks().endReview);
  const bool full = kind == RunKind::Full;
  QTimer* own = full ? timer1_ : timer2_;
  QTimer* other = full ? timer2_ : timer1_;

  previousEnabledBeforeRun_ = previousBtn_->isEnabled();
  nextEnabledBeforeRun_ = nextButton_->isEnabled();
  marker_->setText(QString());
  other->stop();
  setResultsText(Text());
  outputtext_->hide();
  alltheoutputs_->setPlainText(QString());
  if (full) selectPage(0);
  selectPage(1);  // always shows the results pane, also when already selected
  processingText_->setPlainText(ToQString(DecidePoll(RunStartTitle(kind), kind).progressText));
  processingText_->show();
  HoldRunExclusiveCommands(true);

  // The run prepares the paper as it stands now, so no earlier change of it
  // is left to forget.
  engine_.input = inputText();
  paperChangedDuringRun_ = false;
  worker_.setPausePolicy(PauseInForce());
  worker_.start(kind, StepsInForce(kind));
  own->start(Pacing().pollPeriodMs);
  return true;
}

// ---------------------------------------------------------------- Pollers

void Window1::Timer1_Action() { RunTick(RunKind::Full); }

void Window1::Timer2_Action() { RunTick(RunKind::FinalReport); }

void Window1::RunTick(RunKind kind) {
  PollResult poll = PollRun(engine_, kind);
  if (!poll.ended && !worker_.running()) {
    // The worker is gone without its end signal: the run is over all the
    // same, and the progress line must not go on for ever.
    engine_.setCurrentAlgortihm(U"");
    poll.ended = true;
  }
  if (!poll.ended) {
    processingText_->setPlainText(ToQString(poll.progressText));
    return;
  }
  // Every entry of the run is in the list once its end signal stands.
  FinishRun();
  const std::size_t entries = engine_.resultCount();
  if (entries == 0) {
    // Nothing to step through or to review: Previous and Next stay disabled,
    // the position label empty, and no review window opens.
    setResultsText(kNoIssuesIdentified);
    return;
  }
  // The first entry as the paper reads (the display form), its header bold.
  const Text first = engine_.result(0);
  ShowBolded(BoldHeader(DisplayForm(first)));
  if (kind == RunKind::Full) {
    EndFullRun(entries);
  } else {
    EndFinalReportRun(first);
  }
}

void Window1::FinishRun() {
  timer1_->stop();
  timer2_->stop();
  worker_.stop();
  processingText_->setPlainText(QString());
  processingText_->hide();
  HoldRunExclusiveCommands(false);
  runEnded();
}

void Window1::stopRuns() {
  if (!runActive()) return;
  FinishRun();
  // A stopped run's title ends no later run.
  engine_.setCurrentAlgortihm(U"");
}

// ---------------------------------------------------------------- Run ends

void Window1::EndFullRun(std::size_t entries) {
  previousBtn_->setEnabled(true);
  nextButton_->setEnabled(true);
  marker_->setText(ToQString(PositionLabel(engine_.resultsIndex, entries)));
  MessageBox(kFullRunEnded);
}

void Window1::EndFinalReportRun(const Text& first) {
  previousBtn_->setEnabled(previousEnabledBeforeRun_);
  nextButton_->setEnabled(nextEnabledBeforeRun_);
  MessageBox(kFinalReportRunEnded);
  CallHook(Hooks().openReview, ReviewEntry{ToQString(CheckNameOfEntry(first)), outputtext_->toPlainText()});
}

// ------------------------------------------------------------- Navigation

void Window1::PreviousBtn_Action() { StepThroughResults(Step::Previous); }

void Window1::NextButton_Action() { StepThroughResults(Step::Next); }

void Window1::StepThroughResults(Step step) {
  // The list a run is filling is not read; an empty list shows nothing.
  if (runActive()) return;
  if (const std::optional<IssueView> view = StepResults(engine_, step)) ShowIssueView(*view, true);
}

// ---------------------------------------------------------- The review

bool Window1::AtLastEntry() const {
  return engine_.resultsIndex == static_cast<std::int64_t>(engine_.resultCount()) - 1;
}

std::optional<ReviewEntry> Window1::ShowNextReviewEntry() {
  const std::size_t count = engine_.resultCount();
  const auto upperBound = static_cast<std::int64_t>(count) - 1;
  std::int64_t& index = engine_.resultsIndex;
  // On to the next entry; back to the first one from the last, from an index
  // that no longer lies in the list, and when the results pane was emptied.
  if (index >= 0 && index < upperBound && upperBound > 0 && !outputtext_->toPlainText().isEmpty()) {
    ++index;
  } else {
    index = 0;
  }
  // The list was emptied under the review: there is no entry left to show.
  if (count == 0) return std::nullopt;
  // As Next shows it, but with neither position label nor buttons touched.
  const Text entry = engine_.result(static_cast<std::size_t>(index));
  ShowBolded(BoldHeader(DisplayForm(entry)));
  return ReviewEntry{ToQString(CheckNameOfEntry(entry)), outputtext_->toPlainText()};
}

void Window1::ClearReviewResults() {
  // A run is filling the result list: its state stays.
  if (runActive()) return;
  marker_->setText(QString());
  setResultsText(Text());
  engine_.clearResults();
  nextButton_->setEnabled(false);
  previousBtn_->setEnabled(false);
  engine_.workingtext.clear();
  selectPage(0);
  // The writer is back at the paper, also where no window manager hands the
  // focus on when the review window closes.
  activateWindow();
  inputtext_->setFocus();
}

}  // namespace penrook
