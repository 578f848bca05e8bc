/*
 * Builds the single explanation window and its read-only text area, and the free functions that
 * place and show it. The window is held through a QPointer that Qt resets to null once the window,
 * deleted on close, is gone, so the next instance() call creates a fresh one holding the initial
 * text. Text is set whole with setText, which clears bold; bold is then added over character
 * ranges with setStyledBold. WindowPlacementEx and the openers only empty, move and show the
 * window.
 */
#include "explanationwindow.h"

#include <QGuiApplication>
#include <QPalette>
#include <QPointer>
#include <QScreen>
#include <QTextCharFormat>
#include <QTextCursor>

#include "app/qtext.h"

namespace penrook {

namespace {

QPointer<ExplanationWindow> gExplanationWindow;

const QString kInitialText =
    QStringLiteral("Use the 'Explanations' tab on the menu to see information on any writing issue.\n");

// Design size of the window and the text area's margins inside it.
constexpr int kWidth = 304, kHeight = 298;
constexpr int kAreaLeft = 28, kAreaTop = 31, kAreaRightMargin = 20, kAreaBottomMargin = 20;

QTextCharFormat WeightFormat(bool bold) {
  QTextCharFormat format;
  format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
  return format;
}

}  // namespace

// ------------------------------------------------------------ the text area

ExplanationTextArea::ExplanationTextArea(QWidget* parent) : QPlainTextEdit(parent) {
  setObjectName(QStringLiteral("TextArea1"));
  setReadOnly(true);  // the writer can select and copy, not change
  setTabChangesFocus(true);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFrameShape(QFrame::StyledPanel);
  setFont(QGuiApplication::font());
  QPalette colours = palette();
  colours.setColor(QPalette::Text, Qt::black);
  colours.setColor(QPalette::Base, Qt::white);
  setPalette(colours);
}

void ExplanationTextArea::setText(const QString& text) {
  SetPlainText(this, text);
  setBold(false);
}

void ExplanationTextArea::setBold(bool bold) {
  QTextCursor cursor(document());
  cursor.select(QTextCursor::Document);
  cursor.mergeCharFormat(WeightFormat(bold));
  // The insertion cursor gets the same weight, so text later inserted at the cursor takes it too
  // instead of the weight of the characters around it.
  QTextCursor insertion = textCursor();
  insertion.setCharFormat(WeightFormat(bold));
  setTextCursor(insertion);
}

void ExplanationTextArea::setStyledBold(qsizetype start, qsizetype length, bool bold) {
  // A negative start sets no bold; otherwise the text is read back as code points so that start
  // and length count characters as Text does.
  if (start < 0) return;
  FormatCodePoints(this, FromQString(text()), start, length, WeightFormat(bold));
}

// --------------------------------------------------------------- the window

ExplanationWindow* ExplanationWindow::instance() {
  if (!gExplanationWindow) {
    gExplanationWindow = new ExplanationWindow();
    gExplanationWindow->show();  // a new window opens visible
  }
  return gExplanationWindow;
}

ExplanationWindow* ExplanationWindow::existing() { return gExplanationWindow; }

ExplanationWindow::ExplanationWindow() : QWidget(nullptr) {
  setObjectName(QStringLiteral("ExplanationWindow"));
  // Closing discards the window and its text.
  setAttribute(Qt::WA_DeleteOnClose);
  Layout();
  CreateControls();
}

void ExplanationWindow::Layout() {
  setWindowTitle(QStringLiteral("Explanations"));
  // An ordinary titled document window with close, minimise and maximise
  // buttons, resizable, placed by the platform.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
  setMinimumSize(64, 64);
  setMaximumSize(32000, 32000);
  resize(kWidth, kHeight);
}

void ExplanationWindow::CreateControls() {
  textArea1_ = new ExplanationTextArea(this);
  // At the design size the area starts at (28, 31) and is 304 - 28 - 20 = 256 wide and 298 - 31 -
  // 20 = 247 high.
  textArea1_->setGeometry(kAreaLeft, kAreaTop, kWidth - kAreaLeft - kAreaRightMargin,
                          kHeight - kAreaTop - kAreaBottomMargin);
  textArea1_->setText(kInitialText);
}

void ExplanationWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The area keeps its four margins and grows and shrinks with the window.
  if (textArea1_ != nullptr) {
    textArea1_->setGeometry(kAreaLeft, kAreaTop, width() - kAreaLeft - kAreaRightMargin,
                            height() - kAreaTop - kAreaBottomMargin);
  }
}

void ExplanationWindow::Show() {
  // A window the writer minimised comes back as it was before (maximised
  // stays maximised).
  if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  raise();
  activateWindow();
}

// ------------------------------------------------------ placement and openers

QPoint ExplanationPlacementFor(QSize screen) {
  // Example: a 1920 x 1080 screen gives 1920 / 1.3 = 1476.9 and 1080 / 13 = 83.07, so the window
  // goes to (1476, 83).
  return {static_cast<int>(screen.width() / 1.3), static_cast<int>(screen.height() / 13.0)};
}

QPoint ExplanationPlacement() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Without a primary screen the window goes to (0, 0).
  return screen == nullptr ? QPoint() : ExplanationPlacementFor(screen->size());
}

void WindowPlacementEx() {
  // The first call to instance() creates the window and shows it, so a new window is already
  // visible before it is moved.
  ExplanationWindow::instance()->TextArea1()->setText(QString());
  ExplanationWindow::instance()->TextArea1()->setBold(false);
  ExplanationWindow::instance()->move(ExplanationPlacement());
}

void ShowExplanationWindow() { ExplanationWindow::instance()->Show(); }

void ShowExplanationBoxAt(QPoint topLeft) {
  // The move comes before Show, so a hidden or minimised window reappears at topLeft and not at
  // its old place.
  ExplanationWindow::instance()->move(topLeft);
  ExplanationWindow::instance()->Show();
}

}  // namespace penrook
