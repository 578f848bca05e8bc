#include "paper.h"

#include <algorithm>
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

}  // namespace

Text GeneratePaper(std::size_t bytes) {
  Text paper;
  paper.reserve(bytes + Essays().size());
  while (paper.size() < bytes) paper += Essays();
  // Ends at the last paragraph break within the size asked.
  const std::size_t cut = paper.rfind(U"\n\n", bytes);
  if (cut != Text::npos) paper.resize(cut + 2);
  return paper;
}

}  // namespace penrook::bench
