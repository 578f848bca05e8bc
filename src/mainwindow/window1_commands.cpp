// The window's menu commands, registered by item name: the single checks, the
// button presses, clearing and the messages of items not yet available.
#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/hooks.h"
#include "app/mainmenubar.h"
#include "app/messagebox.h"
#include "engine/checktable.h"
#include "window1.h"

namespace penrook {

namespace {

// A single-check item: the check it runs alone, and whether it selects the
// "Original Text" page before the "Results" page.
struct SingleCheckCommand {
  const char* item;
  std::string_view check;
  bool twoStep;
};

constexpr SingleCheckCommand kSingleChecks[] = {
    {"faketransitionalsmenu", "FakeTransitionals", false},
    {"AnalyzeDoubledTransitionals", "DoubleTransitionals", false},
    {"AnalyzeWhichvsThat", "WhichVsThat", false},
    {"AnalyzeUnclearThisIssue", "ThisIssue", true},
    {"AnalyzeSymbolIssues", "SymbolsIssues", true},
    {"AnalyzeShoterLongerViolation", "TopicSentence", false},
    {"AnalyzeSentenceStartingIsuues", "SentenceStarter", false},
    {"AnalyzeSentenceLength", "SentenceLength", false},
    {"AnalyzeFakeFriends", "FakeFriend", true},
    {"AnalyzeLonelyTransitionals", "LonelyTransitionals", false},
    {"AnalyzeParagraphLength", "ParagraphLength", false},
    {"ParagrahEndings", "ParagraphEndings", true},
    {"Poorly", "PoorlyStructured", false},
    {"AnalyzeAbbreviations", "Contractions", true},
    {"AnalyzeCounterArgument", "CounterArgument", true},
    {"InclusiveTermsAnalyze", "InclusiveTerms", true},
    {"AnalyzeMayvsMightHave", "MayVsMightHave", true},
    {"AnalyzeNumberIsuues", "NumbersIssue", true},
    {"AnalyzeReferencingIssues1", "ReferencingIssues1", true},
    {"AnalyzeReferencingIssues2", "ReferencingIssues2", true},
    {"AnalyzeChoppySentences", "ChoppySentences", true},
    {"SynthesisMenu", "Synthesis", true},
};

// Items that answer with a message only, and whether they count as handled.
struct MessageCommand {
  const char* item;
  const char* message;
  bool handled;
};

constexpr const char* kNotAvailable = "Not Available on this version of Penrook";

constexpr MessageCommand kMessageCommands[] = {
    {"AnalyzeBasicModel", kNotAvailable, false},
    {"AnalyzeDropped", kNotAvailable, false},
    {"AnalyzeOneByOne", kNotAvailable, false},
    {"AnalyzeOverview", kNotAvailable, false},
    {"AnalyzePreCheck", kNotAvailable, false},
    {"AnalyzeQuestionMarkIssue", kNotAvailable, false},
    {"ExercisesWordChoice",
     "Not currently available. We are developing practice material, which will appear here on a later version.",
     true},
    {"ExplanationsExplanations",
     "Currently, all explanations appear in the output. We are developing this menu item as fast as we can.", true},
    {"OptionsOptions", "Not currently available. We are developing as fast as we can.", true},
};

}  // namespace

void Window1::AddMenuHandlers() {
  for (const SingleCheckCommand& c : kSingleChecks) {
    commands_.registerHandler(QString::fromLatin1(c.item),
                              [this, c](int) { return RunSingleCheck(c.check, c.twoStep); });
  }
  for (const MessageCommand& m : kMessageCommands) {
    commands_.registerHandler(QString::fromLatin1(m.item), [m](int) {
      MessageBox(QString::fromLatin1(m.message));
      return m.handled;
    });
  }
  commands_.registerHandler(QStringLiteral("ProcessAllIssues"), [this](int) { return Press(allNoexplanations_); });
  commands_.registerHandler(QStringLiteral("ProcessEve"), [this](int) { return Press(allNoexplanations_); });
  commands_.registerHandler(QStringLiteral("OpenFile"), [this](int) { return Press(openMyFile_); });
  commands_.registerHandler(QStringLiteral("previousbtnmenubar"), [this](int) { return Press(previousBtn_); });
  commands_.registerHandler(QStringLiteral("cleartextbtn"), [this](int) { return cleartextbtn(); });
  commands_.registerHandler(QStringLiteral("AnalyzePowerWords"), [this](int) { return AnalyzePowerWords(); });
}

bool Window1::RunSingleCheck(std::string_view checkName, bool twoStep) {
  // A run owns the shared state until it ends; the check is not started.
  if (runActive()) return true;
  nextButton_->setEnabled(false);
  previousBtn_->setEnabled(false);
  // The position in the result list goes with the buttons that step through it.
  marker_->setText(QString());
  engine_.singleMethodCalled = true;
  if (twoStep) selectPage(0);
  selectPage(1);

  engine_.input = inputText();
  engine_.delivery.reset();
  const CheckInfo* check = FindCheck(checkName);
  if (check == nullptr || check->fn == nullptr) {
    // Not available yet: nothing is delivered.
    engine_.singleMethodCalled = false;
    return true;
  }
  check->fn(engine_);
  if (engine_.delivery) {
    const Delivery delivery = std::move(*engine_.delivery);
    engine_.delivery.reset();
    setResultsText(delivery.text);
    if (delivery.displayForm) goresults();
  }
  return true;
}

void Window1::HoldRunExclusiveCommands(bool hold) {
  if (hold) {
    previousBtn_->setEnabled(false);
    nextButton_->setEnabled(false);
  }
  const auto* bar = qobject_cast<MainMenuBar*>(menuWidget());
  if (bar == nullptr) return;
  const auto setItems = [bar, hold](const QString& name) {
    // Every member of an item array, the hidden member 0 included.
    for (QAction* item : bar->findChildren<QAction*>(name)) item->setEnabled(!hold);
  };
  for (const char* name : {"ProcessAllIssues", "ProcessEve", "AnalyzeFinalReportDraft", "nextbtn",
                           "previousbtnmenubar"}) {
    setItems(QString::fromLatin1(name));
  }
  for (const SingleCheckCommand& c : kSingleChecks) setItems(QString::fromLatin1(c.item));
}

bool Window1::cleartextbtn() {
  // An open review would step through the list that is cleared: it ends.
  CallHook(Hooks().endReview);
  // Clearing cancels a run under way first, so that the run's worker no
  // longer touches the state that is cleared.
  stopRuns();
  nextButton_->setEnabled(false);
  previousBtn_->setEnabled(false);
  Press(clearInputText_);
  Press(clearoutputtext_);
  engine_.clearResults();
  // The tabs match the input pane on show, which takes the focus for the
  // new paper.
  selectPage(0);
  inputtext_->setFocus();
  return true;
}

bool Window1::AnalyzePowerWords() {
  nextButton_->setEnabled(false);
  previousBtn_->setEnabled(false);
  return Press(powerWords_);
}

}  // namespace penrook
