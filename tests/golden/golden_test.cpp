// Every paper under golden/papers/ is analysed in every way the core offers
// and the result compared byte for byte with its recording under
// golden/recordings/. The recordings were made once, before any speed work;
// a difference is a fault in the code, never a reason to record anew.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "golden/recording.h"

namespace penrook {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The heading of the section in which two recordings first differ.
std::string FirstDifference(const std::string& expected, const std::string& actual) {
  std::size_t at = 0;
  while (at < expected.size() && at < actual.size() && expected[at] == actual[at]) ++at;
  const std::size_t heading = actual.rfind("\n=== ", at);
  const std::size_t start = heading == std::string::npos ? 0 : heading + 1;
  return actual.substr(start, actual.find('\n', start) - start) + " (byte " + std::to_string(at) + ")";
}

std::vector<fs::path> Papers() {
  std::vector<fs::path> papers;
  for (const auto& entry : fs::directory_iterator(fs::path(PENROOK_GOLDEN_DIR) / "papers")) {
    papers.push_back(entry.path());
  }
  std::sort(papers.begin(), papers.end());
  return papers;
}

class Golden : public ::testing::TestWithParam<fs::path> {};

TEST_P(Golden, DeliversExactlyWhatWasRecorded) {
  const fs::path paper = GetParam();
  const fs::path recording = fs::path(PENROOK_GOLDEN_DIR) / "recordings" / paper.filename();
  const std::string actual = golden::Record(FromUtf8(ReadFile(paper)));
  if (std::getenv("PENROOK_GOLDEN_RECORD") != nullptr && !fs::exists(recording)) {
    // Only a new paper is recorded; an existing recording is never replaced.
    std::ofstream(recording, std::ios::binary) << actual;
    GTEST_SKIP() << "recorded " << recording;
  }
  ASSERT_TRUE(fs::exists(recording)) << recording;
  const std::string expected = ReadFile(recording);
  if (actual != expected) FAIL() << "first difference in " << FirstDifference(expected, actual);
}

INSTANTIATE_TEST_SUITE_P(Papers, Golden, ::testing::ValuesIn(Papers()),
                         [](const ::testing::TestParamInfo<fs::path>& info) {
                           std::string name;
                           for (char c : info.param.stem().string()) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

}  // namespace
}  // namespace penrook
