#include "finaldraftwindow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollBar>
#include <QShortcut>
#include <QTextCursor>
#include <QTimer>

#include <algorithm>

#include "app/hooks.h"
#include "app/messagebox.h"
#include "app/qtext.h"

namespace penrook {

namespace {

QPointer<FinalDraftWindow> gFinalDraftWindow;

const char* const kResponseCaptions[] = {
    "This issue doesn't need any changes because I think the identified issues are good as they are.",
    "This issue may need some changes, but I am unsure as to how to make those changes.",
    "This issue is not relevant to my paper.",
    "Other",
};

// The content area follows the window: these are its distances to the edges.
constexpr int kContentLeft = 32, kContentTop = 240, kContentRightMargin = 20, kContentBottomMargin = 52;
// Submit and Cancel stand this far above the window's bottom edge, below the
// content area.
constexpr int kButtonsBottomMargin = 40, kSubmitLeft = 488, kCancelLeft = 956;
// The content area keeps at least this height, so the window's smallest size
// leaves it between the responses and the buttons.
constexpr int kContentMinimumHeight = 96;

const Text kStudentResponse = U"Student Response";
const Text kNoIssuesInPane = U"No issues identified";

// Two lines of 148 hyphens between the answers of the report.
Text ReportSeparator() { return Text(148, U'-') + EndOfLine + Text(148, U'-'); }

// The report's first line: "~FINAL DRAFT~" among blanks, 198 characters.
Text FinalDraftHeader() { return Text(113, U' ') + U"~FINAL DRAFT~" + Text(72, U' '); }

// What one Submit adds to the collected answers.
Text AnswerRecord(const Text& answer) {
  const Text twoLineEnds = EndOfLine + EndOfLine;
  return twoLineEnds + answer + twoLineEnds + ReportSeparator() + twoLineEnds;
}

// Writes the text with every "~" blanked and the header set bold (and at the
// point size, when one is given); returns the bolding applied.
HeaderBolding WriteWithBoldHeader(QPlainTextEdit* area, const Text& text, int pointSize = 0) {
  HeaderBolding bolding = BoldHeader(text);
  ShowHeaderBolding(area, bolding, pointSize);
  return bolding;
}

// A radio button turned off from code; its group would keep it on otherwise.
void TurnOff(QRadioButton* button) {
  button->setAutoExclusive(false);
  button->setChecked(false);
  button->setAutoExclusive(true);
}

QPlainTextEdit* TextArea(const QString& name, QWidget* parent) {
  auto* area = new QPlainTextEdit(parent);
  area->setObjectName(name);
  SetUpTextPane(area);
  QPalette palette = area->palette();
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::Text, Qt::black);
  // The selection shows only while the area has the focus.
  palette.setColor(QPalette::Inactive, QPalette::Highlight, Qt::white);
  palette.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::black);
  area->setPalette(palette);
  return area;
}

}  // namespace

FinalDraftWindow* FinalDraftWindow::instance() {
  if (!gFinalDraftWindow) {
    gFinalDraftWindow = new FinalDraftWindow();
    // Visible from its creation on.
    gFinalDraftWindow->show();
    gFinalDraftWindow->Event_Open();
  }
  return gFinalDraftWindow;
}

bool FinalDraftWindow::exists() { return !gFinalDraftWindow.isNull(); }

FinalDraftWindow::FinalDraftWindow() : QWidget(nullptr, Qt::Window) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Final Draft Evaluation"));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                 Qt::WindowCloseButtonHint);
  setMaximumSize(32000, 32000);
  resize(1056, 588);
  CreateControls();
  ConnectHandlers();
}

