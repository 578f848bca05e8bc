// Counter-arguments: the opening sentence of every long paragraph that holds
// a phrase of the counter-argument word list, numbered over the whole paper.
// Run alone without findings it reminds the writer how counter-arguments
// usually begin.
#include "CounterArgument.h"

#include "engine/checks.h"
#include "engine/steps.h"
#include "engine/wordlists.h"

namespace penrook {

namespace {

constexpr std::size_t kMinimumPieces = 5;
constexpr std::int64_t kShortOpening = 5;
const Text kTwoPartMark = U"...";

const Text kReminderOpenings[] = {
    U"Critics argue \u2026",
    U"Critics may argue \u2026",
    U"Many people argue \u2026",
    U"One problem with \u2026",
    U"Opponents argue that \u2026",
    U"Other people argue \u2026",
    U"People argue that \u2026",
    U"People may argue that \u2026",
    U"Proponents of [counter-argument position] argue \u2026",
    U"Some argue \u2026",
    U"Some argue against \u2026",
    U"Some critics argue \u2026",
    U"Some may argue \u2026",
    U"Some opponents \u2026",
    U"Some people argue that \u2026",
    U"Some people may argue that \u2026",
    U"Some people say \u2026",
    U"Some people say that \u2026",
    U"On the other hand, \u2026",
    U"Despite ... some argue \u2026",
    U"Opponents of ... argue \u2026",
};

// What the results pane shows when the check, run alone, finds nothing.
Text CounterArgumentReminder() {
  Text t = U"Penrook could not detect any \"obvious\" signs of counter-arguments." + EndOfLine +
           U"This does not mean that you haven't included any." + EndOfLine + EndOfLine +
           U"Just a reminder that counter-arguments often (but not always) begin with phrases such as the "
           U"following:" +
           EndOfLine + EndOfLine;
  for (const Text& opening : kReminderOpenings) t += opening + EndOfLine;
  return t;
}

}  // namespace

std::vector<Text> CounterArgumentPhraseList(TextView wordListText) {
  Text cleaned;
  cleaned.reserve(wordListText.size());
  for (char32_t c : wordListText) {
    if (c != U'\uFFFD' && c != U'\n' && c != U'\r') cleaned.push_back(c);
  }
  return Split(cleaned, U"\\");
}

bool CounterArgumentEntryMatches(TextView entry, TextView openingSentence) {
  if (InStrB(1, entry, kTwoPartMark) != 0) {
    const std::vector<Text> parts = Split(entry, kTwoPartMark);
    const Text& first = parts[0];
    const Text& second = parts[1];
    // With both parts present the second is searched from where the first
    // begins. A two-part phrase with an empty part is searched whole, "..."
    // included, like a plain entry.
    if (!first.empty() && !second.empty()) {
      const std::int64_t p = InStr(1, openingSentence, first);
      return p != 0 && InStr(p, openingSentence, second) != 0;
    }
  }
  // The empty entry is never found.
  return InStr(1, openingSentence, entry) != 0;
}

Text CounterArgumentFindings(TextView preparedText, const std::vector<Text>& phrases) {
  Text body;
  std::int64_t n = 1;
  for (const Text& paragraph : Paragraphs(preparedText)) {
    const std::vector<Text> pieces = Pieces(paragraph);
    if (pieces.size() < kMinimumPieces || Len(pieces[0]) <= kShortOpening) continue;
    Text opening = pieces[0];
    TrailingPeriodStrip(opening);
    for (const Text& phrase : phrases) {
      if (!CounterArgumentEntryMatches(phrase, opening)) continue;
      body += EndOfLine + EndOfLine + NumberedEntry(n, opening);
      ++n;
      break;
    }
  }
  return ProtectedPeriodRestore(body);
}

void CounterArgument(Engine& e) {
  const std::vector<Text> phrases = CounterArgumentPhraseList(CAwords());
  e.prepareIfEmpty();
  e.setCurrentAlgortihm(U"Counter Argument");
  SpacedPeriodCollapse(e);

  const Text body = CounterArgumentFindings(e.workingtext, phrases);

  const Text lineEnds = EndOfLine + EndOfLine;
  Deliver(e, IssueHeader(U"Counter Argument"), lineEnds + U"Possible counter arguments found: " + lineEnds, body,
          CounterArgumentReminder(), false);
}

}  // namespace penrook
