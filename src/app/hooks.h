// Work that the application's menu handlers hand on to the subsystems that do
// it: the explanation window, the final-report run and the review window.
// Each subsystem installs its part once at start-up (Penrook::startUp) or when
// its window is built; until then a hook does nothing. Tests install their own.
#pragma once

#include <QHash>
#include <QString>

#include <functional>

namespace penrook {

struct AppHooks {
  // Explanations menu: by item name (and for "QuestionME" and "PowerE", which
  // no item bears), fills the explanation window with that explanation and
  // places and shows it as that explanation does.
  QHash<QString, std::function<void()>> explanations;
  // Options > "Explanation Window": shows the explanation window with the text
  // it already holds (creating it when none exists).
  std::function<void()> showExplanationWindow;
  // Options > "Next": presses the main window's Next button. Installed from
  // the start: it clicks the push button named "NextButton" of Window1.
  std::function<void()> pressNext;
  // Analyze > "Final Report": starts the final-report run on the main window.
  std::function<void()> startFinalReportRun;
  // "FinalReportDraft" (no item bears it): shows the review window as it
  // stands, creating it when none exists.
  std::function<void()> showFinalDraftWindow;
};

// The hooks in force, shared by the whole program.
AppHooks& Hooks();

}  // namespace penrook
