// The benchmark papers. Essay prose is made of the realistic student papers of
// the golden test, joined one after another and repeated to the size asked;
// the two other kinds are made from it, for the cases that strain the core.
#pragma once

#include <cstddef>
#include <string>

#include "engine/text.h"

namespace penrook::bench {

enum class Prose {
  Essay,          // the realistic papers, paragraphs as they are
  OneParagraph,   // the same words with every run of line ends one blank
  DotsAndTildes,  // the same words with ". ." and "~" between most of them
};

// A paper of that kind of at most `bytes` bytes in UTF-8, and as near to it as
// a cut at the end of a paragraph (of a word, for one paragraph) allows.
Text GeneratePaper(std::size_t bytes, Prose prose = Prose::Essay);

// The length of a text in UTF-8.
std::size_t Utf8Bytes(TextView text);

}  // namespace penrook::bench
