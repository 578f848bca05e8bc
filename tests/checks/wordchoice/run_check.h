// Running one check on a given text, in either mode, for the word-choice tests.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/engine.h"
#include "engine/prepare.h"
#include "engine/text.h"

namespace penrook::testing_support {

struct Outcome {
  std::optional<Delivery> delivery;   // single-check mode
  std::vector<Text> results;          // full-run mode
  Text workingtext;                   // as the check left it
  bool singleMethodCalled = true;
  Text title;
};

// Runs check on workingtext (prepared text as given) in the given mode.
inline Outcome RunOn(const std::function<void(Engine&)>& check, const Text& workingtext, bool single) {
  Engine e;
  e.workingtext = workingtext;
  e.singleMethodCalled = single;
  check(e);
  return {e.delivery, e.results(), e.workingtext, e.singleMethodCalled, e.currentAlgortihm()};
}

// Runs check on a paper: the fallback preparation makes workingtext.
inline Outcome RunOnPaper(const std::function<void(Engine&)>& check, const Text& paper, bool single) {
  Engine e;
  e.input = paper;
  e.singleMethodCalled = single;
  check(e);
  return {e.delivery, e.results(), e.workingtext, e.singleMethodCalled, e.currentAlgortihm()};
}

inline Text Lines(int n) { return Text(static_cast<std::size_t>(n), U'\n'); }

}  // namespace penrook::testing_support
