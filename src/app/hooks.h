// Work that the application's menu handlers hand on to the subsystems that do
// it: the explanation window, the final-report run and the review window, and
// what the main window and the review window ask of each other. Each
// subsystem installs its part once at start-up (Penrook::startUp) or when its
// window is built; until then a hook does nothing (CallHook). Tests install
// their own.
#pragma once

#include <QHash>
#include <QPoint>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

namespace penrook {

// One entry of the result list as the review shows it.
struct ReviewEntry {
  QString checkName;   // the review's title: the check's name, blank before it
  QString shownEntry;  // the entry as the results pane shows it
};

struct AppHooks {
  // Explanations menu: by item name (and for "QuestionME" and "PowerE", which
  // no item bears), fills the explanation window with that explanation and
  // places and shows it as that explanation does.
  QHash<QString, std::function<void()>> explanations;
  // Options > "Explanation Window": shows the explanation window with the text
  // it already holds (creating it when none exists).
  std::function<void()> showExplanationWindow;
  // The main window's "Show Explanations Box": shows the explanation window
  // with its top-left corner at the point, keeping the text it holds.
  std::function<void(QPoint topLeft)> showExplanationBoxAt;
  // Options > "Next": presses the main window's Next button. Installed from
  // the start: it clicks the push button named "NextButton" of Window1.
  std::function<void()> pressNext;
  // Analyze > "Final Report": starts the final-report run on the main window.
  std::function<void()> startFinalReportRun;
  // "FinalReportDraft" (no item bears it): shows the review window as it
  // stands, creating it when none exists.
  std::function<void()> showFinalDraftWindow;

  // ---- The final-draft review. Installed by the review window:
  // A final-report run's end hands its first entry over: the review window
  // (created when none exists) comes to the front and puts it under review.
  std::function<void(const ReviewEntry& first)> openReview;
  // Ends an open review without its report: the review window closes and the
  // answers collected so far are dropped. Harmless when no review is open.
  std::function<void()> endReview;

  // ---- The result side of the main window, as the review works on it.
  // Installed by the main window:
  // The results pane's text.
  std::function<QString()> resultsPaneText;
  // True while a run is filling the result list.
  std::function<bool()> runActive;
  // True when the entry on show is the last one of the result list.
  std::function<bool()> atLastEntry;
  // Moves on to the next entry (back to the first one from the last, from an
  // index outside the list or when the results pane is empty) and shows it in
  // the results pane; nothing when the list is empty.
  std::function<std::optional<ReviewEntry>()> showNextEntry;
  // The review was cancelled: the position label, the results pane, the
  // result list and the prepared text are emptied, Previous and Next
  // disabled, and the "Original Text" page shown in the active main window,
  // the paper in the input pane taking the focus.
  std::function<void()> clearResults;
};

// The hooks in force, shared by the whole program.
AppHooks& Hooks();

// Calls a hook when one is installed; without one, a hook that gives a result
// gives its type's empty value.
template <typename R, typename... Params, typename... Args>
R CallHook(const std::function<R(Params...)>& hook, Args&&... args) {
  if (!hook) return R();
  return hook(std::forward<Args>(args)...);
}

}  // namespace penrook
