// The power-words report: which of eight power words the paper uses, in how
// many paragraphs each, and which it does not use. It is no check: it reads
// the paper itself, prepares its own copy and leaves the shared state alone.
#pragma once

#include <optional>

#include "engine/engine.h"
#include "engine/text.h"

namespace penrook {

// The results pane's new text for the paper (the input pane's text), with the
// display form to be applied; nothing when the prepared copy has 50
// characters or fewer, in which case the pane, the window and its display
// stay as they are. explanation adds the introduction (Explanationboolean).
std::optional<Delivery> PowerWordsReport(TextView paper, bool explanation);

// The report's introduction: the line "Explanation" and three paragraphs on
// power words, ending in four line ends. The power-words explanation shows it
// alone.
Text PowerWordsIntroduction();

}  // namespace penrook
