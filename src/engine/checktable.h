// The one table of checks: their names, the titles they show while they work,
// and their places and pauses in the full run and the final-report run.
#pragma once

#include <string_view>
#include <vector>

#include "engine.h"

namespace penrook {

using CheckFn = void (*)(Engine&);

inline constexpr int kNotInRun = -1;

struct CheckInfo {
  std::string_view name;  // the check's own name, e.g. "SentenceLength"
  TextView title;         // what it stores in currentAlgortihm ("" when none)
  CheckFn fn;             // nullptr for a check that is not available
  int fullRunPauseMs;     // pause after it in the full run, or kNotInRun
  int finalRunPauseMs;    // pause after it in the final-report run, or kNotInRun
};

// All checks; the checks of the runs stand first, in run order.
const std::vector<CheckInfo>& CheckTable();

// The check of that name, or nullptr.
const CheckInfo* FindCheck(std::string_view name);

enum class RunKind { Full, FinalReport };

// The steps of a run, in order (checks without a function are left out).
struct RunStep {
  const CheckInfo* check;
  int pauseMs;
};
std::vector<RunStep> RunOrder(RunKind kind);

// The title whose appearance in currentAlgortihm ends the run.
TextView EndSignal(RunKind kind);

}  // namespace penrook