void FinalDraftWindow::CreateControls() {
  otherCommentResponse_ = TextArea(QStringLiteral("OtherCommentResponse"), this);
  otherCommentResponse_->setGeometry(708, 67, 328, 126);
  otherCommentResponse_->setEnabled(false);
  otherCommentResponse_->hide();

  groupBox1_ = new QGroupBox(QStringLiteral("Feedback"), this);
  groupBox1_->setObjectName(QStringLiteral("GroupBox1"));
  groupBox1_->setGeometry(32, 51, 664, 142);

  // The responses stand in the group box at their places in the window.
  const QRect responseRects[] = {{42, 87, 653, 20}, {42, 108, 594, 20}, {42, 130, 334, 20}, {42, 153, 100, 20}};
  for (int i = 0; i < 4; ++i) {
    auto* button = new QRadioButton(QString::fromUtf8(kResponseCaptions[i]), groupBox1_);
    button->setObjectName(QStringLiteral("RadioButton%1").arg(i + 1));
    button->setGeometry(responseRects[i].translated(-groupBox1_->x(), -groupBox1_->y()));
    radioButtons_[i] = button;
  }

  label1_ = new QLabel(QStringLiteral("Name of algorithm to be displayed"), this);
  label1_->setObjectName(QStringLiteral("Label1"));
  label1_->setTextFormat(Qt::PlainText);
  label1_->setGeometry(432, 0, 434, 55);
  QPalette labelPalette = label1_->palette();
  labelPalette.setColor(QPalette::WindowText, Qt::black);
  label1_->setPalette(labelPalette);

  submitButton_ = new QPushButton(QStringLiteral("Submit"), this);
  submitButton_->setObjectName(QStringLiteral("SubmitButton"));
  submitButton_->setGeometry(kSubmitLeft, 548, 80, 20);
  submitButton_->setEnabled(false);

  cancelButton_ = new QPushButton(QStringLiteral("Cancel"), this);
  cancelButton_->setObjectName(QStringLiteral("CancelButton"));
  cancelButton_->setGeometry(kCancelLeft, 548, 80, 20);

  // The smallest size shows every control: the comment box's right edge and
  // the content area's smallest height, each with its margin.
  setMinimumSize(otherCommentResponse_->geometry().right() + 1 + kContentRightMargin,
                 kContentTop + kContentMinimumHeight + kContentBottomMargin);

  // Return presses neither button.
  for (QPushButton* button : {submitButton_, cancelButton_}) {
    button->setAutoDefault(false);
    button->setDefault(false);
  }

  content_ = TextArea(QStringLiteral("FinalDraftContent"), this);
  LayoutControls();

  // Keyboard focus: the comment box, the responses, Submit, Cancel, the content.
  QWidget* const focusOrder[] = {otherCommentResponse_, radioButtons_[0], radioButtons_[1], radioButtons_[2],
                                 radioButtons_[3],      submitButton_,    cancelButton_,    content_};
  for (std::size_t i = 1; i < std::size(focusOrder); ++i) setTabOrder(focusOrder[i - 1], focusOrder[i]);
}

void FinalDraftWindow::ConnectHandlers() {
  connect(otherCommentResponse_, &QPlainTextEdit::textChanged, this, [this] { OtherCommentResponse_TextChange(); });
  // A response runs its handler when the writer selects it; turning one off
  // from code runs nothing.
  for (int i = 0; i < 4; ++i) {
    connect(radioButtons_[i], &QRadioButton::toggled, this, [this, i](bool on) {
      if (!on) return;
      if (i == 3) {
        RadioButton4_Action();
      } else {
        RadioButton_Action(i + 1);
      }
    });
  }
  connect(submitButton_, &QPushButton::clicked, this, [this] { SubmitButton_Action(); });
  connect(cancelButton_, &QPushButton::clicked, this, [this] { CancelButton_Action(); });
  // Cancel is the window's cancel button: Escape presses it.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  escape->setContext(Qt::WindowShortcut);
  connect(escape, &QShortcut::activated, cancelButton_, [this] { cancelButton_->click(); });
}

void FinalDraftWindow::LayoutControls() {
  content_->setGeometry(kContentLeft, kContentTop, std::max(0, width() - kContentLeft - kContentRightMargin),
                        std::max(0, height() - kContentTop - kContentBottomMargin));
  // Submit and Cancel stay below the content area. Cancel keeps its place
  // under the content's right end of the first size; a full screen narrower
  // than that brings it in from the right, so it stays in view.
  const int buttonsTop = height() - kButtonsBottomMargin;
  submitButton_->move(kSubmitLeft, buttonsTop);
  cancelButton_->move(std::min(kCancelLeft, width() - kContentRightMargin - cancelButton_->width()), buttonsTop);
}

void FinalDraftWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  LayoutControls();
  // Where no window manager holds the window to its smallest size, it is put
  // back to that size, so the buttons never lie over the other controls. A
  // full screen smaller than that is the screen's to decide.
  if (!isFullScreen() && !isMaximized() && (width() < minimumWidth() || height() < minimumHeight())) {
    QTimer::singleShot(0, this, [this] { resize(size().expandedTo(minimumSize())); });
  }
}

void FinalDraftWindow::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  // A review that ends without its report leaves no answer to the next one.
  FinalDraftResult.clear();
  // The window goes (it is deleted on close): the next review gets a new one.
  if (gFinalDraftWindow == this) gFinalDraftWindow = nullptr;
}

void FinalDraftWindow::Event_Open() { LoadQuiz(); }

// ------------------------------------------------------------- Responses

void FinalDraftWindow::WriteResponseBlock(const Text& response) {
  const Text twoLineEnds = EndOfLine + EndOfLine;
  const Text pane = FromQString(CallHook(Hooks().resultsPaneText));
  SetPlainText(content_, ToQString(pane + twoLineEnds + kStudentResponse + twoLineEnds + response + twoLineEnds));
}

void FinalDraftWindow::ScrollContentToEnd() {
  QTextCursor cursor = content_->textCursor();
  cursor.movePosition(QTextCursor::End);
  content_->setTextCursor(cursor);
  content_->verticalScrollBar()->setValue(content_->verticalScrollBar()->maximum());
}

