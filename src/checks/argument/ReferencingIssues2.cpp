// Referencing issues 2: in a long paper that cites in parentheses, the
// paragraphs whose only parenthetical reference closes their last sentence.
// The last sentence of each is listed, numbered over the whole body.
#include "engine/checks.h"
#include "engine/steps.h"

namespace penrook {

namespace {

constexpr std::int64_t kMinimumPeriodPieces = 6;
constexpr std::int64_t kClosingWindow = 5;

// The second-to-last period piece: the text between the last two periods.
// The paragraph holds at least one period.
Text TestedPiece(TextView p) {
  const std::size_t last = p.rfind(U'.');
  const std::size_t before = last == 0 ? TextView::npos : p.rfind(U'.', last - 1);
  const std::size_t start = before == TextView::npos ? 0 : before + 1;
  return Text(p.substr(start, last - start));
}

// ")" among the piece's last five characters, and no "|" from a protected or
// moved period anywhere in it.
bool HasClosingCitation(TextView piece) {
  return InStr(1, Right(piece, kClosingWindow), U")") != 0 && InStr(1, piece, U"|") == 0;
}

}  // namespace

void ReferencingIssues2(Engine& e) {
  BeginCheck(e, U"Referencing Issues 2");
  Text body;
  if (ParentheticalCitationGate(e.workingtext)) {
    std::int64_t n = 0;
    for (const Text& p : Paragraphs(e.workingtext)) {
      // A paragraph with two or more ")" cites more than at its end.
      if (PeriodPieceCount(p) < kMinimumPeriodPieces || CountOf(p, U")") >= 2) continue;
      const Text piece = TestedPiece(p);
      if (!HasClosingCitation(piece)) continue;
      ++n;
      body += EndOfLine + Str(n) + U". " + piece + U"." + EndOfLine + EndOfLine;
    }
  }
  body = MarkRemoval(ProtectedPeriodRestore(std::move(body)));

  if (e.singleMethodCalled) {
    DeliverToPane(e, body.empty() ? kNoIssuesIdentified : body + EndOfLine + EndOfLine, false);
  } else if (!body.empty()) {
    e.appendResult(IssueHeader(U"Referencing Issues 2") + EndOfLine + EndOfLine + body);
  }
  e.singleMethodCalled = false;
}

}  // namespace penrook
