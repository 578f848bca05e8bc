// Question mark issues: marks every period and comma that directly follows a
// closing double quote, and reports the sentences that hold such a mark. No
// run and no command calls it; it always delivers into the result list.
#include "engine/checks.h"
#include "engine/search.h"
#include "engine/steps.h"

namespace penrook {

namespace {

// The curly closing quote is written as U+2275 where it is marked, so the
// preparation turns it back.
const Text kMarkedCurlyQuote = U"\u2275";

}  // namespace

void QuestionMarkIssues(Engine& e) {
  e.setCurrentAlgortihm(U"Question Mark Issues");
  // No fallback: an unprepared (empty) workingtext gives nothing.
  static const ReplacementsInTurn marks = [] {
    const Text straight = U"\"";
    const Text curly = U"\u201D";
    std::vector<Replacement> steps;
    for (const Text& punctuation : {Text(U"."), Text(U",")}) {
      steps.push_back({straight + punctuation, U"~" + straight + punctuation});
    }
    for (const Text& punctuation : {Text(U"."), Text(U",")}) {
      steps.push_back({curly + punctuation, U"~" + kMarkedCurlyQuote + punctuation});
    }
    return ReplacementsInTurn(std::move(steps));
  }();
  marks.Apply(e.workingtext);

  Text body;
  std::int64_t n = 1;
  for (const Text& paragraph : Paragraphs(e.workingtext)) {
    // Only a piece with a "~" is listed.
    if (FindChar(paragraph, U'~') == TextView::npos) continue;
    std::vector<Text> pieces = Pieces(paragraph);
    if (pieces.size() < 3) continue;
    for (Text& piece : pieces) {
      if (piece.empty()) continue;
      TrailingPeriodStrip(piece);
      if (FindChar(piece, U'~') != TextView::npos) body += NumberedEntry(n++, piece);
    }
  }
  body = MarkRemoval(ProtectedPeriodRestore(std::move(body)));

  if (!body.empty() && body != U" ") e.appendResult(U"~Question Mark Issues~" + EndOfLine + EndOfLine + body);
}

}  // namespace penrook
