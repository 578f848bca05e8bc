// The main window: the paper, the results, and every command of the writer.
//
// The window owns the shared state of the analysis (the core's Engine) and its
// controls. Every control carries its name as objectName. Text reaches the
// widgets as plain text only; bold is set with character formats over ranges
// that the core computes.
#pragma once

#include <QMainWindow>
#include <QPoint>
#include <QStringList>

#include <functional>
#include <string_view>

#include "app/commands.h"
#include "app/hooks.h"
#include "engine/engine.h"
#include "engine/run.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTimer;

namespace penrook {

class Canvas;

class Window1 : public QMainWindow {
  Q_OBJECT

 public:
  // The one main window, created when none exists.
  static Window1* instance();

  // Handlers of the menu items that the window handles, by item name.
  CommandRegistry& commands() { return commands_; }
  // The shared state of the analysis.
  Engine& engine() { return engine_; }

  ~Window1() override;

  // ---- Replaceable outside services (tests and later parts set them).
  // The open-file dialog: the chosen paths in the dialog's order, none after
  // a cancel. Returns the chooser that was in force; an empty one restores
  // the platform dialog.
  using FileChooser = std::function<QStringList()>;
  static FileChooser SetFileChooser(FileChooser chooser);
  // The pacing of the runs, for every window from its next run on. Each
  // returns what was in force; an empty policy or steps, or a period of 0 or
  // less, restores the program's own.
  // The pause the worker takes where the run order has one (the program keeps
  // the run order's 1300 and 2000 ms).
  static PausePolicy SetPausePolicy(PausePolicy pause);
  // The period of the run pollers Timer1 and Timer2 (1000 ms in the program).
  static int SetPollPeriod(int ms);
  // The steps a run of a kind calls (the program: the check table's run order).
  using RunSteps = std::function<std::vector<RunStep>(RunKind)>;
  static RunSteps SetRunSteps(RunSteps steps);

  // ---- Controls.
  QTabWidget* TabPanel1() const { return tabPanel1_; }
  QPlainTextEdit* inputtext() const { return inputtext_; }
  QPlainTextEdit* outputtext() const { return outputtext_; }
  QPlainTextEdit* rejectedoutput() const { return rejectedoutput_; }
  QPlainTextEdit* alltheoutputs() const { return alltheoutputs_; }
  QPlainTextEdit* ProcessingText() const { return processingText_; }
  QLabel* marker() const { return marker_; }
  QPushButton* PreviousBtn() const { return previousBtn_; }
  QPushButton* NextButton() const { return nextButton_; }
  QPushButton* AllNoexplanations() const { return allNoexplanations_; }
  // The pollers of the full run and of the final-report run.
  QTimer* Timer1() const { return timer1_; }
  QTimer* Timer2() const { return timer2_; }
  Canvas* Canvas1() const { return canvas1_; }
  Canvas* Canvas2() const { return canvas2_; }

  // ---- Panes and pages.
  // Selects a page of TabPanel1 (0 "Original Text", 1 "Results") and runs the
  // page handler, also when the page is already selected. Code selects pages
  // through this, never through the tab widget's setCurrentIndex alone.
  void selectPage(int page);
  // The input pane's text, and the results pane's text replaced whole.
  Text inputText() const;
  void setResultsText(const Text& text);
  // The display form of the results pane's text; the results pane is laid
  // over the input pane and shown, the input pane hidden.
  void goresults();
  // The issue display of results(resultsIndex): entry text, display form,
  // position label (when asked) and header bolding. Does nothing when
  // resultsIndex lies outside the result list.
  void issueDisplay(bool withPositionLabel = true);
  // Removes the first two "[BOLD]" marks of the results pane and sets the
  // text between them bold and blue. With a single mark, the mark is removed
  // and nothing is set bold; without one, the pane stays as it is.
  void Bolding();
  // Whether the paste placeholder is on (it shows over the empty input pane).
  bool placeholderOn() const;

  // ---- Runs (the full run and the final-report run).
  // window1_runs.cpp holds the run side of the window: these and the
  // actions of AllNoexplanations, PreviousBtn and NextButton below.
  // True from a run's start until its end has been shown or it was stopped,
  // while its thread works on the shared state and until the end has read
  // it: no other run, no single check and no step through the list starts,
  // and a change of the paper waits for runEnded to empty workingtext.
  bool runActive() const;
  // Cancels a run under way: stops and joins its thread (without waiting out
  // a pause), switches the pollers off and hides the progress line. Harmless
  // when none runs.
  void stopRuns();
  // To be called when a run has ended (or was stopped): a change of the paper
  // made during the run now empties workingtext.
  void runEnded();
  // Analyze > "Final Report": starts the final-report run. Refused (false)
  // while a run is under way.
  bool StartFinalReportRun();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Window1();

