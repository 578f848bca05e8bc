// May versus might have: every sentence that uses "might" other than in
// "might have". The phrase is marked " ~might have~ " in workingtext first, so
// the search passes it by and the later checks see the mark.
#include "WordChoice.h"
#include "engine/checks.h"
#include "engine/search.h"

namespace penrook {

void MayVsMightHave(Engine& e) {
  WordChoiceScan(e, {.title = U"May Vs Might Have",
                     .prepare = [](Text& text) { text = ReplaceAllB(std::move(text), U" might have ", U" ~might have~ "); },
                     // " might " as InStr finds it: the find is folded already.
                     .hit = [](TextView piece) { return FindFolded(piece, U" might ", 0) != TextView::npos; },
                     .startText = U" ",
                     .leadingLineEnd = true,
                     .tildeRemoval = true,
                     .heading = U"May vs Might Have"});
}

}  // namespace penrook
