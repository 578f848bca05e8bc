#include "paper.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace penrook::bench {

namespace {

namespace fs = std::filesystem;

// The realistic papers (r*.txt), in name order, each followed by a blank line.
const Text& Essays() {
  static const Text essays = [] {
    std::vector<fs::path> paths;
    for (const auto& entry : fs::directory_iterator(fs::path(PENROOK_GOLDEN_DIR) / "papers")) {
      if (entry.path().filename().string().starts_with("r")) paths.push_back(entry.path());
    }
    std::sort(paths.begin(), paths.end());
    Text all;
    for (const fs::path& path : paths) {
      std::ifstream in(path, std::ios::binary);
      std::ostringstream bytes;
      bytes << in.rdbuf();
      all += FromUtf8(bytes.str());
      all += U"\n\n";
    }
    if (all.empty()) throw std::runtime_error("no papers under " PENROOK_GOLDEN_DIR);
    return all;
  }();
  return essays;
}

// The essays as one paragraph: each run of line ends (and the blanks around
// it) one blank.
Text OneParagraph(TextView essays) {
  Text out;
  out.reserve(essays.size());
  for (std::size_t i = 0; i < essays.size(); ++i) {
    if (essays[i] != U'\n') {
      out += essays[i];
      continue;
    }
    while (!out.empty() && out.back() == U' ') out.pop_back();
    while (i + 1 < essays.size() && (essays[i + 1] == U'\n' || essays[i + 1] == U' ')) ++i;
    out += U' ';
  }
  return out;
}

// The essays with the blanks between words replaced in turn by the entries of
// a fixed cycle, most of which hold ". ." or "~" (some glued to a word).
Text DotsAndTildes(TextView essays) {
  static constexpr std::array<TextView, 6> kSeparators = {U" . . ", U" ", U" ~ ", U". .", U"~", U" . .~ "};
  Text out;
  out.reserve(essays.size() * 2);
  std::size_t next = 0;
  for (const char32_t c : essays) {
    if (c == U' ') {
      out += kSeparators[next];
      next = (next + 1) % kSeparators.size();
    } else {
      out += c;
    }
  }
  return out;
}

std::size_t CharBytes(char32_t c) { return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4; }

// The text repeated to at most `bytes` bytes of UTF-8, cut after the last
// `boundary` that fits.
Text RepeatedTo(TextView unit, std::size_t bytes, TextView boundary) {
  const std::size_t unitBytes = Utf8Bytes(unit);
  Text paper;
  paper.reserve((bytes / unitBytes + 1) * unit.size());
  std::size_t paperBytes = 0;
  while (paperBytes + unitBytes <= bytes) {
    paper += unit;
    paperBytes += unitBytes;
  }
  // Then as much of one more copy as fits, to the last boundary in it.
  std::size_t fits = 0;
  for (; fits < unit.size() && paperBytes + CharBytes(unit[fits]) <= bytes; ++fits) {
    paperBytes += CharBytes(unit[fits]);
  }
  const std::size_t cut = unit.substr(0, fits).rfind(boundary);
  if (cut != TextView::npos) paper += unit.substr(0, cut + boundary.size());
  return paper;
}

}  // namespace

std::size_t Utf8Bytes(TextView text) {
  std::size_t bytes = 0;
  for (const char32_t c : text) bytes += CharBytes(c);
  return bytes;
}

Text GeneratePaper(std::size_t bytes, Prose prose) {
  switch (prose) {
    case Prose::Essay:
      return RepeatedTo(Essays(), bytes, U"\n\n");
    case Prose::OneParagraph:
      return RepeatedTo(OneParagraph(Essays()), bytes, U" ");
    case Prose::DotsAndTildes:
      return RepeatedTo(DotsAndTildes(Essays()), bytes, U"\n\n");
  }
  throw std::logic_error("unknown prose");
}

}  // namespace penrook::bench
