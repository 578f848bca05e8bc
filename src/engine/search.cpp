#include "search.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <deque>
#include <limits>

namespace penrook {

namespace {

// Four characters side by side: the scans below compare a block of them with
// one instruction where the machine has vector registers, and the compiler
// splits them where it has none.
using Lanes = std::uint32_t __attribute__((vector_size(16)));
using Mask = std::int32_t __attribute__((vector_size(16)));
constexpr std::size_t kLanes = 4;
constexpr std::size_t kBlock = 4 * kLanes;

Lanes Load(const char32_t* p) {
  Lanes v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

bool Any(Mask v) {
  std::uint64_t halves[2];
  std::memcpy(halves, &v, sizeof halves);
  return (halves[0] | halves[1]) != 0;
}

// How often a character stands in English prose, roughly, to pick the probes
// of a search: the rarer the probe, the fewer places are compared in full.
// Characters outside the table count as rare.
int Commonness(char32_t c) {
  static constexpr auto kTable = [] {
    constexpr std::string_view kByFrequency = " etaoinsrhldcumfpgwybv,.kxjqz";
    std::array<std::uint8_t, 128> table{};
    for (std::size_t i = 0; i < kByFrequency.size(); ++i) {
      table[static_cast<unsigned char>(kByFrequency[i])] = static_cast<std::uint8_t>(kByFrequency.size() - i);
    }
    table['\n'] = 8;
    return table;
  }();
  return c < 0x80 ? kTable[c] : 0;
}

// The scan that both searches share: candidate places are those where the
// find's two probe characters stand at their offsets, each in either of two
// forms (its small and its capital letter, or itself twice), compared in
// blocks of characters; each candidate is compared in full by match.
struct Probe {
  std::size_t offset;
  char32_t one;
  char32_t other;
};

template <typename Match>
std::size_t ProbeScan(TextView source, std::size_t m, std::size_t from, Probe a, Probe b, Match match) {
  const std::size_t n = source.size();
  const std::size_t last = n - m;  // the last place an occurrence can start
  const char32_t* s = source.data();
  const Lanes a1 = {a.one, a.one, a.one, a.one}, a2 = {a.other, a.other, a.other, a.other};
  const Lanes b1 = {b.one, b.one, b.one, b.one}, b2 = {b.other, b.other, b.other, b.other};
  auto at = [&](std::size_t p) {
    const Lanes x = Load(s + p + a.offset);
    const Lanes y = Load(s + p + b.offset);
    return ((x == a1) | (x == a2)) & ((y == b1) | (y == b2));
  };
  std::size_t i = from;
  for (; i + kBlock - 1 <= last; i += kBlock) {
    if (!Any(at(i) | at(i + kLanes) | at(i + 2 * kLanes) | at(i + 3 * kLanes))) continue;
    for (std::size_t p = i; p < i + kBlock; p += kLanes) {
      const Mask h = at(p);
      for (std::size_t k = 0; k < kLanes; ++k) {
        if (h[k] != 0 && match(p + k)) return p + k;
      }
    }
  }
  for (; i <= last; ++i) {
    if (match(i)) return i;
  }
  return TextView::npos;
}

// The two offsets of find whose characters are rarest (the same offset twice
// for a find of one character). Two equal characters at a distance are as
// good a pair as two different ones.
void PickProbes(TextView find, std::size_t& o1, std::size_t& o2) {
  o1 = o2 = TextView::npos;
  for (std::size_t k = 0; k < find.size(); ++k) {
    if (o1 == TextView::npos || Commonness(find[k]) < Commonness(find[o1])) {
      o2 = o1;
      o1 = k;
    } else if (o2 == TextView::npos || Commonness(find[k]) < Commonness(find[o2])) {
      o2 = k;
    }
  }
  if (o2 == TextView::npos) o2 = o1;
}

}  // namespace

// Below this many places to look at, a plain scan is quicker than choosing
// probes and comparing blocks.
constexpr std::size_t kShortScan = 64;

std::size_t FindFolded(TextView source, TextView f, std::size_t from) {
  const std::size_t n = source.size();
  const std::size_t m = f.size();
  if (m == 0 || m > n || from > n - m) return TextView::npos;
  auto match = [&](std::size_t i) {
    for (std::size_t k = 0; k < m; ++k) {
      if (FoldCase(source[i + k]) != f[k]) return false;
    }
    return true;
  };
  if (n - m - from < kShortScan) {
    for (std::size_t i = from; i + m <= n; ++i) {
      if (FoldCase(source[i]) == f[0] && match(i)) return i;
    }
    return TextView::npos;
  }
  // A folded character stands in the text as itself or as its capital, the
  // one other character that folds to it, if any.
  auto probe = [&f](std::size_t o) {
    const char32_t c = f[o];
    const char32_t capital = Uppercase(TextView(&c, 1))[0];
    return Probe{o, c, FoldCase(capital) == c ? capital : c};
  };
  std::size_t o1, o2;
  PickProbes(f, o1, o2);
  return ProbeScan(source, m, from, probe(o1), probe(o2), match);
}

std::size_t FindExact(TextView source, TextView find, std::size_t from) {
  const std::size_t n = source.size();
  const std::size_t m = find.size();
  if (m == 0 || m > n || from > n - m) return TextView::npos;
  if (n - m - from < kShortScan) {
    for (std::size_t i = from; i + m <= n; ++i) {
      if (source[i] == find[0] && source.compare(i, m, find) == 0) return i;
    }
    return TextView::npos;
  }
  std::size_t o1, o2;
  PickProbes(find, o1, o2);
  return ProbeScan(source, m, from, Probe{o1, find[o1], find[o1]}, Probe{o2, find[o2], find[o2]},
                   [&](std::size_t i) { return source.compare(i, m, find) == 0; });
}

std::size_t FindChar(TextView source, char32_t c, std::size_t from) {
  const char32_t one[1] = {c};
  return FindExact(source, TextView(one, 1), from);
}

// ---- MultiFinder

MultiFinder::MultiFinder(const std::vector<Text>& finds) {
  // Classes: one for every character that a folded find text holds.
  std::vector<Text> folded;
  folded.reserve(finds.size());
  std::vector<char32_t> chars;
  for (const Text& f : finds) {
    Text g(f);
    for (char32_t& c : g) c = FoldCase(c);
    chars.insert(chars.end(), g.begin(), g.end());
    folded.push_back(std::move(g));
    lengths_.push_back(f.size());
    longest_ = std::max(longest_, f.size());
  }
  std::sort(chars.begin(), chars.end());
  chars.erase(std::unique(chars.begin(), chars.end()), chars.end());
  std::vector<std::pair<char32_t, std::uint32_t>> classOf;
  for (char32_t c : chars) classOf.emplace_back(c, classes_++);
  auto foldedClass = [&classOf](char32_t folded) -> std::uint32_t {
    const auto it = std::lower_bound(classOf.begin(), classOf.end(), std::make_pair(folded, std::uint32_t{0}));
    return it != classOf.end() && it->first == folded ? it->second : 0;
  };
  direct_.resize(kDirect);
  for (char32_t c = 0; c < kDirect; ++c) direct_[c] = foldedClass(FoldCase(c));
  for (const auto& [c, k] : classOf) {
    if (c >= kDirect) wide_.emplace_back(c, k);
  }

  // The trie, as a table with one row per state (kMissing where no edge).
  constexpr std::uint32_t kMissing = std::numeric_limits<std::uint32_t>::max();
  std::vector<std::uint32_t> trie(classes_, kMissing);
  std::vector<std::vector<std::uint32_t>> ends(1);
  for (std::uint32_t fi = 0; fi < folded.size(); ++fi) {
    if (folded[fi].empty()) continue;
    std::uint32_t s = 0;
    for (char32_t c : folded[fi]) {
      const std::uint32_t k = foldedClass(c);
      if (trie[s * classes_ + k] == kMissing) {
        trie[s * classes_ + k] = static_cast<std::uint32_t>(ends.size());
        ends.emplace_back();
        trie.resize(trie.size() + classes_, kMissing);
      }
      s = trie[s * classes_ + k];
    }
    ends[s].push_back(fi);
  }

  // Breadth first: every missing edge goes where the longest proper suffix
  // that is in the trie goes; outputs chain into those of that suffix.
  const std::size_t states = ends.size();
  next_.assign(states * classes_, 0);
  firstOutput_.assign(states, kNoOutput);
  std::vector<std::uint32_t> fail(states, 0);
  std::deque<std::uint32_t> queue;
  for (std::uint32_t k = 0; k < classes_; ++k) {
    const std::uint32_t t = trie[k];
    if (k == 0 || t == kMissing) continue;
    next_[k] = t;
    queue.push_back(t);
  }
  auto chainOutputs = [&](std::uint32_t s) {
    std::uint32_t head = firstOutput_[fail[s]];
    for (auto it = ends[s].rbegin(); it != ends[s].rend(); ++it) {
      outputs_.push_back({*it, head});
      head = static_cast<std::uint32_t>(outputs_.size() - 1);
    }
    firstOutput_[s] = head;
  };
  while (!queue.empty()) {
    const std::uint32_t s = queue.front();
    queue.pop_front();
    chainOutputs(s);
    for (std::uint32_t k = 0; k < classes_; ++k) {
      const std::uint32_t t = k == 0 ? kMissing : trie[s * classes_ + k];
      if (t == kMissing) {
        next_[s * classes_ + k] = next_[fail[s] * classes_ + k];
      } else {
        fail[t] = next_[fail[s] * classes_ + k];
        next_[s * classes_ + k] = t;
        queue.push_back(t);
      }
    }
  }
  // The scan learns from the row alone whether anything ends in its state.
  for (std::uint32_t& t : next_) t = (t * classes_) | (firstOutput_[t] != kNoOutput ? kHasOutput : 0);
}

std::uint32_t MultiFinder::WideClassOf(char32_t c) const {
  if (wide_.empty()) return 0;
  const char32_t f = FoldCase(c);
  const auto it = std::lower_bound(wide_.begin(), wide_.end(), std::make_pair(f, std::uint32_t{0}));
  return it != wide_.end() && it->first == f ? it->second : 0;
}

bool MultiFinder::HoldsAny(TextView text) const {
  bool any = false;
  Scan(text, [&any](std::uint32_t, std::size_t) {
    any = true;
    return false;
  });
  return any;
}

void MultiFinder::FirstStarts(TextView text, std::vector<std::size_t>& first) const {
  first.assign(size(), TextView::npos);
  Scan(text, [&first](std::uint32_t f, std::size_t start) {
    if (first[f] == TextView::npos) first[f] = start;
    return true;
  });
}

void MultiFinder::FirstAndLastStarts(TextView text, std::vector<std::size_t>& first,
                                     std::vector<std::size_t>& last) const {
  first.assign(size(), TextView::npos);
  last.assign(size(), TextView::npos);
  Scan(text, [&first, &last](std::uint32_t f, std::size_t start) {
    if (first[f] == TextView::npos) first[f] = start;
    last[f] = start;
    return true;
  });
}

}  // namespace penrook