void FinalDraftWindow::RadioButton_Action(int number) {
  submitButton_->setEnabled(true);
  otherCommentResponse_->setEnabled(false);
  otherCommentResponse_->hide();
  for (int i = 0; i < 4; ++i) {
    if (i != number - 1) TurnOff(radioButtons_[i]);
  }
  WriteResponseBlock(FromQString(radioButtons_[number - 1]->text()));
  ScrollContentToEnd();
}

void FinalDraftWindow::RadioButton4_Action() {
  submitButton_->setEnabled(true);
  otherCommentResponse_->setEnabled(true);
  otherCommentResponse_->show();
  otherCommentResponse_->setPlainText(QStringLiteral(" "));
  // The writer's comment follows the blank.
  otherCommentResponse_->moveCursor(QTextCursor::End);
  for (int i = 0; i < 3; ++i) TurnOff(radioButtons_[i]);
  WriteResponseBlock(Text());
  ScrollContentToEnd();
}

void FinalDraftWindow::OtherCommentResponse_TextChange() {
  if (!radioButtons_[3]->isChecked()) return;
  // The content keeps its scroll position while the writer types. It follows
  // the comment as it stands, also once the writer has deleted it all.
  const int scrolled = content_->verticalScrollBar()->value();
  WriteResponseBlock(FromQString(otherCommentResponse_->toPlainText()));
  content_->verticalScrollBar()->setValue(scrolled);
}

void FinalDraftWindow::ClearResponse() {
  for (QRadioButton* button : radioButtons_) TurnOff(button);
  otherCommentResponse_->hide();
  submitButton_->setEnabled(false);
}

// ------------------------------------------------------- Submit and Cancel

void FinalDraftWindow::SubmitButton_Action() {
  // A run is filling the result list: the review waits for its end, and the
  // answer stays in the content area until then.
  if (CallHook(Hooks().runActive)) {
    MessageBox(QStringLiteral("Please wait until the analysis has finished, then submit your response."));
    return;
  }
  const Text pane = FromQString(CallHook(Hooks().resultsPaneText));
  if (pane != kNoIssuesInPane && !pane.empty()) {
    FinalDraftResult += AnswerRecord(FromQString(content_->toPlainText()));
  }
  if (CallHook(Hooks().atLastEntry)) {
    BuildFinalReport();
  } else {
    ShowNextEntry();
  }
}

void FinalDraftWindow::BuildFinalReport() {
  ClearResponse();
  const HeaderBolding report =
      WriteWithBoldHeader(content_, FinalDraftHeader() + EndOfLine + EndOfLine + FinalDraftResult, 16);
  content_->moveCursor(QTextCursor::Start);
  content_->verticalScrollBar()->setValue(0);
  FinalDraftResult.clear();

  const QString text = ToQString(report.text);
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->setText(text);
  // The writer is told the report is on the clipboard only when it is there;
  // otherwise it can still be copied from the content area.
  if (clipboard->text() == text) {
    MessageBox(QStringLiteral("Note that the report has already been automatically saved to your clipboard."));
  } else {
    MessageBox(
        QStringLiteral("The report could not be placed on your clipboard. Please copy it from this window."));
  }
  // The writer goes on here (Escape, another response) once the message is
  // read, also where no window manager gives the focus back.
  activateWindow();
}

void FinalDraftWindow::showEntry(const QString& checkName, const QString& shownEntry) {
  label1_->setText(checkName);
  QFont font = label1_->font();
  font.setPointSize(18);
  font.setBold(true);
  label1_->setFont(font);
  SetPlainText(content_, shownEntry);
}

void FinalDraftWindow::ShowNextEntry() {
  // The main window moves on and shows the entry in its results pane; the
  // review shows the same (nothing, when the list was emptied under it).
  const std::optional<ReviewEntry> next = CallHook(Hooks().showNextEntry);
  if (next && isVisible()) showEntry(next->checkName, next->shownEntry);
  ClearResponse();
}

void FinalDraftWindow::CancelButton_Action() {
  // The main window's results go (unless a run is filling them); the paper
  // stays. Closing the window drops the answers.
  CallHook(Hooks().clearResults);
  close();
}

namespace {

// The review window in front of every other window, created when none exists.
FinalDraftWindow* BringReviewToFront() {
  FinalDraftWindow* window = FinalDraftWindow::instance();
  window->show();
  window->raise();
  window->activateWindow();
  return window;
}

}  // namespace

void InstallFinalDraftHooks() {
  AppHooks& hooks = Hooks();
  hooks.showFinalDraftWindow = [] { BringReviewToFront(); };
  hooks.openReview = [](const ReviewEntry& first) {
    FinalDraftWindow* window = BringReviewToFront();
    if (window->isVisible()) window->showEntry(first.checkName, first.shownEntry);
  };
  hooks.endReview = [] {
    FinalDraftWindow::FinalDraftResult.clear();
    if (FinalDraftWindow::exists()) FinalDraftWindow::instance()->close();
  };
}

}  // namespace penrook
