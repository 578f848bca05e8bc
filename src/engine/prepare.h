// The prepared text: the paper in the one form every check reads.
#pragma once

#include "text.h"

namespace penrook {

// Prepares the paper: uniform line ends and blanks, every paragraph break two
// line ends, control and Latin-1 characters blanked, sentence ends followed by
// a blank, and every period that ends no sentence marked (".|"). When
// afterBasics is given it receives the text as it stood before any mark was
// written.
Text cleanthetext(TextView paper, Text* afterBasics = nullptr);

// The abbreviations whose periods end no sentence, in the order they are marked.
extern const Text kAbbreviationList;

}  // namespace penrook
