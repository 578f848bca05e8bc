// The argument, referencing and number checks on one cited paper, as the
// writer typed it: every delivery compared exactly.
#include <gtest/gtest.h>

#include "checks/argument/PowerWords.h"
#include "checks/check_fixture.h"
#include "cited_paper.h"
#include "engine/checktable.h"
#include "engine/display.h"

namespace penrook {
namespace {

using test::kCitedPaper;
using test::Show;

class CitedPaper : public ::testing::Test {
 protected:
  void SetUp() override {
    paragraphs_ = Split(kCitedPaper, U"\n\n");
    ASSERT_EQ(paragraphs_.size(), 7U);
    prepared_ = test::Prepare(kCitedPaper);
    ASSERT_TRUE(ParentheticalCitationGate(prepared_));
  }

  // Paragraph i (from 1) as the prepared text holds it, with its protected
  // periods turned back: the first keeps the leading blank, and each ends in
  // ". ".
  Text Para(std::size_t i) const { return (i == 1 ? U" " : U"") + paragraphs_[i - 1] + U" "; }

  Delivery Alone(CheckFn check) const { return test::RunAlone(check, prepared_); }
  Text Entry(CheckFn check) const {
    Engine e;
    test::RunInRun(check, prepared_, &e);
    return test::OnlyEntry(e);
  }

  std::vector<Text> paragraphs_;
  Text prepared_;
};

TEST_F(CitedPaper, CounterArgument) {
  const Text body =
      U"\n\n1. Critics argue that online classes isolate students from their teachers and from one another.\n\n"
      U"\n\n2. Although some researchers see hybrid teaching as an uneasy compromise, the evidence suggests that it "
      U"may combine the strengths of both forms.\n\n";
  EXPECT_EQ(Show(Entry(&CounterArgument)),
            Show(U"~Penrook: Counter Argument~\n\nPossible counter arguments found: \n\n" + body));
  EXPECT_EQ(Show(Alone(&CounterArgument).text), Show(body));
}

TEST_F(CitedPaper, NumbersIssue) {
  // The sentence holds 3 and 4, so it is listed once for each.
  const Text block =
      U"\n- Most schools tried 3 or 4 platforms before they settled on one, and each change cost teachers time that "
      U"could have gone into planning lessons. \n\n";
  const Text body = block + block + U"\n\n\n";
  EXPECT_EQ(Show(Entry(&NumbersIssue)), Show(U"~Penrook: Numbers Issues~\n\n" + body));
  EXPECT_EQ(Show(Alone(&NumbersIssue).text),
            Show(U"The following sentences may contain a number/figure issue. See the explanations menu for further "
                 U"information.\n\n" +
                 body));
}

TEST_F(CitedPaper, ReferencingIssues1) {
  // Paragraphs 3 and 4 cite nothing; "Dr." in paragraph 4 comes back as typed.
  const Text body = U"Example\n\nParagraph  1 \n" + Para(3) + U"\n\nParagraph 2 \n\n" + Para(4) + U"\n\n";
  EXPECT_EQ(Show(Entry(&ReferencingIssues1)), Show(U"~Penrook: Referencing Issues 1~\n\n" + body));
  const Delivery d = Alone(&ReferencingIssues1);
  EXPECT_EQ(Show(d.text), Show(body + U"\n\n"));
  EXPECT_TRUE(d.displayForm);
}

TEST_F(CitedPaper, ReferencingIssues2) {
  const Text body =
      U"\n1.  Any argument for remote learning must therefore include a commitment to closing the digital divide, as "
      U"one national survey of teachers concluded (Garcia, 2019).\n\n";
  EXPECT_EQ(Show(Entry(&ReferencingIssues2)), Show(U"~Penrook: Referencing Issues 2~\n\n" + body));
  EXPECT_EQ(Show(Alone(&ReferencingIssues2).text), Show(body + U"\n\n"));
}

TEST_F(CitedPaper, Synthesis) {
  // Paragraph 1 joins 2020 and n.d., paragraph 2 2015 and 2021, paragraph 6
  // 2021, 2017 and 2022. Only "..| " is turned back: the protected period of
  // "et al." before a comma and the doubled period of "n.d.)" stay (the
  // display form of a run's entry turns them back), and the page reference's
  // "p." was caught as an initial by the preparation.
  const Text para1 = ReplaceAll(ReplaceAll(Para(1), U"n.d.)", U"n.d..)"), U"et al.,", U"et al..|,");
  const Text body = U"\n" + para1 + U"\n\n\n" + Para(2) + U"\n\n\n" +
                    ReplaceAllB(Para(6), U"p. 14", U"P. 14") + U"\n\n";
  EXPECT_EQ(Show(Entry(&Synthesis)), Show(U"~Penrook: Synthesis~\n\n" + body));
  EXPECT_EQ(Show(Alone(&Synthesis).text), Show(U"No Synthesis was found in your essay\n\n" + body + U"\n\n"));
}

TEST_F(CitedPaper, RunAppendsOneEntryPerCheckAndEndsOnSynthesis) {
  Engine e;
  e.input = kCitedPaper;
  e.workingtext = e.cleanthetext();
  for (CheckFn check : {&CounterArgument, &NumbersIssue, &ReferencingIssues1, &ReferencingIssues2, &Synthesis}) {
    check(e);
  }
  std::vector<Text> names;
  for (const Text& entry : e.results()) names.push_back(CheckNameOfEntry(entry));
  EXPECT_EQ(Show(Join(names, U"|")),
            " Counter Argument| Numbers Issues| Referencing Issues 1| Referencing Issues 2| Synthesis");
  EXPECT_EQ(Show(e.currentAlgortihm()), "Synthesis");
}

TEST_F(CitedPaper, PowerWordsReport) {
  const auto d = PowerWordsReport(kCitedPaper, false);
  ASSERT_TRUE(d.has_value());
  EXPECT_EQ(Show(d->text),
            "Power Words used in your paper and their frequencies:\n\nThat is: 1\nsuggests: 1\nevidence: 2\n\n\n"
            "Power Words not used in your paper\n\nIndeed\nMore specifically\nAlthough such objections have merit\n"
            "reasonable\nsuggest\n");
}

}  // namespace
}  // namespace penrook
