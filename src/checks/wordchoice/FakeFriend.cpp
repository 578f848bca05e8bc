// Fake friends: the weak, vague or informal words and phrases of student
// writing ("a lot", "due to", "huge", "prove", "says", "utilize", "you" and
// others). Every paragraph that uses one is shown whole, with a numbered
// example for each listed word found in one of its sentences and, for most
// words, a note of advice.
#include <array>

#include "WordChoice.h"
#include "engine/checks.h"
#include "engine/steps.h"

namespace penrook {

namespace {

struct ProtectedPhrase {
  TextView plain;
  TextView protectedForm;
};

// Correct uses of listed words, kept from the search by rewriting them in
// workingtext (in this order).
constexpr std::array<ProtectedPhrase, 10> kProtectedPhrases = {{
    {U" is due to ", U" is_ due_ to_ "},
    {U" are due to ", U" are_ due_ to_ "},
    {U" was due to ", U" was_ due_ to_ "},
    {U" been due to ", U" been_ due_ to_ "},
    {U" were due to ", U" were_ due_ to_ "},
    {U" prove to be ", U" prove_ to_ be_ "},
    {U" proves to be ", U" proves_ to_ be_ "},
    {U" proved to be ", U" proved_ to_ be_ "},
    {U" proven to be ", U" proven_ to_ be_ "},
    {U" united states ", U" _united_states_ "},
}};

const Text kFakeFriendList =
    U"a lot,I believe,in my opinion,I think,done,due to,different,different than,huge,prove,proves,proved,"
    U"proving,proven,mention,mentioned,mentions,disprove,disproves,disproved,disproven,says,showcase,"
    U"showcases,showcased,stated,states,talk about,talks about,utilize,utilizes,utilizing,you,hence";

const Text kSuffixList = U"s,ed,ing";

// The advice notes, each a head, ": " and the advice, one per line. A word's
// note is the one that holds the word's note key followed by ": ", so the
// advice itself never puts ": " after a listed word.
const Text kFakeFriendNotes = Text() +
    U"A lot: Typically does not appear in a formal text. Use \u2018many\u2019, \u2018much\u2019 or, better, a number.\n"
    U"Believe: 'People' may well 'believe' many things, but a research paper is built on "
    U"evidence, not on belief. Rather than telling the reader what you or others believe, show what the evidence "
    U"says and who found it, for example 'Smith (2019) found that practice helps' or "
    U"'the survey data suggest a link'.\n"
    U"I believe: 'People' may well 'believe' many things, but a research paper is built on "
    U"evidence, not on belief. Rather than telling the reader what you or others believe, show what the evidence "
    U"says and who found it, for example 'Smith (2019) found that practice helps' or "
    U"'the survey data suggest a link'.\n"
    U"Done: This is just a rather dull word. Say what was actually carried out, such as conducted, completed, "
    U"measured or tested.\n"
    U"Due to: In modern English, 'due to' means 'caused by' and belongs after a form of the "
    U"verb 'to be', as in 'The delay was due to the storm.' Many writers use it at the start "
    U"of a sentence or after an action verb to mean 'because of', as in 'Due to the storm, the "
    U"flight was cancelled.' Careful readers and many markers count this as an error. Write 'because "
    U"of' or 'owing to' there instead, or turn the phrase into a clause with 'because', "
    U"which is often clearer still, as in 'The flight was cancelled because a storm closed the "
    U"airport.'\n"
    U"Huge: A much over-used word by student writers. Say how large something is, with a figure if you have "
    U"one.\n"
    U"Several: An often confused word by student writers. It means more than two but not many. If you know the "
    U"number, give it, and if you mean many, say so.\n"
    U"Prove: 'Researchers' collect evidence that supports, suggests or indicates a claim. Research "
    U"rarely proves anything once and for all, so a careful writer says what the evidence shows and how "
    U"strongly.\n"
    U"Says, Talks about: If you are referring to another research paper, use a reporting verb that tells the "
    U"reader what the author does with the idea, for example argues, claims, reports, suggests, concludes, "
    U"describes, questions or disputes. A paper does not speak or chat, and the verb you choose also shows "
    U"whether you think the author\u2019s point is strong, weak or open to doubt.\n"
    U"Utilize: This is a much over-used word that usually just means \u2018use\u2019. Write \u2018use\u2019 "
    U"unless you mean making practical use of something in a way it was not made for, and even then ask whether "
    U"a plainer word would do. Long words chosen to sound academic make a text slower to read, not more "
    U"convincing.\n"
    U"Hence: This is a rather old word. Try \u2018so\u2019 or \u2018therefore\u2019.\n"
    U"You: This word is not used in formal writing. Address the topic, not the reader.\n"
    U"Different: Student-writers very commonly misuse this word. It is often added where it says nothing, as in "
    U"\u2018three different studies\u2019 or \u2018many different reasons\u2019, where \u2018three studies\u2019 "
    U"and \u2018many reasons\u2019 say the same. Keep it only where the difference itself matters to your point, "
    U"and then say how the things differ. When you compare two things, write \u2018different from\u2019, which "
    U"is the form most style guides prefer in academic English. If you find yourself writing \u2018different\u2019 "
    U"several times in one paragraph, check each use, and where you need a word for variety, consider "
    U"\u2018distinct\u2019, \u2018separate\u2019, \u2018various\u2019, \u2018contrasting\u2019 or a word that "
    U"names the difference, such as older, cheaper or larger.\n"
    U"Different than: Most people say \u2018different than,\u2019 but formal writing prefers \u2018different "
    U"from\u2019.\n"
    U"Mentions: If you are referring to another research paper, \u2018mentions\u2019 suggests that the author "
    U"touched on the point in passing. If the point is central to the source, use a verb that shows what the "
    U"author does with it, such as argues, reports, demonstrates, proposes or concludes. If it really is a "
    U"passing remark, consider whether it is strong enough to support your argument at all, and look for a "
    U"source that treats the point in depth. Your choice of verb tells the reader how much weight to give the "
    U"source.\n"
    U"Opinion: Avoid expressions like \u2018in my opinion.\u2019 The whole paper is your argument, so state the "
    U"claim directly and support it with evidence and reasoning.\n"
    U"Very: Probably an overused word. Replace \u2018very\u2019 and its adjective with one precise word, such as "
    U"vital for very important.\n";

// Position of the note for "says", which no note key finds.
constexpr std::size_t kSaysNote = 8;

const Text kTwoLineEnds = EndOfLine + EndOfLine;

// The form of a listed word under which its note is searched for: the word
// without its ending "s", or with "e" for its ending "ed" or "ing".
Text NoteKey(const Text& word, const std::vector<Text>& suffixes) {
  Text key = word;
  if (EqualsCI(word, U"says")) return key;
  for (const Text& s : suffixes) {
    const Text tail = Mid(word, Len(word) - Len(s) + 1, Len(s));
    if ((EqualsCI(s, U"ing") && EqualsCI(tail, U"ing")) || (EqualsCI(s, U"ed") && EqualsCI(tail, U"ed"))) {
      key = Trim(Left(word, Len(word) - Len(s)) + U"e");
    } else if (EqualsCI(tail, U"s")) {
      key = Trim(Left(word, Len(word) - Len(s)));
    }
  }
  return key;
}

struct ListedWord {
  Text padded;                          // " " + word + " "
  std::vector<std::size_t> noteAt;      // the notes that hold its key + ": "
};

std::vector<ListedWord> ListedWords(const std::vector<Text>& notes) {
  const std::vector<Text> suffixes = Split(kSuffixList, U",");
  std::vector<ListedWord> words;
  for (const Text& w : Split(kFakeFriendList, U",")) {
    ListedWord lw{U" " + w + U" ", {}};
    const Text key = NoteKey(w, suffixes) + U": ";
    for (std::size_t i = 0; i < notes.size(); ++i) {
      if (InStr(0, notes[i], key) > 0) lw.noteAt.push_back(i);
    }
    words.push_back(std::move(lw));
  }
  return words;
}

Text ExampleEntry(std::int64_t n, TextView padded, TextView piece) {
  return kTwoLineEnds + U"Example " + Str(n) + U": " + EndOfLine + Text(padded) + U": " + Text(piece) + U". " +
         kTwoLineEnds;
}

// Every phrase in one direction, plain to protected or back, each in its own
// replace-all pass in list order, keeping the letters of the text.
Text RewritePhrases(Text text, bool protect) {
  static const auto passes = [] {
    std::vector<Replacement> plainToProtected, protectedToPlain;
    for (const ProtectedPhrase& p : kProtectedPhrases) {
      plainToProtected.push_back({Text(p.plain), Text(p.protectedForm)});
      protectedToPlain.push_back({Text(p.protectedForm), Text(p.plain)});
    }
    return std::array<ReplacementsInTurn, 2>{ReplacementsInTurn(std::move(plainToProtected), ReplaceMode::KeepCase),
                                             ReplacementsInTurn(std::move(protectedToPlain), ReplaceMode::KeepCase)};
  }();
  passes[protect ? 0 : 1].Apply(text);
  return text;
}

Text UnprotectPhrases(Text text) { return RewritePhrases(std::move(text), false); }

}  // namespace

void FakeFriend(Engine& e) {
  BeginCheck(e, U"Fake Friends");
  // The phrases keep the paper's letters, so the writer's "United States"
  // comes back as written.
  e.workingtext = RewritePhrases(std::move(e.workingtext), true);

  const std::vector<Text> notes = Split(kFakeFriendNotes, EndOfLine);
  const std::vector<ListedWord> words = ListedWords(notes);
  std::vector<Text> padded;
  for (const ListedWord& w : words) padded.push_back(w.padded);

  const bool withNotes = e.Explanationboolean;
  Text body = ParagraphReport(e.workingtext, padded, [&](std::int64_t n, const Text& piece, std::size_t i) {
    const ListedWord& w = words[i];
    Text entries;
    if (w.padded == U" says ") entries += ExampleEntry(n, w.padded, piece) + notes[kSaysNote] + kTwoLineEnds;
    for (std::size_t at : w.noteAt) {
      entries += ExampleEntry(n, w.padded, piece);
      if (withNotes) entries += notes[at] + kTwoLineEnds;
    }
    return entries;
  });

  body = CollapseLineEndRuns(UnprotectPhrases(ProtectedPeriodRestore(std::move(body))));
  DeliverParagraphReport(e, U"Fake Friends Issues", body, Text(5, kLineEnd));
  // The later checks quote the paper's own phrases, not their protected forms.
  e.workingtext = UnprotectPhrases(std::move(e.workingtext));
}

}  // namespace penrook
