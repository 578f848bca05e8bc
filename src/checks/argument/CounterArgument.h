// The counter-argument phrase list, as the counter-argument check reads it
// from the text of "CA words.txt".
#pragma once

#include <vector>

#include "engine/text.h"

namespace penrook {

// The entries of the word-list text: U+FFFD, line feeds and carriage returns
// deleted, then the rest split at every backslash, empty entries kept and no
// entry trimmed. The empty text gives no entry.
std::vector<Text> CounterArgumentPhraseList(TextView wordListText);

// True when the entry matches the opening sentence. A plain entry matches
// where it occurs; an entry holding "..." is a two-part phrase whose second
// part must be found from where the first part begins (text after a second
// "..." is ignored). An empty entry never matches.
bool CounterArgumentEntryMatches(TextView entry, TextView openingSentence);

// The check's findings in the prepared text: the opening sentence of every
// paragraph of five or more sentence pieces that matches an entry, numbered
// from 1 over the whole text, protected periods turned back.
Text CounterArgumentFindings(TextView preparedText, const std::vector<Text>& phrases);

}  // namespace penrook
