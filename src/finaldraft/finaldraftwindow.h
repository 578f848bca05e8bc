// The final draft review: the writer answers each finding of a final-report
// run, and at the last one gets the report on the clipboard.
//
// The window works on the main window's result list, through the
// application's hooks: Submit records the answer to the entry on show and
// has the main window move on to the next entry, which both show; at the
// last entry it builds the report from the answers collected so far. The
// answers belong to one review: a built report empties them, and so does the
// end of a review without its report (Cancel, closing the window, a run
// started or the text cleared in the main window).
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include <cstdint>
#include <vector>

#include "engine/text.h"
#include "finaldraft/quiz.h"

namespace penrook {

class FinalDraftWindow : public QWidget {
  Q_OBJECT

 public:
  // The one review window, created (and shown) when none exists; a closed one
  // comes back fresh, in its first state.
  static FinalDraftWindow* instance();
  // True while a review window is open, without creating one.
  static bool exists();

  // The answers collected in this review since its last report, one record
  // per Submit.
  static inline Text FinalDraftResult;

  // ---- Controls, in the order they are created.
  // The comment box of the "Other" response.
  QPlainTextEdit* OtherCommentResponse() const { return otherCommentResponse_; }
  QGroupBox* GroupBox1() const { return groupBox1_; }
  QRadioButton* RadioButton1() const { return radioButtons_[0]; }
  QRadioButton* RadioButton2() const { return radioButtons_[1]; }
  QRadioButton* RadioButton3() const { return radioButtons_[2]; }
  QRadioButton* RadioButton4() const { return radioButtons_[3]; }
  // The title label: the check name of the entry under review.
  QLabel* Label1() const { return label1_; }
  QPushButton* SubmitButton() const { return submitButton_; }
  QPushButton* CancelButton() const { return cancelButton_; }
  // The entry under review, then the response block, and at the end the
  // final report.
  QPlainTextEdit* FinalDraftContent() const { return content_; }
  // Puts an entry under review: the title label takes its check name in 18
  // point bold, the content area the entry as the results pane shows it.
  void showEntry(const QString& checkName, const QString& shownEntry);

  // ---- Quiz state: declared for questions with a right answer, unused.
  std::vector<Problem> Problems;
  std::int64_t CurrentProblemIndex = 0;
  std::int64_t ButtonCount = 0;
  std::vector<AnswerButton*> QuizButtons;

  // Builds the quiz controls; nothing in this version has any.
  void CreateUI() {}

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  FinalDraftWindow();

  void CreateControls();
  void ConnectHandlers();
  // The content area follows the window's size, Submit and Cancel its
  // bottom edge.
  void LayoutControls();

  // The window has opened.
  void Event_Open();
  // Loads the quiz questions; nothing in this version has any.
  void LoadQuiz() {}

  // Responses and the comment box.
  void RadioButton_Action(int number);
  void RadioButton4_Action();
  void OtherCommentResponse_TextChange();
  // The content becomes the results pane's text with the response appended.
  void WriteResponseBlock(const Text& response);
  void ScrollContentToEnd();
  // No response chosen: all four off, comment box hidden, Submit disabled.
  void ClearResponse();

  void SubmitButton_Action();
  void CancelButton_Action();
  void BuildFinalReport();
  void ShowNextEntry();

  QPlainTextEdit* otherCommentResponse_ = nullptr;
  QGroupBox* groupBox1_ = nullptr;
  QRadioButton* radioButtons_[4] = {};
  QLabel* label1_ = nullptr;
  QPushButton* submitButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
  QPlainTextEdit* content_ = nullptr;
};

// Installs the review window's hooks: showing the window as it stands
// ("FinalReportDraft"), opening a review at a final-report run's end and
// ending an open one.
void InstallFinalDraftHooks();

}  // namespace penrook
