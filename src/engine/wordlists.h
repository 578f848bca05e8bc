// The three word lists that come with Penrook as text files in its resources
// folder. Each is read the first time it is asked for and kept for the
// program's life; a file that cannot be read gives the empty text, never an
// error, and is not tried again.
#pragma once

#include <filesystem>
#include <mutex>
#include <string>

#include "text.h"

namespace penrook {

// One list file, read once on first use.
class WordListFile {
 public:
  explicit WordListFile(std::string fileName) : fileName_(std::move(fileName)) {}
  // The file's whole text (UTF-8, a leading byte-order mark dropped).
  Text get();

 private:
  std::string fileName_;
  std::once_flag once_;
  Text permaText_;
};

// The resources folder: the one set by SetResourcesDir, else "resources"
// beside the executable, else the installed share/penrook/resources.
std::filesystem::path ResourcesDir();
void SetResourcesDir(std::filesystem::path dir);

// Reads a whole file as UTF-8 text; the empty text when it cannot be read.
Text ReadTextFile(const std::filesystem::path& path);

Text CAwords();          // "CA words.txt": counter-argument phrases
Text thisexceptions();   // "this exceptions.txt": exceptions of the unclear-"this" check
Text inclusiveTxt();     // "inclusiveTxt.txt": inclusive terms

}  // namespace penrook
