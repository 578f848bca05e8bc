#include "window1.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTextCursor>

#include <algorithm>
#include <memory>

#include "app/mainmenubar.h"
#include "app/messagebox.h"
#include "canvases.h"
#include "checks/argument/PowerWords.h"
#include "checks/paragraph/ParagraphOverview.h"
#include "engine/display.h"
#include "engine/prepare.h"
#include "paperfile.h"
#include "app/qtext.h"

namespace penrook {

namespace {

QPointer<Window1> gWindow1;

const Text kResultsPaneText = U"The analysis of your text will appear here.";

Window1::FileChooser& Chooser() {
  static Window1::FileChooser chooser;
  return chooser;
}

template <typename Hook>
Hook Exchange(Hook& slot, Hook replacement) {
  Hook previous = std::move(slot);
  slot = std::move(replacement);
  return previous;
}

// The platform's multi-selection open dialog, not attached to a window.
QStringList ChooseFilesWithDialog() {
  QFileDialog dialog(nullptr, QStringLiteral("Select Files"),
                     QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFiles);
  dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Select Files"));
  dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Cancel"));
  if (dialog.exec() != QDialog::Accepted) return {};
  return dialog.selectedFiles();
}

// The preparation of a text without touching the shared state.
Text Prepared(const Text& paper) { return cleanthetext(paper); }

// The window's content area below the menu bar as it opens. The tab panel
// keeps its distances to the area's right and lower edges; the panes keep
// theirs to the tab panel's edges, inside its page. The controls of the top
// row keep their places.
constexpr int kContentWidth = 1258, kContentHeight = 620;
constexpr int kTabLeft = 48, kTabTop = 75, kTabRightMargin = 43, kTabBottomMargin = 20;
constexpr int kPaneLeft = 73, kPaneTop = 167, kPaneInsetRight = 25, kPaneInsetBottom = 25;
// The smallest content area: the tab panel reaches at least to the right edge
// of Next (the top row's last control, 1135 + 80), and the panes keep room to
// write in.
constexpr int kMinPaneHeight = 120;
constexpr int kMinContentWidth = 1135 + 80 + kTabRightMargin;
constexpr int kMinContentHeight = kPaneTop + kMinPaneHeight + kPaneInsetBottom + kTabBottomMargin;

}  // namespace

Window1* Window1::instance() {
  if (!gWindow1) gWindow1 = new Window1();
  return gWindow1;
}

Window1::FileChooser Window1::SetFileChooser(FileChooser chooser) { return Exchange(Chooser(), std::move(chooser)); }

Window1::Window1() {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Penrook V22.1"));
  // A titled window with a close and a minimise button, no maximise button.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setMaximumSize(32000, 32000);
  resize(kContentWidth, kContentHeight);
  CreateControls();
  CreateRunControls();
  ConnectHandlers();
  AddMenuHandlers();
}

Window1::~Window1() { stopRuns(); }

// ---------------------------------------------------------------- Controls

QPushButton* Window1::HiddenButton(const QString& name, const QString& caption, QRect rect, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setFont(ConsolasFont());
  button->setGeometry(rect);
  button->hide();
  return button;
}

QPlainTextEdit* Window1::TextArea(const QString& name, const QString& text, QRect rect, bool visible) {
  auto* area = new QPlainTextEdit(central_);
  area->setObjectName(name);
  area->setFont(ConsolasFont());
  SetUpTextPane(area);
  area->setPlainText(text);
  area->setGeometry(rect);
  area->setVisible(visible);
  return area;
}

void Window1::CreateControls() {
  central_ = new QWidget(this);
  central_->setObjectName(QStringLiteral("Window1Content"));
  // The window's own minimum follows from it, the menu bar included.
  central_->setMinimumSize(kMinContentWidth, kMinContentHeight);
  setCentralWidget(central_);

  tabPanel1_ = new QTabWidget(central_);
  tabPanel1_->setObjectName(QStringLiteral("TabPanel1"));
  tabPanel1_->addTab(new QWidget(tabPanel1_), QStringLiteral("Original Text"));
  tabPanel1_->addTab(new QWidget(tabPanel1_), QStringLiteral("Results"));
  tabPanel1_->setCurrentIndex(0);
  tabPanel1_->setGeometry(48, 75, 1167, 525);

  outputtext_ = TextArea(QStringLiteral("outputtext"), ToQString(kResultsPaneText), QRect(48, -101, 210, 53), false);
  showFile_ = HiddenButton(QStringLiteral("ShowFile"), QStringLiteral("asc"), QRect(412, -81, 125, 33), central_);
  openMyFile_ =
      HiddenButton(QStringLiteral("OpenMyFile"), QStringLiteral("Open a File"), QRect(270, -81, 125, 46), central_);
  clearInputText_ = HiddenButton(QStringLiteral("ClearInputText"), QStringLiteral("Clear the Text"),
                                 QRect(61, -199, 205, 26), central_);
  clearoutputtext_ = HiddenButton(QStringLiteral("clearoutputtext"), QStringLiteral("Clear the Output"),
                                  QRect(270, -49, 144, 22), central_);

  analyzeText_ = new QGroupBox(QStringLiteral("Analyze Paper"), central_);
  analyzeText_->setObjectName(QStringLiteral("AnalyzeText"));
  analyzeText_->setFont(ConsolasFont());
  analyzeText_->setGeometry(1250, 51, 383, 343);
  analyzeText_->hide();
  // The group box's children stand in window coordinates as stored; they stay
  // hidden with their box.
  pushButton7_ = HiddenButton(QStringLiteral("PushButton7"), QStringLiteral("Over view the Paper"),
                              QRect(1270 - 1250, 538 - 51, 176, 22), analyzeText_);
  pushButton7_->show();
  autoUpdate_ = new QCheckBox(QStringLiteral("Auto"), analyzeText_);
  autoUpdate_->setObjectName(QStringLiteral("AutoUpdate"));
  autoUpdate_->setFont(ConsolasFont());
  autoUpdate_->setGeometry(1575 - 1250, 122 - 51, 57, 20);
  autoUpdate_->setChecked(true);
  pushButton4_ = HiddenButton(QStringLiteral("PushButton4"), QStringLiteral("Dropped Quotations"),
                              QRect(1480 - 1250, 377 - 51, 128, 22), analyzeText_);
  pushButton8_ = HiddenButton(QStringLiteral("PushButton8"), QStringLiteral("Basic Model - all paragraphs"),
                              QRect(1531 - 1250, 258 - 51, 109, 65), analyzeText_);

  pushButton1_ = HiddenButton(QStringLiteral("PushButton1"), QStringLiteral("OK"), QRect(426, -49, 80, 22), central_);
  showinput_ = HiddenButton(QStringLiteral("showinput"), QStringLiteral("Show the Original Text"),
                            QRect(61, -169, 205, 26), central_);
  showoutput_ = HiddenButton(QStringLiteral("showoutput"), QStringLiteral("Show the Results"),
                             QRect(61, -139, 205, 26), central_);
  alltheoutputs_ = TextArea(QStringLiteral("alltheoutputs"), QString(), QRect(763, -127, 168, 100), false);
  rejectedoutput_ = TextArea(QStringLiteral("rejectedoutput"),
                             QStringLiteral("The errors detected by the program that you rejected.\n\n"),
                             QRect(549, -81, 210, 53), false);
  showRejected_ = HiddenButton(QStringLiteral("showRejected"), QStringLiteral("Rejection Pile"),
                               QRect(928, -76, 191, 22), central_);
  showRejected_->setFont(QApplication::font());
  powerWords_ = HiddenButton(QStringLiteral("power_words"), QStringLiteral("Power Words"),
                             QRect(1457, 448, 176, 21), central_);
  pushButton2_ = HiddenButton(QStringLiteral("PushButton2"),
                              QStringLiteral("Just Process Everything! (Include explanations in the output)"),
                              QRect(412, -119, 434, 26), central_);
  allNoexplanations_ =
      HiddenButton(QStringLiteral("AllNoexplanations"),
                   QStringLiteral("Just Process Everything! (Don't include the explanations in the output)"),
                   QRect(375, -150, 478, 26), central_);

  canvas1_ = new Canvas(QStringLiteral("Canvas1"), &PaintExplanationsBox, central_);
  canvas1_->setGeometry(48, 29, 307, 34);

  previousBtn_ = new QPushButton(QStringLiteral("Previous"), central_);
  previousBtn_->setObjectName(QStringLiteral("PreviousBtn"));
  previousBtn_->setGeometry(943, 51, 80, 20);
  previousBtn_->setEnabled(false);

  marker_ = new QLabel(central_);
  marker_->setObjectName(QStringLiteral("marker"));
  marker_->setTextFormat(Qt::PlainText);
  marker_->setGeometry(1048, 51, 84, 19);

  nextButton_ = new QPushButton(QStringLiteral("Next"), central_);
  nextButton_->setObjectName(QStringLiteral("NextButton"));
  nextButton_->setGeometry(1135, 51, 80, 20);
  nextButton_->setEnabled(false);

  // The progress line stands on the window's background, in the system font.
  processingText_ = TextArea(QStringLiteral("ProcessingText"), QString(), QRect(459, 52, 340, 22), false);
  processingText_->setFont(QApplication::font());
  processingText_->setFrameShape(QFrame::NoFrame);
  processingText_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  processingText_->viewport()->setAutoFillBackground(false);
  processingText_->setStyleSheet(QStringLiteral("background: transparent;"));

  inputtext_ = TextArea(QStringLiteral("inputtext"), QString(), QRect(73, 167, 1165, 495), true);

  // The paste placeholder lies over the input pane's text area, so it shows
  // exactly while the input pane is on show and its flag is on.
  canvas2_ = new Canvas(QStringLiteral("Canvas2"), &PaintPastePlaceholder, inputtext_->viewport());
  canvas2_->setGeometry(inputtext_->viewport()->rect());
  canvas2_->show();

  // The panes take turns over the tab panel's page area.
  outputtext_->raise();
  rejectedoutput_->raise();
  inputtext_->raise();
  LayoutControls();

  // Tab order: the paper first, then the results, the tabs, Previous and
  // Next. The window opens with the focus in the paper, ready to type.
  QWidget* const order[] = {inputtext_, outputtext_, tabPanel1_, previousBtn_, nextButton_};
  for (std::size_t i = 1; i < std::size(order); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
  inputtext_->setFocus();
}

void Window1::ConnectHandlers() {
  central_->installEventFilter(this);
  inputtext_->viewport()->installEventFilter(this);
  canvas2_->installEventFilter(this);

  connect(tabPanel1_, &QTabWidget::currentChanged, this, [this] { TabPanel1_Change(); });
  connect(canvas2_, &Canvas::MouseDown, this, [this] { Canvas2_MouseDown(); });
  connect(showFile_, &QPushButton::clicked, this, [this] { ShowFile_Action(); });
  connect(openMyFile_, &QPushButton::clicked, this, [this] { OpenMyFile_Action(); });
  connect(clearInputText_, &QPushButton::clicked, this, [this] { ClearInputText_Action(); });
  connect(clearoutputtext_, &QPushButton::clicked, this, [this] { clearoutputtext_Action(); });
  connect(pushButton7_, &QPushButton::clicked, this, [this] { PushButton7_Action(); });
  connect(pushButton4_, &QPushButton::clicked, this, [this] { PushButton4_Action(); });
  // PushButton8 and PushButton2 have actions that do nothing.
  connect(pushButton1_, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
  connect(showinput_, &QPushButton::clicked, this, [this] { showinput_Action(); });
  connect(showoutput_, &QPushButton::clicked, this, [this] { showoutput_Action(); });
  connect(showRejected_, &QPushButton::clicked, this, [this] { showRejected_Action(); });
  connect(powerWords_, &QPushButton::clicked, this, [this] { power_words_Action(); });
  connect(allNoexplanations_, &QPushButton::clicked, this, [this] { AllNoexplanations_Action(); });
  connect(canvas1_, &Canvas::MouseDown, this, [this] { Canvas1_MouseDown(); });
  connect(previousBtn_, &QPushButton::clicked, this, [this] { PreviousBtn_Action(); });
  connect(nextButton_, &QPushButton::clicked, this, [this] { NextButton_Action(); });
  connect(inputtext_, &QPlainTextEdit::textChanged, this, [this] { inputtext_TextChange(); });
  inputtext_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(inputtext_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& position) { inputtext_ContextMenu(position); });
}

// The tab panel and the panes follow the window's size; the pane rectangle
// always lies inside the tab panel's page.
void Window1::LayoutControls() {
  const int w = std::max(central_->width(), kMinContentWidth);
  const int h = std::max(central_->height(), kMinContentHeight);
  const QRect tabs(kTabLeft, kTabTop, w - kTabLeft - kTabRightMargin, h - kTabTop - kTabBottomMargin);
  tabPanel1_->setGeometry(tabs);
  const QRect pane(QPoint(kPaneLeft, kPaneTop),
                   QPoint(tabs.right() - kPaneInsetRight, tabs.bottom() - kPaneInsetBottom));
  inputtext_->setGeometry(pane);
  for (QWidget* other : {static_cast<QWidget*>(outputtext_), static_cast<QWidget*>(rejectedoutput_)}) {
    if (!other->isHidden()) other->setGeometry(pane);
  }
}

bool Window1::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize) {
    if (watched == central_) LayoutControls();
    if (watched == inputtext_->viewport()) canvas2_->setGeometry(inputtext_->viewport()->rect());
  }
  // Scrolling the input pane moves the children of its text area with the
  // text, the placeholder too (even while hidden): it is put back over the
  // whole area.
  if (event->type() == QEvent::Move && watched == canvas2_ && canvas2_->pos() != QPoint(0, 0)) {
    canvas2_->setGeometry(inputtext_->viewport()->rect());
  }
  return QMainWindow::eventFilter(watched, event);
}

