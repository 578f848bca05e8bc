// The fuzz target of the analysis core (libFuzzer).
//
// Each input is read as a paper twice: as UTF-8 text, and as raw code points
// (every four bytes one code point, little-endian, taken into the code point
// range), so that texts no UTF-8 decoding yields (lone surrogates, noncharacters)
// reach the core too. On each paper it runs what the program runs: the
// preparation, every check alone from a fresh state, both runs without their
// pauses, the display form and header bolding of every delivery and entry,
// Next and Previous over the whole result list, and after the full run every
// check again on the text the run left marked. A crash, a sanitizer report or
// an exception that escapes a check ends the fuzzer with the input that did it.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stop_token>
#include <string_view>

#include "engine/checktable.h"
#include "engine/display.h"
#include "engine/engine.h"
#include "engine/prepare.h"
#include "engine/run.h"
#include "engine/wordlists.h"

namespace penrook {
namespace {

// A single-check delivery as the results pane shows it.
void ShowDelivery(const std::optional<Delivery>& delivery) {
  if (!delivery) return;
  BoldHeader(delivery->displayForm ? DisplayForm(delivery->text) : delivery->text);
}

// Every check alone, each on a fresh engine holding the paper as the input
// pane and the given prepared text (empty: the check prepares the paper).
void EveryCheckAlone(const Text& paper, const Text& workingtext) {
  for (const CheckInfo& check : CheckTable()) {
    if (check.fn == nullptr) continue;
    Engine e;
    e.input = paper;
    e.workingtext = workingtext;
    e.singleMethodCalled = true;
    check.fn(e);
    ShowDelivery(e.delivery);
  }
}

// One run without pauses, then every entry shown and the result list stepped
// through with Next and with Previous, one step past each end. Returns the
// text the run left in workingtext.
Text RunAndStep(const Text& paper, RunKind kind) {
  Engine e;
  e.input = paper;
  StartRunState(e, kind);
  RunChecks(e, kind, RunOrder(kind), [](int) { return 0; }, std::stop_token());
  PollRun(e, kind);
  const std::size_t count = e.resultCount();
  for (std::size_t i = 0; i < count; ++i) {
    const Text entry = e.result(i);
    ComposeIssueDisplay(entry, static_cast<std::int64_t>(i), count);
    CheckNameOfEntry(entry);
  }
  for (std::size_t i = 0; i <= count; ++i) StepResults(e, Step::Next);
  for (std::size_t i = 0; i <= count; ++i) StepResults(e, Step::Previous);
  return e.workingtext;
}

void Exercise(const Text& paper) {
  cleanthetext(paper);
  EveryCheckAlone(paper, Text());
  const Text marked = RunAndStep(paper, RunKind::Full);
  RunAndStep(paper, RunKind::FinalReport);
  EveryCheckAlone(paper, marked);
}

Text RawCodePoints(const std::uint8_t* data, std::size_t size) {
  Text text;
  text.reserve(size / 4);
  for (std::size_t i = 0; i + 4 <= size; i += 4) {
    std::uint32_t value = 0;
    for (std::size_t b = 0; b < 4; ++b) value |= static_cast<std::uint32_t>(data[i + b]) << (8 * b);
    text.push_back(static_cast<char32_t>(value % 0x110000));
  }
  return text;
}

}  // namespace
}  // namespace penrook

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  penrook::SetResourcesDir(PENROOK_RESOURCES_DIR);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  penrook::Exercise(penrook::FromUtf8(std::string_view(reinterpret_cast<const char*>(data), size)));
  penrook::Exercise(penrook::RawCodePoints(data, size));
  return 0;
}
