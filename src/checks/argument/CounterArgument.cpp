// Counter-arguments: the opening sentence of every long paragraph that holds
// a phrase of the counter-argument word list, numbered over the whole paper.
// Run alone without findings it reminds the writer how counter-arguments
// usually begin.
#include "CounterArgument.h"

#include <memory>
#include <mutex>
#include <optional>

#include "engine/checks.h"
#include "engine/search.h"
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

namespace {

// The two parts of a two-part phrase: the text before its first "..." and
// the text between that and the next. Nothing for a plain entry, and for a
// two-part phrase with an empty part, which is searched whole.
std::optional<std::pair<Text, Text>> TwoParts(TextView entry) {
  if (InStrB(1, entry, kTwoPartMark) == 0) return std::nullopt;
  std::vector<Text> parts = Split(entry, kTwoPartMark);
  if (parts[0].empty() || parts[1].empty()) return std::nullopt;
  return std::make_pair(std::move(parts[0]), std::move(parts[1]));
}

// Every entry of a phrase list matched against an opening sentence in one
// scan: a plain entry is one find text, a two-part phrase two (its parts).
class PhraseMatcher {
 public:
  explicit PhraseMatcher(const std::vector<Text>& phrases) : finder_(Finds(phrases, entries_)) {}

  bool AnyMatches(TextView opening) const {
    // The first and the last start of every find text; the scan sees the
    // occurrences of one find text in text order.
    std::vector<std::size_t> first(finder_.size(), TextView::npos);
    std::vector<std::size_t> last(finder_.size(), TextView::npos);
    finder_.Scan(opening, [&](std::size_t f, std::size_t start) {
      if (first[f] == TextView::npos) first[f] = start;
      last[f] = start;
      return true;
    });
    for (const Entry& entry : entries_) {
      if (first[entry.first] == TextView::npos) continue;
      // The second part is searched from where the first part begins.
      if (!entry.twoPart) return true;
      if (last[entry.second] != TextView::npos && last[entry.second] >= first[entry.first]) return true;
    }
    return false;
  }

 private:
  struct Entry {
    std::size_t first;   // the find text of the entry or of its first part
    std::size_t second;  // a two-part phrase's second part
    bool twoPart;
  };

  static std::vector<Text> Finds(const std::vector<Text>& phrases, std::vector<Entry>& entries) {
    std::vector<Text> finds;
    for (const Text& phrase : phrases) {
      if (const auto parts = TwoParts(phrase)) {
        entries.push_back({finds.size(), finds.size() + 1, true});
        finds.push_back(parts->first);
        finds.push_back(parts->second);
      } else {
        entries.push_back({finds.size(), 0, false});
        finds.push_back(phrase);  // the empty entry is never found
      }
    }
    return finds;
  }

  std::vector<Entry> entries_;  // declared first: the finder's construction fills it
  MultiFinder finder_;
};

// The matcher of the last phrase list asked for: the check reads the same
// list on every call.
std::shared_ptr<const PhraseMatcher> MatcherOf(const std::vector<Text>& phrases) {
  static std::mutex mutex;
  static std::vector<Text> lastPhrases;
  static std::shared_ptr<const PhraseMatcher> last;
  std::lock_guard lock(mutex);
  if (!last || lastPhrases != phrases) {
    last = std::make_shared<const PhraseMatcher>(phrases);
    lastPhrases = phrases;
  }
  return last;
}

}  // namespace

bool CounterArgumentEntryMatches(TextView entry, TextView openingSentence) {
  // With both parts present the second is searched from where the first
  // begins.
  if (const auto parts = TwoParts(entry)) {
    const std::int64_t p = InStr(1, openingSentence, parts->first);
    return p != 0 && InStr(p, openingSentence, parts->second) != 0;
  }
  // The empty entry is never found.
  return InStr(1, openingSentence, entry) != 0;
}

Text CounterArgumentFindings(TextView preparedText, const std::vector<Text>& phrases) {
  const std::shared_ptr<const PhraseMatcher> matcher = MatcherOf(phrases);
  Text body;
  std::int64_t n = 1;
  for (const Text& paragraph : Paragraphs(preparedText)) {
    SomePieces lead = FirstPieces(paragraph, kMinimumPieces - 1);
    if (!lead.more || Len(lead.pieces[0]) <= kShortOpening) continue;
    Text opening = std::move(lead.pieces[0]);
    TrailingPeriodStrip(opening);
    if (!matcher->AnyMatches(opening)) continue;
    body += EndOfLine + EndOfLine + NumberedEntry(n, opening);
    ++n;
  }
  return ProtectedPeriodRestore(std::move(body));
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