void Window1::showEvent(QShowEvent* event) {
  // On the first show the window takes its content area's size below the
  // menu bar that it shows by then.
  if (!contentSized_) {
    contentSized_ = true;
    int bar = 0;
    if (QWidget* menu = menuWidget(); menu != nullptr && menu->isVisibleTo(this)) {
      bar = menu->hasHeightForWidth() ? menu->heightForWidth(kContentWidth) : menu->sizeHint().height();
    }
    resize(kContentWidth, kContentHeight + bar);
  }
  QMainWindow::showEvent(event);
}

void Window1::closeEvent(QCloseEvent* event) {
  stopRuns();
  QMainWindow::closeEvent(event);
  // Quits with exit code 0 once the event loop runs (nothing when it does not).
  QCoreApplication::quit();
}

// ---------------------------------------------------------- Panes and pages

void Window1::selectPage(int page) {
  if (tabPanel1_->currentIndex() != page) {
    tabPanel1_->setCurrentIndex(page);  // raises the page change
  } else {
    TabPanel1_Change();
  }
}

void Window1::TabPanel1_Change() {
  switch (tabPanel1_->currentIndex()) {
    case 0:
      Press(showinput_);
      break;
    case 1:
      Press(showoutput_);
      break;
    default:
      break;
  }
}

