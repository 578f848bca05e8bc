// The review as the writer goes through it after a final-report run: each
// review asks every finding once and reports that review's answers alone, an
// open review ends when a run starts or the text is cleared, and the paper
// is quoted as written and survives the review.
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>

#include "app/penrook.h"
#include "runs_fixture.h"

namespace penrook {
namespace {

const QString kReportSaved =
    QStringLiteral("Note that the report has already been automatically saved to your clipboard.");

class ReviewRunsTest : public RunsTest {
 protected:
  void SetUp() override {
    RunsTest::SetUp();
    FinalDraftWindow::FinalDraftResult.clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("clipboard before"));
  }

  void TearDown() override {
    FinalDraftWindow::FinalDraftResult.clear();
    RunsTest::TearDown();
  }

  // Analyze > "Final Report", as the writer chooses it, through to its end.
  bool RunFinalReport() {
    Penrook::App()->commands().invoke(QStringLiteral("AnalyzeFinalReportDraft"), -1);
    return WaitForEnd() && FinalDraftWindow::exists();
  }

  // Answers every entry with the first response and submits it, until the
  // report is on the clipboard. Returns each answer's content area, and
  // the check names in the order the review asked for them.
  QStringList AnswerEverything(QStringList* asked = nullptr) {
    QStringList answers;
    const std::size_t messagesBefore = messages.size();
    for (int i = 0; i < 40 && messages.size() == messagesBefore; ++i) {
      FinalDraftWindow* review = FinalDraftWindow::instance();
      if (asked) asked->append(review->Label1()->text());
      review->RadioButton1()->click();
      answers.append(review->FinalDraftContent()->toPlainText());
      review->SubmitButton()->click();
    }
    EXPECT_EQ(messages.size(), messagesBefore + 1);
    if (!messages.empty()) {
      EXPECT_EQ(messages.back(), kReportSaved);
    }
    return answers;
  }

