// Sentence starters: sentences that open with And, But, Or, Nor, So, Yet, Also
// or Well, reported paragraph by paragraph, each with advice on its starter.
#include "engine/checks.h"
#include "engine/search.h"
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

// The starters, in list order.
const std::vector<Text>& Starters() {
  static const std::vector<Text> starters = Split(kStarterList, U",");
  return starters;
}

// The note lines each starter takes, in note order (one for each starter).
const std::vector<std::vector<Text>>& NotesOfStarters() {
  static const std::vector<std::vector<Text>> notes = [] {
    Text noteText;
    for (const Text& note : kStarterNotes) noteText += note + EndOfLine;
    const std::vector<Text> noteLines = Split(noteText, EndOfLine);
    std::vector<std::vector<Text>> all;
    for (const Text& starter : Starters()) {
      std::vector<Text>& chosen = all.emplace_back();
      for (const Text& line : noteLines) {
        if (InStrB(0, line, starter + U": ") > 0) chosen.push_back(line);
      }
    }
    return all;
  }();
  return notes;
}

// The two openings of a sentence with a starter, ". " + starter + " " and
// ". " + starter + ",": find 2i and 2i + 1 belong to starter i.
const MultiFinder& Openings() {
  static const MultiFinder finder = [] {
    std::vector<Text> finds;
    for (const Text& s : Starters()) {
      finds.push_back(U". " + s + U" ");
      finds.push_back(U". " + s + U",");
    }
    return MultiFinder(finds);
  }();
  return finder;
}

// The numbered items of a rebuilt paragraph: by starter in list order; for
// each, the sentences opening with it and a blank, then those opening with it
// and a comma, each in text order; every sentence once per note line of its
// starter, with the line when explanations are on.
Text StarterItems(TextView line, bool explanations) {
  const Text twoLineEnds = EndOfLine + EndOfLine;
  Text items;
  std::int64_t n = 0;
  for (const FindHit& hit : HitsByFind(Openings(), line)) {
    const Text sentence = SentenceOpenedAt(line, static_cast<std::int64_t>(hit.start) + 1);
    for (const Text& note : NotesOfStarters()[hit.find / 2]) {
      ++n;
      items += Str(n) + U". " + sentence + twoLineEnds;
      if (explanations) items += note + twoLineEnds;
    }
  }
  return items;
}

}  // namespace

void SentenceStarter(Engine& e) {
  BeginCheck(e, U"Sentence Starter");
  const Text twoLineEnds = EndOfLine + EndOfLine;

  // Only paragraphs in which some sentence opens with a starter are read on,
  // and of those the ones of at least two sentences. Each is rebuilt from its
  // sentences and written with its items, if any, and three line ends.
  Text body;
  bool listed = false;
  for (const Text& paragraph : Paragraphs(e.workingtext)) {
    if (!Openings().HoldsAny(paragraph)) continue;
    if (!FirstPieces(paragraph, 2).more) continue;
    Text line;
    AddRebuiltParagraph(line, paragraph);
    const Text items = StarterItems(line, e.Explanationboolean);
    if (items.empty()) {
      body += line;
    } else {
      listed = true;
      for (TextView part : {TextView(kBlockOpening), TextView(line), TextView(kBlockClosing), TextView(items)}) {
        body += part;
        body += twoLineEnds;
      }
    }
    body.append(3, kLineEnd);
  }
  // One line end more after the last paragraph.
  if (!body.empty()) body += EndOfLine;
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
