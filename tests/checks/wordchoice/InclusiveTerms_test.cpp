#include <gtest/gtest.h>

#include "checks/check_fixture.h"
#include "checks/wordchoice/WordChoice.h"
#include "engine/wordlists.h"

namespace penrook {
namespace {

using namespace test;

auto WithList(const Text& list) {
  return [list](Engine& e) { InclusiveTermsWithList(e, list); };
}

Text Entry(int n, const Text& sentence, const Text& term) {
  return Lines(2) + Str(n) + U". " + sentence + U". " + Lines(2) + U"The word found in this sentence: " + term +
         Lines(2);
}

Text Block(const Text& paragraph, const Text& entries) {
  return Lines(2) + U"The Paragraph" + Lines(2) + paragraph + Lines(3) + entries + Lines(1);
}

TEST(InclusiveTerms, WhatIsFoundAndHowItIsReported) {
  struct Case {
    Text list, workingtext;
    Text body;   // before the restore of line-end runs; "" means no findings
  };
  const Text para = U" The chairman spoke. Mankind listened. ";
  const Case cases[] = {
      // Each term in list order, numbered per paragraph, as the list spells it.
      {U"mankind,Chairman", para + U"\n\nA chairman sat. ",
       Block(para, Entry(1, U" The chairman spoke", U"Chairman") + Entry(2, U"Mankind listened", U"mankind")) +
           Block(U"A chairman sat. ", Entry(1, U"A chairman sat", U"Chairman"))},
      // Two terms in one sentence, and a term inside a longer word.
      {U"man,chair", U" The chairman spoke. Fine. ",
       Block(U" The chairman spoke. Fine. ",
             Entry(1, U" The chairman spoke", U"man") + Entry(2, U" The chairman spoke", U"chair"))},
      // No term anywhere; a term without ". " in its paragraph.
      {U"mankind", U" Nothing here. None. ", U""},
      {U"mankind", U" Mankind and more \n\nNothing here. None. ", U""},
      // A term only in a piece of five characters or fewer: the block without entries.
      {U"man", U" Aman. Nothing else here. ", Block(U" Aman. Nothing else here. ", U"")},
      {U"man", U" A man. Nothing else here. ",
       Block(U" A man. Nothing else here. ", Entry(1, U" A man", U"man"))},
      // Empty terms and a term holding the file's final line end never match.
      {U",,nothing,\n", U" Some text. More text. ", U""},
      {U"nobody,man\n", U" A salesman came. Fine. ", U""},
      // A term with a leading blank: not at the start of a later sentence.
      {U" man", U" Hi there. Man says so. ", Block(U" Hi there. Man says so. ", U"")},
      // A piece ending in a period loses it before its first entry.
      {U"man,sales", U" The salesman.. Fine. ",
       Block(U" The salesman.. Fine. ", Entry(1, U" The salesman", U"man") + Entry(2, U" The salesman", U"sales"))},
  };
  for (const Case& c : cases) {
    const auto out = RunOn(WithList(c.list), c.workingtext, kInRun);
    if (c.body.empty()) {
      EXPECT_TRUE(out.results().empty()) << Show(c.workingtext);
      continue;
    }
    ASSERT_EQ(out.results().size(), 1u) << Show(c.workingtext);
    EXPECT_EQ(Show(out.results()[0]), Show(U"~Penrook: Inclusive Terms~\n\n" + CollapseLineEndRuns(c.body)));
    EXPECT_EQ(out.workingtext, c.workingtext);   // nothing edited
  }
}

TEST(InclusiveTerms, SingleCheckTextIsFramed) {
  // A block without entries: its four line ends, then the five of the frame.
  const auto out = RunOn(WithList(U"man"), U" Aman. Nothing else here. ", kAlone);
  ASSERT_TRUE(out.delivery.has_value());
  EXPECT_TRUE(out.delivery->displayForm);
  EXPECT_EQ(Show(out.delivery->text),
            Show(Lines(5) + Lines(2) + U"The Paragraph" + Lines(2) + U" Aman. Nothing else here. " + Lines(4) +
                   Lines(5) + U"Please check the Explanations tab for alternative word choices."));
  const auto none = RunOn(WithList(U"man"), U" Nothing here. ", kAlone);
  EXPECT_EQ(none.delivery->text, kNoIssuesIdentified);
  EXPECT_FALSE(none.delivery->displayForm);
  EXPECT_FALSE(none.singleMethodCalled);
}

TEST(InclusiveTerms, WordListIsUsable) {
  const Text list = inclusiveTxt();
  const std::vector<Text> terms = Split(list, U",");
  EXPECT_GE(terms.size(), 40u);
  for (const Text& term : terms) {
    EXPECT_FALSE(term.empty());
    EXPECT_EQ(term, Trim(term)) << Show(term);
    EXPECT_EQ(InStr(1, term, U"\n"), 0) << Show(term);
    EXPECT_EQ(InStr(1, term, U"\r"), 0) << Show(term);
  }
}

TEST(InclusiveTerms, WholeDeliveryOfARealisticParagraph) {
  const Text paper =
      U"Jobs and Language\n\n"
      U"The report was written by a chairman and two firemen. It says mankind needs more workers in Mr. Lee's "
      U"town. Each policeman was asked about his work.\n";
  const auto out = RunOnPaper(InclusiveTerms, paper, kAlone);
  ASSERT_TRUE(out.delivery.has_value());
  const Text para =
      U"The report was written by a chairman and two firemen. It says mankind needs more workers in Mr. Lee's "
      U"town. Each policeman was asked about his work. ";
  EXPECT_EQ(Show(out.delivery->text),
            Show(Lines(7) + U"The Paragraph" + Lines(2) + para + Lines(4) +
                   U"1. The report was written by a chairman and two firemen. " + Lines(2) +
                   U"The word found in this sentence: chairman" + Lines(4) +
                   U"2. The report was written by a chairman and two firemen. " + Lines(2) +
                   U"The word found in this sentence: firemen" + Lines(4) +
                   U"3. It says mankind needs more workers in Mr. Lee's town. " + Lines(2) +
                   U"The word found in this sentence: mankind" + Lines(4) +
                   U"4. Each policeman was asked about his work. " + Lines(2) +
                   U"The word found in this sentence: policeman" + Lines(3) + Lines(5) +
                   U"Please check the Explanations tab for alternative word choices."));
}

}  // namespace
}  // namespace penrook
