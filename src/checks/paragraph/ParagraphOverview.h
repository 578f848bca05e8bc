// The paragraph overview: the openings, the endings and the pairs of opening
// and ending of every paragraph of at least three sentence pieces, each under
// a heading and a short introduction, so that the writer can judge how the
// paragraphs begin and end and whether the two belong together.
#pragma once

#include "engine/text.h"

namespace penrook {

// The overview of a paper as the input pane holds it. The paper is prepared
// afresh (workingtext is not used), so the overview always reflects the
// current text. With explanations, every section carries its introduction.
// Returns the results pane's text; the window shows it through the display
// form (goresults), which turns the prepared text's remaining marks back.
Text ParagraphOverview(TextView paper, bool explanations);

}  // namespace penrook