void Window1::showinput_Action() {
  outputtext_->hide();
  inputtext_->show();
  rejectedoutput_->hide();
}

void Window1::showoutput_Action() {
  LayOverInputPane(outputtext_);
  rejectedoutput_->hide();
  inputtext_->hide();
}

void Window1::showRejected_Action() {
  LayOverInputPane(rejectedoutput_);
  outputtext_->hide();
  inputtext_->hide();
}

void Window1::LayOverInputPane(QWidget* pane) {
  pane->setGeometry(inputtext_->geometry());
  pane->show();
}

Text Window1::inputText() const { return FromQString(inputtext_->toPlainText()); }

void Window1::setResultsText(const Text& text) { SetPlainText(outputtext_, ToQString(text)); }

void Window1::goresults() {
  setResultsText(DisplayForm(FromQString(outputtext_->toPlainText())));
  LayOverInputPane(outputtext_);
  inputtext_->hide();
}

void Window1::issueDisplay(bool withPositionLabel) {
  const std::size_t count = engine_.resultCount();
  const std::int64_t index = engine_.resultsIndex;
  if (index < 0 || static_cast<std::size_t>(index) >= count) return;
  ShowIssueView(ComposeIssueDisplay(engine_.result(static_cast<std::size_t>(index)), index, count), withPositionLabel);
}

