// Referencing issues 1: in a long paper that cites in parentheses, two
// substantial paragraphs in a row without any "(" are claims that may need a
// reference; each such pair is listed as an example.
#include "engine/checks.h"
#include "engine/steps.h"

namespace penrook {

namespace {

constexpr std::int64_t kMinimumLength = 100;
constexpr std::int64_t kMinimumWords = 10;
constexpr std::int64_t kMinimumPeriodPieces = 5;
constexpr std::int64_t kOpeningPeriodPieces = 6;

bool IsSubstantial(TextView p) {
  return Len(p) >= kMinimumLength && BlankSeparatedCount(p) >= kMinimumWords &&
         PeriodPieceCount(p) >= kMinimumPeriodPieces;
}

bool Cites(TextView p) { return InStr(1, p, U"(") != 0; }

}  // namespace

void ReferencingIssues1(Engine& e) {
  BeginCheck(e, U"Referencing Issues 1");
  Text body;
  if (ParentheticalCitationGate(e.workingtext)) {
    std::vector<Text> substantial;
    for (Text& p : Paragraphs(e.workingtext)) {
      if (IsSubstantial(p)) substantial.push_back(std::move(p));
    }
    const Text lineEnds = EndOfLine + EndOfLine;
    // Pairs overlap: the second paragraph of one pair may open the next.
    for (std::size_t i = 0; i + 1 < substantial.size(); ++i) {
      const Text& first = substantial[i];
      const Text& second = substantial[i + 1];
      if (PeriodPieceCount(first) < kOpeningPeriodPieces || Cites(first) || Cites(second)) continue;
      body += U"Example" + lineEnds + U"Paragraph  1 " + EndOfLine + first + lineEnds + U"Paragraph 2 " + lineEnds +
              second + lineEnds;
    }
  }
  body = MarkRemoval(ProtectedPeriodRestore(std::move(body)));

  if (e.singleMethodCalled) {
    if (body.empty()) {
      DeliverToPane(e, kNoIssuesIdentified, false);
    } else {
      DeliverToPane(e, body + EndOfLine + EndOfLine, true);
    }
  } else if (!body.empty()) {
    e.appendResult(IssueHeader(U"Referencing Issues 1") + EndOfLine + EndOfLine + body);
  }
  e.singleMethodCalled = false;
}

}  // namespace penrook
