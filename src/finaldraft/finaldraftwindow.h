// The final draft review: the writer answers each finding of a final-report
// run, and at the last one gets the report on the clipboard.
#pragma once

#include <QLabel>
#include <QPlainTextEdit>
#include <QWidget>

namespace penrook {

class FinalDraftWindow : public QWidget {
  Q_OBJECT

 public:
  // The one review window, created when none exists (a closed one comes back
  // fresh).
  static FinalDraftWindow* instance();
  // True while a review window exists, without creating one.
  static bool exists();

  // The title label: the check name of the entry under review.
  QLabel* Label1() const { return label1_; }
  // The entry under review, as the results pane shows it.
  QPlainTextEdit* FinalDraftContent() const { return content_; }

 private:
  FinalDraftWindow();

  QLabel* label1_ = nullptr;
  QPlainTextEdit* content_ = nullptr;
};

}  // namespace penrook
