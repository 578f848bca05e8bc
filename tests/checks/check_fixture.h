// Running one check on a text, alone (single-check mode) or as a run calls
// it (full-run mode), and reading what it left behind: the pane's delivery,
// the appended entries, workingtext and the stored title. Shared by the tests
// of every check group.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/checks.h"
#include "engine/engine.h"
#include "engine/prepare.h"
#include "engine/steps.h"
#include "engine/text.h"

namespace penrook::test {

// A check: a function of the engine, or a lambda that calls one with a word
// list of the test's own.
using Check = std::function<void(Engine&)>;

// How a check is called: alone from the Analyze menu, or by a run.
enum Mode { kAlone, kInRun };

// With PENROOK_SEED_DIR set, the first papers each test gives a check (the
// input pane's text, or else the prepared text) are also written to that
// folder as UTF-8 files named by their hash: the seeds of the fuzzer's corpus.
// A few from each test keep the corpus small for tests that sweep thousands
// of generated papers; papers over 64 KB, which the fuzzer does not take, are
// left out.
inline void RecordSeed(const Engine& e) {
  static const char* const dir = std::getenv("PENROOK_SEED_DIR");
  if (dir == nullptr) return;
  static const testing::TestInfo* test = nullptr;
  static int taken = 0;
  const testing::TestInfo* now = testing::UnitTest::GetInstance()->current_test_info();
  if (now != test) {
    test = now;
    taken = 0;
  }
  const std::string paper = ToUtf8(e.input.empty() ? e.workingtext : e.input);
  if (taken == 4 || paper.empty() || paper.size() > 65536) return;
  ++taken;
  const std::string name = "test-" + std::to_string(std::hash<std::string>{}(paper));
  std::ofstream(std::filesystem::path(dir) / name, std::ios::binary) << paper;
}

// Runs the check on the engine as the test set it up, in the given mode.
inline Engine& RunCheck(const Check& check, Engine& e, Mode mode) {
  RecordSeed(e);
  e.singleMethodCalled = mode == kAlone;
  check(e);
  return e;
}

// The check on a prepared text as given (workingtext).
inline Engine RunOn(const Check& check, TextView workingtext, Mode mode, bool explanations = true) {
  Engine e;
  e.workingtext = Text(workingtext);
  e.Explanationboolean = explanations;
  RunCheck(check, e, mode);
  return e;
}

// The check on a paper with nothing prepared yet: the check's own fallback
// prepares the input pane's text.
inline Engine RunOnPaper(const Check& check, TextView paper, Mode mode) {
  Engine e;
  e.input = Text(paper);
  RunCheck(check, e, mode);
  return e;
}

// The check on a paper prepared as the start of a run prepares it.
inline Engine RunOnPreparedPaper(const Check& check, TextView paper, Mode mode) {
  Engine e;
  e.input = Text(paper);
  e.workingtext = e.cleanthetext();
  RunCheck(check, e, mode);
  return e;
}

// The prepared text of a paper, as the fallback of a check makes it.
inline Text Prepare(TextView paper) { return cleanthetext(paper); }

// The pane text a check delivered, empty when it delivered nothing.
inline Text Pane(const Engine& e) { return e.delivery ? e.delivery->text : Text(); }

// The one entry a check appended: empty when it appended none, a marker
// naming the count when it appended more (a check appends one at most).
inline Text OnlyEntry(const Engine& e) {
  const std::size_t count = e.resultCount();
  EXPECT_LE(count, 1u);
  if (count == 0) return Text();
  return count == 1 ? e.result(0) : U"<" + Str(static_cast<std::int64_t>(count)) + U" entries>";
}

// The check alone on a prepared text: the pane's delivery. A check alone
// appends no entry and leaves single-check mode. With keep, the test's own
// engine is used, to set it up before or look into it afterwards.
inline Delivery RunAlone(const Check& check, TextView prepared, Engine* keep = nullptr) {
  Engine local;
  Engine& e = keep ? *keep : local;
  e.workingtext = Text(prepared);
  RunCheck(check, e, kAlone);
  EXPECT_FALSE(e.singleMethodCalled);
  EXPECT_TRUE(e.resultCount() == 0);
  return e.delivery.value_or(Delivery{U"<nothing delivered>", false});
}

// The check in a run on a prepared text: the entries it appended. A check in
// a run delivers nothing to the pane.
inline std::vector<Text> RunInRun(const Check& check, TextView prepared, Engine* keep = nullptr) {
  Engine local;
  Engine& e = keep ? *keep : local;
  e.workingtext = Text(prepared);
  RunCheck(check, e, kInRun);
  EXPECT_FALSE(e.delivery.has_value());
  return e.results();
}

// A whole delivery of a paper in both modes: the entry a run appends, and the
// text the check alone writes into the results pane, shown in the display
// form. Returns the engine of the check alone for further looks.
inline Engine ExpectDelivery(const Check& check, TextView paper, const Text& entry, const Text& pane) {
  const Engine full = RunOnPreparedPaper(check, paper, kInRun);
  EXPECT_EQ(ToUtf8(OnlyEntry(full)), ToUtf8(entry));
  EXPECT_FALSE(full.delivery.has_value());
  Engine single = RunOnPaper(check, paper, kAlone);
  EXPECT_EQ(single.resultCount(), 0u);
  EXPECT_TRUE(single.delivery.has_value());
  if (single.delivery) {
    EXPECT_EQ(ToUtf8(single.delivery->text), ToUtf8(pane));
    EXPECT_TRUE(single.delivery->displayForm);
  }
  return single;
}

// n line ends, to spell out layouts.
inline Text Lines(int n) { return Text(static_cast<std::size_t>(n), U'\n'); }

// Texts of code points as UTF-8, for readable failure output.
inline std::string Show(TextView t) { return ToUtf8(t); }

}  // namespace penrook::test
