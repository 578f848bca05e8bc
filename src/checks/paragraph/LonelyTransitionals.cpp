// Lonely transitionals: paragraphs that open with a bare transitional and a
// comma. Each is listed with its first sentence, numbered, followed by an
// example that works the same transitional into a full clause.
#include "engine/checks.h"
#include "engine/search.h"
#include "engine/steps.h"

namespace penrook {

namespace {

// Searched as one text: the blank before every entry but the first and the
// ", " after every entry take part in the match.
const Text kLonelyTransitionalList =
    U"In contrast, By contrast, Similarly, Accordingly, Especially, For example, Also, For instance, As a "
    U"result, Furthermore, Thereby, Hence, Likewise, Therefore, Namely, Thus, Besides, However, In addition, "
    U"Additionally, Otherwise, Consequently, Conversely, In particular, Particularly, However, Indeed, "
    U"Moreover, ";

// One example per transitional of the list, found by its head and ": ". The
// sentences hold no ": " of their own, so a transitional finds its own example
// and, where it is the tail of other heads ("contrast"), theirs as well.
const Text kLonelyTransitionalExamples[] = {
    U"Accordingly: \"Following the procedure outlined above, ...\"",
    U"Additionally: \"In addition to the loss of habitat for animals, ...\"",
    U"Also: \"Deforestation is also a frequent cause of ...\"",
    U"As a result: \"As a result of this new law, ...\"",
    U"Besides:  \"In addition to the loss of habitat for animals, ...\"",
    U"By contrast:  \"In contrast to the findings of earlier studies, ...\"",
    U"Consequently: \"As a consequence of the rapid loss of trees, the ...\"",
    U"Conversely:   \"In contrast to the findings of earlier studies, ...\"",
    U"Especially:  \"A good example of this effect can be seen in the Amazon basin, where ...\"",
    U"For example: \"An example of this can be seen in Malaysia, where palm oil farms ...\"",
    U"For instance: \"An example of this can be seen in Malaysia, where palm oil farms ...\"",
    U"Furthermore: \"In addition to the harm this causes to the soil, ...\"",
    U"Hence: \"As a result of these changes, fewer ...\"",
    U"However:  \"In contrast to the findings of earlier studies, ...\"",
    U"In addition:  \"In addition to the loss of habitat for animals, ...\"",
    U"In contrast:  \"In contrast to the findings of earlier studies, ...\"",
    U"Indeed:  \"to be added ...\"",
    U"In particular:  \"A good example of this effect can be seen in the Amazon basin, where ...\"",
    U"Particularly: \"A good example of this effect can be seen in the Amazon basin, where ...\"",
    U"Likewise: \"Similar to the damage done to the rivers, ...\"",
    U"Namely: \"A specific example of this is the loss of rare birds ...\"",
    U"Otherwise: \"If this problem with illegal logging is not fixed, it ...\"",
    U"Similarly: \"Similar to the damage done to the rivers, ...\"",
    U"Thereby: \"Through this use of the cleared land, we ...\"",
    U"Therefore: \"As a result of these changes, fewer ...\"",
    U"Thus: \"As a result of these changes, fewer ...\"",
    U"Moreover: ",
};

}  // namespace

void LonelyTransitionals(Engine& e) {
  e.prepareIfEmpty();
  e.setCurrentAlgortihm(U"Lonely Transitionals");
  Text body;
  std::int64_t number = 0;
  for (const Text& element : Paragraphs(e.workingtext)) {
    // The paragraph is read with runs of blanks collapsed and tabs deleted.
    // The opening runs through the paragraph's first comma; it is a bare
    // transitional when it, with a blank, is the whole or the tail of an
    // entry of the list. Both edits work character by character from the
    // left, so the opening is edited alone first.
    const std::size_t comma = FindChar(element, U',');
    if (comma == TextView::npos) continue;
    const Text opening = DeleteTabs(CollapseBlankRuns(TextView(element).substr(0, comma + 1)));
    const std::int64_t pos = InStr(1, kLonelyTransitionalList, opening + U" ");
    if (pos == 0) continue;
    const Text transitional = Trim(Mid(kLonelyTransitionalList, pos, Len(opening) - 1));

    const Text p = DeleteTabs(CollapseBlankRuns(element));
    SomePieces lead = FirstPieces(p, 2);
    if (!lead.more) continue;  // fewer than three pieces
    Text& first = lead.pieces[0];
    if (Len(first) <= 5) continue;
    ++number;
    TrailingPeriodStrip(first);
    const Text listing = NumberedEntry(number, first);
    const Text head = transitional + U": ";
    for (const Text& example : kLonelyTransitionalExamples) {
      if (InStrB(1, example, head) == 0) continue;
      body += listing;
      if (e.Explanationboolean) body += example + U"\n\n";
    }
  }
  body = ProtectedPeriodRestore(std::move(body));
  Deliver(e, IssueHeader(U"Lonely Transitionals"), U"\n\n", body);
}

}  // namespace penrook
