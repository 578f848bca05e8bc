// The life of the review: the answers outlive closed and cancelled reviews,
// Cancel clears the main window, and a result list changed under an open
// review is never read outside its bounds.
#include <QTest>

#include "app/penrook.h"
#include "gui/finaldraft_fixture.h"

namespace penrook {
namespace {

const Text kLong = U"~Penrook: Long Paragraph~\n\nParagraph 1 has 310 words.";
const Text kChoppy = U"~Penrook: Choppy Sentences~\n\n1. It rained.\n\n";
const Text kNumbers = U"~Penrook: Numbers~\n\nWrite five.";
const QString kNotRelevant = "This issue is not relevant to my paper.";

TEST_F(FinalDraftTest, AnswersSurviveCloseAndCancelAndOnlyAReportEmptiesThem) {
  // A review closed by its close box after one answer: the main window keeps
  // the review's place.
  FinalDraftWindow* review = OpenReview({kLong, kChoppy});
  review->RadioButton3()->click();
  const QString first = Content();
  review->SubmitButton()->click();
  CloseReview();
  EXPECT_FALSE(FinalDraftWindow::exists());
  EXPECT_EQ(w->engine().resultsIndex, 1);
  EXPECT_EQ(w->engine().resultCount(), 2u);
  EXPECT_EQ(Result(), Record(first));

  // The next review starts in a fresh window; Cancel leaves the answers.
  review = OpenReview({kChoppy});
  review->RadioButton4()->click();
  QTest::keyClicks(review->OtherCommentResponse(), "short on purpose");
  const QString second = Content();
  review->SubmitButton()->click();  // one entry: the report at once
  EXPECT_EQ(Clipboard(), Report({first, second}));
  EXPECT_TRUE(Result().isEmpty());

  review = OpenReview({kNumbers, kLong});
  review->RadioButton1()->click();
  const QString third = Content();
  review->SubmitButton()->click();
  review->CancelButton()->click();
  CloseReview();
  EXPECT_EQ(Result(), Record(third));

  // A new review's report opens with the answers given before the Cancel.
  review = OpenReview({kNumbers});
  review->RadioButton3()->click();
  const QString fourth = Content();
  review->SubmitButton()->click();
  EXPECT_EQ(Clipboard(), Report({third, fourth}).replace('~', ' '));
}

TEST_F(FinalDraftTest, NewWindowShowsItsFirstStateAndKeepsItsControlsInPlace) {
  FinalDraftWindow* review = Review();
  Settle();
  EXPECT_TRUE(review->isVisible());
  EXPECT_EQ(review->windowTitle(), "Final Draft Evaluation");
  EXPECT_EQ(review->size(), QSize(1056, 588));
  EXPECT_EQ(review->Label1()->text(), "Name of algorithm to be displayed");
  EXPECT_FALSE(review->Label1()->font().bold());
  EXPECT_TRUE(Content().isEmpty());
  EXPECT_FALSE(review->OtherCommentResponse()->isEnabled());
  EXPECT_TRUE(review->CancelButton()->isEnabled());
  ExpectNoResponse();
  EXPECT_EQ(review->GroupBox1()->title(), "Feedback");
  EXPECT_EQ(review->RadioButton4()->text(), "Other");
  EXPECT_TRUE(review->Problems.empty());
  EXPECT_TRUE(review->QuizButtons.empty());
  EXPECT_EQ(review->CurrentProblemIndex, 0);
  EXPECT_EQ(review->ButtonCount, 0);

  // Only the content area follows the window's size.
  const auto placeOf = [](QWidget* c) { return QRect(c->mapTo(c->window(), QPoint(0, 0)), c->size()); };
  QWidget* const fixed[] = {review->OtherCommentResponse(), review->GroupBox1(), review->RadioButton1(),
                            review->RadioButton4(),         review->Label1(),    review->SubmitButton(),
                            review->CancelButton()};
  const QRect places[] = {{708, 67, 328, 126}, {32, 51, 664, 142}, {42, 87, 653, 20}, {42, 153, 100, 20},
                          {432, 0, 434, 55},   {488, 548, 80, 20}, {956, 548, 80, 20}};
  for (const QSize size : {QSize(1056, 588), QSize(1400, 900), QSize(300, 200)}) {
    review->resize(size);
    Settle();
    for (std::size_t i = 0; i < std::size(fixed); ++i) {
      EXPECT_EQ(placeOf(fixed[i]), places[i]) << fixed[i]->objectName().toStdString();
    }
    const QRect content = review->FinalDraftContent()->geometry();
    EXPECT_EQ(content.topLeft(), QPoint(32, 240));
    if (size.width() > 1000) {
      EXPECT_EQ(review->width() - content.right() - 1, 20);
      EXPECT_EQ(review->height() - content.bottom() - 1, 52);
    }
    EXPECT_TRUE(review->rect().contains(content) || content.isEmpty());
  }

  // Return presses no button; Escape presses Cancel.
  review->RadioButton1()->click();
  ASSERT_TRUE(testing::BringToFront(review));
  review->SubmitButton()->setFocus();
  QTest::keyClick(review->SubmitButton(), Qt::Key_Return);
  EXPECT_TRUE(Result().isEmpty());
  EXPECT_TRUE(review->isVisible());
  SetPaper("My paper.");
  QTest::keyClick(review->FinalDraftContent(), Qt::Key_Escape);
  CloseReview();
  EXPECT_FALSE(FinalDraftWindow::exists());
  EXPECT_TRUE(w->inputtext()->toPlainText().isEmpty());
}

TEST_F(FinalDraftTest, CancelClearsTheMainWindowAndClosesTheReview) {
  SetPaper("The writer's paper.");
  OpenReview({kLong, kChoppy});
  w->engine().workingtext = U" The writer's paper. ";
  w->engine().resultsIndex = 1;
  w->marker()->setText("2  of  2");
  w->PreviousBtn()->setEnabled(true);
  w->NextButton()->setEnabled(true);
  FinalDraftWindow::FinalDraftResult = U"earlier answers";

  Review()->CancelButton()->click();
  CloseReview();
  EXPECT_FALSE(FinalDraftWindow::exists());
  EXPECT_TRUE(w->marker()->text().isEmpty());
  EXPECT_TRUE(Pane().isEmpty());
  EXPECT_TRUE(w->inputtext()->toPlainText().isEmpty());
  EXPECT_TRUE(w->placeholderOn());
  EXPECT_EQ(w->engine().resultCount(), 0u);
  EXPECT_EQ(w->engine().resultsIndex, 0);
  EXPECT_TRUE(w->engine().workingtext.empty());
  EXPECT_FALSE(w->PreviousBtn()->isEnabled());
  EXPECT_FALSE(w->NextButton()->isEnabled());
  EXPECT_EQ(Page(), 0);
  EXPECT_TRUE(InputOnShow());
  EXPECT_EQ(Result(), "earlier answers");
  EXPECT_EQ(Clipboard(), "clipboard before");
}

// The result list emptied or replaced under an open review (the text
// cleared, a new run): Submit stays inside the list.
TEST_F(FinalDraftTest, SubmitStaysInsideAListChangedUnderTheReview) {
  struct Case {
    const char* what;
    std::vector<Text> list;    // the list after the change
    std::int64_t index;        // resultsIndex after the change
    bool paneEmptied;          // the change emptied the results pane
    std::int64_t indexAfter;   // resultsIndex after Submit
    bool recorded;             // the answer went into the collected answers
  };
  const Case cases[] = {
      {"text cleared", {}, 0, true, 0, false},
      {"list emptied, pane kept", {}, 0, false, 0, true},
      {"shorter list, index beyond it", {kNumbers, kChoppy}, 5, false, 0, true},
      {"shorter list, index one past it", {kNumbers}, 1, false, 0, true},
      {"index below the list", {kNumbers, kChoppy}, -1, false, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FinalDraftWindow* review = OpenReview({kLong, kChoppy, kNumbers});
    w->engine().clearResults();
    for (const Text& entry : c.list) w->engine().appendResult(entry);
    w->engine().resultsIndex = c.index;
    if (c.paneEmptied) w->setResultsText(Text());
    const QString paneBefore = Pane();

    review->RadioButton1()->click();
    review->SubmitButton()->click();
    EXPECT_EQ(w->engine().resultsIndex, c.indexAfter);
    EXPECT_EQ(Result().isEmpty(), !c.recorded);
    ExpectNoResponse();
    if (c.list.empty()) {
      EXPECT_EQ(Pane(), paneBefore);  // nothing left to show
    } else {
      EXPECT_EQ(Pane(), ToQString(BoldHeader(c.list.front()).text));
      EXPECT_EQ(review->Label1()->text(), " Numbers");
    }
    FinalDraftWindow::FinalDraftResult.clear();
    CloseReview();
  }
}

TEST_F(FinalDraftTest, FinalReportDraftCommandShowsTheWindowAsItStands) {
  testing::ScopedHooks hooks;
  InstallFinalDraftHooks();
  FinalDraftWindow* review = OpenReview({kLong});
  review->RadioButton2()->click();
  review->hide();
  ASSERT_TRUE(Penrook::App()->commands().invoke(QStringLiteral("FinalReportDraft"), 1));
  EXPECT_EQ(Review(), review);
  EXPECT_TRUE(review->isVisible());
  EXPECT_TRUE(review->RadioButton2()->isChecked());
  CloseReview();
  ASSERT_TRUE(Penrook::App()->commands().invoke(QStringLiteral("FinalReportDraft"), 1));
  EXPECT_TRUE(Review()->isVisible());
  EXPECT_EQ(Review()->Label1()->text(), "Name of algorithm to be displayed");
}

}  // namespace
}  // namespace penrook
