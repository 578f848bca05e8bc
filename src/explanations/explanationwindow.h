// The one explanation window: a small, resizable, non-modal document window
// whose only control is the read-only styled text area TextArea1. It holds the
// last explanation shown (title, text, bold ranges) until another replaces it
// or the writer closes it; a closed window is gone with its text, and the
// next use creates a fresh one.
#pragma once

#include <QPlainTextEdit>
#include <QPoint>
#include <QSize>
#include <QWidget>

namespace penrook {

// A read-only plain-text area whose bold is set over ranges of characters.
// Its text is never interpreted as markup.
class ExplanationTextArea : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit ExplanationTextArea(QWidget* parent);

  // The whole text; setting it replaces the text in one step, without bold.
  QString text() const { return toPlainText(); }
  void setText(const QString& text);
  // The bold style of the whole area.
  void setBold(bool bold);
  // Bold over length characters from the 0-based character position start
  // (a character outside the Basic Multilingual Plane counts as one). The
  // range is clipped to the text.
  void setStyledBold(qsizetype start, qsizetype length, bool bold);
};

class ExplanationWindow : public QWidget {
  Q_OBJECT

 public:
  // The accessor: the existing window, or a new one, which opens visible at
  // the platform's placement for a new window with the title "Explanations"
  // and the initial text.
  static ExplanationWindow* instance();
  // The window when one exists (none before the first use and after a close).
  static ExplanationWindow* existing();

  ExplanationTextArea* TextArea1() const { return textArea1_; }

  // Makes the window visible, restored when it was minimised, and brings it
  // to the front.
  void Show();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  ExplanationWindow();
  void Layout();
  void CreateControls();

  ExplanationTextArea* textArea1_ = nullptr;
};

// The place of the explanation window for a new explanation: the main
// screen's width divided by 1.3 and its height divided by 13, each truncated
// toward zero.
QPoint ExplanationPlacement();
// The same rule for a screen of that size.
QPoint ExplanationPlacementFor(QSize screen);

// Prepares the window for a new explanation: empties TextArea1, turns its
// bold off and moves the window to ExplanationPlacement(). It neither shows
// nor raises the window (a new window opens visible all the same).
void WindowPlacementEx();

// Options > "Explanation Window": shows the window as it stands, creating it
// when none exists.
void ShowExplanationWindow();

// The main window's "Show Explanations Box": moves the window to topLeft and
// shows it with the text it holds.
void ShowExplanationBoxAt(QPoint topLeft);

}  // namespace penrook
