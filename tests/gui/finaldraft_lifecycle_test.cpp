// The life of the review: the answers go with a review that ends without its
// report, Cancel clears the main window's results but not the paper, resizing
// hides nothing, and a result list changed under an open review is never read
// outside its bounds.
#include <QTest>

#include "app/penrook.h"
#include "gui/finaldraft_fixture.h"

namespace penrook {
namespace {

const Text kLong = U"~Penrook: Long Paragraph~\n\nParagraph 1 has 310 words.";
const Text kChoppy = U"~Penrook: Choppy Sentences~\n\n1. It rained.\n\n";
const Text kNumbers = U"~Penrook: Numbers~\n\nWrite five.";

TEST_F(FinalDraftTest, EachReportHoldsTheAnswersOfItsOwnReviewOnly) {
  // A review closed by its close box after one answer: the main window keeps
  // the review's place, and the answer goes with the window.
  FinalDraftWindow* review = OpenReview({kLong, kChoppy});
  review->RadioButton3()->click();
  review->SubmitButton()->click();
  ASSERT_FALSE(Result().isEmpty());
  CloseReview();
  EXPECT_FALSE(FinalDraftWindow::exists());
  EXPECT_EQ(w->engine().resultsIndex, 1);
  EXPECT_EQ(w->engine().resultCount(), 2u);
  EXPECT_TRUE(Result().isEmpty());

  // A cancelled review leaves no answer behind either.
  review = OpenReview({kNumbers, kLong});
  review->RadioButton1()->click();
  review->SubmitButton()->click();
  ASSERT_FALSE(Result().isEmpty());
  review->CancelButton()->click();
  EXPECT_TRUE(Result().isEmpty());
  CloseReview();

  // The next review's report holds its own answer alone.
  review = OpenReview({kChoppy});
  review->RadioButton4()->click();
  QTest::keyClicks(review->OtherCommentResponse(), "short on purpose");
  const QString own = Content();
  review->SubmitButton()->click();  // one entry: the report at once
  EXPECT_EQ(Clipboard(), Report({own}));
  EXPECT_TRUE(Result().isEmpty());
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

  // The content area takes the height and width the window gains or loses;
  // Submit and Cancel keep 20 pixels above the bottom edge. No size, down to
  // the smallest one allowed and up to full screen, hides or covers them; the
  // other controls keep their places, all in view from the smallest size on
  // (a full screen narrower than that brings Cancel in from the right).
  const auto placeOf = [](QWidget* c) { return QRect(c->mapTo(c->window(), QPoint(0, 0)), c->size()); };
  QWidget* const fixed[] = {review->OtherCommentResponse(), review->GroupBox1(), review->RadioButton1(),
                            review->RadioButton4(), review->Label1()};
  const QRect places[] = {{708, 67, 328, 126}, {32, 51, 664, 142}, {42, 87, 653, 20}, {42, 153, 100, 20},
                          {432, 0, 434, 55}};
  const auto expectAllInPlace = [&](const char* what) {
    SCOPED_TRACE(what);
    const int w = review->width(), h = review->height();
    for (std::size_t i = 0; i < std::size(fixed); ++i) {
      EXPECT_EQ(placeOf(fixed[i]), places[i]) << fixed[i]->objectName().toStdString();
      if (w >= review->minimumWidth()) {
        EXPECT_TRUE(review->rect().contains(places[i])) << fixed[i]->objectName().toStdString();
      }
    }
    EXPECT_EQ(placeOf(review->SubmitButton()), QRect(488, h - 40, 80, 20));
    EXPECT_EQ(placeOf(review->CancelButton()), QRect(std::min(956, w - 100), h - 40, 80, 20));
    const QRect content = review->FinalDraftContent()->geometry();
    EXPECT_EQ(content, QRect(32, 240, w - 52, h - 292));
    EXPECT_GE(content.height(), 96);
    // Submit and Cancel lie inside the window, and a click on them reaches them.
    for (QPushButton* button : {review->SubmitButton(), review->CancelButton()}) {
      EXPECT_TRUE(review->rect().contains(button->geometry())) << button->objectName().toStdString();
      EXPECT_FALSE(content.intersects(button->geometry())) << button->objectName().toStdString();
      EXPECT_EQ(review->childAt(button->geometry().center()), button) << button->objectName().toStdString();
    }
  };
  expectAllInPlace("as created");
  review->resize(1400, 900);
  Settle();
  expectAllInPlace("enlarged");
  review->resize(300, 200);
  Settle();
  EXPECT_EQ(review->size(), review->minimumSize());
  expectAllInPlace("at the smallest size");
  review->showFullScreen();
  ASSERT_TRUE(QTest::qWaitFor([review] { return review->isFullScreen(); }, 1000));
  Settle();
  expectAllInPlace("full screen");
  review->showNormal();
  Settle();

  // Return presses no button; Escape presses Cancel.
  review->RadioButton1()->click();
  ASSERT_TRUE(testing::BringToFront(review));
  review->SubmitButton()->setFocus();
  QTest::keyClick(review->SubmitButton(), Qt::Key_Return);
  EXPECT_TRUE(Result().isEmpty());
  EXPECT_TRUE(review->isVisible());
  QTest::keyClick(review->FinalDraftContent(), Qt::Key_Escape);
  CloseReview();
  EXPECT_FALSE(FinalDraftWindow::exists());
}

// Cancel and Escape end the review: the result side of the main window goes
// back to its first state, the writer's paper stays as it was.
TEST_F(FinalDraftTest, CancelAndEscapeClearTheResultsAndKeepThePaper) {
  const QString paper =
      "First paragraph of the paper. It has two sentences.\n\n"
      "Second paragraph. Mrs. Lewis said so (Okonjo, n.d.).\n\n"
      "Third paragraph, the last one.";
  for (const bool escape : {false, true}) {
    SCOPED_TRACE(escape ? "Escape" : "Cancel");
    SetPaper(paper);
    OpenReview({kLong, kChoppy});
    w->engine().workingtext = U" First paragraph of the paper. ";
    w->engine().resultsIndex = 1;
    w->marker()->setText("2  of  2");
    w->PreviousBtn()->setEnabled(true);
    w->NextButton()->setEnabled(true);
    FinalDraftWindow::FinalDraftResult = U"earlier answers";

    if (escape) {
      ASSERT_TRUE(testing::BringToFront(Review()));
      QTest::keyClick(Review()->FinalDraftContent(), Qt::Key_Escape);
    } else {
      Review()->CancelButton()->click();
    }
    CloseReview();
    EXPECT_FALSE(FinalDraftWindow::exists());
    EXPECT_TRUE(w->marker()->text().isEmpty());
    EXPECT_TRUE(Pane().isEmpty());
    EXPECT_EQ(w->inputtext()->toPlainText(), paper);
    EXPECT_FALSE(w->placeholderOn());
    EXPECT_EQ(w->engine().resultCount(), 0u);
    EXPECT_EQ(w->engine().resultsIndex, 0);
    EXPECT_TRUE(w->engine().workingtext.empty());
    EXPECT_FALSE(w->PreviousBtn()->isEnabled());
    EXPECT_FALSE(w->NextButton()->isEnabled());
    EXPECT_EQ(Page(), 0);
    EXPECT_TRUE(InputOnShow());
    EXPECT_TRUE(Result().isEmpty());
    EXPECT_EQ(Clipboard(), "clipboard before");
  }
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
      EXPECT_EQ(Pane(), ToQString(BoldHeader(DisplayForm(c.list.front())).text));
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
