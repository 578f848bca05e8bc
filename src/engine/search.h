// The searches under the text operations: one find text (exact or
// case-blind) and many find texts at once. They decide where a text occurs;
// what a check does with that stays in the check.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "text.h"

namespace penrook {

// Index (0-based) of the first occurrence of find at or after from, npos when
// none. FindFolded compares case-blind and takes find already folded
// (FoldCase on every character); FindExact compares exactly. An empty find
// is never found.
std::size_t FindFolded(TextView source, TextView foldedFind, std::size_t from);
std::size_t FindExact(TextView source, TextView find, std::size_t from);

// Index of the first c at or after from, npos when none.
std::size_t FindChar(TextView source, char32_t c, std::size_t from = 0);

// One occurrence of a find text of a MultiFinder.
struct FindHit {
  std::size_t find;   // index of the find text
  std::size_t start;  // 0-based index of the occurrence's first character
};

// Many find texts looked for in one pass over a text (Aho-Corasick), compared
// case-blind as InStr compares. Every occurrence of every find text is seen,
// overlapping ones included; an empty find text never occurs.
class MultiFinder {
 public:
  explicit MultiFinder(const std::vector<Text>& finds);

  std::size_t size() const { return lengths_.size(); }

  // Calls hit(findIndex, start) for every occurrence, in the order of their
  // ends (occurrences that end together: longer ones first); start is the
  // 0-based index of the occurrence's first character. hit returns false to
  // stop the scan.
  template <typename Hit>
  void Scan(TextView text, Hit&& hit) const {
    // The state is kept as the start of its row of next_, so that each step
    // is one load. Each step waits for the one before it, so a longer text
    // is read as two halves at once, in two walks that do not wait on each
    // other: the second starts far enough before the middle to see every
    // occurrence that ends in its half, and its hits are handed on after
    // those of the first half, keeping the order of their ends.
    const std::size_t n = text.size();
    std::uint32_t first = 0;
    if (n < kTwoWalks) {
      for (std::size_t i = 0; i < n; ++i) {
        if (!Step(first, text[i], i, hit)) return;
      }
      return;
    }
    const std::size_t mid = n / 2;
    std::size_t j = mid - std::min(mid, longest_ - 1);
    std::uint32_t second = 0;
    std::vector<FindHit> later;
    auto keep = [&later, mid, this](std::uint32_t f, std::size_t start) {
      if (start + lengths_[f] > mid) later.push_back({f, start});
      return true;
    };
    for (std::size_t i = 0; i < mid; ++i, ++j) {
      if (!Step(first, text[i], i, hit)) return;
      Step(second, text[j], j, keep);
    }
    for (; j < n; ++j) Step(second, text[j], j, keep);
    for (const FindHit& o : later) {
      if (!hit(o.find, o.start)) return;
    }
  }
  // True when any find text occurs in text.
  bool HoldsAny(TextView text) const;

  // The 0-based start of the first occurrence of each find text (npos when it
  // does not occur), indexed like the find texts.
  void FirstStarts(TextView text, std::vector<std::size_t>& first) const;
  // The same, and the start of the last occurrence of each in last.
  void FirstAndLastStarts(TextView text, std::vector<std::size_t>& first, std::vector<std::size_t>& last) const;

 private:
  static constexpr std::uint32_t kNoOutput = 0xFFFFFFFFu;
  // A row in next_ carries this bit when some find text ends in its state.
  static constexpr std::uint32_t kHasOutput = 0x80000000u;
  static constexpr std::uint32_t kStateMask = ~kHasOutput;
  struct Output {
    std::uint32_t find;
    std::uint32_t next;
  };

  // One character of a walk: the next state, and its hits handed to hit.
  template <typename Hit>
  [[gnu::always_inline]] bool Step(std::uint32_t& row, char32_t c, std::size_t i, Hit& hit) const {
    row = next_[(row & kStateMask) + ClassOf(c)];
    if ((row & kHasOutput) == 0) return true;
    for (std::uint32_t o = firstOutput_[(row & kStateMask) / classes_]; o != kNoOutput; o = outputs_[o].next) {
      const std::uint32_t f = outputs_[o].find;
      if (!hit(f, i + 1 - lengths_[f])) return false;
    }
    return true;
  }

  // Texts from this length on are read in two walks.
  static constexpr std::size_t kTwoWalks = 512;

  std::uint32_t ClassOf(char32_t c) const {
    if (c < kDirect) return direct_[c];
    return WideClassOf(c);
  }
  std::uint32_t WideClassOf(char32_t c) const;

  static constexpr char32_t kDirect = 0x180;
  std::uint32_t classes_ = 1;                            // class 0: no find text holds the character
  std::vector<std::uint32_t> direct_;                    // class of every character below kDirect
  std::vector<std::pair<char32_t, std::uint32_t>> wide_;  // sorted: (character, class), the others
  std::vector<std::uint32_t> next_;                      // row + class -> row of the next state
  std::vector<std::uint32_t> firstOutput_;               // per state, the first of its outputs
  std::vector<Output> outputs_;
  std::vector<std::size_t> lengths_;
  std::size_t longest_ = 1;                              // the longest find text, at least 1
};

}  // namespace penrook
