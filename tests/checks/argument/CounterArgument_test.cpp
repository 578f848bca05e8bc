/*
 * Tests the counter-argument check in three layers. The first layer is the phrase list: how a
 * word-list file splits into entries, how the file is read through WordListFile under the
 * resources directory, and what the supplied list holds. The second is matching: how one entry,
 * possibly cut into parts at "...", is found in a sentence. The third is the findings: which
 * opening sentences of which paragraphs are listed, and how the check delivers them in a run and
 * alone. CounterArgumentFindings and CounterArgumentEntryMatches take the phrases directly, so
 * most cases bypass the file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "checks/argument/CounterArgument.h"
#include "checks/check_fixture.h"
#include "engine/wordlists.h"

namespace penrook {
namespace {

using test::RunAlone;
using test::RunInRun;
using test::Show;

// Each entry is bracketed so that empty entries and kept blanks stay visible in the compared
// string, e.g. the entries "a" and "" give "[a][]".
std::string ShowList(const std::vector<Text>& entries) {
  std::string out;
  for (const Text& e : entries) out += "[" + ToUtf8(e) + "]";
  return out;
}

// Only a backslash ends an entry, and line breaks, CR included, are dropped, so two plain lines
// merge into one entry. A trailing backslash yields a final empty entry, while an empty file
// yields none. Two backslashes in a row give an empty entry between them, and the U+FFFD character
// is dropped while the blanks around it stay.
TEST(CounterArgumentWordList, EntriesAreBackslashSeparatedAndUntrimmed) {
  struct Case {
    Text file;
    const char* entries;
  };
  const Case cases[] = {
      {U"Critics argue\\\nSome say\\\nOn the other hand", "[Critics argue][Some say][On the other hand]"},
      {U"Critics argue\\\nSome say\\\n", "[Critics argue][Some say][]"},  // trailing separator
      {U"Critics argue\nSome say\n", "[Critics argueSome say]"},        // lines alone separate nothing
      {U"a\r\n\\b\r\n", "[a][b]"},
      {U"\uFFFD x \\\\y", "[ x ][][y]"},
      {U"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ShowList(CounterArgumentPhraseList(c.file)), c.entries) << Show(c.file);
}

// The list is written with CR LF ends after three leading bytes, and neither leaves a trace in the
// entries. The resources directory is set back to the build's directory afterwards so that later
// tests read the supplied lists.
TEST(CounterArgumentWordList, FileIsReadOnceAndAMissingFileGivesNoEntries) {
  const auto dir = std::filesystem::temp_directory_path() / "penrook_ca_words_test";
  std::filesystem::create_directories(dir);
  const auto path = dir / "CA words.txt";
  {
    std::ofstream out(path, std::ios::binary);
    out << "\xEF\xBB\xBF" << "Critics argue\\\r\nOpponents of ... claim\\\r\n";
  }
  SetResourcesDir(dir);
  WordListFile present("CA words.txt");
  WordListFile missing("no such list.txt");
  EXPECT_EQ(ShowList(CounterArgumentPhraseList(present.get())), "[Critics argue][Opponents of ... claim][]");
  // The file is gone here, yet the same entries come back, so present kept what it read the first
  // time.
  std::filesystem::remove(path);
  EXPECT_EQ(ShowList(CounterArgumentPhraseList(present.get())), "[Critics argue][Opponents of ... claim][]");
  EXPECT_TRUE(CounterArgumentPhraseList(missing.get()).empty());
  SetResourcesDir(PENROOK_RESOURCES_DIR);
  std::filesystem::remove_all(dir);
}

// Each opening of the no-findings reminder, completed with "X", must be matched by at least one
// entry of the supplied list. The two-part openings need an entry containing "...".
TEST(CounterArgumentWordList, SuppliedListCoversTheReminderOpenings) {
  const std::vector<Text> entries = CounterArgumentPhraseList(CAwords());
  EXPECT_GE(entries.size(), 40U);
  bool twoPart = false;
  for (const Text& entry : entries) {
    EXPECT_FALSE(entry.empty());
    EXPECT_EQ(entry, Trim(entry));
    twoPart = twoPart || InStr(1, entry, U"...") != 0;
  }
  EXPECT_TRUE(twoPart);
  // Each opening the reminder suggests, completed, is recognised.
  for (const char* opening :
       {"Critics argue X", "Critics may argue X", "Many people argue X", "One problem with X", "Opponents argue that X",
        "Other people argue X", "People argue that X", "People may argue that X",
        "Proponents of the ban argue X", "Some argue X", "Some argue against X", "Some critics argue X",
        "Some may argue X", "Some opponents X", "Some people argue that X", "Some people may argue that X",
        "Some people say X", "Some people say that X", "On the other hand, X", "Despite this, some argue X",
        "Opponents of the ban argue X"}) {
    bool matched = false;
    for (const Text& entry : entries) matched = matched || CounterArgumentEntryMatches(entry, FromUtf8(opening));
    EXPECT_TRUE(matched) << opening;
  }
}

// Matching ignores case, and a second part must start after the first part starts, so it may
// overlap it ("abc...bc" matches "xabc"). A third part is not checked, and the empty entry never
// matches. An entry with an empty part is searched for whole, "..." included.
TEST(CounterArgumentWordList, EntryMatching) {
  struct Case {
    Text entry, sentence;
    bool matches;
  };
  const Case cases[] = {
      {U"critics argue", U"CRITICS ARGUE that", true},
      {U"Opponents of ... argue", U"Opponents of the plan argue that", true},
      {U"Opponents of ... argue", U"They argue against opponents of the plan", false},  // second part only before
      {U"Opponents of ... argue", U"Opponents of the plan", false},
      {U"abc...bc", U"xabc", true},                                  // the second part may overlap the first
      {U"Despite ... some ... never", U"Despite this, some say", true},  // a third part is ignored
      {U"", U"anything at all", false},                              // the empty entry
      {U"...Critics", U"Critics argue", false},                      // an empty part: searched whole
      {U"...Critics", U"x...Critics argue", true},
      {U"Critics...", U"Critics... argue", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CounterArgumentEntryMatches(c.entry, c.sentence), c.matches) << Show(c.entry) << " / " << Show(c.sentence);
  }
}

// Only paragraphs whose ". "-split gives at least five pieces count, i.e. four sentences ending in
// ". ". Only their opening sentence is searched, and it must be longer than five characters:
// "abcde" is passed over although "abc" matches, while "abcde." is listed. Numbers run over the
// findings of the whole paper, skipping paragraphs without one, and a protected "..|" is restored
// to ".".
TEST(CounterArgument, OpeningSentencesOfLongParagraphs) {
  const std::vector<Text> phrases = {U"Critics argue", U"Although some", U"abc"};
  struct Case {
    const char* what;
    Text prepared;
    Text body;
  };
  const Case cases[] = {
      {"four sentences: five pieces", U" x\n\nCritics argue it. Two. Three. Four. ", U"\n\n1. Critics argue it.\n\n"},
      {"three sentences: passed over", U" x\n\nCritics argue it. Two. Three. ", U""},
      {"opening of five characters", U" x\n\nabcde. Two. Three. Four. ", U""},
      {"six with a final period", U" x\n\nabcde.. Two. Three. Four. ", U"\n\n1. abcde.\n\n"},
      {"phrase in the second sentence", U" x\n\nOne more. Critics argue it. Three. Four. ", U""},
      {"two phrases: listed once", U" x\n\nAlthough some critics argue it. Two. Three. Four. ",
       U"\n\n1. Although some critics argue it.\n\n"},
      {"first paragraph keeps its blank", U" Critics argue it. Two. Three. Four. ", U"\n\n1.  Critics argue it.\n\n"},
      {"protected period restored", U" x\n\nDr..| Lee and critics argue it. Two. Three. Four. ",
       U"\n\n1. Dr. Lee and critics argue it.\n\n"},
      {"numbered over the paper",
       U" x\n\nCritics argue one. B1. C1. D1. \n\nNothing here. B2. C2. D2. \n\nAlthough some do. B3. C3. D3. "
       U"\n\nCritics argue three. B4. C4. D4. ",
       U"\n\n1. Critics argue one.\n\n\n\n2. Although some do.\n\n\n\n3. Critics argue three.\n\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Show(CounterArgumentFindings(c.prepared, phrases)), Show(c.body)) << c.what;
  }
}

// The findings list an opening exactly when the entry matches it, for every
// kind of entry.
TEST(CounterArgument, FindingsListWhatTheEntryMatches) {
  // Each entry is set against each opening placed in a four-sentence paragraph. Whatever the
  // entry's parts, the findings must be non-empty exactly when CounterArgumentEntryMatches says
  // so.
  const Text entries[] = {U"critics argue", U"Opponents of ... argue", U"abc...bc", U"Despite ... some ... never",
                          U"", U"...Critics", U"Critics...", U"Not all ... agree", U"y...x"};
  const Text openings[] = {U"CRITICS ARGUE that",     U"Opponents of the plan argue that",
                           U"They argue against opponents of the plan", U"Opponents of the plan",
                           U"xxxabc",                 U"Despite this, some say",
                           U"Critics argue",          U"x...Critics argue",
                           U"Critics...argue",        U"Not all agree here",
                           U"y before x here, then y", U"x before y"};
  int matched = 0;
  for (const Text& entry : entries) {
    for (const Text& opening : openings) {
      const bool matches = CounterArgumentEntryMatches(entry, opening);
      matched += matches ? 1 : 0;
      const Text findings = CounterArgumentFindings(U" x\n\n" + opening + U". Two. Three. Four. ", {entry});
      EXPECT_EQ(!findings.empty(), matches) << Show(entry) << " / " << Show(opening);
    }
  }
  // This guards against a table where almost nothing matches, which would only test the empty
  // side.
  EXPECT_GT(matched, 8);
}

// In a run the check appends one entry, with its header and lead-in, and sets the running title.
// The "  . " of the second opening is collapsed in workingtext, which is why it reads "Although
// some .".
TEST(CounterArgument, DeliveryInBothModes) {
  const Text text = U" Intro.\n\nCritics argue it. Two. Three. Four. \n\nMore. \n\nAlthough some  . Two. Three. Four. ";
  Engine run;
  const std::vector<Text> entries = RunInRun(&CounterArgument, text, &run);
  ASSERT_EQ(entries.size(), 1U);
  EXPECT_EQ(Show(entries[0]),
            "~Penrook: Counter Argument~\n\nPossible counter arguments found: \n\n\n\n1. Critics argue it.\n\n\n\n"
            "2. Although some .\n\n");
  EXPECT_EQ(Show(run.currentAlgortihm()), "Counter Argument");
  // The spaced period was collapsed in workingtext.
  EXPECT_EQ(InStr(1, run.workingtext, U"  . "), 0);

  // Alone, the delivery is the bare findings, not in display form.
  const Delivery d = RunAlone(&CounterArgument, text);
  EXPECT_EQ(Show(d.text), "\n\n1. Critics argue it.\n\n\n\n2. Although some .\n\n");
  EXPECT_FALSE(d.displayForm);
}

// With no findings, the alone delivery is the fixed reminder, and workingtext still gets its
// spaced period collapsed. A run with no findings appends no entry at all.
TEST(CounterArgument, AloneWithoutFindingsShowsTheReminder) {
  Engine e;
  const Delivery d = RunAlone(&CounterArgument, U" Nothing  . Here. Two. Three. Four. ", &e);
  EXPECT_EQ(Show(d.text),
            "Penrook could not detect any \"obvious\" signs of counter-arguments.\n"
            "This does not mean that you haven't included any.\n\n"
            "Just a reminder that counter-arguments often (but not always) begin with phrases such as the following:\n\n"
            "Critics argue \u2026\nCritics may argue \u2026\nMany people argue \u2026\nOne problem with \u2026\n"
            "Opponents argue that \u2026\nOther people argue \u2026\nPeople argue that \u2026\n"
            "People may argue that \u2026\nProponents of [counter-argument position] argue \u2026\nSome argue \u2026\n"
            "Some argue against \u2026\nSome critics argue \u2026\nSome may argue \u2026\nSome opponents \u2026\n"
            "Some people argue that \u2026\nSome people may argue that \u2026\nSome people say \u2026\n"
            "Some people say that \u2026\nOn the other hand, \u2026\nDespite ... some argue \u2026\n"
            "Opponents of ... argue \u2026\n");
  EXPECT_FALSE(d.displayForm);
  EXPECT_EQ(Show(e.workingtext), " Nothing . Here. Two. Three. Four. ");
  EXPECT_TRUE(RunInRun(&CounterArgument, U" Nothing here. Two. Three. Four. ").empty());
}

// The working text is empty here, so the check prepares it from the input. The prepared text
// starts with a blank, which gives the double blank after "1.".
TEST(CounterArgument, PreparesAnEmptyWorkingTextFromTheInput) {
  const Engine e = test::RunOnPaper(&CounterArgument, U"Critics argue it. Two. Three. Four.", test::kAlone);
  EXPECT_EQ(Show(e.delivery->text), "\n\n1.  Critics argue it.\n\n");
}

}  // namespace
}  // namespace penrook
