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

Text Engine::currentAlgortihm() const {
  std::lock_guard lock(mutex_);
  return currentAlgortihm_;
}

void Engine::appendResult(Text entry) {
  std::lock_guard lock(mutex_);
  results_.push_back(std::move(entry));
}

void Engine::appendResultWithTitle(TextView title, Text entry) {
  std::lock_guard lock(mutex_);
  currentAlgortihm_ = Text(title);
  if (!entry.empty()) results_.push_back(std::move(entry));
}

std::vector<Text> Engine::results() const {
  std::lock_guard lock(mutex_);
  return results_;
}

std::size_t Engine::resultCount() const {
  std::lock_guard lock(mutex_);
  return results_.size();
}

Text Engine::result(std::size_t index) const {
  std::lock_guard lock(mutex_);
  return index < results_.size() ? results_[index] : Text();
}

void Engine::clearResults() {
  std::lock_guard lock(mutex_);
  results_.clear();
  resultsIndex = 0;
}

Text Engine::cleanthetext() { return penrook::cleanthetext(input, &thecleaneduptext); }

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
    e.appendResult(header + Text(join) + body);
  }
  e.singleMethodCalled = false;
}

}  // namespace penrook
