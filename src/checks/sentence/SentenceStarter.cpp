// Sentence starters: sentences that open with And, But, Or, Nor, So, Yet, Also
// or Well, reported paragraph by paragraph, each with advice on its starter.
#include "engine/checks.h"
#include "engine/steps.h"

namespace penrook {

namespace {

const Text kStarterList = U"Well,And,So,Yet,But,Or,Nor,Also";

// One advice line per starter, in the order Also, And, But, Or, Nor, So, Yet,
// Well. A starter takes the line that holds the starter, a colon and a blank,
// compared exactly: "Or: " does not match the Nor line, "So: " not the Also line.
const Text kStarterNotes[] = {
    U"Also: move the word from the start of the sentence to beside its verb (The study also found a trend).",
    U"And: use the word to join two linked clauses into one sentence rather than to open one (The rain "
    U"stopped, and the students walked off to class).",
    U"But:  use the word inside a sentence to join two contrasting clauses instead of opening a new sentence "
    U"(The method was simple, but its results surprised us).",
    U"Or: use the word to join two alternative clauses within one sentence instead of starting a new sentence "
    U"(Students can submit the essay online, or they can post it).",
    U"Nor:  use the word after a negative clause to join a second negative clause within one sentence (The "
    U"data were not complete, nor were they reliable).",
    U"So:   use the word to join a cause and its result in one sentence rather than to open one (The survey "
    U"was short, so nearly everyone finished it).",
    U"Yet: use the word within a sentence to join two clauses that contrast instead of opening a sentence "
    U"(The plan was costly, yet the council approved it all).",
    U"Well: a word of speech; in writing, begin the sentence with its actual subject.",
};

const Text kBlockOpening = U"The following paragraph has a 'Sentence Starter' issue. ";
const Text kBlockClosing = U"'Sentence Starter' issues from the paragraph above. ";

// The note lines a starter takes, in note order (one for each starter).
std::vector<Text> NotesOf(const Text& starter, const std::vector<Text>& noteLines) {
  std::vector<Text> chosen;
  for (const Text& line : noteLines) {
    if (InStrB(0, line, starter + U": ") > 0) chosen.push_back(line);
  }
  return chosen;
}

bool HoldsStarter(TextView paragraph, const std::vector<Text>& starters) {
  for (const Text& s : starters) {
    if (InStr(1, paragraph, U". " + s + U" ") > 0 || InStr(1, paragraph, U". " + s + U",") > 0) return true;
  }
  return false;
}

// Positions of every occurrence of find in line, in text order.
std::vector<std::int64_t> Hits(TextView line, const Text& find) {
  std::vector<std::int64_t> hits;
  for (std::int64_t p = InStr(1, line, find); p > 0; p = InStr(p + 1, line, find)) hits.push_back(p);
  return hits;
}

}  // namespace

void SentenceStarter(Engine& e) {
  BeginCheck(e, U"Sentence Starter");
  const std::vector<Text> starters = Split(kStarterList, U",");
  Text noteText;
  for (const Text& note : kStarterNotes) noteText += note + EndOfLine;
  const std::vector<Text> noteLines = Split(noteText, EndOfLine);
  std::vector<std::vector<Text>> notesOf;
  for (const Text& s : starters) notesOf.push_back(NotesOf(s, noteLines));
  const Text twoLineEnds = EndOfLine + EndOfLine;

  // Only paragraphs in which some sentence opens with a starter are read on,
  // and of those the ones of at least two sentences.
  Text kept;
  for (const Text& paragraph : Paragraphs(e.workingtext)) {
    if (!HoldsStarter(paragraph, starters)) continue;
    std::vector<Text> pieces = Pieces(paragraph);
    if (pieces.size() < 3) continue;
    kept += RebuiltParagraph(std::move(pieces)) + twoLineEnds + EndOfLine;
  }

  Text body;
  bool listed = false;
  for (Text line : Split(kept, EndOfLine)) {
    Text items;
    std::int64_t n = 0;
    if (!line.empty()) {
      for (std::size_t i = 0; i < starters.size(); ++i) {
        const Text& s = starters[i];
        // Sentences that open with the starter and a blank, then those that
        // open with it and a comma, each in text order.
        std::vector<std::int64_t> hits = Hits(line, U". " + s + U" ");
        const std::vector<std::int64_t> commaHits = Hits(line, U". " + s + U",");
        hits.insert(hits.end(), commaHits.begin(), commaHits.end());
        for (std::int64_t p : hits) {
          const Text sentence = SentenceOpenedAt(line, p);
          for (const Text& note : notesOf[i]) {
            ++n;
            items += Str(n) + U". " + sentence + twoLineEnds;
            if (e.Explanationboolean) items += note + twoLineEnds;
          }
        }
      }
    }
    if (!items.empty()) {
      listed = true;
      line = kBlockOpening + twoLineEnds + line + twoLineEnds + kBlockClosing + twoLineEnds + items + twoLineEnds;
    }
    body += line;
    body += EndOfLine;
  }
  // Kept paragraphs of which no sentence is listed are no finding by themselves.
  if (!listed) body.clear();

  if (e.singleMethodCalled && !body.empty()) {
    DeliverToPane(e, twoLineEnds + body, true);
    e.singleMethodCalled = false;
  } else {
    Deliver(e, IssueHeader(U"Sentence Starter Issues"), twoLineEnds, body);
  }
}

}  // namespace penrook
