// May versus might have: every sentence that uses "might" other than in
// "might have". The phrase is marked " ~might have~ " in workingtext first, so
// the search passes it by and the later checks see the mark.
#include "WordChoice.h"
#include "engine/checks.h"

namespace penrook {

void MayVsMightHave(Engine& e) {
  WordChoiceScan(e, {.title = U"May Vs Might Have",
                     .prepare = [](Text& text) { text = ReplaceAllB(text, U" might have ", U" ~might have~ "); },
                     .hit = [](TextView piece) { return InStr(1, piece, U" might ") > 0; },
                     .startText = U" ",
                     .leadingLineEnd = true,
                     .tildeRemoval = true,
                     .heading = U"May vs Might Have"});
}

}  // namespace penrook
