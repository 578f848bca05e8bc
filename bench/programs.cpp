/*
 * Runs an outside program on a paper as a whole process and times it for Google Benchmark.
 * FindProgram looks the program up on PATH. TimeProgram writes the paper once to a temporary file
 * through PaperFile. Each iteration then spawns the program on that file through Run and reports
 * the wall time as manual time. At the end it sets the table counters with no heap peak.
 */
#include "programs.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "paper.h"
#include "table.h"

extern char** environ;

namespace penrook::bench {

namespace {

// The paper as a temporary file, removed with the object.
class PaperFile {
 public:
  // mkstemp replaces the XXXXXX in the string in place, so the name must be writable. The
  // descriptor is closed at once, and the file is opened again by path to write the UTF-8 bytes.
  explicit PaperFile(TextView paper) {
    std::string name = (std::filesystem::temp_directory_path() / "penrook-bench-XXXXXX").string();
    const int fd = mkstemp(name.data());
    if (fd < 0) throw std::runtime_error("cannot make a temporary file");
    close(fd);
    path_ = name;
    std::ofstream(path_, std::ios::binary) << ToUtf8(paper);
  }
  ~PaperFile() { std::filesystem::remove(path_); }
  // Copying is deleted so that only one object removes the file.
  PaperFile(const PaperFile&) = delete;
  PaperFile& operator=(const PaperFile&) = delete;

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

struct ProgramRun {
  bool ok = false;
  double seconds = 0;
};

ProgramRun Run(const std::string& program, const std::string& file) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::string arg0 = program;
  std::string arg1 = file;
  char* argv[] = {arg0.data(), arg1.data(), nullptr};

  ProgramRun run;
  // The clock starts before the spawn, so the time covers starting the process as well as its work
  // until waitpid returns. If the spawn or the wait fails, ok stays false and seconds stays 0.
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return run;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return run;
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // Only a normal exit with status 0 counts as ok; a signal or a nonzero status marks the run bad.
  run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return run;
}

}  // namespace

std::string FindProgram(std::string_view name) {
  const char* path = std::getenv("PATH");
  std::string_view dirs = path != nullptr ? path : "/usr/bin:/bin";
  while (!dirs.empty()) {
    const std::size_t colon = dirs.find(':');
    // An empty PATH entry, as in "a::b", gives a bare name, which access tries relative to the
    // current directory.
    const std::filesystem::path candidate = std::filesystem::path(dirs.substr(0, colon)) / name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
    dirs = colon == std::string_view::npos ? std::string_view() : dirs.substr(colon + 1);
  }
  return "";
}

void TimeProgram(benchmark::State& state, const std::string& program, TextView paper) {
  const PaperFile file(paper);
  bool failed = false;
  for (auto _ : state) {
    const ProgramRun run = Run(program, file.path());
    // Once any iteration goes wrong, failed stays set, so one bad run marks the whole benchmark.
    failed = failed || !run.ok;
    state.SetIterationTime(run.seconds);
  }
  SetTableCounters(state, Utf8Bytes(paper), std::nullopt, failed);
}

}  // namespace penrook::bench
