/*
 * Finds the resources folder and reads the bundled word lists from it. A folder set by
 * SetResourcesDir wins; otherwise ResourcesDir works the place out again on every call from the
 * executable's path, because only a set folder is stored. Each WordListFile reads its file once
 * under its once flag and afterwards returns copies of the kept text.
 */
#include "wordlists.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace penrook {

namespace {

std::mutex gDirMutex;
std::filesystem::path gResourcesDir;

std::filesystem::path ExecutableDir() {
  std::error_code ec;
  // /proc/self/exe links to the running program on Linux; when it cannot be read the path comes
  // back empty, and ResourcesDir then looks for "resources" relative to the current directory.
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : exe.parent_path();
}

}  // namespace

std::filesystem::path ResourcesDir() {
  {
    std::lock_guard lock(gDirMutex);
    if (!gResourcesDir.empty()) return gResourcesDir;
  }
  const auto exeDir = ExecutableDir();
  std::error_code ec;
  const auto beside = exeDir / "resources";
  if (std::filesystem::is_directory(beside, ec)) return beside;
  return exeDir.parent_path() / "share" / "penrook" / "resources";
}

void SetResourcesDir(std::filesystem::path dir) {
  std::lock_guard lock(gDirMutex);
  gResourcesDir = std::move(dir);
}

Text ReadTextFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return Text();
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (in.bad()) return Text();
  std::string s = bytes.str();
  if (s.rfind("\xEF\xBB\xBF", 0) == 0) s.erase(0, 3);
  return FromUtf8(s);
}

Text WordListFile::get() {
  std::call_once(once_, [this] { permaText_ = ReadTextFile(ResourcesDir() / fileName_); });
  return permaText_;
}

Text CAwords() {
  static WordListFile file("CA words.txt");
  return file.get();
}

Text thisexceptions() {
  static WordListFile file("this exceptions.txt");
  return file.get();
}

Text inclusiveTxt() {
  static WordListFile file("inclusiveTxt.txt");
  return file.get();
}

}  // namespace penrook
