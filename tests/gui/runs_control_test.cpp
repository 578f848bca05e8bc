// What the writer can and cannot do while a run is under way: commands that
// would touch the shared state are refused, "Clear the Text" cancels the run,
// and closing the window stops it at once.
#include <QAction>

#include <chrono>

#include "app/mainmenubar.h"
#include "app/penrook.h"
#include "runs_fixture.h"

namespace penrook {
namespace {

using namespace std::chrono_literals;

class RunsUnderWay : public RunsTest {
 protected:
  // Starts a run that stays in the pause after its first check.
  void StartLongRun(RunKind kind = RunKind::Full) {
    Window1::SetPausePolicy([](int) { return 60'000; });
    if (kind == RunKind::Full) {
      StartFullRun();
    } else {
      ASSERT_TRUE(w->StartFinalReportRun());
    }
    ASSERT_TRUE(QTest::qWaitFor([this] { return w->engine().currentAlgortihm() == U"Paragraph Length"; }, 5000));
  }

  // Whether the shown member of the menu bar's item of that name is enabled
  // (a hidden member is never enabled).
  static bool ItemEnabled(const char* name) {
    const QAction* item = MainMenuBar::instance()->item(QString::fromLatin1(name), kNoIndex);
    if (item == nullptr) item = MainMenuBar::instance()->item(QString::fromLatin1(name), 1);
    EXPECT_NE(item, nullptr) << name;
    return item != nullptr && item->isEnabled();
  }
};

constexpr const char* kHeldItems[] = {
    "ProcessAllIssues",      "ProcessEve",    "AnalyzeFinalReportDraft",     "nextbtn", "previousbtnmenubar",
    "AnalyzeSentenceLength", "SynthesisMenu", "AnalyzeShoterLongerViolation"};
constexpr const char* kFreeItems[] = {"OpenFile", "cleartextbtn", "EditPaste", "explanationbox"};

TEST_F(RunsUnderWay, CommandsOnTheSharedStateAreRefused) {
  InstallMenuBar(w);
  steps.standIns = true;
  steps.entries = {{"ParagraphLength", U"~Penrook: Long Paragraph~\n\nbody"}};
  w->PreviousBtn()->setEnabled(true);
  w->NextButton()->setEnabled(true);
  Window1::SetPollPeriod(0);  // the program's own
  StartLongRun();
  ASSERT_EQ(w->engine().resultCount(), 1u);
  EXPECT_EQ(w->Timer1()->interval(), 1000);

  EXPECT_FALSE(w->PreviousBtn()->isEnabled());
  EXPECT_FALSE(w->NextButton()->isEnabled());
  for (const char* name : kHeldItems) EXPECT_FALSE(ItemEnabled(name)) << name;
  for (const char* name : kFreeItems) EXPECT_TRUE(ItemEnabled(name)) << name;

  // Each handler refuses by itself as well, however it is reached.
  w->marker()->setText("held");
  const QString progress = Progress();
  EXPECT_TRUE(Invoke("ProcessEve", -1));
  EXPECT_TRUE(Invoke("ProcessAllIssues", -1));
  EXPECT_FALSE(w->StartFinalReportRun());
  Penrook::App()->commands().invoke(QStringLiteral("AnalyzeFinalReportDraft"), -1);
  EXPECT_TRUE(w->Timer1()->isActive());
  EXPECT_FALSE(w->Timer2()->isActive());
  EXPECT_TRUE(Invoke("AnalyzeSentenceLength"));
  w->PreviousBtn()->setEnabled(true);
  w->NextButton()->setEnabled(true);
  w->NextButton()->click();
  w->PreviousBtn()->click();
  EXPECT_EQ(w->marker()->text(), "held");
  EXPECT_TRUE(Pane().isEmpty());
  EXPECT_EQ(Progress(), progress);
  EXPECT_EQ(w->engine().resultsIndex, 0);
  EXPECT_EQ(w->engine().resultCount(), 1u);
  EXPECT_TRUE(messages.empty());

  // Once the run is over the items act again.
  w->stopRuns();
  EXPECT_FALSE(w->runActive());
  for (const char* name : kHeldItems) EXPECT_TRUE(ItemEnabled(name)) << name;
}

TEST_F(RunsUnderWay, RunLastsUntilItsEndIsShown) {
  Window1::SetPollPeriod(60'000);
  SetPaper(kSmallPaper);
  StartFullRun();
  // The worker is done, but the end has not read the list yet.
  ASSERT_TRUE(QTest::qWaitFor([this] { return w->engine().currentAlgortihm() == U"Paragraph Endings"; }, 5000));
  EXPECT_TRUE(w->runActive());
  EXPECT_TRUE(Invoke("AnalyzeSentenceLength"));
  EXPECT_TRUE(Pane().isEmpty());
  w->Timer1()->start(kFastPoll);
  ASSERT_TRUE(WaitForEnd());
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_TRUE(Pane().startsWith(" Penrook: Topic Sentence Issues "));
}

TEST_F(RunsUnderWay, ClearTheTextCancelsTheRunFirst) {
  SetPaper(kSmallPaper);
  StartLongRun();
  const auto before = std::chrono::steady_clock::now();
  EXPECT_TRUE(Invoke("cleartextbtn", -1));
  EXPECT_LT(std::chrono::steady_clock::now() - before, 2s);
  EXPECT_TRUE(RunOver());
  EXPECT_FALSE(w->ProcessingText()->isVisible());
  EXPECT_TRUE(w->inputtext()->toPlainText().isEmpty());
  EXPECT_TRUE(Pane().isEmpty());
  EXPECT_TRUE(w->marker()->text().isEmpty());
  EXPECT_EQ(w->engine().resultCount(), 0u);
  EXPECT_FALSE(w->PreviousBtn()->isEnabled());
  EXPECT_FALSE(w->NextButton()->isEnabled());
  EXPECT_TRUE(w->engine().workingtext.empty());
  EXPECT_EQ(w->engine().currentAlgortihm(), U"");
  QTest::qWait(10 * kFastPoll);
  EXPECT_EQ(messages, std::vector<QString>{"Paste your new text here."});

  // A new run starts and ends as usual.
  Window1::SetPausePolicy([](int) { return 0; });
  SetPaper(kSmallPaper);
  StartFullRun();
  ASSERT_TRUE(WaitForEnd());
  EXPECT_EQ(messages.size(), 2u);
  EXPECT_TRUE(w->NextButton()->isEnabled());
}

TEST_F(RunsUnderWay, ClosingTheWindowStopsTheRunAtOnce) {
  for (const RunKind kind : {RunKind::Full, RunKind::FinalReport}) {
    SetPaper(kSmallPaper);
    StartLongRun(kind);
    const auto before = std::chrono::steady_clock::now();
    EXPECT_TRUE(w->close());
    Settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_LT(std::chrono::steady_clock::now() - before, 2s);
    EXPECT_TRUE(w.isNull());
    w = Window1::instance();
    w->show();
  }
}

}  // namespace
}  // namespace penrook