void Window1::ShowIssueView(const IssueView& view, bool withPositionLabel) {
  ShowBolded(view.pane);
  LayOverInputPane(outputtext_);
  inputtext_->hide();
  if (withPositionLabel) marker_->setText(ToQString(view.label));
}

void Window1::ShowBolded(const HeaderBolding& pane) { ShowHeaderBolding(outputtext_, pane); }

void Window1::Bolding() {
  static constexpr TextView kMark = U"[BOLD]";
  Text text = FromQString(outputtext_->toPlainText());
  const std::int64_t a = InStr(1, text, kMark);
  if (a == 0) return;
  text = Replace(text, kMark, U"");
  // Searched in the text without the first mark, so the second mark's
  // position is the end of the run between the two.
  const std::int64_t b = InStr(1, text, kMark);
  text = Replace(text, kMark, U"");
  SetPlainText(outputtext_, ToQString(text));
  if (b == 0) return;
  QTextCharFormat format;
  format.setFontWeight(QFont::Bold);
  format.setForeground(QColor(64, 155, 252));
  FormatCodePoints(outputtext_, text, a - 1, b - a, format);
}

bool Window1::placeholderOn() const { return !canvas2_->isHidden(); }

void Window1::inputtext_TextChange() {
  canvas2_->setVisible(inputtext_->document()->isEmpty());
  ForgetPreparedText();
}

