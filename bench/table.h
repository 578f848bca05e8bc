// The one table that the benchmark prints by default: a row for each thing
// measured, a group of columns (time, MB/s, peak memory) for each paper size,
// rows of ratios, the targets the figures are read against, and notes.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace penrook::bench {

// The counters through which a benchmark of the table hands its figures on.
inline constexpr char kPaperBytes[] = "paper_bytes";  // UTF-8 bytes of the paper
inline constexpr char kPeakBytes[] = "peak_bytes";    // heap peak of one call, if known
inline constexpr char kFailed[] = "failed";           // 1 when a call failed

// Sets the counters above at the end of a benchmark of the table.
void SetTableCounters(benchmark::State& state, std::size_t paperBytes, std::optional<std::size_t> peakBytes,
                      bool failed = false);

// A limit a cell's figure should keep.
struct Target {
  enum class Of { Time, Peak, Ratio };
  enum class Is { Below, AtMost, AtLeast };
  std::size_t size;  // the column group (paper size) of the cell
  Of of;
  Is is;
  double limit;  // ms, MB or a plain ratio
};

// A cell: the benchmark whose medians it shows, or with `over` the ratio of
// the two benchmarks' times. Empty: no figure.
struct Cell {
  std::string benchmark;
  std::string over;
};

struct Row {
  std::string label;
  std::vector<Cell> cells;  // one for each paper size
  std::vector<Target> targets;
  bool ruleAbove = false;  // a line between it and the row above
};

struct Table {
  std::string title;
  std::vector<std::string> sizes;  // the column groups' headings
  std::vector<Row> rows;
  std::vector<std::string> notes;
};

// Keeps the medians of the benchmarks that run and prints the table when they
// are over; while they run it shows on a terminal which one has finished.
class TableReporter : public benchmark::BenchmarkReporter {
 public:
  TableReporter(Table table, std::size_t benchmarks);

  bool ReportContext(const Context& context) override;
  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

  // The medians of one benchmark.
  struct Measure {
    double ms = 0;
    double paperBytes = 0;
    std::optional<double> peakBytes;
    bool failed = false;
  };

 private:
  Table table_;
  std::size_t benchmarks_;
  std::size_t done_ = 0;
  std::map<std::string, Measure> measures_;
};

}  // namespace penrook::bench
