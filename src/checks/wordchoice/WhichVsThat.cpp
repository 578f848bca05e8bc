// Which versus that: every sentence whose "which" has no comma before it.
// The check first deletes from workingtext the phrases in which "which" is
// right (a preposition with "which") and every ", which ", so the later checks
// see the text without them.
#include "WordChoice.h"
#include "engine/checks.h"
#include "engine/search.h"
#include "engine/steps.h"

namespace penrook {

namespace {

const Text kWhichExemptList =
    U"beyond which,over which,under which,until which,with whom,to which,for which,through which,of which,"
    U"about which,from which,by which,one which,at which,down which,in which,on which,upon which,with which,"
    U"into which";

void DeleteExemptWhich(Text& text) {
  static const ReplacementsInTurn deletions = [] {
    std::vector<Replacement> steps;
    for (const Text& phrase : Split(kWhichExemptList, U",")) steps.push_back({U" " + phrase + U" ", U" "});
    steps.push_back({U", which ", U" "});
    return ReplacementsInTurn(std::move(steps));
  }();
  deletions.Apply(text);
}

// Listed when it holds " which " and its second straight double quote, if
// any, stands before that "which" (a "which" inside a quotation is the
// quoted author's).
bool WhichWithoutComma(TextView piece) {
  const std::size_t p = FindFolded(piece, U" which ", 0);
  if (p == TextView::npos) return false;
  const std::size_t q1 = FindChar(piece, U'"');
  if (q1 == TextView::npos) return true;
  const std::size_t q2 = FindChar(piece, U'"', q1 + 1);
  return q2 == TextView::npos || q2 < p;
}

}  // namespace

void WhichVsThat(Engine& e) {
  WordChoiceScan(e, {.title = U"Which vs That",
                     .prepare = DeleteExemptWhich,
                     .hit = WhichWithoutComma,
                     .startText = U"",
                     .leadingLineEnd = false,
                     .tildeRemoval = false,
                     .heading = U"Which vs That"});
}

}  // namespace penrook