  static QString Clipboard() { return QGuiApplication::clipboard()->text(); }
  static qsizetype AnswersIn(const QString& report) { return report.count(QStringLiteral("Student Response")); }
};

TEST_F(ReviewRunsTest, ACancelledReviewLeavesNoAnswerInTheNextReport) {
  steps.standIns = true;
  steps.entries = {{"SentenceLength", U"~Penrook: Sentence Length~\n\n1. A long one."},
                   {"Contractions", U"~Penrook: Contractions~\n\n1. It doesn't."}};
  SetPaper("The first paper. It doesn't end.");
  ASSERT_TRUE(RunFinalReport());
  FinalDraftWindow* review = FinalDraftWindow::instance();
  review->RadioButton4()->click();
  QTest::keyClicks(review->OtherCommentResponse(), "about the first paper");
  review->SubmitButton()->click();
  review->CancelButton()->click();
  EXPECT_EQ(w->inputtext()->toPlainText(), "The first paper. It doesn't end.");

  SetPaper("Another paper altogether.");
  ASSERT_TRUE(RunFinalReport());
  const QStringList answers = AnswerEverything();
  ASSERT_EQ(answers.size(), 2);
  EXPECT_FALSE(Clipboard().contains("about the first paper"));
  EXPECT_EQ(AnswersIn(Clipboard()), 2);
  EXPECT_TRUE(Clipboard().contains(answers[0]));
  EXPECT_TRUE(Clipboard().contains(answers[1]));
}

TEST_F(ReviewRunsTest, ARunOrClearingTheTextEndsAnOpenReview) {
  steps.standIns = true;
  steps.entries = {{"ParagraphLength", U"~Penrook: Long Paragraph~\n\nParagraph 1."},
                   {"SentenceLength", U"~Penrook: Sentence Length~\n\n1. A long one."},
                   {"Contractions", U"~Penrook: Contractions~\n\n1. It doesn't."}};
  SetPaper("A paper. It doesn't end.");

  // A full run started in the middle of a review.
  ASSERT_TRUE(RunFinalReport());
  FinalDraftWindow::instance()->RadioButton2()->click();
  FinalDraftWindow::instance()->SubmitButton()->click();
  StartFullRun();
  EXPECT_FALSE(FinalDraftWindow::exists());
  EXPECT_TRUE(FinalDraftWindow::FinalDraftResult.empty());
  ASSERT_TRUE(WaitForEnd());
  EXPECT_FALSE(FinalDraftWindow::exists());
  EXPECT_EQ(w->engine().resultCount(), 3u);

  // "Clear the Text" during a review closes it too.
  ASSERT_TRUE(RunFinalReport());
  FinalDraftWindow::instance()->RadioButton3()->click();
  FinalDraftWindow::instance()->SubmitButton()->click();
  EXPECT_TRUE(Invoke("cleartextbtn", -1));
  EXPECT_FALSE(FinalDraftWindow::exists());
  EXPECT_TRUE(FinalDraftWindow::FinalDraftResult.empty());

  // The next review asks each finding once: one answer for each.
  SetPaper("A paper. It doesn't end.");
  ASSERT_TRUE(RunFinalReport());
  QStringList asked;
  AnswerEverything(&asked);
  EXPECT_EQ(asked, (QStringList{" Long Paragraph", " Sentence Length", " Contractions"}));
  EXPECT_EQ(AnswersIn(Clipboard()), 3);
}

// The writer's way through, with the real checks: paste a paper, run the
// final report, answer everything, read the clipboard, press Escape.
TEST_F(ReviewRunsTest, TheReportQuotesThePaperAsWrittenAndThePaperStays) {
  const QString paper = QStringLiteral(
      "Rivers shape the towns that grow beside them. Floods come every spring and the water rises fast.\n\n"
      "It rains. And Mrs. Lewis stays in (Okonjo, n.d.). So the family waits for the water to fall. "
      "But the roads close for days.\n\n"
      "The council has a plan for the river. It will build walls along the banks.");
  w->inputtext()->setFocus();
  QGuiApplication::clipboard()->setText(paper);
  w->inputtext()->paste();
  ASSERT_EQ(w->inputtext()->toPlainText(), paper);

  // Where no window manager gives the focus back, the main window is the
  // active one once a message is read.
  SetMessagePresenter([this](const QString& text) {
    messages.push_back(text);
    w->activateWindow();
  });
  ASSERT_TRUE(RunFinalReport());
  FinalDraftWindow* review = FinalDraftWindow::instance();
  QString starterEntry;
  QStringList asked;
  const QStringList answers = AnswerEverything(&asked);
  ASSERT_FALSE(answers.isEmpty());
  for (const QString& answer : answers) {
    if (answer.contains("Sentence Starter")) starterEntry = answer;
    EXPECT_FALSE(answer.contains("..|")) << answer.toStdString();
  }
  ASSERT_FALSE(starterEntry.isEmpty()) << asked.join(',').toStdString();
  EXPECT_TRUE(starterEntry.contains("And Mrs. Lewis stays in (Okonjo, n.d.). ")) << starterEntry.toStdString();

  const QString report = Clipboard();
  EXPECT_EQ(AnswersIn(report), answers.size());
  EXPECT_TRUE(report.contains("And Mrs. Lewis stays in (Okonjo, n.d.). "));
  EXPECT_FALSE(report.contains("..|"));
  EXPECT_FALSE(report.contains("n.d..)"));
  EXPECT_EQ(review->FinalDraftContent()->toPlainText(), report);

  // The review window is in front again for the writer's Escape.
  ASSERT_TRUE(QTest::qWaitForWindowActive(review));
  QTest::keyClick(review, Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor([] { return !FinalDraftWindow::exists(); }, 1000));
  EXPECT_FALSE(FinalDraftWindow::exists());
  EXPECT_EQ(w->inputtext()->toPlainText(), paper);
  EXPECT_TRUE(InputOnShow());
  EXPECT_EQ(Clipboard(), report);
  // The writer is back at the paper.
  EXPECT_TRUE(QTest::qWaitForWindowActive(w));
  EXPECT_EQ(QApplication::focusWidget(), w->inputtext());
}

}  // namespace
}  // namespace penrook
