// Running a check on a given text in either mode, for the paragraph checks'
// tests.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/checks.h"
#include "engine/prepare.h"
#include "engine/steps.h"

namespace penrook::testing_paragraph {

using CheckFn = void (*)(Engine&);

// What a check left behind.
struct Outcome {
  std::optional<Delivery> delivery;
  std::vector<Text> results;
  Text title;  // currentAlgortihm
  Text workingtext;
  bool singleMethodCalled = false;
};

inline Outcome OutcomeOf(const Engine& e) {
  return {e.delivery, e.results(), e.currentAlgortihm(), e.workingtext, e.singleMethodCalled};
}

// A check run on the given workingtext: alone (single-check mode) or by a
// run (full-run mode).
inline Outcome RunCheck(CheckFn check, TextView workingtext, bool single, bool explanations = true) {
  Engine e;
  e.workingtext = Text(workingtext);
  e.singleMethodCalled = single;
  e.Explanationboolean = explanations;
  check(e);
  return OutcomeOf(e);
}
inline Outcome RunSingle(CheckFn check, TextView workingtext) { return RunCheck(check, workingtext, true); }
inline Outcome RunFull(CheckFn check, TextView workingtext) { return RunCheck(check, workingtext, false); }

// A check run on a paper as a run prepares it.
inline Outcome RunOnPaper(CheckFn check, TextView paper, bool single) {
  Engine e;
  e.input = Text(paper);
  e.workingtext = e.cleanthetext();
  e.singleMethodCalled = single;
  check(e);
  return OutcomeOf(e);
}

// The pane text of a single-check run, empty when nothing was delivered.
inline Text Pane(const Outcome& o) { return o.delivery ? o.delivery->text : Text(); }

// The only entry of a full-run call, empty when there is none.
inline Text OnlyEntry(const Outcome& o) { return o.results.size() == 1 ? o.results[0] : Text(); }

// Readable failure messages.
inline std::string Show(TextView t) { return ToUtf8(t); }

}  // namespace penrook::testing_paragraph
