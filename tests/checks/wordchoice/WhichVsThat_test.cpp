#include <gtest/gtest.h>

#include "checks/check_fixture.h"

namespace penrook {
namespace {

using namespace test;

// Each sentence stands first in a paragraph of two sentences, so it is
// examined; the second sentence passes nothing.
TEST(WhichVsThat, EditsAndListedSentences) {
  struct Case {
    Text sentence;
    Text edited;   // the sentence as workingtext holds it afterwards
    bool listed;
  };
  const Case cases[] = {
      {U" the car, which was red", U" the car was red", false},
      {U" the town in which she grew up", U" the town she grew up", false},
      {U" the town IN Which she grew up, which we left", U" the town she grew up we left", false},
      {U" the method which works", U" the method which works", true},
      {U" a car, which was red and a method which works", U" a car was red and a method which works", true},
      {U" the one which works", U" the works", false},   // "one which", not "on which"
      {U" he came With Whom she left", U" he came she left", false},
      // Of two listed phrases sharing a blank one pass takes the first; the
      // "which" of the second is then listed.
      {U" in which in which she sat", U" in which she sat", true},
      {U" by which By Which she sat", U" By Which she sat", true},
      // The phrases are deleted one after the other: deleting "of which"
      // makes an "in which", which goes next.
      {U" in of which which she sat", U" she sat", false},
      {U" of in which which she sat", U" of which she sat", true},
      // The double quotes around "which".
      {U" he said \"the part which works\" today", U" he said \"the part which works\" today", false},
      {U" the part which \"works\" today", U" the part which \"works\" today", false},
      {U" \"the\" part which works", U" \"the\" part which works", true},
      {U" the part which works\" today", U" the part which works\" today", true},
      {U" the part which works \u201Cnow\u201D", U" the part which works \u201Cnow\u201D", true},
      // A "which" without a blank on either side is not found.
      {U" they know which", U" they know which", false},
  };
  for (const Case& c : cases) {
    const auto out = RunOn(WhichVsThat, c.sentence + U". Second one. ", kInRun);
    EXPECT_EQ(Show(out.workingtext), Show(c.edited + U". Second one. ")) << Show(c.sentence);
    if (c.listed) {
      ASSERT_EQ(out.results().size(), 1u) << Show(c.sentence);
      EXPECT_EQ(Show(out.results()[0]), Show(U"~Penrook: Which vs That~\n\n1. " + c.edited + U".\n\n"));
    } else {
      EXPECT_TRUE(out.results().empty()) << Show(c.sentence);
    }
  }
}

TEST(WhichVsThat, WhichOpeningALaterSentenceIsNotFound) {
  const auto out = RunOn(WhichVsThat, U" It rained. Which was bad. ", kAlone);
  EXPECT_EQ(out.delivery->text, kNoIssuesIdentified);
}

TEST(WhichVsThat, WholeDeliveryOfARealisticParagraph) {
  const Text paper =
      U"The survey, which ran for two years, asked 400 students about their reading. "
      U"The questions which mattered most were about time. The school in which the survey began is now closed. "
      U"Students chose the books which they liked, and the one which they read most was a novel. "
      U"As Smith writes, \"the habit which lasts is the one begun early\" (2019, p. 4).\n\n"
      U"A second paragraph which has one sentence.\n";
  const auto out = RunOnPaper(WhichVsThat, paper, kInRun);
  ASSERT_EQ(out.results().size(), 1u);
  EXPECT_EQ(Show(out.results()[0]),
            Show(U"~Penrook: Which vs That~\n\n"
                   U"1. The questions which mattered most were about time.\n\n"
                   U"2. Students chose the books which they liked, and the they read most was a novel.\n\n"));
  EXPECT_EQ(InStr(1, out.workingtext, U", which "), 0);
  EXPECT_NE(InStr(1, out.workingtext, U" The survey ran for two years"), 0);
}

}  // namespace
}  // namespace penrook
