// Benchmarks of the analysis core. Without arguments the program prints one
// table (table.h): the preparation, each check alone and the full run on essay
// prose of three sizes, GNU diction and style on the same papers, the full run
// on two harder 10 MB papers, and the ratios the speed targets are read from.
// With Google Benchmark flags it is a plain Google Benchmark program over all
// the benchmarks, those outside the table (BM_...) included.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/checktable.h"
#include "engine/prepare.h"
#include "engine/run.h"
#include "engine/search.h"
#include "engine/steps.h"
#include "engine/wordlists.h"
#include "heap.h"
#include "paper.h"
#include "programs.h"
#include "table.h"

namespace penrook {
namespace {

using bench::Prose;

struct PaperSize {
  std::string label;  // as the table shows it
  std::string tag;    // as benchmark names hold it
  std::size_t bytes;
};
const std::vector<PaperSize> kSizes = {
    {"100 KB", "100KB", 100 << 10}, {"1 MB", "1MB", 1 << 20}, {"10 MB", "10MB", 10 << 20}};
constexpr std::size_t k1MB = 1;   // index in kSizes
constexpr std::size_t k10MB = 2;  // index in kSizes

// Each paper is made once and kept, so repetitions do not make it again.
const Text& Paper(Prose prose, std::size_t bytes) {
  static std::map<std::pair<Prose, std::size_t>, Text> papers;
  const auto [it, made] = papers.try_emplace({prose, bytes});
  if (made) it->second = bench::GeneratePaper(bytes, prose);
  return it->second;
}

const Text& PreparedEssay(std::size_t bytes) {
  static std::map<std::size_t, Text> prepared;
  const auto [it, made] = prepared.try_emplace(bytes);
  if (made) it->second = cleanthetext(Paper(Prose::Essay, bytes));
  return it->second;
}

// Times call(subject) alone in each iteration, on a subject that make() gives
// afresh: making the subject and dropping it are not timed. The heap peak of
// the call comes from one more call, untimed (the timed calls count nothing),
// made before the first repetition of the benchmark `name`; it also leaves
// the caches as the timed calls find them.
template <typename Make, typename Call>
void TimeEachCall(benchmark::State& state, const std::string& name, TextView paper, Make make, Call call) {
  using Subject = std::invoke_result_t<Make>;
  static std::map<std::string, std::size_t> peaks;
  auto subject = std::make_unique<Subject>(make());
  if (!peaks.contains(name)) {
    bench::HeapPeak heap;
    heap.Begin();
    call(*subject);
    heap.End();
    peaks[name] = heap.Bytes();
  }
  for (auto _ : state) {
    state.PauseTiming();
    subject.reset();
    subject = std::make_unique<Subject>(make());
    state.ResumeTiming();
    call(*subject);
  }
  bench::SetTableCounters(state, bench::Utf8Bytes(paper), peaks[name]);
}

void BM_Preparation(benchmark::State& state, const std::string& name, std::size_t bytes) {
  const Text& paper = Paper(Prose::Essay, bytes);
  TimeEachCall(
      state, name, paper, [] { return Text(); }, [&paper](Text& prepared) { prepared = cleanthetext(paper); });
}

// One check alone, in full-run mode, from the prepared paper.
void BM_Check(benchmark::State& state, const std::string& name, const CheckInfo* check, std::size_t bytes) {
  const Text& paper = Paper(Prose::Essay, bytes);
  const Text& prepared = PreparedEssay(bytes);
  TimeEachCall(
      state, name, paper,
      [&] {
        Engine e;
        e.input = paper;
        e.workingtext = prepared;
        return e;
      },
      [check](Engine& e) {
        check->fn(e);
        benchmark::DoNotOptimize(e.resultCount());
      });
}

// A whole full run, as the program's run makes it, without its pauses.
void FullRun(Engine& e) {
  StartRunState(e, RunKind::Full);
  RunChecks(e, RunKind::Full, RunOrder(RunKind::Full), [](int) { return 0; }, {});
  benchmark::DoNotOptimize(e.resultCount());
}

void BM_FullRun(benchmark::State& state, const std::string& name, Prose prose, std::size_t bytes) {
  const Text& paper = Paper(prose, bytes);
  TimeEachCall(
      state, name, paper,
      [&paper] {
        Engine e;
        e.input = paper;
        return e;
      },
      FullRun);
}

// Loads what the checks load on their first call (the word lists), so that
// no timed call does.
void WarmUp() {
  Engine e;
  e.input = Paper(Prose::Essay, kSizes.front().bytes);
  FullRun(e);
  for (const CheckInfo& c : CheckTable()) {
    if (c.fn != nullptr) c.fn(e);
  }
}

std::string TableName(const std::string& key, const PaperSize& size) { return "Table/" + key + "/" + size.tag; }

// Repetitions and units of a benchmark of the table. Calls on 10 MB take long
// enough to be timed one at a time.
benchmark::internal::Benchmark* Settle(benchmark::internal::Benchmark* b, const PaperSize& size) {
  b->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
  return size.bytes >= kSizes[k10MB].bytes ? b->Iterations(1) : b->MinTime(0.1);
}

// The checks the table shows: the run's in run order, then those in no run.
std::vector<const CheckInfo*> TableChecks() {
  std::vector<const CheckInfo*> checks;
  for (const RunStep& step : RunOrder(RunKind::Full)) checks.push_back(step.check);
  for (const CheckInfo& c : CheckTable()) {
    if (c.fn != nullptr && std::find(checks.begin(), checks.end(), &c) == checks.end()) checks.push_back(&c);
  }
  return checks;
}

// A row with a cell on every paper size, from the benchmarks named key.
bench::Row MeasuredRow(std::string label, const std::string& key, std::vector<bench::Target> targets = {}) {
  bench::Row row{std::move(label), {}, std::move(targets)};
  for (const PaperSize& size : kSizes) row.cells.push_back({TableName(key, size), ""});
  return row;
}

// A row with a cell on the 10 MB paper only.
bench::Row TenMegabyteRow(std::string label, bench::Cell cell, std::vector<bench::Target> targets) {
  bench::Row row{std::move(label), std::vector<bench::Cell>(kSizes.size()), std::move(targets)};
  row.cells[k10MB] = std::move(cell);
  return row;
}

// A number with its thousands set apart: 1,048,266.
std::string Grouped(std::size_t n) {
  std::string digits = std::to_string(n);
  for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<std::size_t>(i), ",");
  return digits;
}

using Of = bench::Target::Of;
using Is = bench::Target::Is;

// Registers the benchmarks of the table, in the order they run (the long
// ones last), and returns the table; `count` is how many there are.
bench::Table RegisterTable(std::size_t& count) {
  const std::vector<const CheckInfo*> checks = TableChecks();
  const std::size_t runChecks = RunOrder(RunKind::Full).size();
  // Registers fn(state, name, args...) under the name, with the settings of
  // the table's core benchmarks.
  const auto add = [&count](const std::string& name, const PaperSize& size, auto fn, auto... args) {
    ++count;
    Settle(benchmark::RegisterBenchmark(name.c_str(), fn, name, args...), size)->UseRealTime();
  };
  for (const PaperSize& size : kSizes) {
    add(TableName("Preparation", size), size, BM_Preparation, size.bytes);
    for (const CheckInfo* c : checks) add(TableName(std::string(c->name), size), size, BM_Check, c, size.bytes);
    add(TableName("FullRun", size), size, BM_FullRun, Prose::Essay, size.bytes);
  }
  const PaperSize& ten = kSizes[k10MB];
  add(TableName("FullRun.OneParagraph", ten), ten, BM_FullRun, Prose::OneParagraph, ten.bytes);
  add(TableName("FullRun.DotsAndTildes", ten), ten, BM_FullRun, Prose::DotsAndTildes, ten.bytes);
  for (const char* program : {"diction", "style"}) {
    const std::string path = bench::FindProgram(program);
    if (path.empty()) continue;
    for (const PaperSize& size : kSizes) {
      ++count;
      benchmark::RegisterBenchmark(TableName(program, size).c_str(), bench::TimeProgram, path,
                                   TextView(Paper(Prose::Essay, size.bytes)))
          ->Unit(benchmark::kMillisecond)
          ->Repetitions(5)
          ->ReportAggregatesOnly(true)
          ->Iterations(1)
          ->UseManualTime();
    }
  }

  bench::Table table;
  table.title = "Penrook core on essay prose: time of one call (median of 5), MB/s, heap peak of the call";
  for (const PaperSize& size : kSizes) table.sizes.push_back(size.label);
  table.rows.push_back(MeasuredRow("Preparation", "Preparation"));
  for (std::size_t i = 0; i < checks.size(); ++i) {
    // Numbered in run order; a check in no run is marked instead.
    const std::string number = i >= runChecks ? "  " : (i < 9 ? " " : "") + std::to_string(i + 1);
    table.rows.push_back(MeasuredRow(number + " " + std::string(checks[i]->name) + (i < runChecks ? "" : " *"),
                                     std::string(checks[i]->name), {{k1MB, Of::Time, Is::Below, 25}}));
  }
  table.rows.push_back(MeasuredRow("Full run", "FullRun", {{k1MB, Of::Time, Is::Below, 100}, {k10MB, Of::Peak, Is::Below, 250}}));
  table.rows.back().ruleAbove = true;
  table.rows.push_back(MeasuredRow("GNU diction", "diction"));
  table.rows.back().ruleAbove = true;
  table.rows.push_back(MeasuredRow("GNU style", "style"));
  table.rows.push_back(TenMegabyteRow("Full run, one paragraph", {TableName("FullRun.OneParagraph", ten), ""},
                                      {{k10MB, Of::Peak, Is::Below, 250}}));
  table.rows.back().ruleAbove = true;
  table.rows.push_back(TenMegabyteRow("Full run, \". .\" and \"~\"", {TableName("FullRun.DotsAndTildes", ten), ""},
                                      {{k10MB, Of::Peak, Is::Below, 250}}));
  for (const char* program : {"diction", "style"}) {
    bench::Row ratio{std::string(program) + " / full run", {}, {}};
    for (const PaperSize& size : kSizes) ratio.cells.push_back({TableName(program, size), TableName("FullRun", size)});
    table.rows.push_back(std::move(ratio));
  }
  table.rows[table.rows.size() - 2].ruleAbove = true;
  table.rows[table.rows.size() - 2].targets = {{k1MB, Of::Ratio, Is::AtLeast, 10}};
  table.rows.push_back(TenMegabyteRow("full run 10 MB / 1 MB",
                                      {TableName("FullRun", ten), TableName("FullRun", kSizes[k1MB])},
                                      {{k10MB, Of::Ratio, Is::AtMost, 12}}));

  std::string bytes;
  for (const PaperSize& size : kSizes) {
    if (!bytes.empty()) bytes += &size == &kSizes.back() ? " and " : ", ";
    bytes += Grouped(bench::Utf8Bytes(Paper(Prose::Essay, size.bytes)));
  }
  table.notes = {
      "Times: wall clock, one core, median of 5 repetitions. A repetition of a 100 KB or 1 MB row averages as",
      "  many calls as fill 0.1 s; one of a 10 MB row, or of diction or style, is a single call.",
      "MB/s: bytes of the UTF-8 paper / time (1 MB = 2^20 bytes). Essay prose: the realistic test papers",
      "  joined and repeated, cut at a paragraph end: " + bytes + " bytes.",
      "peak MB: heap peak of the call: the most bytes held through operator new during the call, less those",
      "  held before it, from one more call, untimed. Not measured for diction and style (-).",
      "Checks: each alone from the prepared paper (handing it over is neither timed nor counted), in run order;",
      "  * in no run. Full run: the preparation and the " + std::to_string(runChecks) +
          " checks of the run, without pauses.",
      "GNU diction and style (Debian package diction): whole processes on the paper in a UTF-8 file, output",
      "  to /dev/null; n/a when they are not installed.",
      "Full run, one paragraph: 10 MB of the prose without any line end; full run, \". .\" and \"~\": 10 MB of",
      "  the prose with \". .\" and \"~\" between most words.",
      "Ratios: of the times (diction / full run: how many times the full run is faster than diction).",
  };
  return table;
}

}  // namespace
}  // namespace penrook

