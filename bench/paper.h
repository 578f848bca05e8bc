// The benchmark papers: essay prose made of the realistic student papers of
// the golden test, joined one after another and repeated to the size asked.
#pragma once

#include <string>

#include "engine/text.h"

namespace penrook::bench {

// About `bytes` characters of paper text (whole paragraphs, so a little more).
Text GeneratePaper(std::size_t bytes);

}  // namespace penrook::bench
