// Helpers for the sentence-check tests: a check run alone from a paper, a
// check run inside a run on the paper's prepared text, and the pieces of a
// delivery the tests look at.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/checks.h"
#include "engine/prepare.h"
#include "engine/steps.h"

namespace penrook::testing_sentence {

using CheckFn = void (*)(Engine&);

// Line end, to spell out layouts.
inline const Text LE = EndOfLine;
inline Text LEs(int count) {
  Text out;
  for (int i = 0; i < count; ++i) out += LE;
  return out;
}

// The check run alone, as the Analyze menu runs it: nothing prepared yet.
inline std::unique_ptr<Engine> RunSingle(CheckFn check, TextView paper) {
  auto e = std::make_unique<Engine>();
  e->input = Text(paper);
  e->singleMethodCalled = true;
  check(*e);
  return e;
}

// The check run inside a run: the paper prepared by the run's start.
inline std::unique_ptr<Engine> RunFull(CheckFn check, TextView paper) {
  auto e = std::make_unique<Engine>();
  e->input = Text(paper);
  e->workingtext = cleanthetext(paper);
  check(*e);
  return e;
}

// The one entry a full run appended, or "" when it appended none.
inline Text OnlyEntry(const Engine& e) {
  EXPECT_LE(e.resultCount(), 1u);
  return e.resultCount() == 0 ? Text() : e.result(0);
}
inline Text OnlyEntry(const std::unique_ptr<Engine>& e) { return OnlyEntry(*e); }

// A whole delivery: the entry a run appends, and the text a check run alone
// writes into the results pane, shown in the display form. Returns the engine
// of the single check for further looks.
inline std::unique_ptr<Engine> ExpectDelivery(CheckFn check, TextView paper, const Text& entry, const Text& pane) {
  const auto full = RunFull(check, paper);
  EXPECT_EQ(ToUtf8(OnlyEntry(full)), ToUtf8(entry));
  EXPECT_FALSE(full->delivery.has_value());
  auto single = RunSingle(check, paper);
  EXPECT_EQ(single->resultCount(), 0u);
  EXPECT_TRUE(single->delivery.has_value());
  if (single->delivery) {
    EXPECT_EQ(ToUtf8(single->delivery->text), ToUtf8(pane));
    EXPECT_TRUE(single->delivery->displayForm);
  }
  return single;
}

// The sentences of a numbered list: every line that opens with a number, a
// period and a blank, without that opening (and, with trim, without the
// period that closes the entry).
inline std::vector<Text> NumberedLines(TextView delivered, bool trimFinalPeriod = true) {
  std::vector<Text> out;
  for (const Text& line : Split(delivered, EndOfLine)) {
    std::size_t digits = 0;
    while (digits < line.size() && line[digits] >= U'0' && line[digits] <= U'9') ++digits;
    if (digits == 0 || line.compare(digits, 2, U". ") != 0) continue;
    Text s = line.substr(digits + 2);
    if (trimFinalPeriod && !s.empty() && s.back() == U'.') s.pop_back();
    out.push_back(s);
  }
  return out;
}

inline std::string U8(TextView t) { return ToUtf8(t); }

}  // namespace penrook::testing_sentence