int main(int argc, char** argv) {
  penrook::SetResourcesDir(PENROOK_RESOURCES_DIR);
  const bool table = argc == 1;
  std::size_t count = 0;
  penrook::bench::Table contents = penrook::RegisterTable(count);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  penrook::WarmUp();
  if (table) {
    penrook::bench::TableReporter reporter(std::move(contents), count);
    benchmark::RunSpecifiedBenchmarks(&reporter, "^Table/");
  } else {
    benchmark::RunSpecifiedBenchmarks();
  }
  benchmark::Shutdown();
  return 0;
}

namespace penrook {
namespace {

// The shared reading of a prepared paper that most checks start with: its
// paragraphs and each paragraph's sentence pieces.
void BM_ParagraphsAndPieces(benchmark::State& state) {
  const Text prepared = cleanthetext(bench::GeneratePaper(static_cast<std::size_t>(state.range(0))));
  for (auto _ : state) {
    std::size_t count = 0;
    for (const Text& paragraph : Paragraphs(prepared)) count += Pieces(paragraph).size();
    benchmark::DoNotOptimize(count);
  }
}
BENCHMARK(BM_ParagraphsAndPieces)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penrook

namespace penrook {
namespace {

// One search over a prepared paper for a find text it does not hold.
void BM_FindAbsent(benchmark::State& state) {
  const Text prepared = cleanthetext(bench::GeneratePaper(static_cast<std::size_t>(state.range(0))));
  for (auto _ : state) benchmark::DoNotOptimize(InStr(1, prepared, U"(pg. "));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * prepared.size()));
}
BENCHMARK(BM_FindAbsent)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penrook

namespace penrook {
namespace {

// One pass of the many-word matcher over a prepared paper, with listed words
// that begin and end with a blank, as the word-choice lists do.
void BM_MultiFinderPass(benchmark::State& state) {
  const Text prepared = cleanthetext(bench::GeneratePaper(static_cast<std::size_t>(state.range(0))));
  const MultiFinder finder({U" a lot ", U" huge ", U" very ", U" utilize ", U" prove ", U" says ", U" due to ",
                            U" different ", U" i believe ", U" in my opinion ", U" you "});
  for (auto _ : state) {
    std::size_t hits = 0;
    finder.Scan(prepared, [&hits](std::uint32_t, std::size_t) { return ++hits, true; });
    benchmark::DoNotOptimize(hits);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * prepared.size()));
}
BENCHMARK(BM_MultiFinderPass)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penrook
