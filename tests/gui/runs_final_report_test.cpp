// The final-report run in the window and its hand-over to the review window.
#include "app/penrook.h"
#include "engine/display.h"
#include "runs_fixture.h"

namespace penrook {
namespace {

const QString kFinalReportMessage = QStringLiteral(
    "Processing of algortihms have been complete. Please use the Final Draft Window to enter your response.");

bool TitleInBold18(const QLabel* label) { return label->font().pointSize() == 18 && label->font().bold(); }

TEST_F(RunsTest, FinalReportRunHandsTheFirstEntryToTheReviewWindow) {
  SetPaper(kSmallPaper);
  w->marker()->setText("2  of  3");
  ASSERT_EQ(Page(), 0);
  Penrook::App()->commands().invoke(QStringLiteral("AnalyzeFinalReportDraft"), -1);
  EXPECT_EQ(Page(), 1);
  EXPECT_TRUE(ResultsOnShow());
  EXPECT_TRUE(Pane().isEmpty());
  EXPECT_TRUE(w->marker()->text().isEmpty());
  EXPECT_TRUE(w->ProcessingText()->isVisible());
  EXPECT_EQ(Progress(), "Processing  Please Wait...");
  EXPECT_TRUE(w->Timer2()->isActive());
  EXPECT_FALSE(w->Timer1()->isActive());

  ASSERT_TRUE(WaitForEnd());
  const std::vector<Text> list = w->engine().results();
  ASSERT_FALSE(list.empty());
  ASSERT_TRUE(list[0].starts_with(U"~Penrook: Topic Sentence Issues~")) << ToUtf8(list[0]);
  EXPECT_EQ(Pane(), ToQString(BoldHeader(DisplayForm(list[0])).text));
  EXPECT_EQ(BoldCharacters(w->outputtext()), "Penrook: Topic Sentence Issues ");
  EXPECT_EQ(messages, std::vector<QString>{kFinalReportMessage});
  // The position label and the buttons stay as the start left them.
  EXPECT_TRUE(w->marker()->text().isEmpty());
  EXPECT_FALSE(w->PreviousBtn()->isEnabled());
  EXPECT_FALSE(w->NextButton()->isEnabled());
  EXPECT_FALSE(w->ProcessingText()->isVisible());
  EXPECT_EQ(w->engine().currentAlgortihm(), U"");

  ASSERT_TRUE(FinalDraftWindow::exists());
  FinalDraftWindow* review = FinalDraftWindow::instance();
  EXPECT_TRUE(review->isVisible());
  EXPECT_EQ(review->Label1()->text(), " Topic Sentence Issues");
  EXPECT_TRUE(TitleInBold18(review->Label1()));
  EXPECT_EQ(review->FinalDraftContent()->toPlainText(), Pane());
  EXPECT_TRUE(BoldCharacters(review->FinalDraftContent()).isEmpty());
}

// A run's start ends an open review with its answers; the run's end opens a
// new review in front of the main window, its entry as the paper reads.
TEST_F(RunsTest, FinalReportRunReplacesAnOpenReview) {
  steps.standIns = true;
  // A header followed by a blank; the body keeps its protected period.
  steps.entries = {{"Contractions", U"~Penrook: Contractions~ \n\n\nMr..| Brown doesn't."},
                   {"NumbersIssue", U"~Penrook: Numbers Issues~\n\nsecond"}};
  // Enabled by an earlier full run: they stay so.
  w->PreviousBtn()->setEnabled(true);
  w->NextButton()->setEnabled(true);
  QPointer<FinalDraftWindow> open = FinalDraftWindow::instance();
  open->RadioButton2()->click();
  FinalDraftWindow::FinalDraftResult = U"answers of the open review";

  ASSERT_TRUE(w->StartFinalReportRun());
  EXPECT_FALSE(FinalDraftWindow::exists());
  EXPECT_TRUE(FinalDraftWindow::FinalDraftResult.empty());
  // The writer works in the main window while the run goes on.
  ASSERT_TRUE(testing::BringToFront(w));
  ASSERT_TRUE(WaitForEnd());
  EXPECT_EQ(Pane(), " Penrook: Contractions  \n\n\nMr. Brown doesn't.");
  EXPECT_EQ(BoldCharacters(w->outputtext()), "Penrook: Contractions ");
  EXPECT_TRUE(w->PreviousBtn()->isEnabled());
  EXPECT_TRUE(w->NextButton()->isEnabled());
  EXPECT_TRUE(w->marker()->text().isEmpty());
  EXPECT_EQ(w->engine().resultCount(), 2u);

  ASSERT_TRUE(FinalDraftWindow::exists());
  FinalDraftWindow* review = FinalDraftWindow::instance();
  EXPECT_NE(review, open.data());
  EXPECT_EQ(review->Label1()->text(), " Contractions");
  EXPECT_TRUE(TitleInBold18(review->Label1()));
  EXPECT_EQ(review->FinalDraftContent()->toPlainText(), Pane());
  EXPECT_FALSE(review->RadioButton2()->isChecked());
  EXPECT_FALSE(review->SubmitButton()->isEnabled());
  EXPECT_TRUE(QTest::qWaitForWindowActive(review));
  EXPECT_EQ(QApplication::activeWindow(), review);
}

}  // namespace
}  // namespace penrook
