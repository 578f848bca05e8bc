#include "penrook.h"

#include <array>

#include "app/hooks.h"
#include "app/mainmenubar.h"
#include "explanations/install.h"
#include "finaldraft/finaldraftwindow.h"
#include "mainwindow/window1.h"

namespace penrook {

namespace {

// The application's part of the menu commands. Explanations are shown by the
// explanation subsystems through their hooks; the rest hand on to the run and
// the review window, or do nothing.
enum class AppCommand {
  Explain,            // the explanation of the item's check (hooks().explanations)
  NoOp,               // registered, does nothing
  Next,               // presses the main window's Next button
  ExplanationWindow,  // shows the explanation window as it stands
  FinalDraftWindow,   // shows the review window as it stands
  FinalReportRun,     // starts the final-report run
};

struct AppHandlerRow {
  const char* name;
  AppCommand command;
};

constexpr std::array kAppHandlers = std::to_array<AppHandlerRow>({
    {"ExplanationsReferencingIssues2", AppCommand::Explain},
    {"ExplanationsReferencingIssues1", AppCommand::Explain},
    {"NumberExpl", AppCommand::Explain},
    {"MayVsMightE", AppCommand::Explain},
    {"ExInclTrms", AppCommand::Explain},
    {"ExplanationsCounterArgument", AppCommand::Explain},
    {"QuestionME", AppCommand::Explain},  // no item bears it
    {"ParagraphEE", AppCommand::Explain},
    {"PowerE", AppCommand::Explain},  // no item bears it
    {"SymbolE", AppCommand::Explain},
    {"AbbreviationsE", AppCommand::Explain},
    {"FakeE", AppCommand::Explain},
    // Window1 registers this name too and runs the check: with the main window
    // in front its handler takes the command; here nothing is left to do.
    {"faketransitionalsmenu", AppCommand::NoOp},
    {"ThisE", AppCommand::Explain},
    {"WhichThatE", AppCommand::Explain},
    {"SentenceStartE", AppCommand::Explain},
    {"LonelyE", AppCommand::Explain},
    {"FakeTE", AppCommand::Explain},
    {"PoorlyE", AppCommand::Explain},
    {"TopicSentE", AppCommand::Explain},
    {"DoubledTranE", AppCommand::Explain},
    {"SentenceLengthE", AppCommand::Explain},
    {"ParagraphLengthE", AppCommand::Explain},
    {"ExplanationsChoppySentences", AppCommand::Explain},
    {"nextbtn", AppCommand::Next},
    {"explanationbox", AppCommand::ExplanationWindow},
    {"Explsynthesis", AppCommand::Explain},
    {"Untitled", AppCommand::NoOp},                     // no item bears it
    {"FinalReportDraft", AppCommand::FinalDraftWindow},  // no item bears it
    {"AnalyzeFinalReportDraft", AppCommand::FinalReportRun},
});

// Every handler answers true (the command is handled once its work is done),
// except the final-report run's start, which answers false after starting it.
bool Run(AppCommand command, const QString& name) {
  switch (command) {
    case AppCommand::Explain: CallHook(Hooks().explanations.value(name)); break;
    case AppCommand::NoOp: break;
    case AppCommand::Next: CallHook(Hooks().pressNext); break;
    case AppCommand::ExplanationWindow: CallHook(Hooks().showExplanationWindow); break;
    case AppCommand::FinalDraftWindow: CallHook(Hooks().showFinalDraftWindow); break;
    case AppCommand::FinalReportRun: CallHook(Hooks().startFinalReportRun); return false;
  }
  return true;
}

}  // namespace

Penrook::Penrook(int& argc, char** argv) : QApplication(argc, argv) {}

Penrook* Penrook::App() { return qobject_cast<Penrook*>(QCoreApplication::instance()); }

void Penrook::addMenuHandlers() {
  for (const AppHandlerRow& row : kAppHandlers) {
    const QString name = QString::fromUtf8(row.name);
    // The Index of the chosen member (FakeE, FakeTE, faketransitionalsmenu)
    // changes nothing.
    commands_.registerHandler(name, [command = row.command, name](int) { return Run(command, name); });
  }
}

void Penrook::startUp() {
  MainMenuBar::instance();
  addMenuHandlers();
  // The subsystems behind the application's handlers install their hooks
  // (app/hooks.h) here, before the first command can arrive.
  InstallExplanations();
  InstallFinalDraftHooks();

  Window1* window = Window1::instance();
  InstallMenuBar(window);
  // The main window lives as long as the program: once it is gone (it is
  // deleted on close), the program ends, even while other windows are open.
  connect(window, &QObject::destroyed, this, [] { QCoreApplication::exit(0); });
  window->show();
  // The writer can type and use the shortcuts at once, also where no window
  // manager hands the new window the keyboard.
  window->activateWindow();
}

}  // namespace penrook
