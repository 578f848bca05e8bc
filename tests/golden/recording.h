// The recording of everything the analysis core delivers for one paper: the
// prepared text, every check alone from a fresh state, the full run, the
// final-report run, every check alone after a full run, and the paragraph
// overview and power-words report. The golden test compares it byte for byte
// with the recording kept beside the paper, so that no change to the core's
// speed can change what a writer is shown.
#pragma once

#include <string>

#include "engine/text.h"

namespace penrook::golden {

std::string Record(TextView paper);

}  // namespace penrook::golden