void Window1::ForgetPreparedText() {
  if (runActive()) {
    paperChangedDuringRun_ = true;
  } else {
    engine_.workingtext.clear();
  }
}

void Window1::runEnded() {
  if (paperChangedDuringRun_) {
    paperChangedDuringRun_ = false;
    engine_.workingtext.clear();
  }
}

void Window1::inputtext_ContextMenu(const QPoint& position) {
  // A copy of the menu bar's Edit menu; the text area's own editing actions
  // when the window shows no menu bar.
  std::unique_ptr<QMenu> menu;
  if (const auto* bar = qobject_cast<MainMenuBar*>(menuWidget())) {
    menu.reset(bar->copyOf(QStringLiteral("EditMenu"), inputtext_));
  }
  if (!menu) menu.reset(inputtext_->createStandardContextMenu(position));
  menu->exec(inputtext_->viewport()->mapToGlobal(position));
}

void Window1::Canvas2_MouseDown() {
  // The press goes on to the input pane beneath, which takes the focus.
  canvas2_->hide();
}

// ------------------------------------------------- Explanations box button

void Window1::Canvas1_MouseDown() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QSize size = screen->size();
  const QPoint place(static_cast<int>(size.width() / 1.3), static_cast<int>(size.height() / 13.0));
  CallHook(Hooks().showExplanationBoxAt, place);
}

// ------------------------------------------------------------ Opening files

void Window1::OpenMyFile_Action() {
  const QStringList paths = Chooser() ? Chooser()() : ChooseFilesWithDialog();
  for (const QString& path : paths) {
    const PaperFile file = ReadPaperFile(path);
    if (!file.error.isEmpty()) {
      MessageBox(file.error);
      continue;
    }
    // Appended after one line end, as one edit the writer can undo.
    QTextCursor end(inputtext_->document());
    end.movePosition(QTextCursor::End);
    end.insertText(ToQString(EndOfLine + file.text));
  }
  // Back from the dialog (which belongs to no window) and the messages, the
  // keyboard returns to this window, also where no window manager hands it
  // back.
  activateWindow();
}

// ----------------------------------------------------------------- Clearing

void Window1::ClearInputText_Action() {
  // Removed as one edit, so that Undo brings the paper back.
  QTextCursor all(inputtext_->document());
  all.select(QTextCursor::Document);
  all.removeSelectedText();
  canvas2_->show();
  ForgetPreparedText();
  setResultsText(kResultsPaneText);
  MessageBox(QStringLiteral("Paste your new text here."));
  Press(powerWords_);
  Press(showinput_);
}

void Window1::clearoutputtext_Action() {
  setResultsText(Text());
  rejectedoutput_->setPlainText(QString());
  marker_->setText(QString());
  engine_.clearResults();
}

// ------------------------------------------------------ Hidden test buttons

void Window1::ShowFile_Action() { MessageBox(ToQString(Str(Asc(Mid(inputText(), 1, 1))))); }

void Window1::PushButton4_Action() { MessageBox(ToQString(Prepared(inputText()))); }

void Window1::PushButton1_Action() {
  setResultsText(Prepared(inputText()) + EndOfLine + U"I went there");
  goresults();
}

// ------------------------------------------- Reports of the hidden buttons

void Window1::PushButton7_Action() {
  setResultsText(ParagraphOverview(inputText(), engine_.Explanationboolean));
  goresults();
}

void Window1::power_words_Action() {
  const std::optional<Delivery> report = PowerWordsReport(inputText(), engine_.Explanationboolean);
  if (!report) return;  // too short a paper: nothing changes
  setResultsText(report->text);
  if (report->displayForm) goresults();
}

bool Window1::Press(QPushButton* button) {
  button->click();
  return true;
}

}  // namespace penrook
