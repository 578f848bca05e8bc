/*
 * Collects the median aggregates of Google Benchmark runs by benchmark name and prints them as a
 * fixed-width table. Each benchmark calls SetTableCounters to attach the paper's byte count, an
 * optional heap peak and a failure flag as counters. TableReporter::ReportRuns reads these back
 * from each median run into a Measure, and Finalize hands the collected measures to Printer.
 * Printer gives each paper size one column group and fills the cells from the measures by name. It
 * works out ratio cells from two measures and judges each row's targets against them.
 */
#include "table.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <optional>

namespace penrook::bench {

namespace {

constexpr double kMB = 1024.0 * 1024.0;

// The widths of a column group: time, MB/s, peak.
constexpr int kMsWidth = 9;
constexpr int kRateWidth = 7;
constexpr int kPeakWidth = 8;
// A group is a blank, the time, a blank, the rate, a blank, the peak and a blank: 1+9+1+7+1+8+1 =
// 28 characters. The size headings are centred over the same width.
constexpr int kGroupWidth = 1 + kMsWidth + 1 + kRateWidth + 1 + kPeakWidth + 1;
constexpr int kTargetWidth = 24;

std::string Format(const char* format, double value) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// Fewer decimals as a figure grows, so every column stays narrow.
std::string Ms(double ms) {
  // For example, 0.5 prints as 0.500, 42.3 as 42.30, 1234.56 as 1234.6 and 12345.6 as 12346.
  return Format(ms < 1 ? "%.3f" : ms < 100 ? "%.2f" : ms < 10000 ? "%.1f" : "%.0f", ms);
}
std::string Rate(double mbPerSecond) { return Format(mbPerSecond < 100 ? "%.1f" : "%.0f", mbPerSecond); }
std::string Megabytes(double mb) { return Format(mb < 10 ? "%.2f" : "%.1f", mb); }

std::string PadLeft(const std::string& text, int width) {
  // Text wider than the width is kept whole, so a long figure pushes the column out rather than
  // being cut.
  return std::string(std::max(0, width - static_cast<int>(text.size())), ' ') + text;
}
std::string PadRight(const std::string& text, int width) {
  return text + std::string(std::max(0, width - static_cast<int>(text.size())), ' ');
}
std::string Centred(const std::string& text, int width) {
  // With an odd gap the extra blank goes to the right: "1 MB" in 27 gets 11 blanks on the left and
  // 12 on the right.
  const int left = std::max(0, (width - static_cast<int>(text.size())) / 2);
  return PadRight(std::string(left, ' ') + text, width);
}

std::string Group(const std::string& ms, const std::string& rate, const std::string& peak) {
  return " " + PadLeft(ms, kMsWidth) + " " + PadLeft(rate, kRateWidth) + " " + PadLeft(peak, kPeakWidth) + " ";
}

class Printer {
 public:
  Printer(const Table& table, const std::map<std::string, TableReporter::Measure>& measures)
      : table_(table), measures_(measures) {
    labelWidth_ = 0;
    // The label column is as wide as the longest label plus one blank.
    for (const Row& row : table.rows) labelWidth_ = std::max(labelWidth_, static_cast<int>(row.label.size()) + 1);
  }

  void Print(std::ostream& out) const {
    out << table_.title << "\n\n";
    std::string heading = std::string(labelWidth_, ' ');
    std::string columns = std::string(labelWidth_, ' ');
    for (const std::string& size : table_.sizes) {
      heading += "|" + Centred(size, kGroupWidth);
      columns += "|" + Group("ms", "MB/s", "peak MB");
    }
    out << heading << "|\n" << columns << "| target\n";
    for (const Row& row : table_.rows) {
      // A rule goes above the first row and above each row that sets ruleAbove.
      if (row.ruleAbove || &row == &table_.rows.front()) out << Rule() << "\n";
      PrintRow(out, row);
    }
    out << Rule() << "\n";
    for (const std::string& note : table_.notes) out << note << "\n";
  }

 private:
  std::string Rule() const {
    std::string rule(labelWidth_, '-');
    for (std::size_t i = 0; i < table_.sizes.size(); ++i) rule += "+" + std::string(kGroupWidth, '-');
    // The last segment spans the target column: the 24 characters of target text plus 8 for the
    // verdict.
    return rule + "+" + std::string(kTargetWidth + 8, '-');
  }

  void PrintRow(std::ostream& out, const Row& row) const {
    out << PadRight(row.label, labelWidth_);
    for (const Cell& cell : row.cells) out << "|" << CellText(cell);
    out << "|";
    if (row.targets.empty()) out << "\n";
    for (std::size_t i = 0; i < row.targets.size(); ++i) {
      // Each target after the first goes on its own line, under blank cells, so the target column
      // lines up.
      if (i > 0) {
        out << std::string(labelWidth_, ' ');
        for (std::size_t s = 0; s < table_.sizes.size(); ++s) out << "|" << std::string(kGroupWidth, ' ');
        out << "|";
      }
      out << " " << TargetText(row, row.targets[i]) << "\n";
    }
  }

  const TableReporter::Measure* Find(const std::string& name) const {
    const auto it = measures_.find(name);
    // A failed benchmark counts as unmeasured, so its cells show n/a and its targets show n/a too.
    return it == measures_.end() || it->second.failed ? nullptr : &it->second;
  }

