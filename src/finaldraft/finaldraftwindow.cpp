#include "finaldraftwindow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollBar>
#include <QShortcut>
#include <QTextCursor>

#include <algorithm>

#include "app/hooks.h"
#include "app/messagebox.h"
#include "engine/display.h"
#include "app/qtext.h"
#include "mainwindow/window1.h"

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
  setMinimumSize(64, 64);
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
  submitButton_->setGeometry(488, 548, 80, 20);
  submitButton_->setEnabled(false);

  cancelButton_ = new QPushButton(QStringLiteral("Cancel"), this);
  cancelButton_->setObjectName(QStringLiteral("CancelButton"));
  cancelButton_->setGeometry(956, 548, 80, 20);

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
}

void FinalDraftWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  LayoutControls();
}

void FinalDraftWindow::Event_Open() { LoadQuiz(); }

// ------------------------------------------------------------- Responses

void FinalDraftWindow::WriteResponseBlock(const Text& response) {
  const Text twoLineEnds = EndOfLine + EndOfLine;
  const Text pane = FromQString(Window1::instance()->outputtext()->toPlainText());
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
  const QString comment = otherCommentResponse_->toPlainText();
  // An emptied comment leaves the block of the last comment in place.
  if (comment.isEmpty()) return;
  // The content keeps its scroll position while the writer types.
  const int scrolled = content_->verticalScrollBar()->value();
  WriteResponseBlock(FromQString(comment));
  content_->verticalScrollBar()->setValue(scrolled);
}

void FinalDraftWindow::ClearResponse() {
  for (QRadioButton* button : radioButtons_) TurnOff(button);
  otherCommentResponse_->hide();
  submitButton_->setEnabled(false);
}

// ------------------------------------------------------- Submit and Cancel

void FinalDraftWindow::SubmitButton_Action() {
  Window1* main = Window1::instance();
  // A run is filling the result list: the review waits for its end, and the
  // answer stays in the content area until then.
  if (main->runActive()) {
    MessageBox(QStringLiteral("Please wait until the analysis has finished, then submit your response."));
    return;
  }
  const Text pane = FromQString(main->outputtext()->toPlainText());
  if (pane != kNoIssuesInPane && !pane.empty()) {
    FinalDraftResult += AnswerRecord(FromQString(content_->toPlainText()));
  }
  const auto upperBound = static_cast<std::int64_t>(main->engine().resultCount()) - 1;
  if (main->engine().resultsIndex == upperBound) {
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
  Window1* main = Window1::instance();
  Engine& engine = main->engine();
  const std::size_t count = engine.resultCount();
  const auto upperBound = static_cast<std::int64_t>(count) - 1;
  std::int64_t& index = engine.resultsIndex;
  // On to the next entry; back to the first one from the last, from an index
  // that no longer lies in the list, and when the results pane was emptied.
  if (index >= 0 && index < upperBound && upperBound > 0 && !main->outputtext()->toPlainText().isEmpty()) {
    ++index;
  } else {
    index = 0;
  }

  // The list was emptied under the review: there is no entry left to show.
  if (count > 0) {
    const Text entry = engine.result(static_cast<std::size_t>(index));
    WriteWithBoldHeader(main->outputtext(), entry);
    if (isVisible()) showEntry(ToQString(CheckNameOfEntry(entry)), main->outputtext()->toPlainText());
  }
  ClearResponse();
}

void FinalDraftWindow::CancelButton_Action() {
  Window1* main = Window1::instance();
  // A run is filling the result list: the review window goes, the run's state
  // and the paper stay.
  if (!main->runActive()) {
    main->marker()->setText(QString());
    main->setResultsText(Text());
    main->inputtext()->setPlainText(QString());
    main->engine().clearResults();
    main->engine().resultsIndex = 0;
    main->NextButton()->setEnabled(false);
    main->PreviousBtn()->setEnabled(false);
    main->engine().workingtext.clear();
    main->selectPage(0);
  }
  instance()->close();
}

void InstallFinalDraftHooks() {
  Hooks().showFinalDraftWindow = [] {
    FinalDraftWindow* window = FinalDraftWindow::instance();
    window->show();
    window->raise();
    window->activateWindow();
  };
}

}  // namespace penrook
