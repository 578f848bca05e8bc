// Papers for the citation gate of the referencing and synthesis checks: a
// padding paragraph opens the gate without being a finding itself.
#pragma once

#include <vector>

#include "checks/check_fixture.h"

namespace penrook::test {

// One paragraph of `words` words without periods; with a "(" when asked. It
// lets a test paper pass the citation gate without being a finding itself.
inline Text Padding(int words = 1000, bool paren = true) {
  Text t = paren ? U"(padding" : U"padding";
  for (int i = 1; i < words; ++i) t += U" padding";
  return t;
}

// A prepared text of the given paragraphs: a leading blank and paragraph
// breaks of two line ends.
inline Text PreparedOf(const std::vector<Text>& paragraphs) { return U" " + Join(paragraphs, U"\n\n"); }

// The same with the padding paragraph first, so the gate is open.
inline Text GatedOf(std::vector<Text> paragraphs) {
  paragraphs.insert(paragraphs.begin(), Padding());
  return PreparedOf(paragraphs);
}

// A paper whose first paragraph is the padding, so the gate is open.
inline Text GatedPaper(const std::vector<Text>& paragraphs) {
  return Padding() + U"\n\n" + Join(paragraphs, U"\n\n");
}

}  // namespace penrook::test
