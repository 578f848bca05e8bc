// Question mark issues: marks every period and comma that directly follows a
// closing double quote, and reports the sentences that hold such a mark. No
// run and no command calls it; it always delivers into the result list.
#include "engine/checks.h"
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
  const Text straight = U"\"";
  const Text curly = U"\u201D";
  Text scratch;
  for (const Text& punctuation : {Text(U"."), Text(U",")}) {
    ReplaceAllInPlace(e.workingtext, straight + punctuation, U"~" + straight + punctuation, scratch);
  }
  for (const Text& punctuation : {Text(U"."), Text(U",")}) {
    ReplaceAllInPlace(e.workingtext, curly + punctuation, U"~" + kMarkedCurlyQuote + punctuation, scratch);
  }

  Text body;
  std::int64_t n = 1;
  for (const Text& paragraph : Paragraphs(e.workingtext)) {
    std::vector<Text> pieces = Pieces(paragraph);
    if (pieces.size() < 3) continue;
    for (Text& piece : pieces) {
      if (piece.empty()) continue;
      TrailingPeriodStrip(piece);
      if (InStr(1, piece, U"~") > 0) body += NumberedEntry(n++, piece);
    }
  }
  body = MarkRemoval(ProtectedPeriodRestore(body));

  if (!body.empty() && body != U" ") e.appendResult(U"~Question Mark Issues~" + EndOfLine + EndOfLine + body);
}

}  // namespace penrook
