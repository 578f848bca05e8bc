// The main window with a review window opened on a result list, as the end of
// a final-report run leaves them; the review window and the collected answers
// are gone again after each test.
#pragma once

#include <QClipboard>
#include <QGuiApplication>
#include <QScrollBar>

#include "engine/display.h"
#include "finaldraft/finaldraftwindow.h"
#include "gui/app_test_support.h"
#include "gui/window_fixture.h"

namespace penrook {

class FinalDraftTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    FinalDraftWindow::FinalDraftResult.clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("clipboard before"));
  }

  void TearDown() override {
    CloseReview();
    FinalDraftWindow::FinalDraftResult.clear();
    WindowTest::TearDown();
  }

  // Closes the review window (if any) and lets it go.
  void CloseReview() {
    if (FinalDraftWindow::exists()) FinalDraftWindow::instance()->close();
    Settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // The end of a final-report run: the entries in the result list, the first
  // one in the results pane as the paper reads (the display form) with its
  // header bold, the review window showing its check name and its text.
  FinalDraftWindow* OpenReview(const std::vector<Text>& entries) {
    w->engine().clearResults();
    for (const Text& entry : entries) w->engine().appendResult(entry);
    w->selectPage(1);
    w->setResultsText(BoldHeader(DisplayForm(entries.front())).text);
    FinalDraftWindow* review = FinalDraftWindow::instance();
    review->show();
    review->Label1()->setText(ToQString(CheckNameOfEntry(entries.front())));
    review->FinalDraftContent()->setPlainText(Pane());
    Settle();
    return review;
  }

  static FinalDraftWindow* Review() { return FinalDraftWindow::instance(); }
  static QString Content() { return Review()->FinalDraftContent()->toPlainText(); }
  static QString Result() { return ToQString(FinalDraftWindow::FinalDraftResult); }
  static QString Clipboard() { return QGuiApplication::clipboard()->text(); }

  // The response block of a pane text and a response text.
  static QString Block(const QString& pane, const QString& response) {
    return pane + "\n\nStudent Response\n\n" + response + "\n\n";
  }
  // One answer as the report holds it.
  static QString Record(const QString& answer) {
    const QString separator = QString(148, '-') + "\n" + QString(148, '-');
    return "\n\n" + answer + "\n\n" + separator + "\n\n";
  }
  // The report of the answers, in the order given.
  static QString Report(const QStringList& answers) {
    QString report = QString(114, ' ') + "FINAL DRAFT" + QString(73, ' ') + "\n\n";
    for (const QString& answer : answers) report += Record(answer);
    return report;
  }

  // No response chosen: Submit off, comment box hidden, no button selected.
  static void ExpectNoResponse() {
    EXPECT_FALSE(Review()->SubmitButton()->isEnabled());
    EXPECT_TRUE(Review()->OtherCommentResponse()->isHidden());
    for (QRadioButton* b :
         {Review()->RadioButton1(), Review()->RadioButton2(), Review()->RadioButton3(), Review()->RadioButton4()}) {
      EXPECT_FALSE(b->isChecked()) << b->objectName().toStdString();
    }
  }
};

}  // namespace penrook
