#include "engine.h"

#include "prepare.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace penrook {

#if defined(__GLIBC__)
namespace {
// The analysis makes and drops buffers the size of the paper many times in a
// run. Kept by the allocator (up to 128 MB) instead of going back to the
// system after each use, they are reused without the system handing out and
// clearing fresh pages every time.
const bool kFreedBuffersKept = [] {
  mallopt(M_MMAP_THRESHOLD, 64 << 20);
  mallopt(M_TRIM_THRESHOLD, 128 << 20);
  return true;
}();
}  // namespace
#endif

Engine::Engine(Engine&& other) noexcept { *this = std::move(other); }

Engine& Engine::operator=(Engine&& other) noexcept {
  if (this == &other) return *this;
  std::scoped_lock lock(mutex_, other.mutex_);
  workingtext = std::move(other.workingtext);
  singleMethodCalled = other.singleMethodCalled;
  Explanationboolean = other.Explanationboolean;
  thecleaneduptext = std::move(other.thecleaneduptext);
  input = std::move(other.input);
  delivery = std::move(other.delivery);
  resultsIndex = other.resultsIndex;
  results_ = std::move(other.results_);
  currentAlgortihm_ = std::move(other.currentAlgortihm_);
  return *this;
}

void Engine::setCurrentAlgortihm(TextView title) {
  std::lock_guard lock(mutex_);
  currentAlgortihm_ = Text(title);
}

namespace {

// The result list keeps its entries in the variable-length form of UTF-8,
// extended to every 32-bit value so that any character comes back exactly:
// an entry that quotes a whole paper takes a quarter of the room it takes as
// a Text, and the list of a run over a long paper stays small.
std::string Compact(TextView text) {
  std::string out(text.size(), '\0');
  std::size_t w = 0;
  for (char32_t c : text) {
    if (c < 0x80) {
      if (w == out.size()) out.resize(out.size() + out.size() / 4 + 8);
      out[w++] = static_cast<char>(c);
      continue;
    }
    if (w + 7 > out.size()) out.resize(out.size() + out.size() / 4 + 8);
    // A lead byte whose leading ones count the bytes, with the top bits of
    // the character, then continuation bytes of six bits each.
    const int extra = c < 0x800 ? 1 : c < 0x10000 ? 2 : c < 0x200000 ? 3 : c < 0x4000000 ? 4 : c < 0x80000000 ? 5 : 6;
    const unsigned lead = (0xFFu << (7 - extra)) & 0xFFu;
    out[w++] = static_cast<char>(lead | (extra == 6 ? 0u : static_cast<unsigned>(c >> (6 * extra))));
    for (int k = extra - 1; k >= 0; --k) out[w++] = static_cast<char>(0x80u | ((c >> (6 * k)) & 0x3Fu));
  }
  out.resize(w);
  return out;
}

Text Expand(const std::string& bytes) {
  Text out;
  out.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[i++]);
    if (lead < 0x80) {
      out.push_back(lead);
      continue;
    }
    int ones = 0;
    while (ones < 7 && (lead & (0x80u >> ones)) != 0) ++ones;
    const int extra = ones - 1;
    char32_t c = lead & (0x3Fu >> extra);
    for (int k = 0; k < extra; ++k) c = (c << 6) | (static_cast<unsigned char>(bytes[i++]) & 0x3Fu);
    out.push_back(c);
  }
  return out;
}

}  // namespace

Text Engine::currentAlgortihm() const {
  std::lock_guard lock(mutex_);
  return currentAlgortihm_;
}

void Engine::appendResult(Text entry) {
  std::lock_guard lock(mutex_);
  results_.push_back(Compact(entry));
}

void Engine::appendResult(TextView head, TextView join, TextView body) {
  std::string entry = Compact(head);
  entry += Compact(join);
  entry += Compact(body);
  std::lock_guard lock(mutex_);
  results_.push_back(std::move(entry));
}

void Engine::appendResultWithTitle(TextView title, Text entry) {
  std::lock_guard lock(mutex_);
  currentAlgortihm_ = Text(title);
  if (!entry.empty()) results_.push_back(Compact(entry));
}

std::vector<Text> Engine::results() const {
  std::lock_guard lock(mutex_);
  std::vector<Text> all;
  for (const std::string& entry : results_) all.push_back(Expand(entry));
  return all;
}

std::size_t Engine::resultCount() const {
  std::lock_guard lock(mutex_);
  return results_.size();
}

Text Engine::result(std::size_t index) const {
  std::lock_guard lock(mutex_);
  return index < results_.size() ? Expand(results_[index]) : Text();
}

void Engine::clearResults() {
  std::lock_guard lock(mutex_);
  results_.clear();
  resultsIndex = 0;
}

Text Engine::cleanthetext() {
  Text beforeMarks;
  Text prepared = penrook::cleanthetext(input, &beforeMarks);
  thecleaneduptext = Compact(beforeMarks);
  return prepared;
}

void Engine::prepareIfEmpty() {
  if (workingtext.empty()) workingtext = cleanthetext();
}

Text IssueHeader(TextView heading) { return U"~Penrook: " + Text(heading) + U"~"; }

void BeginCheck(Engine& e, TextView title) {
  e.setCurrentAlgortihm(title);
  e.prepareIfEmpty();
}

void DeliverToPane(Engine& e, Text text, bool displayForm) {
  e.delivery = Delivery{std::move(text), displayForm};
}

void Deliver(Engine& e, const Text& header, TextView join, const Text& body, TextView noFindings,
             bool displayForm) {
  if (e.singleMethodCalled) {
    if (body.empty()) {
      DeliverToPane(e, Text(noFindings), false);
    } else {
      DeliverToPane(e, body, displayForm);
    }
  } else if (!body.empty()) {
    e.appendResult(header, join, body);
  }
  e.singleMethodCalled = false;
}

}  // namespace penrook
