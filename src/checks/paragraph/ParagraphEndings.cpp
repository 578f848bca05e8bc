// Paragraph endings: the closing sentence of every paragraph of a long paper,
// numbered. It is the last check of the full run, and the title it stores at
// its very end tells the run's timer that the run is over.
#include "engine/checks.h"
#include "engine/steps.h"

namespace penrook {

namespace {

// A paper counts as long when splitting it at its blanks gives more than 1000
// pieces, that is from 1000 blanks on.
constexpr std::int64_t kWordGate = 1000;

Text EndingsBody(TextView workingtext) {
  Text body;
  if (BlankSeparatedCount(workingtext) <= kWordGate) return body;
  const Text twoLineEnds(2, kLineEnd);
  std::int64_t count = 0;
  for (const Text& paragraph : Paragraphs(workingtext)) {
    SomePieces last = LastPieces(DeleteTabs(CollapseBlankRuns(paragraph)), 2);
    // Headings, one-sentence paragraphs and the empty elements between
    // paragraphs have fewer than three pieces.
    if (!last.more) continue;
    Text& ending = last.pieces[1].empty() ? last.pieces[0] : last.pieces[1];
    Text item;
    if (Len(ending) > 5) {
      ++count;
      TrailingPeriodStrip(ending);
      item = ending + U"." + twoLineEnds;
    }
    body += Str(count) + U". " + item + twoLineEnds;
  }
  return ProtectedPeriodRestore(std::move(body));
}

}  // namespace

void ParagraphEndings(Engine& e) {
  // No fallback preparation: the check reads workingtext as it stands.
  const Text body = EndingsBody(e.workingtext);
  if (e.singleMethodCalled) {
    DeliverToPane(e, body.empty() ? kNoIssuesIdentified : body, false);
  } else {
    // The end signal and the run's last entry become visible together.
    const Text title = U"Paragraph Endings";
    e.appendResultWithTitle(title, body.empty() ? Text() : IssueHeader(title) + U"\n\n" + body);
  }
  e.singleMethodCalled = false;
}

}  // namespace penrook
