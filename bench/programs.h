// Other programs timed on the benchmark papers, as whole processes.
#pragma once

#include <string>
#include <string_view>

#include <benchmark/benchmark.h>

#include "engine/text.h"

namespace penrook::bench {

// The path of the program of that name on PATH, or "" when there is none.
std::string FindProgram(std::string_view name);

// Times `program <file>` on the paper written to a temporary UTF-8 file, the
// program's output going to /dev/null: wall time from start to end of the
// process, as manual time. A program that cannot start or ends badly is
// marked failed. (Its memory is not measured: the peak resident size that the
// system reports for a child includes its parent's, which it started as.)
void TimeProgram(benchmark::State& state, const std::string& program, TextView paper);

}  // namespace penrook::bench
