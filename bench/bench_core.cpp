// Benchmarks of the analysis core on a large generated paper.
#include <benchmark/benchmark.h>

#include "engine/checktable.h"
#include "engine/prepare.h"
#include "engine/search.h"
#include "engine/steps.h"
#include "engine/wordlists.h"
#include "paper.h"

namespace penrook {
void RegisterCheckBenchmarks();
namespace {

void BM_Prepare(benchmark::State& state) {
  const Text paper = bench::GeneratePaper(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(cleanthetext(paper));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Prepare)->Arg(1 << 18)->Arg(1 << 20)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// Every check of the table, alone, in full-run mode on a prepared paper.
void BM_Check(benchmark::State& state, const CheckInfo* check) {
  const Text paper = bench::GeneratePaper(static_cast<std::size_t>(state.range(0)));
  const Text prepared = cleanthetext(paper);
  for (auto _ : state) {
    // Only the check is timed, not the copy of the prepared text it starts from.
    state.PauseTiming();
    Engine e;
    e.input = paper;
    e.workingtext = prepared;
    state.ResumeTiming();
    check->fn(e);
    benchmark::DoNotOptimize(e.resultCount());
  }
  state.SetComplexityN(state.range(0));
}

// A whole full run without pauses.
void BM_FullRun(benchmark::State& state) {
  const Text paper = bench::GeneratePaper(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    Engine e;
    e.input = paper;
    e.workingtext = e.cleanthetext();
    for (const RunStep& step : RunOrder(RunKind::Full)) step.check->fn(e);
    benchmark::DoNotOptimize(e.resultCount());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_FullRun)->Arg(1 << 18)->Arg(1 << 20)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace

// Registered from main: the check table is ready only once static
// initialisation is over.
void RegisterCheckBenchmarks() {
  for (const CheckInfo& c : CheckTable()) {
    if (c.fn == nullptr) continue;
    benchmark::RegisterBenchmark(("BM_Check/" + std::string(c.name)).c_str(), BM_Check, &c)
        ->Arg(1 << 18)
        ->Arg(1 << 20)
        ->Unit(benchmark::kMillisecond)
        ->Complexity(benchmark::oN);
  }
}

}  // namespace penrook

int main(int argc, char** argv) {
  penrook::SetResourcesDir(PENROOK_RESOURCES_DIR);
  penrook::RegisterCheckBenchmarks();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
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
