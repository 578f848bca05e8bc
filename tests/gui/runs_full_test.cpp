// The full run in the window: its start, progress line, end, and what happens
// when checks find nothing or fail.
#include <mutex>

#include "app/penrook.h"
#include "engine/display.h"
#include "engine/prepare.h"
#include "runs_fixture.h"

namespace penrook {
namespace {

// The one message a full run that found entries gives at its end, compared whole against the
// messages the fixture records.
const QString kFullRunMessage =
    QStringLiteral("Use the Previous and Next buttons to see all identified writing issues.");

// An issue entry as the results pane shows it at a run's end: as the paper
// reads (the display form), every "~" a blank.
QString AsShownAtEnd(const Text& entry) { return ToQString(BoldHeader(DisplayForm(entry)).text); }

TEST_F(RunsTest, FullRunShowsItsFirstEntryWithLabelAndMessage) {
  SetPaper(kSmallPaper);
  w->selectPage(1);
  // Stale pane text and a stale position marker, so the checks below show that the start clears
  // both.
  w->setResultsText(U"an older text");
  w->marker()->setText("3  of  4");
  StartFullRun();
  // The start: an empty results pane on show, the progress line, the poller.
  EXPECT_EQ(Page(), 1);
  EXPECT_TRUE(ResultsOnShow());
  EXPECT_TRUE(Pane().isEmpty());
  EXPECT_TRUE(w->marker()->text().isEmpty());
  EXPECT_TRUE(w->ProcessingText()->isVisible());
  // A full run is polled by Timer1; the final-report run uses Timer2 instead.
  EXPECT_TRUE(w->Timer1()->isActive());
  EXPECT_FALSE(w->Timer2()->isActive());

  // Waits up to 5000 ms until the run is inactive and both timers have stopped.
  ASSERT_TRUE(WaitForEnd());
  const std::vector<Text> list = w->engine().results();
  ASSERT_GE(list.size(), 3u);
  // The topic-sentence check reports first on kSmallPaper, so its entry heads the list and is the
  // one shown at the end.
  EXPECT_TRUE(list[0].starts_with(U"~Penrook: Topic Sentence Issues~")) << ToUtf8(list[0]);
  EXPECT_EQ(Pane(), AsShownAtEnd(list[0]));
  // Only the header is bold, together with the blank its closing "~" became.
  EXPECT_EQ(BoldCharacters(w->outputtext()), "Penrook: Topic Sentence Issues ");
  EXPECT_TRUE(ResultsOnShow());
  // The marker uses two blanks on each side of "of", as in "1  of  3".
  EXPECT_EQ(w->marker()->text(), QString("1  of  %1").arg(list.size()));
  EXPECT_TRUE(w->PreviousBtn()->isEnabled());
  EXPECT_TRUE(w->NextButton()->isEnabled());
  EXPECT_EQ(messages, std::vector<QString>{kFullRunMessage});
  EXPECT_FALSE(w->ProcessingText()->isVisible());
  EXPECT_TRUE(Progress().isEmpty());
  // At the end the title is cleared, the list points at its first entry and the single-check flag
  // is down.
  EXPECT_EQ(w->engine().currentAlgortihm(), U"");
  EXPECT_EQ(w->engine().resultsIndex, 0);
  EXPECT_FALSE(w->engine().singleMethodCalled);
}

TEST_F(RunsTest, EndShowsTheEntryAsThePaperReadsWithOnlyItsHeaderBold) {
  // One check found something; its body holds a protected period and a "~".
  steps.standIns = true;
  steps.entries = {{"SymbolsIssues", U"~Penrook: Symbols~\n\nMr..| Brown said ~so~."}};
  StartFullRun();
  ASSERT_TRUE(WaitForEnd());
  EXPECT_EQ(Pane(), " Penrook: Symbols \n\nMr. Brown said  so .");
  EXPECT_EQ(BoldCharacters(w->outputtext()), "Penrook: Symbols ");
  EXPECT_EQ(w->marker()->text(), "1  of  1");
  EXPECT_EQ(messages.size(), 1u);
}

TEST_F(RunsTest, RunsCallTheRunOrderWithItsPauses) {
  // An empty function restores the program's own run order with the real checks. The pause policy
  // set below still returns 0, so no pause sleeps; it only records the pause length and the title
  // on show.
  Window1::SetRunSteps({});  // the program's own run order
  Engine& e = w->engine();
  std::mutex mutex;
  std::vector<int> pauses;
  std::vector<Text> titles;
  Window1::SetPausePolicy([&](int ms) {
    std::lock_guard lock(mutex);
    pauses.push_back(ms);
    titles.push_back(e.currentAlgortihm());
    return 0;
  });
  // The title on show in the pause after each check: the topic-sentence check
  // stores none, and synthesis stores its own only at its end.
  const std::vector<Text> titlesInPauses = {
      U"Paragraph Length", U"Sentence Length", U"Double Transitionals", U"Double Transitionals",
      U"Overly-Complex Sentences", U"Fake Transitionals", U"Lonely Transitionals", U"Sentence Starter",
      U"Which vs That", U"Unclear 'This' Issue", U"Fake Friends", U"Contractions", U"Symbol Issues",
      U"Counter Argument", U"Inclusive Terms", U"May Vs Might Have", U"Numbers Issue", U"Referencing Issues 1",
      U"Referencing Issues 2", U"Choppy Sentences", U"Synthesis"};
  // Twelve pauses of 1300 ms, then nine of 2000 ms: 21 in all, the same count as the full run's.
  std::vector<int> finalReportPauses(12, 1300);
  finalReportPauses.insert(finalReportPauses.end(), 9, 2000);
  SetPaper(kSmallPaper);

  StartFullRun();
  ASSERT_TRUE(WaitForEnd());
  // One 1300 ms pause after each of the full run's 21 checks.
  EXPECT_EQ(pauses, std::vector<int>(21, 1300));
  // "Double Transitionals" appears twice because the topic-sentence check sets no title, so the
  // earlier one stays on show.
  EXPECT_EQ(titles, titlesInPauses);

  pauses.clear();
  titles.clear();
  // Analyze > "Final Report", as the application hands it on.
  Penrook::App()->commands().invoke(QStringLiteral("AnalyzeFinalReportDraft"), -1);
  EXPECT_TRUE(w->Timer2()->isActive());
  EXPECT_FALSE(w->Timer1()->isActive());
  ASSERT_TRUE(WaitForEnd());
  EXPECT_EQ(pauses, finalReportPauses);
  EXPECT_EQ(titles, titlesInPauses);
}

TEST_F(RunsTest, ProgressLineNamesTheTitleOnShowWhileACheckWorks) {
  struct Case {
    RunKind kind;
    std::string_view working;
    QString progress;
  };
  // The gated check waits before it sets its own title, so the progress line names the title left
  // by the check before it. For example, gating "Synthesis" shows "Choppy Sentences".
  const Case cases[] = {
      {RunKind::Full, "ParagraphLength", "Processing   Please Wait..."},
      {RunKind::Full, "TopicSentence", "Processing Double Transitionals Please Wait..."},
      {RunKind::Full, "Synthesis", "Processing Choppy Sentences Please Wait..."},
      {RunKind::Full, "ParagraphEndings", "Processing Synthesis Please Wait..."},
      {RunKind::FinalReport, "ParagraphLength", "Processing  Please Wait..."},
      {RunKind::FinalReport, "Synthesis", "Processing Choppy Sentences Please Wait..."},
  };
  SetPaper(kSmallPaper);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.progress.toStdString());
    // A fresh gate for each case, so that an opening from the previous case cannot let this run
    // through, and WaitAtGate waits for this run.
    steps.gate.reset();
    steps.gated = c.working;
    if (c.kind == RunKind::Full) {
      StartFullRun();
    } else {
      ASSERT_TRUE(w->StartFinalReportRun());
    }
    ASSERT_TRUE(WaitAtGate());
    // The progress line changes only on a poller tick, so the test waits for it instead of reading
    // it at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Progress() == c.progress; }, 5000)) << Progress().toStdString();
    EXPECT_TRUE(w->ProcessingText()->isVisible());
    EXPECT_TRUE(w->runActive());
    steps.gate.open();
    ASSERT_TRUE(WaitForEnd());
    EXPECT_FALSE(w->ProcessingText()->isVisible());
  }
}

