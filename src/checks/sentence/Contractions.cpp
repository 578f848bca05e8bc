// Contractions: sentences of longer paragraphs that hold a contraction from a
// fixed list. The paper's straight apostrophes are made curly first, in
// workingtext, so every later check sees them curly.
#include "engine/checks.h"
#include "engine/search.h"
#include "engine/steps.h"

namespace penrook {

namespace {

// Every apostrophe here is U+2019. The items are not trimmed: those that begin
// with a blank match only after a blank.
const Text kContractionList =
    U"\u2019t,\u2019m,\u2019ll,\u2019re,\u2019ve, he\u2019s, she\u2019s, it\u2019s, couldn\u2019t, "
    U"shouldn\u2019t, could\u2019ve, would\u2019ve, that\u2019s,\u2019d, doesn\u2019t";

// Only paragraphs of more than this many sentence pieces are read.
constexpr std::size_t kFewestPieces = 4;

}  // namespace

void Contractions(Engine& e) {
  BeginCheck(e, U"Contractions");
  SpacedPeriodCollapse(e);
  Text scratch;
  ReplaceAllInPlace(e.workingtext, U"'", U"\u2019", scratch);

  // Each item is found when a blank or a comma follows it.
  const std::vector<Text> items = Split(kContractionList, U",");
  std::vector<Text> finds;
  for (const Text& item : items) {
    finds.push_back(item + U" ");
    finds.push_back(item + U",");
  }
  const MultiFinder finder(finds);
  Text body;
  std::int64_t n = 1;
  for (const Text& paragraph : Paragraphs(e.workingtext)) {
    if (!FirstPieces(paragraph, kFewestPieces).more) continue;
    Text list;
    for (Text& piece : EachPiece(paragraph)) {
      TrailingPeriodStrip(piece);
      // Once for each item found, in list order.
      const std::vector<FindHit> found = HitsByFind(finder, piece);
      for (std::size_t k = 0; k < found.size(); ++k) {
        if (k == 0 || found[k].find / 2 != found[k - 1].find / 2) list += NumberedEntry(n++, piece);
      }
    }
    if (!list.empty()) body += EndOfLine + list + EndOfLine;
  }

  body = ProtectedPeriodRestore(std::move(body));
  Deliver(e, IssueHeader(U"Contractions") + U" ", EndOfLine + EndOfLine + EndOfLine, body);
}

}  // namespace penrook
