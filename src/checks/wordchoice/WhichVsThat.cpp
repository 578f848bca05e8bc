// Which versus that: every sentence whose "which" has no comma before it.
// The check first deletes from workingtext the phrases in which "which" is
// right (a preposition with "which") and every ", which ", so the later checks
// see the text without them.
#include "WordChoice.h"
#include "engine/checks.h"

namespace penrook {

namespace {

const Text kWhichExemptList =
    U"beyond which,over which,under which,until which,with whom,to which,for which,through which,of which,"
    U"about which,from which,by which,one which,at which,down which,in which,on which,upon which,with which,"
    U"into which";

void DeleteExemptWhich(Text& text) {
  for (const Text& phrase : Split(kWhichExemptList, U",")) {
    text = ReplaceAll(text, U" " + phrase + U" ", U" ");
  }
  text = ReplaceAll(text, U", which ", U" ");
}

// Listed when it holds " which " and its second straight double quote, if
// any, stands before that "which" (a "which" inside a quotation is the
// quoted author's).
bool WhichWithoutComma(TextView piece) {
  const std::int64_t p = InStr(1, piece, U" which ");
  if (p == 0) return false;
  const std::int64_t q1 = InStr(1, piece, U"\"");
  const std::int64_t q2 = InStr(q1 + 1, piece, U"\"");
  return q1 + q2 == 0 || q2 < p;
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
