/*
 * Tests for a check that reports paragraphs containing listed informal or misused words. It gives
 * each found word a numbered example line and, for most words, a note. Some tests run a single
 * word alone and read back which note heads appear. Others compare the start of the entry appended
 * in a run, check that protected forms leave the text untouched, and compare the whole delivery of
 * a realistic paragraph.
 */
#include <gtest/gtest.h>

#include "checks/check_fixture.h"

namespace penrook {
namespace {

using namespace test;

// The heads that open note lines, used only to recognise those lines. Some heads never occur in
// these cases.
const Text kHeads[] = {U"A lot",    U"Believe",  U"I believe", U"Done",     U"Due to",         U"Huge",
                       U"Several",  U"Prove",    U"Says, Talks about",      U"Utilize",        U"Hence",
                       U"You",      U"Different", U"Different than",         U"Mentions",       U"Opinion",
                       U"Very"};

// The heads of the notes in a delivered text, in order.
std::vector<Text> NoteHeads(const Text& text) {
  // A line yields a head when it starts with that head plus ": ". None of these strings is a
  // prefix of another, so each line adds at most one head, and the result follows line order.
  std::vector<Text> heads;
  for (const Text& line : Split(text, U"\n")) {
    for (const Text& head : kHeads) {
      if (line.rfind(head + U": ", 0) == 0) heads.push_back(head);
    }
  }
  return heads;
}

TEST(FakeFriend, EachListedWordGetsItsNote) {
  struct Case {
    Text word;
    std::vector<Text> heads;   // notes attached, in order
    int examples;
  };
  const Case cases[] = {
      {U"a lot", {U"A lot"}, 1},           {U"I believe", {U"I believe"}, 1},
      {U"in my opinion", {}, 0},           {U"I think", {}, 0},
      {U"done", {U"Done"}, 1},             {U"due to", {U"Due to"}, 1},
      {U"different", {U"Different"}, 1},   {U"different than", {U"Different", U"Different than"}, 2},
      {U"huge", {U"Huge"}, 1},             {U"prove", {U"Prove"}, 1},
      {U"proves", {U"Prove"}, 1},          {U"proved", {U"Prove"}, 1},
      {U"proving", {U"Prove"}, 1},         {U"proven", {}, 0},
      {U"mention", {}, 0},                 {U"mentioned", {}, 0},
      {U"mentions", {}, 0},                {U"disproves", {}, 0},
      {U"says", {U"Says, Talks about"}, 1}, {U"showcased", {}, 0},
      {U"stated", {}, 0},                  {U"states", {}, 0},
      {U"talk about", {}, 0},              {U"talks about", {U"Says, Talks about"}, 1},
      {U"utilize", {U"Utilize"}, 1},       {U"utilizing", {U"Utilize"}, 1},
      {U"you", {U"You"}, 1},               {U"hence", {U"Hence"}, 1},
  };
  for (const Case& c : cases) {
    const auto out = RunOn(FakeFriend, U" We saw " + c.word + U" here. Fine. ", kAlone);
    ASSERT_TRUE(out.delivery.has_value());
    // Every listed word makes its paragraph reported, with or without a note.
    EXPECT_NE(InStr(1, out.delivery->text, U"The Paragraph"), 0) << Show(c.word);
    EXPECT_EQ(NoteHeads(out.delivery->text), c.heads) << Show(c.word);
    EXPECT_EQ(CountOf(out.delivery->text, U"\n\nExample "), c.examples) << Show(c.word);
  }
}

TEST(FakeFriend, WhatIsFoundAndHowItIsNumbered) {
  struct Case {
    Text workingtext;
    Text body;   // "" means no findings
  };
  // Each reported paragraph opens with this heading. The paragraph follows, then four line ends
  // before its examples.
  const Text block = U"\n\nThe Paragraph\n\n";
  const Case cases[] = {
      // Only with a blank on each side.
      {U" We did a lot, then. Fine. ", U""},
      // No ". " in the paragraph: not reported.
      {U" We did a lot of it \n\n", U""},
      // A listed word opening a later sentence keeps the paragraph, without an example.
      {U" First one. You know it. ", block + U" First one. You know it. " + Lines(4)},
      // A word without a note still takes a number.
      {U" I think so. It fell due to rain. ",
       block + U" I think so. It fell due to rain. " + Lines(4) + U"Example 2: \n due to : It fell due to rain. " +
           Lines(2) + U"Due to: "},
      // Correct uses are protected, in any case.
      {U" The delay Was Due To rain. It proved to be late. Fine. ", U""},
      // Pieces of five characters or fewer are not searched.
      {U" a you. Fine. ", U""},
  };
  for (const Case& c : cases) {
    const auto out = RunOn(FakeFriend, c.workingtext, kInRun);
    if (c.body.empty()) {
      EXPECT_TRUE(out.results().empty()) << Show(c.workingtext);
      continue;
    }
    ASSERT_EQ(out.results().size(), 1u) << Show(c.workingtext);
    // 32 is the length of the title plus its two line ends. Only this prefix is compared, so note
    // text past the expected body is not checked.
    EXPECT_EQ(Show(out.results()[0].substr(0, 32 + c.body.size())),
              Show(U"~Penrook: Fake Friends Issues~\n\n" + c.body));
  }
}

TEST(FakeFriend, ProtectedPhrasesLeaveWorkingtextAsThePaperHadThem) {
  // Protected text stays exactly as given: the "e.g." form and a capitalised "Proves To Be". The
  // "due to" here follows "was", and the earlier case shows that form is not reported either.
  const Text text = U" It was due to rain, e.g..| in the United States. It Proves To Be hard. ";
  const auto out = RunOn(FakeFriend, text, kInRun);
  EXPECT_EQ(Show(out.workingtext), Show(text));
  EXPECT_TRUE(out.results().empty());
}

TEST(FakeFriend, SaysGetsItsNoteInEverySentence) {
  // The same word in two sentences gets its note twice, once per example.
  const auto out = RunOn(FakeFriend, U" Smith says no. Jones says yes. ", kAlone);
  EXPECT_EQ(NoteHeads(out.delivery->text), (std::vector<Text>{U"Says, Talks about", U"Says, Talks about"}));
}

TEST(FakeFriend, WholeDeliveryOfARealisticParagraph) {
  const Text paper =
      U"Screen Time\n\n"
      U"Children spend a lot of time on screens. Many parents worry, and the rise was due to cheaper phones. "
      U"Smith (2020) says that screen time is different than reading. This shows a huge change in the U.S. in ten "
      U"years.\n";
  const auto out = RunOnPaper(FakeFriend, paper, kAlone);
  ASSERT_TRUE(out.delivery.has_value());
  EXPECT_TRUE(out.delivery->displayForm);
  const Text para =
      U"Children spend a lot of time on screens. Many parents worry, and the rise was due to cheaper phones. "
      U"Smith (2020) says that screen time is different than reading. This shows a huge change in the U.S. in ten "
      U"years. ";
  const Text smith = U"Smith (2020) says that screen time is different than reading. ";
  // Examples are numbered across the paragraph. "was due to" yields nothing. In the Smith
  // sentence, "says" comes before "different" in the text but is numbered after "different" and
  // "different than", so order within a sentence is not by position. The alone delivery opens with
  // seven line ends and ends with three.
  const Text expected =
      Lines(7) + U"The Paragraph" + Lines(2) + para + Lines(4) +
      U"Example 1: \n a lot : Children spend a lot of time on screens. " + Lines(2) +
      U"A lot: Typically does not appear in a formal text. Use \u2018many\u2019, \u2018much\u2019 or, better, a "
      U"number." + Lines(4) +
      U"Example 2: \n different : " + smith + Lines(2) +
      U"Different: Student-writers very commonly misuse this word. It is often added where it says nothing, as in "
      U"\u2018three different studies\u2019 or \u2018many different reasons\u2019, where \u2018three studies\u2019 "
      U"and \u2018many reasons\u2019 say the same. Keep it only where the difference itself matters to your point, "
      U"and then say how the things differ. When you compare two things, write \u2018different from\u2019, which "
      U"is the form most style guides prefer in academic English. If you find yourself writing \u2018different\u2019 "
      U"several times in one paragraph, check each use, and where you need a word for variety, consider "
      U"\u2018distinct\u2019, \u2018separate\u2019, \u2018various\u2019, \u2018contrasting\u2019 or a word that "
      U"names the difference, such as older, cheaper or larger." + Lines(4) +
      U"Example 3: \n different than : " + smith + Lines(2) +
      U"Different than: Most people say \u2018different than,\u2019 but formal writing prefers \u2018different "
      U"from\u2019." + Lines(4) +
      U"Example 4: \n says : " + smith + Lines(2) +
      U"Says, Talks about: If you are referring to another research paper, use a reporting verb that tells the "
      U"reader what the author does with the idea, for example argues, claims, reports, suggests, concludes, "
      U"describes, questions or disputes. A paper does not speak or chat, and the verb you choose also shows "
      U"whether you think the author\u2019s point is strong, weak or open to doubt." + Lines(4) +
      U"Example 5: \n huge : This shows a huge change in the U.S. in ten years. " + Lines(2) +
      U"Huge: A much over-used word by student writers. Say how large something is, with a figure if you have "
      U"one." + Lines(3);
  EXPECT_EQ(Show(out.delivery->text), Show(expected));
}

}  // namespace
}  // namespace penrook