  // Construction.
  void CreateControls();
  void ConnectHandlers();
  void AddMenuHandlers();
  void LayoutControls();
  QPushButton* HiddenButton(const QString& name, const QString& caption, QRect rect, QWidget* parent);
  QPlainTextEdit* TextArea(const QString& name, const QString& text, QRect rect, bool visible);

  // Control handlers.
  void TabPanel1_Change();
  void showinput_Action();
  void showoutput_Action();
  void showRejected_Action();
  void LayOverInputPane(QWidget* pane);
  void inputtext_TextChange();
  void inputtext_ContextMenu(const QPoint& position);
  void Canvas1_MouseDown();
  void Canvas2_MouseDown();
  void OpenMyFile_Action();
  void ClearInputText_Action();
  void clearoutputtext_Action();
  void ShowFile_Action();
  void PushButton1_Action();
  void PushButton4_Action();
  void PushButton7_Action();
  void power_words_Action();

  // Actions of the run buttons (window1_runs.cpp): start the full run, step
  // back and on through the result list.
  void AllNoexplanations_Action();
  void PreviousBtn_Action();
  void NextButton_Action();
  // The run side (window1_runs.cpp).
  void CreateRunControls();
  bool StartRun(RunKind kind);
  void Timer1_Action();
  void Timer2_Action();
  void RunTick(RunKind kind);
  // The ends of the runs once the first entry is on show.
  void EndFullRun(std::size_t entries);
  void EndFinalReportRun(const Text& first);
  // Stops the worker and the pollers, hides the progress line, gives back
  // the menu items that a run holds and empties a stale workingtext.
  void FinishRun();
  // The commands that must not act while a run owns the shared state. Held:
  // Previous and Next and the run and single-check items of the menu bar are
  // disabled. Released: the menu items are enabled again; Previous and Next
  // are the run end's to set.
  void HoldRunExclusiveCommands(bool hold);
  void StepThroughResults(Step step);
  // The review's side of the result list (window1_runs.cpp), reached through
  // the application's hooks.
  bool AtLastEntry() const;
  std::optional<ReviewEntry> ShowNextReviewEntry();
  void ClearReviewResults();

  // The results pane shows a text with a bold range.
  void ShowBolded(const HeaderBolding& pane);
  void ShowIssueView(const IssueView& view, bool withPositionLabel);

  // Menu commands.
  bool RunSingleCheck(std::string_view checkName, bool twoStep);
  bool cleartextbtn();
  bool AnalyzePowerWords();
  bool Press(QPushButton* button);

  // The paper changed: the prepared text no longer belongs to it.
  void ForgetPreparedText();

  CommandRegistry commands_;
  Engine engine_;
  RunWorker worker_{engine_};  // after engine_: stopped before the state goes
  bool contentSized_ = false;
  bool paperChangedDuringRun_ = false;
  // Previous and Next as they stood when the running run started.
  bool previousEnabledBeforeRun_ = false;
  bool nextEnabledBeforeRun_ = false;
  QTimer* timer1_ = nullptr;
  QTimer* timer2_ = nullptr;

  QWidget* central_ = nullptr;
  QTabWidget* tabPanel1_ = nullptr;
  Canvas* canvas2_ = nullptr;
  QPlainTextEdit* outputtext_ = nullptr;
  QPushButton* showFile_ = nullptr;
  QPushButton* openMyFile_ = nullptr;
  QPushButton* clearInputText_ = nullptr;
  QPushButton* clearoutputtext_ = nullptr;
  QGroupBox* analyzeText_ = nullptr;
  QPushButton* pushButton7_ = nullptr;
  QCheckBox* autoUpdate_ = nullptr;
  QPushButton* pushButton4_ = nullptr;
  QPushButton* pushButton8_ = nullptr;
  QPushButton* pushButton1_ = nullptr;
  QPushButton* showinput_ = nullptr;
  QPushButton* showoutput_ = nullptr;
  QPlainTextEdit* alltheoutputs_ = nullptr;
  QPlainTextEdit* rejectedoutput_ = nullptr;
  QPushButton* showRejected_ = nullptr;
  QPushButton* powerWords_ = nullptr;
  QPushButton* pushButton2_ = nullptr;
  QPushButton* allNoexplanations_ = nullptr;
  Canvas* canvas1_ = nullptr;
  QPushButton* previousBtn_ = nullptr;
  QLabel* marker_ = nullptr;
  QPushButton* nextButton_ = nullptr;
  QPlainTextEdit* processingText_ = nullptr;
  QPlainTextEdit* inputtext_ = nullptr;
};

}  // namespace penrook
