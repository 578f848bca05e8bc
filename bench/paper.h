// A generated essay-like paper for the benchmarks: paragraphs of sentences of
// varied length, citations, abbreviations, quotations and numbers.
#pragma once

#include <string>

#include "engine/text.h"

namespace penrook::bench {

// About `bytes` characters of paper text.
Text GeneratePaper(std::size_t bytes);

}  // namespace penrook::bench
