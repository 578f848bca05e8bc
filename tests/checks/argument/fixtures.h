// Helpers of the argument, referencing and number check tests.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "engine/checktable.h"
#include "engine/engine.h"
#include "engine/text.h"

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

// The prepared text of a paper, as the fallback of a check makes it.
inline Text Prepare(TextView paper) {
  Engine e;
  e.input = Text(paper);
  return e.cleanthetext();
}

// A paper whose first paragraph is the padding, so the gate is open.
inline Text GatedPaper(const std::vector<Text>& paragraphs) {
  return Padding() + U"\n\n" + Join(paragraphs, U"\n\n");
}

// Runs a check alone on a prepared text; the pane's delivery.
inline Delivery RunAlone(CheckFn check, TextView prepared, Engine* keep = nullptr) {
  Engine local;
  Engine& e = keep ? *keep : local;
  e.workingtext = Text(prepared);
  e.singleMethodCalled = true;
  check(e);
  EXPECT_FALSE(e.singleMethodCalled);
  EXPECT_TRUE(e.resultCount() == 0);
  return e.delivery.value_or(Delivery{U"<nothing delivered>", false});
}

// Runs a check as a run does on a prepared text; the entries it appended.
inline std::vector<Text> RunInRun(CheckFn check, TextView prepared, Engine* keep = nullptr) {
  Engine local;
  Engine& e = keep ? *keep : local;
  e.workingtext = Text(prepared);
  e.singleMethodCalled = false;
  check(e);
  EXPECT_FALSE(e.delivery.has_value());
  return e.results();
}

// Readable failure output for texts of code points.
inline std::string Show(TextView t) { return ToUtf8(t); }

}  // namespace penrook::test
