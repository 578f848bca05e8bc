// The sentences of a numbered listing, as the sentence checks deliver them.
#pragma once

#include <vector>

#include "checks/check_fixture.h"

namespace penrook::test {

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

}  // namespace penrook::test
