// The shared state of an analysis and the contract every check follows.
//
// One Engine belongs to the main window. A check is a plain function of the
// engine: it stores its title, prepares the paper when nothing is prepared,
// builds its findings from workingtext, and delivers them: in single-check
// mode as the text for the results pane, in full-run mode as one issue entry
// appended to the result list.
//
// Threads: during a run only the run's worker calls checks, so workingtext and
// singleMethodCalled are touched by one thread at a time. The result list and
// the running check's title are read by the main thread while a run fills
// them; they sit behind a lock, and the end title of a run is stored together
// with its last entry.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "text.h"

namespace penrook {

// What a check delivers in single-check mode: the results pane's new text and
// whether the display form (goresults) is applied to it.
struct Delivery {
  Text text;
  bool displayForm = true;
};

class Engine {
 public:
  Engine() = default;
  // Moving takes the state over; the lock is the new object's own.
  Engine(Engine&& other) noexcept;
  Engine& operator=(Engine&& other) noexcept;

  // ---- State shared by the checks (touched by the thread running a check).
  Text workingtext;             // the prepared text; empty means not prepared
  bool singleMethodCalled = false;
  bool Explanationboolean = true;
  // Written by the preparation, read by nothing: the text before its marks,
  // kept in the result list's compact form, a quarter of a Text's room.
  std::string thecleaneduptext;

  // The paper as the input pane holds it; the fallback preparation reads it.
  // The window stores it before it calls a check or starts a run.
  Text input;

  // The last single-check delivery, for the window to write into its pane.
  std::optional<Delivery> delivery;

  // ---- Result list and running title (locked: the main thread polls them).
  void setCurrentAlgortihm(TextView title);
  Text currentAlgortihm() const;
  void appendResult(Text entry);
  // The entry head + join + body, appended without being put together first.
  void appendResult(TextView head, TextView join, TextView body);
  // Stores the end title and appends the entry (when not empty) in one step,
  // so a poller sees the title only together with the run's last entry.
  void appendResultWithTitle(TextView title, Text entry);
  std::vector<Text> results() const;
  std::size_t resultCount() const;
  Text result(std::size_t index) const;
  // Empties the result list and sets resultsIndex to 0.
  void clearResults();

  // Index (from 0) of the entry on show. Main thread only.
  std::int64_t resultsIndex = 0;

  // ---- The contract's shared steps.
  // The preparation of the input pane's text (cleanthetext).
  Text cleanthetext();
  // Stores the preparation in workingtext when it is empty.
  void prepareIfEmpty();

 private:
  mutable std::mutex mutex_;
  // The entries held compactly, a few bytes a character (see engine.cpp).
  std::vector<std::string> results_;
  Text currentAlgortihm_;
};

// The issue header of a heading: "~Penrook: " + heading + "~".
Text IssueHeader(TextView heading);

inline const Text kNoIssuesIdentified = U"No issues identified.";

// Step 1 and 2 of the contract: store the title, prepare an empty workingtext.
void BeginCheck(Engine& e, TextView title);

// Step 5 and 6 of the contract in their usual form. In single-check mode the
// pane gets the body (or noFindings when the body is empty) with the display
// form applied to a body only; in full-run mode a non-empty body is appended
// as header + join + body. singleMethodCalled is set False afterwards.
void Deliver(Engine& e, const Text& header, TextView join, const Text& body,
             TextView noFindings = kNoIssuesIdentified, bool displayForm = true);

// Single-check delivery of a finished pane text.
void DeliverToPane(Engine& e, Text text, bool displayForm);

}  // namespace penrook
