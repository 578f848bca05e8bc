// Synthesis: in a long paper that cites in parentheses, the paragraphs that
// bring two sources together (two different years from 2000 to 2022, or a
// year and "n.d."). Four or more such paragraphs are no issue; fewer are
// listed. In a run its title is stored only at its very end, together with
// its entry: it ends the final-report run.
#include "engine/checks.h"
#include "engine/steps.h"

namespace penrook {

namespace {

constexpr std::int64_t kFirstYear = 2000;
constexpr std::int64_t kLastYear = 2022;
constexpr std::int64_t kEnoughSynthesis = 4;
constexpr std::int64_t kMinimumPeriodPieces = 6;
const Text kNoDate = U"n.d.";

// True when the paragraph names two different years of the range, or "n.d."
// and one of them; a year repeated counts once.
bool BringsSourcesTogether(TextView paragraph) {
  Text marker = InStr(1, paragraph, kNoDate) != 0 ? kNoDate : Text();
  for (std::int64_t year = kFirstYear; year <= kLastYear; ++year) {
    const Text t = Str(year);
    if (InStr(1, paragraph, t) == 0) continue;
    if (t != marker && !marker.empty()) return true;
    marker = t;
  }
  return false;
}

}  // namespace

void Synthesis(Engine& e) {
  e.prepareIfEmpty();
  Text body;
  std::int64_t count = 0;
  if (ParentheticalCitationGate(e.workingtext)) {
    for (const Text& p : Paragraphs(e.workingtext)) {
      if (PeriodPieceCount(p) < kMinimumPeriodPieces || !BringsSourcesTogether(p)) continue;
      ++count;
      body += EndOfLine + p + EndOfLine + EndOfLine;
    }
  }
  body = MarkRemoval(ProtectedPeriodRestore(std::move(body)));

  if (e.singleMethodCalled) {
    DeliverToPane(e,
                  count >= kEnoughSynthesis
                      ? kNoIssuesIdentified
                      : U"No Synthesis was found in your essay" + EndOfLine + EndOfLine + body + EndOfLine + EndOfLine,
                  false);
  } else {
    // The end title and the entry become visible together.
    Text entry;
    if (count < kEnoughSynthesis && !body.empty()) entry = IssueHeader(U"Synthesis") + EndOfLine + EndOfLine + body;
    e.appendResultWithTitle(U"Synthesis", std::move(entry));
  }
  e.singleMethodCalled = false;
}

}  // namespace penrook