// The list still holds the first run's entries, end signal included, and the poller must not take
// that signal as the end of the second run.
TEST_F(RunsTest, SecondRunEndsOnlyAtItsOwnEndSignal) {
  SetPaper(kSmallPaper);
  StartFullRun();
  ASSERT_TRUE(WaitForEnd());
  const std::size_t entries = w->engine().resultCount();
  ASSERT_EQ(messages.size(), 1u);

  steps.gated = "ParagraphEndings";
  StartFullRun();
  ASSERT_TRUE(WaitAtGate());
  // At a 5 ms poll period, 100 ms lets about twenty ticks pass while the last check is held.
  QTest::qWait(20 * kFastPoll);  // many ticks while the last check works
  EXPECT_TRUE(w->Timer1()->isActive());
  EXPECT_TRUE(w->ProcessingText()->isVisible());
  EXPECT_EQ(Progress(), "Processing Synthesis Please Wait...");
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_TRUE(w->marker()->text().isEmpty());
  EXPECT_FALSE(w->NextButton()->isEnabled());

  steps.gate.open();
  ASSERT_TRUE(WaitForEnd());
  EXPECT_EQ(messages.size(), 2u);
  // The same count as before shows that the second run started a new list rather than adding to
  // the old one.
  EXPECT_EQ(w->engine().resultCount(), entries);
  EXPECT_EQ(w->marker()->text(), QString("1  of  %1").arg(entries));
}

