/*
 * Tests the FakeTransitionals check by running it through the fixture on small texts and comparing
 * the pane it delivers. PaneFor places the paragraph under test second, after a fixed opening
 * paragraph. ItemsOf cuts the pane down to the numbered items and their notes. The cases cover
 * which starter entry draws which note, what text shape counts as a hit, how items are ordered and
 * numbered, the rebuilt form in which paragraphs are reported, and the delivery when nothing is
 * found.
 */
#include <gtest/gtest.h>

#include "checks/check_fixture.h"

namespace penrook {
namespace {

using namespace test;

// Header that the pane repeats before each reported paragraph, as the expected texts below show.
const Text kBlockOpening = U"The following paragraph has a possible 'Transitional Sentence Starter' issue. ";
// Separates a reported paragraph from its numbered items; ItemsOf searches for it.
const Text kItemsOpening = U"'Sentence Starter' issues from the paragraph above. ";
// Full note that follows each Hence item, compared whole in ItemsFollowTheListThenThePosition.
const Text kHenceNote = U"Hence: A somewhat old term. Use it sparingly; as a rule, do not use it more than once in a paper.";
const Text kConnectivesNote =
    U"For, And, Nor, But, Or, Yet, So: These are connectives. Use them to join two sentences, never to start one.";

// The pane text of the check run alone on a text whose second paragraph is
// the one given.
Text PaneFor(TextView paragraph) {
  // The leading blank keeps the opening paragraph in prepared form, and the "\n\n" makes the given
  // paragraph the text's second one; kAlone asks for the single-check pane.
  return Pane(RunOn(&FakeTransitionals, U" Opening paragraph here. \n\n" + Text(paragraph), kAlone));
}

// The items part of the pane: what follows the items opening.
Text ItemsOf(TextView pane) {
  // InStr is 1-based and gives 0 when the opening is absent, so a no-issues pane yields empty
  // items. Otherwise Mid starts two past the opening's end, skipping the "\n\n" after it: an
  // opening at 5 of length 52 gives a start of 59.
  const std::int64_t at = InStr(1, pane, kItemsOpening);
  return at == 0 ? Text() : Mid(pane, at + Len(kItemsOpening) + 2);
}

TEST(FakeTransitionals, EachEntryDrawsItsNote) {
  struct Case {
    Text entry;
    // Index into notes below.
    int note;  // 0: draws none
  };
  // Entries mapped to 0 are expected to give the no-issues pane even though they sit in the same
  // place as the others.
  const Case cases[] = {
      {U"Hence", 1},        {U"To add on", 0},     {U"Moreover", 2},     {U"Firstly", 6},
      {U"Secondly", 6},     {U"Thirdly", 0},       {U"In summary", 7},   {U"In sum", 7},
      {U"Especially", 8},   {U"Singularly", 0},    {U"So then", 9},      {U"Also", 3},
      {U"Including", 8},    {U"Thereby", 8},       {U"Besides", 8},      {U"To begin with", 7},
      {U"Beyond", 8},       {U"To summarize", 7},  {U"By the way", 9},   {U"Compared to", 8},
      {U"Otherwise", 8},    {U"Together with", 8}, {U"In conclusion", 7}, {U"To conclude", 7},
      {U"Particularly", 8}, {U"Coupled with", 0},  {U"For", 4},          {U"And", 4},
      {U"Nor", 4},          {U"But", 4},           {U"Or", 4},           {U"Yet", 4},
      {U"So", 4},
  };
  struct Note {
    Text head;
    std::int64_t length;
  };
  // Indexed by Case::note; slots 0 and 5 stay empty because no case uses them. head is how the
  // note must begin, length its full length in characters.
  const Note notes[] = {
      {},
      {U"Hence: ", 97},
      {U"Moreover: ", 207},
      {U"Also: ", 127},
      {U"For, And, Nor, But, Or, Yet, So: ", 107},
      {},
      {U"Firstly, Secondly, Thirdly etc.: ", 117},
      {U"To begin with, In summary, In sum, To summarize, In conclusion, To conclude: ", 242},
      {U"Especially, Including, Thereby, Besides, Beyond, Compared to, Otherwise, Together with, Particularly, "
       U"Coupled with. ",
       243},
      {U"So then, By the way: ", 73},
  };
  for (const Case& c : cases) {
    // The entry opens the middle sentence with a comma and blank after it, so it is neither the
    // paragraph's opening nor missing its comma.
    const Text sentence = c.entry + U", the point is made here. ";
    const Text pane = PaneFor(U"The lead sentence is here. " + sentence + U"The closing sentence. ");
    if (c.note == 0) {
      EXPECT_EQ(pane, kNoIssuesIdentified) << Show(c.entry);
      continue;
    }
    const Text items = ItemsOf(pane);
    // Each item is numbered 1, keeps the sentence's trailing blank and ends in a blank line.
    const Text item = U"1. " + sentence + U"\n\n";
    ASSERT_EQ(InStr(1, items, item), 1) << Show(c.entry);
    // The note runs from just after the item to the next "\n\n": with an item of 40 characters it
    // starts at 41, and a "\n\n" found at 138 gives a note of 97 characters.
    const Text note = Mid(items, Len(item) + 1, InStr(Len(item) + 1, items, U"\n\n") - Len(item) - 1);
    EXPECT_EQ(Left(note, Len(notes[c.note].head)), notes[c.note].head) << Show(c.entry);
    EXPECT_EQ(Len(note), notes[c.note].length) << Show(c.entry) << " " << Show(note);
    // With trailing newlines trimmed, the items must be exactly one item and its note.
    EXPECT_EQ(RTrim(items, U"\n"), item + note) << Show(c.entry);  // one item only
  }
}

TEST(FakeTransitionals, WhatCountsAsAHit) {
  struct Case {
    const char* what;
    Text paragraph;
    bool found;
  };
  // Only the "capitals" and the two-sentence case are hits. Splitting the two-sentence paragraph
  // on ". " leaves an empty last piece, so its hit counts as a middle sentence.
  const Case cases[] = {
      {"an entry that opens the paragraph", U"Hence, the lead sentence. The closing sentence. ", false},
      {"no comma", U"The lead sentence. Hence the point is made. The closing sentence. ", false},
      {"no blank after the comma", U"The lead sentence. Hence,the point is made. The closing sentence. ", false},
      {"capitals", U"The lead sentence. HENCE, the point is made. The closing sentence. ", true},
      {"a two-sentence paragraph ending in a period has three pieces",
       U"The lead sentence. Hence, the point is made. ", true},
      {"the sentence before the hit was dropped as too short", U"Yes. Hence, the point is made. The end is here. ",
       false},
      {"only entries that draw no note", U"The lead sentence. Thirdly, it is made. To add on, more is said. ", false},
  };
  // A hit is any pane other than the no-issues text.
  for (const Case& c : cases) EXPECT_EQ(PaneFor(c.paragraph) != kNoIssuesIdentified, c.found) << c.what;
}

TEST(FakeTransitionals, ItemsFollowTheListThenThePosition) {
  // Items come in the order of the entry list, and by position within one entry. The numbers 1, 2,
  // 4 and 5 show that the Thirdly hit takes number 3 although it draws no note and is not listed.
  const Text pane = PaneFor(
      U"The lead sentence. So, one thing is done. Hence, a result. Thirdly, a third. In summary, all is well. "
      U"Hence, again a result. ");
  EXPECT_EQ(Show(RTrim(ItemsOf(pane), U"\n")), Show(U"1. Hence, a result. \n\n" + kHenceNote + U"\n\n" +
                                     U"2. Hence, again a result. \n\n" + kHenceNote + U"\n\n" +
                                     U"4. In summary, all is well. \n\n" +
                                     U"To begin with, In summary, In sum, To summarize, In conclusion, To conclude: "
                                     U"Used often in High School, these phrases are uncommon in advanced writing. "
                                     U"Your introduction and conclusion, or their headings, show where the paper "
                                     U"begins and ends.\n\n" +
                                     U"5. So, one thing is done. \n\n" + kConnectivesNote));
}

TEST(FakeTransitionals, ReportsParagraphsInTheirRebuiltForm) {
  // The short piece and the two-piece paragraph (a hit all the same) drop
  // out; the text's first paragraph keeps its leading blank and numbering
  // starts again.
  const Text working =
      U" Lead sentence. Ok. And, a point twice.. End here. \n\nA question? Or not. So, two pieces only\n\n"
      U"Lead again. But, another point. ";
  // kInRun stores the pane as a titled result entry instead of delivering it.
  const Engine o = RunOn(&FakeTransitionals, working, kInRun);
  // Each reported block ends in six newlines after its note, and the entry ends with one more. The
  // rebuilt paragraph drops "Ok." and shows "twice.." as "twice.".
  const Text expected = U"~Penrook: Fake Transitionals~\n\n" + kBlockOpening +
                        U"\n\n Lead sentence. And, a point twice. End here. \n\n" + kItemsOpening +
                        U"\n\n1. And, a point twice. \n\n" + kConnectivesNote + U"\n\n\n\n\n\n" + kBlockOpening +
                        U"\n\nLead again. But, another point. \n\n" + kItemsOpening +
                        U"\n\n1. But, another point. \n\n" + kConnectivesNote + U"\n\n\n\n\n\n\n";
  EXPECT_EQ(Show(OnlyEntry(o)), Show(expected));
  EXPECT_EQ(o.currentAlgortihm(), U"Fake Transitionals");
  // The working text is left as given.
  EXPECT_EQ(o.workingtext, working);
}

TEST(FakeTransitionals, AnUnclosedSentenceIsListedToTheParagraphsEnd) {
  // No paragraph has three pieces, so the listing reads the paragraphs as
  // prepared, where no ". " closes the sentence of the hit.
  const Text paragraph = U"The lead sentence. Hence, the point ends in a question?";
  // The item keeps the question mark and has no trailing blank.
  const Text expected = kBlockOpening + U"\n\n" + paragraph + U"\n\n" + kItemsOpening +
                        U"\n\n1. Hence, the point ends in a question?\n\n" + kHenceNote + U"\n\n\n\n";
  // The blanked first paragraph and the empty element after it come first.
  EXPECT_EQ(Show(PaneFor(paragraph)), Show(U"\n\n" + expected));
}

TEST(FakeTransitionals, NothingFound) {
  // An empty paper is prepared into the working text before the check runs.
  const Engine e = RunOnPaper(&FakeTransitionals, U"", kAlone);
  EXPECT_EQ(e.workingtext, U" ");  // prepared and kept
  EXPECT_EQ(e.delivery->text, kNoIssuesIdentified);
  EXPECT_FALSE(e.delivery->displayForm);
  EXPECT_FALSE(e.singleMethodCalled);
  // In a run, a text with no findings adds no result entry.
  EXPECT_TRUE(RunOn(&FakeTransitionals, U" Nothing here. At all. ", kInRun).results().empty());
}

TEST(FakeTransitionals, WholeDeliveryOfARealisticPaper) {
  const Text paper =
      U"School Uniforms\n\n"
      U"Many schools require uniforms. Supporters say they reduce bullying. Moreover, they save families money. "
      U"Critics disagree.\n\n"
      U"Uniforms cost money too. A full set can cost more than ordinary clothes, e.g. blazers. But, the main "
      U"objection is freedom. Students want to express themselves.\n\n"
      U"The evidence is mixed. In conclusion, schools should ask their students.\n";
  const Engine o = RunOnPreparedPaper(&FakeTransitionals, paper, kAlone);
  // The heading paragraph is not reported. Each reported paragraph ends in a blank, and the
  // abbreviation keeps its protected "e.g..|" form in the echoed paragraph.
  const Text expected =
      kBlockOpening +
      U"\n\nMany schools require uniforms. Supporters say they reduce bullying. Moreover, they save families "
      U"money. Critics disagree. \n\n" +
      kItemsOpening +
      U"\n\n1. Moreover, they save families money. \n\n"
      U"Moreover: An often misunderstood word. It is not a mere synonym of 'in addition': it adds a further and "
      U"stronger point to support the one just made. Use it with care and, as a rule, only once within a "
      U"paper.\n\n\n\n\n\n" +
      kBlockOpening +
      U"\n\nUniforms cost money too. A full set can cost more than ordinary clothes, e.g..| blazers. But, the "
      U"main objection is freedom. Students want to express themselves. \n\n" +
      kItemsOpening + U"\n\n1. But, the main objection is freedom. \n\n" + kConnectivesNote +
      U"\n\n\n\n\n\n" + kBlockOpening + U"\n\nThe evidence is mixed. In conclusion, schools should ask their students. \n\n" +
      kItemsOpening +
      U"\n\n1. In conclusion, schools should ask their students. \n\n"
      U"To begin with, In summary, In sum, To summarize, In conclusion, To conclude: Used often in High School, "
      U"these phrases are uncommon in advanced writing. Your introduction and conclusion, or their headings, "
      U"show where the paper begins and ends.\n\n\n\n\n\n\n";
  EXPECT_EQ(Show(Pane(o)), Show(expected));
  // A finding switches the delivery to display form.
  EXPECT_TRUE(o.delivery->displayForm);
}

}  // namespace
}  // namespace penrook
