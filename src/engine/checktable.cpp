/*
 * Keeps one table of checks in the order the runs call them, each row holding the check's title
 * and its pause after it in the full run and in the final-report run. FindCheck looks a row up by
 * name. RunOrder turns the table into one run's steps, dropping rows that are kNotInRun for that
 * run or have no function. EndSignal gives the title of that run's last step, which marks the
 * run's end.
 */
#include "checktable.h"

#include "checks.h"

namespace penrook {

namespace {

// Pauses are in milliseconds, as the Ms fields say; from SymbolsIssues on, the final-report run
// waits the longer kLongPause.
constexpr int kPause = 1300;
constexpr int kLongPause = 2000;

// Row order is run order, and RunOrder keeps it, so moving a row moves the check in both runs.
// QuestionMarkIssues is in neither run, so only FindCheck reaches it.
const std::vector<CheckInfo> kChecks = {
    // name                   title                      function              full      final
    {"ParagraphLength",     U"Paragraph Length",       &ParagraphLength,     kPause, kPause},
    {"SentenceLength",      U"Sentence Length",        &SentenceLength,      kPause, kPause},
    {"DoubleTransitionals", U"Double Transitionals",   &DoubleTransitionals, kPause, kPause},
    {"TopicSentence",       U"",                       &TopicSentence,       kPause, kPause},
    {"PoorlyStructured",    U"Overly-Complex Sentences", &PoorlyStructured,  kPause, kPause},
    {"FakeTransitionals",   U"Fake Transitionals",     &FakeTransitionals,   kPause, kPause},
    {"LonelyTransitionals", U"Lonely Transitionals",   &LonelyTransitionals, kPause, kPause},
    {"SentenceStarter",     U"Sentence Starter",       &SentenceStarter,     kPause, kPause},
    {"WhichVsThat",         U"Which vs That",          &WhichVsThat,         kPause, kPause},
    {"ThisIssue",           U"Unclear 'This' Issue",   &ThisIssue,           kPause, kPause},
    {"FakeFriend",          U"Fake Friends",           &FakeFriend,          kPause, kPause},
    {"Contractions",        U"Contractions",           &Contractions,        kPause, kPause},
    {"SymbolsIssues",       U"Symbol Issues",          &SymbolsIssues,       kPause, kLongPause},
    {"CounterArgument",     U"Counter Argument",       &CounterArgument,     kPause, kLongPause},
    {"InclusiveTerms",      U"Inclusive Terms",        &InclusiveTerms,      kPause, kLongPause},
    {"MayVsMightHave",      U"May Vs Might Have",      &MayVsMightHave,      kPause, kLongPause},
    {"NumbersIssue",        U"Numbers Issue",          &NumbersIssue,        kPause, kLongPause},
    {"ReferencingIssues1",  U"Referencing Issues 1",   &ReferencingIssues1,  kPause, kLongPause},
    {"ReferencingIssues2",  U"Referencing Issues 2",   &ReferencingIssues2,  kPause, kLongPause},
    {"ChoppySentences",     U"Choppy Sentences",       &ChoppySentences,     kPause, kLongPause},
    {"Synthesis",           U"Synthesis",              &Synthesis,           kPause, kLongPause},
    {"ParagraphEndings",    U"Paragraph Endings",      &ParagraphEndings,    0,      kNotInRun},
    // Not part of any run.
    {"QuestionMarkIssues",  U"Question Mark Issues",   &QuestionMarkIssues,  kNotInRun, kNotInRun},
};

}  // namespace

const std::vector<CheckInfo>& CheckTable() { return kChecks; }

// A linear scan in which the first row with the name wins; an unknown name gives nullptr. The
// pointer stays valid because the table is a constant that never changes.
const CheckInfo* FindCheck(std::string_view name) {
  for (const CheckInfo& c : kChecks) {
    if (c.name == name) return &c;
  }
  return nullptr;
}

std::vector<RunStep> RunOrder(RunKind kind) {
  std::vector<RunStep> steps;
  for (const CheckInfo& c : kChecks) {
    const int pause = kind == RunKind::Full ? c.fullRunPauseMs : c.finalRunPauseMs;
    // A pause of 0, as ParagraphEndings has in the full run, still makes a step; only kNotInRun
    // leaves the row out.
    if (pause == kNotInRun || c.fn == nullptr) continue;
    steps.push_back({&c, pause});
  }
  return steps;
}

// Each title belongs to the last row of its run, so reordering those rows means changing these
// strings.
TextView EndSignal(RunKind kind) { return kind == RunKind::Full ? U"Paragraph Endings" : U"Synthesis"; }

}  // namespace penrook
