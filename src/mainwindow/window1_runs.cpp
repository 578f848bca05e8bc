// The window's side of the two runs: starting the full run, stepping through
// the result list, and the run threads. Filled in together with the runs.
#include "window1.h"

namespace penrook {

bool Window1::runActive() const { return false; }

void Window1::stopRuns() {}

void Window1::AllNoexplanations_Action() {}

void Window1::PreviousBtn_Action() {}

void Window1::NextButton_Action() {}

}  // namespace penrook
