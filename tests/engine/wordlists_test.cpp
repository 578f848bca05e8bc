/*
 * Tests WordListFile, which reads a named file from the resources directory on its first get,
 * drops a UTF-8 byte-order mark and keeps the decoded text. Later gets return that text even after
 * the file changes or disappears. A missing file, an empty file or a directory gives empty text,
 * and a missing file is not read again. The fixture points the resources directory at a fresh
 * temporary folder for each test and restores the previous one afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/wordlists.h"

namespace penrook {
namespace {

class WordListFileTest : public testing::Test {
 protected:
  void SetUp() override {
    // The random seed and the test name keep folders of separate runs and tests apart.
    dir_ = std::filesystem::temp_directory_path() /
           ("penrook-lists-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    previous_ = ResourcesDir();
    SetResourcesDir(dir_);
  }
  void TearDown() override {
    // Restored before removal, so tests that read the shipped lists through ResourcesDir see the
    // real folder again.
    SetResourcesDir(previous_);
    std::filesystem::remove_all(dir_);
  }
  void Write(const std::string& name, const std::string& bytes) {
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
  }
  std::filesystem::path dir_, previous_;
};

TEST_F(WordListFileTest, ReadOnceAndKept) {
  Write("list.txt", "\xEF\xBB\xBFone,two,caf\xC3\xA9");
  WordListFile file("list.txt");
  EXPECT_EQ(file.get(), U"one,two,café");
  Write("list.txt", "changed");
  EXPECT_EQ(file.get(), U"one,two,café");
  std::filesystem::remove(dir_ / "list.txt");
  EXPECT_EQ(file.get(), U"one,two,café");
}

TEST_F(WordListFileTest, MissingOrEmptyFileGivesEmptyTextForGood) {
  WordListFile missing("CA words.txt");
  EXPECT_EQ(missing.get(), U"");
  Write("CA words.txt", "appeared later");
  EXPECT_EQ(missing.get(), U"");  // never tried again
  Write("empty.txt", "");
  EXPECT_EQ(WordListFile("empty.txt").get(), U"");
  std::filesystem::create_directories(dir_ / "folder.txt");
  EXPECT_EQ(WordListFile("folder.txt").get(), U"");
}

TEST(WordLists, TheShippedFilesAreFoundByTheirExactNames) {
  for (const char* name : {"CA words.txt", "this exceptions.txt", "inclusiveTxt.txt"}) {
    EXPECT_TRUE(std::filesystem::exists(ResourcesDir() / name)) << name;
  }
}

}  // namespace
}  // namespace penrook
