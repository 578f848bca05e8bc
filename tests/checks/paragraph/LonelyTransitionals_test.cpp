/*
 * Tests LonelyTransitionals, which lists sentences that open with a transitional and a comma and,
 * when explanations are on, adds an example sentence for that transitional. BodyFor places the
 * paragraph under test second and maps the no-issues pane to empty text, so counts and comparisons
 * see only listings. The cases check each transitional's example, which openings are flagged, how
 * listings are cleaned and numbered, and the delivery modes.
 */
#include <gtest/gtest.h>

#include "checks/check_fixture.h"

namespace penrook {
namespace {

using namespace test;

// Example that follows each However listing; the two blanks after the colon match blanks = 2 in
// the table below.
const Text kHoweverExample = U"However:  \"In contrast to the findings of earlier studies, ...\"";

// The body for a text whose second paragraph is the one given.
Text BodyFor(TextView paragraph, bool explanations = true) {
  const Engine o =
      RunOn(&LonelyTransitionals, U" Opening paragraph here. \n\n" + Text(paragraph), kAlone, explanations);
  // Empty text for no findings lets CountOf return 0 and keeps a no-issues pane from matching a
  // listing.
  return Pane(o) == kNoIssuesIdentified ? Text() : Pane(o);
}

TEST(LonelyTransitionals, EveryTransitionalFindsItsOwnExample) {
  struct Case {
    Text head;
    int blanks;
    // The length of the quoted example after the blanks.
    std::int64_t quoted;  // 0: the head alone
    // The words that open the example inside its quotation mark.
    Text firstWords;
  };
  const Case cases[] = {
      {U"Accordingly", 1, 45, U"Following the procedure"}, {U"Additionally", 1, 53, U"In addition to"},
      {U"Also", 1, 47, U"Deforestation is also"},        {U"As a result", 1, 34, U"As a result of"},
      {U"Besides", 2, 53, U"In addition to"},             {U"By contrast", 2, 53, U"In contrast to"},
      {U"Consequently", 1, 54, U"As a consequence of"},   {U"Conversely", 3, 53, U"In contrast to"},
      {U"Especially", 2, 74, U"A good example of"},       {U"For example", 1, 70, U"An example of"},
      {U"For instance", 1, 70, U"An example of"},         {U"Furthermore", 1, 54, U"In addition to"},
      {U"Hence", 1, 41, U"As a result of"},               {U"However", 2, 53, U"In contrast to"},
      {U"In addition", 2, 53, U"In addition to"},         {U"In contrast", 2, 53, U"In contrast to"},
      {U"Indeed", 2, 17, U"to be added"},                 {U"In particular", 2, 74, U"A good example of"},
      {U"Particularly", 1, 74, U"A good example of"},     {U"Likewise", 1, 47, U"Similar to the"},
      {U"Namely", 1, 58, U"A specific example of"},       {U"Otherwise", 1, 59, U"If this problem with"},
      {U"Similarly", 1, 47, U"Similar to the"},           {U"Thereby", 1, 46, U"Through this use of"},
      {U"Therefore", 1, 41, U"As a result of"},           {U"Thus", 1, 41, U"As a result of"},
      {U"Moreover", 1, 0, U""},
  };
  for (const Case& c : cases) {
    // Written without the closing period; the listing below adds it back and drops the trailing
    // blank.
    const Text sentence = c.head + U", the point is made here";
    const Text listing = U"1. " + sentence + U".\n\n";
    // A second sentence is added because a one-sentence paragraph is not flagged (see
    // WhatIsFlagged).
    const Text body = BodyFor(sentence + U". A second sentence follows. ");
    ASSERT_EQ(InStr(1, body, listing), 1) << Show(c.head);
    ASSERT_EQ(Right(body, 2), U"\n\n") << Show(c.head);
    // The example is what lies between the listing and the final "\n\n".
    const Text example = Mid(body, Len(listing) + 1, Len(body) - Len(listing) - 2);
    EXPECT_EQ(InStr(1, example, U"\n"), 0) << Show(c.head);  // one example only
    const Text lead = c.head + U":" + Text(c.blanks, U' ');
    ASSERT_EQ(Left(example, Len(lead)), lead) << Show(example);
    const Text quoted = Mid(example, Len(lead) + 1);
    EXPECT_EQ(Len(quoted), c.quoted) << Show(example);
    EXPECT_EQ(InStrB(1, example, U": "), Len(c.head) + 1) << Show(example);  // no ": " of its own
    if (c.quoted == 0) continue;
    // Each quoted example opens with a double quote and the given words and ends in three periods
    // and a closing quote.
    EXPECT_EQ(Left(quoted, 1 + Len(c.firstWords)), U"\"" + c.firstWords) << Show(example);
    EXPECT_EQ(Right(quoted, 4), U"...\"") << Show(example);
  }
}

TEST(LonelyTransitionals, WhatIsFlagged) {
  struct Case {
    const char* what;
    Text paragraph;
    std::int64_t listings;
  };
  // "contrast" is the tail of both By contrast and In contrast, so it lists twice. A bare comma
  // lists 27 times, as many as the table above has transitionals. With " \t ", the blanks are not
  // adjacent when runs collapse; deleting the tab afterwards leaves two blanks, which match no
  // entry.
  const Case cases[] = {
      {"a paragraph of two sentences", U"However, it rained. We stayed in. ", 1},
      {"a paragraph of one sentence", U"However, it rained. ", 0},
      {"case is ignored", U"HOWEVER, it rained. We stayed in. ", 1},
      {"the tail of two entries", U"contrast, it rained. We stayed in. ", 2},
      {"a comma first", U", it rained. We stayed in. ", 27},
      {"further words before the comma", U"However it rained, so. We stayed in. ", 0},
      {"no comma", U"It rained. We stayed in. ", 0},
      {"blank runs collapsed, tabs deleted", U"In   con\ttrast, it rained. We stayed in. ", 1},
      {"tabs deleted after the blanks collapse", U"In \t contrast, it rained. We stayed in. ", 0},
      {"a first piece of 5 characters", U"Thus,. We stayed in. ", 0},
  };
  // All listings from one paragraph carry that paragraph's number (the two-entry case lists 1
  // twice), so counting "1. " counts them.
  for (const Case& c : cases) EXPECT_EQ(CountOf(BodyFor(c.paragraph), U"1. "), c.listings) << c.what;
}

TEST(LonelyTransitionals, ListingForms) {
  EXPECT_EQ(BodyFor(U"However, it rained. We stayed in. "), U"1. However, it rained.\n\n" + kHoweverExample + U"\n\n");
  // Case is kept, the blank run collapses, the tab is deleted, "e.g..|" is restored to "e.g." and
  // the doubled period shows as one.
  EXPECT_EQ(BodyFor(U"however,  it\train e.g..| hard.. We stayed in. "),
            U"1. however, itrain e.g. hard.\n\n" + kHoweverExample + U"\n\n");
  // With explanations off, only the listing is given.
  EXPECT_EQ(BodyFor(U"However, it rained. We stayed in. ", false), U"1. However, it rained.\n\n");

  // The text's first paragraph: the leading blank stays, and the list's
  // first entry has no blank before it to match.
  EXPECT_EQ(Pane(RunOn(&LonelyTransitionals, U" However, it rained. We stayed in. ", kAlone)),
            U"1.  However, it rained.\n\n" + kHoweverExample + U"\n\n");
  EXPECT_EQ(Pane(RunOn(&LonelyTransitionals, U" In contrast, it rained. We stayed in. ", kAlone)), kNoIssuesIdentified);
  EXPECT_NE(BodyFor(U"In contrast, it rained. We stayed in. "), U"");

  // Numbers run over the body; a skipped paragraph uses none.
  const Text two = Pane(RunOn(&LonelyTransitionals, U" Opening. \n\nThus,. Yes. \n\nAlso, it rained. We stayed. "
                                                    U"\n\nHence, we left. Then we came back. ",
                              kAlone));
  EXPECT_NE(InStr(1, two, U"1. Also, it rained."), 0);
  EXPECT_NE(InStr(1, two, U"2. Hence, we left."), 0);
}

TEST(LonelyTransitionals, DeliveryModes) {
  // "Nothing" is no transitional, so the comma after it finds nothing.
  const Engine none = RunOn(&LonelyTransitionals, U" Nothing, here at all. Really. ", kAlone);
  EXPECT_EQ(Pane(none), kNoIssuesIdentified);
  EXPECT_FALSE(none.delivery->displayForm);
  EXPECT_EQ(none.currentAlgortihm(), U"Lonely Transitionals");
  EXPECT_FALSE(none.singleMethodCalled);

  const Text working = U" Opening. \n\nHowever,  it rained. We stayed in. ";
  const Engine found = RunOn(&LonelyTransitionals, working, kAlone);
  EXPECT_TRUE(found.delivery->displayForm);
  EXPECT_EQ(found.workingtext, working);  // cleaning works on copies
  const Engine full = RunOn(&LonelyTransitionals, working, kInRun);
  // The run entry is the title followed by exactly the single-check pane.
  EXPECT_EQ(OnlyEntry(full), U"~Penrook: Lonely Transitionals~\n\n" + Pane(found));
}

TEST(LonelyTransitionals, WholeDeliveryOfARealisticPaper) {
  const Text paper =
      U"Remote work has changed how offices are used. Many desks now stand empty.\n\n"
      U"However, the savings are smaller than they seem. Leases run for years. Firms still pay for space "
      U"they do not use.\n\n"
      U"Workers, for their part, save time and money on travel. Surveys show higher satisfaction.\n\n"
      U"Consequently, cities are rethinking their business districts. Some offices become homes.\n";
  const Engine o = RunOnPreparedPaper(&LonelyTransitionals, paper, kInRun);
  // Only the paragraphs that open with a transitional are listed, numbered over the whole text.
  // Each listing stops at the first sentence's period.
  const Text expected =
      U"~Penrook: Lonely Transitionals~\n\n"
      U"1. However, the savings are smaller than they seem.\n\n" +
      kHoweverExample +
      U"\n\n"
      U"2. Consequently, cities are rethinking their business districts.\n\n"
      U"Consequently: \"As a consequence of the rapid loss of trees, the ...\"\n\n";
  EXPECT_EQ(Show(OnlyEntry(o)), Show(expected));
}

}  // namespace
}  // namespace penrook