TEST_F(RunsTest, RunWithoutFindingsSaysSoAndOffersNothingToStep) {
  for (const RunKind kind : {RunKind::Full, RunKind::FinalReport}) {
    SCOPED_TRACE(kind == RunKind::Full ? "full run" : "final-report run");
    // An empty paper gives no findings in either run kind.
    SetPaper("");
    // Left enabled by an earlier run.
    w->PreviousBtn()->setEnabled(true);
    w->NextButton()->setEnabled(true);
    if (kind == RunKind::Full) {
      StartFullRun();
    } else {
      ASSERT_TRUE(w->StartFinalReportRun());
    }
    ASSERT_TRUE(WaitForEnd());
    EXPECT_EQ(w->engine().resultCount(), 0u);
    EXPECT_EQ(Pane(), "No issues identified.");
    EXPECT_TRUE(ResultsOnShow());
    EXPECT_TRUE(w->marker()->text().isEmpty());
    EXPECT_FALSE(w->PreviousBtn()->isEnabled());
    EXPECT_FALSE(w->NextButton()->isEnabled());
    // No end message and, for the final report, no review window when nothing was found.
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(FinalDraftWindow::exists());
    EXPECT_FALSE(w->ProcessingText()->isVisible());
  }
}

TEST_F(RunsTest, FailingCheckIsSkippedAndTheRunEnds) {
  struct Case {
    RunKind kind;
    std::string_view failing;
    Text missingHeader;
  };
  // An empty header skips the header check for that case. A failing ParagraphEndings gives no end
  // signal, yet the run still ends.
  const Case cases[] = {
      {RunKind::Full, "TopicSentence", U"~Penrook: Topic Sentence Issues~"},
      {RunKind::Full, "ParagraphEndings", U""},  // the check that gives the end signal
      {RunKind::FinalReport, "Synthesis", U""},
  };
  SetPaper(kSmallPaper);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.failing));
    // ControlledCheck throws for this check; the run goes on with the rest.
    steps.failing = c.failing;
    messages.clear();
    if (c.kind == RunKind::Full) {
      StartFullRun();
    } else {
      ASSERT_TRUE(w->StartFinalReportRun());
    }
    ASSERT_TRUE(WaitForEnd());
    const std::vector<Text> list = w->engine().results();
    // The other checks still report, so at least three entries remain.
    ASSERT_GE(list.size(), 3u);
    for (const Text& entry : list) {
      EXPECT_TRUE(c.missingHeader.empty() || !entry.starts_with(c.missingHeader));
    }
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(Pane(), AsShownAtEnd(list[0]));
    EXPECT_FALSE(w->ProcessingText()->isVisible());
    EXPECT_FALSE(w->engine().singleMethodCalled);
  }
}

TEST_F(RunsTest, PaperChangedDuringARunIsPreparedAfreshAfterIt) {
  SetPaper(kSmallPaper);
  // Unchanged, the paper keeps the run's prepared and edited text.
  StartFullRun();
  ASSERT_TRUE(WaitForEnd());
  // An unchanged paper keeps the prepared text the run left.
  EXPECT_FALSE(w->engine().workingtext.empty());

  steps.gated = "SentenceLength";
  StartFullRun();
  ASSERT_TRUE(WaitAtGate());
  // The paper is replaced while the run is held at SentenceLength.
  SetPaper("A new and short paper.");
  steps.gate.open();
  ASSERT_TRUE(WaitForEnd());
  // Because the paper changed during the run, the prepared text is dropped after it, so the next
  // check prepares the paper afresh.
  EXPECT_TRUE(w->engine().workingtext.empty());
  // The next single check analyses the paper on screen.
  EXPECT_TRUE(Invoke("AnalyzeSentenceLength"));
  EXPECT_EQ(w->engine().workingtext, cleanthetext(U"A new and short paper."));
}

}  // namespace
}  // namespace penrook