  // The ratio of the times of a ratio cell, when both are there.
  std::optional<double> Ratio(const Cell& cell) const {
    const TableReporter::Measure* top = Find(cell.benchmark);
    const TableReporter::Measure* bottom = Find(cell.over);
    // A divisor of zero or less gives no ratio rather than an infinite one.
    if (top == nullptr || bottom == nullptr || bottom->ms <= 0) return std::nullopt;
    return top->ms / bottom->ms;
  }

  std::string CellText(const Cell& cell) const {
    // An empty benchmark name makes a blank cell, such as the ones TenMegabyteRow leaves on the
    // other sizes.
    if (cell.benchmark.empty()) return Group("", "", "");
    // A cell with a divisor shows only the ratio of the two median times: 2000 ms over 100 ms
    // shows as 20.0x.
    if (!cell.over.empty()) {
      const std::optional<double> ratio = Ratio(cell);
      return Group(ratio ? Format("%.1fx", *ratio) : "n/a", "", "");
    }
    const TableReporter::Measure* m = Find(cell.benchmark);
    if (m == nullptr) return Group("n/a", "n/a", "n/a");
    // MB/s is the paper's bytes in units of 2^20 over seconds: 1,048,576 bytes in 50 ms gives 1 /
    // 0.05 = 20.0. A measure without a peak counter shows -.
    return Group(Ms(m->ms), Rate(m->paperBytes / kMB / (m->ms / 1000)),
                 m->peakBytes ? Megabytes(*m->peakBytes / kMB) : "-");
  }

  // The figure a target is about, when it was measured.
  std::optional<double> Figure(const Row& row, const Target& target) const {
    // at() throws when a target names a size index the row has no cell for.
    const Cell& cell = row.cells.at(target.size);
    if (target.of == Target::Of::Ratio) return Ratio(cell);
    const TableReporter::Measure* m = Find(cell.benchmark);
    if (m == nullptr) return std::nullopt;
    if (target.of == Target::Of::Time) return m->ms;
    // A time target uses the median ms. A peak target needs the peak counter, which TimeProgram
    // never sets.
    if (!m->peakBytes) return std::nullopt;
    return *m->peakBytes / kMB;
  }

  // E.g. "< 25 ms at 1 MB        ok".
  std::string TargetText(const Row& row, const Target& target) const {
    // These strings are indexed by the Is value, so their order must follow the values that the
    // switch below maps to <, <= and >=.
    static constexpr const char* kIs[] = {"< ", "<= ", ">= "};
    std::string text = target.of == Target::Of::Peak ? "peak " : "";
    text += kIs[static_cast<int>(target.is)] + Format("%g", target.limit);
    text += target.of == Target::Of::Time ? " ms" : target.of == Target::Of::Peak ? " MB" : "x";
    text += " at " + table_.sizes.at(target.size);
    const std::optional<double> figure = Figure(row, target);
    bool kept = false;
    if (figure) {
      switch (target.is) {
        case Target::Is::Below: kept = *figure < target.limit; break;
        case Target::Is::AtMost: kept = *figure <= target.limit; break;
        case Target::Is::AtLeast: kept = *figure >= target.limit; break;
      }
    }
    // A figure that was not measured shows n/a; otherwise the comparison above decides between ok
    // and MISSED.
    return PadRight(text, kTargetWidth) + (!figure ? "n/a" : kept ? "ok" : "MISSED");
  }

  const Table& table_;
  const std::map<std::string, TableReporter::Measure>& measures_;
  int labelWidth_;
};

}  // namespace

void SetTableCounters(benchmark::State& state, std::size_t paperBytes, std::optional<std::size_t> peakBytes,
                      bool failed) {
  state.counters[kPaperBytes] = static_cast<double>(paperBytes);
  // The failure flag is set on every call, as 0 or 1. The peak counter is left out when there is
  // none, and ReportRuns then reads it as absent.
  if (peakBytes) state.counters[kPeakBytes] = static_cast<double>(*peakBytes);
  state.counters[kFailed] = failed ? 1 : 0;
}

TableReporter::TableReporter(Table table, std::size_t benchmarks)
    : table_(std::move(table)), benchmarks_(benchmarks) {}

bool TableReporter::ReportContext(const Context&) { return true; }

void TableReporter::ReportRuns(const std::vector<Run>& runs) {
  for (const Run& run : runs) {
    // Only the median aggregate of each benchmark's repetitions is kept; single repetitions and
    // the other aggregates are skipped.
    if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median") continue;
    const auto counter = [&run](const char* name) -> std::optional<double> {
      const auto it = run.counters.find(name);
      if (it == run.counters.end()) return std::nullopt;
      return it->second.value;
    };
    Measure& m = measures_[run.run_name.function_name];
    // Seconds to ms, whatever unit the benchmark reports in.
    m.ms = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1000;
    m.paperBytes = counter(kPaperBytes).value_or(0);
    m.peakBytes = counter(kPeakBytes);
    m.failed = counter(kFailed).value_or(0) > 0;
    ++done_;
    // The progress line goes only to a terminal. It overwrites itself each time with a carriage
    // return and the erase-line escape.
    if (isatty(STDERR_FILENO)) {
      std::cerr << "\r\033[K" << done_ << "/" << benchmarks_ << " measured: " << run.run_name.function_name
                << std::flush;
    }
  }
}

void TableReporter::Finalize() {
  // Clears the progress line before the table is written to standard output.
  if (isatty(STDERR_FILENO)) std::cerr << "\r\033[K" << std::flush;
  Printer(table_, measures_).Print(std::cout);
}

}  // namespace penrook::bench
