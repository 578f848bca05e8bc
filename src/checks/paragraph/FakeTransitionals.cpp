// Fake transitionals: sentences that open with a weak or misused transitional
// and a comma, listed paragraph by paragraph with the advice note that covers
// the transitional.
#include "engine/checks.h"
#include "engine/search.h"
#include "engine/steps.h"

namespace penrook {

namespace {

const Text kFakeTransitionalList =
    U"Hence, To add on, Moreover, Firstly, Secondly, Thirdly, In summary, In sum, Especially, Singularly, "
    U"So then, Also, Including, Thereby, Besides, To begin with, Beyond, To summarize, By the way, "
    U"Compared to, Otherwise, Together with, In conclusion, To conclude, Particularly, Coupled with, For, "
    U"And, Nor, But, Or, Yet, So";

// A note is drawn by an entry whose form with ":" or "," stands in it, so the
// advice after each head names no entry in either form.
const Text kFakeTransitionalNotes[] = {
    U"Hence: A somewhat old term. Use it sparingly; as a rule, do not use it more than once in a paper.",
    U"Moreover: An often misunderstood word. It is not a mere synonym of 'in addition': it adds a further and "
    U"stronger point to support the one just made. Use it with care and, as a rule, only once within a paper.",
    U"Also: Not a good transitional to open a sentence with. It belongs in the middle of a sentence, near its "
    U"verb, not at the start.",
    U"For, And, Nor, But, Or, Yet, So: These are connectives. Use them to join two sentences, never to start one.",
    U"On the contrary: An often misunderstood word. It is not a synonym of 'in contrast' or 'by contrast': it "
    U"rejects the claim just made and puts its opposite in its place. It is rare in academic writing, so use it "
    U"with great care and, as a rule, only once in any given paper.",
    U"Firstly, Secondly, Thirdly etc.: Used in British English; in American English, write 'first', 'second', "
    U"and so forth.",
    U"To begin with, In summary, In sum, To summarize, In conclusion, To conclude: Used often in High School, "
    U"these phrases are uncommon in advanced writing. Your introduction and conclusion, or their headings, show "
    U"where the paper begins and ends.",
    U"Especially, Including, Thereby, Besides, Beyond, Compared to, Otherwise, Together with, Particularly, "
    U"Coupled with. These words are not often used to open a sentence before a comma and rarely make good sense "
    U"there. Work them into the sentence.",
    U"So then, By the way: Very 'chatty,' too informal for a paper. Avoid them.",
};

const Text kBlockOpening = U"The following paragraph has a possible 'Transitional Sentence Starter' issue. ";
const Text kItemsOpening = U"'Sentence Starter' issues from the paragraph above. ";

// The entries of the list, in list order.
const std::vector<Text>& Entries() {
  static const std::vector<Text> entries = Split(kFakeTransitionalList, U", ");
  return entries;
}

// What a sentence opened by an entry reads like: ". " + entry + ", ", one
// find text per entry, indexed like the entries.
const MultiFinder& Openings() {
  static const MultiFinder finder = [] {
    std::vector<Text> finds;
    for (const Text& entry : Entries()) finds.push_back(U". " + entry + U", ");
    return MultiFinder(finds);
  }();
  return finder;
}

// The notes each entry draws, in note order: a note once for its form with
// ":" and once more for its form with ",".
const std::vector<std::vector<const Text*>>& NotesOfEntries() {
  static const std::vector<std::vector<const Text*>> notes = [] {
    std::vector<std::vector<const Text*>> all;
    for (const Text& entry : Entries()) {
      std::vector<const Text*>& drawn = all.emplace_back();
      for (const Text& note : kFakeTransitionalNotes) {
        if (InStrB(1, note, entry + U":") != 0) drawn.push_back(&note);
        if (InStrB(1, note, entry + U",") != 0) drawn.push_back(&note);
      }
    }
    return all;
  }();
  return notes;
}

// Hits are numbered per paragraph: by entry in list order, then by position.
// An entry that draws no note still takes its number.
Text ParagraphItems(TextView paragraph) {
  const auto& notes = NotesOfEntries();
  Text items;
  std::int64_t n = 0;
  for (const FindHit& hit : HitsByFind(Openings(), paragraph)) {
    ++n;
    const Text item =
        Str(n) + U". " + SentenceOpenedAt(paragraph, static_cast<std::int64_t>(hit.start) + 1) + U"\n\n";
    for (const Text* note : notes[hit.find]) items += item + *note + U"\n\n";
  }
  return items;
}

}  // namespace

void FakeTransitionals(Engine& e) {
  e.prepareIfEmpty();
  e.setCurrentAlgortihm(U"Fake Transitionals");
  // Pass 1 blanks the paragraphs without a hit; the paragraphs are read
  // from the text as they are needed rather than kept.
  const auto blankedUnlessHit = [](const Text& paragraph) {
    return Openings().HoldsAny(paragraph) ? TextView(paragraph) : TextView();
  };

  // Pass 2: paragraphs of three or more pieces are rebuilt from their
  // sentences. When none has that many, the list of pass 1 is kept.
  Text rebuilt;
  // The rebuilt text is never longer than the paper; a text that outgrows
  // its room takes twice as much, so it is given its room at once.
  rebuilt.reserve(e.workingtext.size());
  for (const Text& paragraph : Paragraphs(e.workingtext)) {
    const TextView kept = blankedUnlessHit(paragraph);
    if (!FirstPieces(kept, 2).more) continue;
    AddRebuiltParagraph(rebuilt, kept);
    rebuilt.append(3, kLineEnd);
  }

  // Pass 3: the listing.
  Text body;
  bool reported = false;
  const auto list = [&body, &reported](TextView element) {
    if (!element.empty()) {
      const Text items = ParagraphItems(element);
      if (!items.empty()) {
        reported = true;
        body.reserve(body.size() + kBlockOpening.size() + element.size() + kItemsOpening.size() + items.size() + 8);
        body += kBlockOpening + U"\n\n";
        body += element;
        body += U"\n\n" + kItemsOpening + U"\n\n";
        body += items;
        body += EndOfLine;
      } else {
        body += element;
      }
    }
    body += EndOfLine;
  };
  if (!rebuilt.empty()) {
    for (TextView paragraph : SplitViews(rebuilt, EndOfLine)) list(paragraph);
  } else {
    for (const Text& paragraph : Paragraphs(e.workingtext)) list(blankedUnlessHit(paragraph));
  }
  rebuilt = Text();  // the listing no longer reads it
  if (!reported) body.clear();
  Deliver(e, IssueHeader(U"Fake Transitionals"), U"\n\n", body);
}

}  // namespace penrook
