/*
 * Tests the question-mark-issues check, which puts a "~" before a closing quote that punctuation
 * follows and lists every sentence holding a "~". RunWithUnusedInput gives the engine a prepared
 * workingtext plus input that would yield findings, so every result has to come from workingtext.
 * The tests cover what is listed, the marks left in workingtext, behaviour when run alone and a
 * whole entry.
 */
#include "numbered_lines.h"

namespace penrook::test {
namespace {

// The check on a prepared text, with an input pane's text that would give
// findings if the check ever prepared it.
Engine RunWithUnusedInput(TextView workingtext, Mode mode = kInRun) {
  Engine e;
  // If the check prepared this input, its straight-quoted "never". would produce a listing.
  e.input = U"Unused input. It is never prepared. Truly \"never\". Done.";
  e.workingtext = Text(workingtext);
  RunCheck(&QuestionMarkIssues, e, mode);
  return e;
}

TEST(QuestionMarkIssues, ListsSentencesWithPunctuationAfterAClosingQuote) {
  struct Case {
    const char* what;
    Text paper;
    std::vector<Text> listed;
  };
  // The last piece is read as well, but a text of only two pieces is passed over.
  const Case cases[] = {
      {"a period moved behind a straight quote", U"He said \"stop.\" Then we left. It was late.",
       {U" He said \"stop._|\""}},
      {"a comma after a curly quote", U"We read \u201CHamlet\u201D, then slept. It was late. We left.",
       {U" We read \u201CHamlet\u2275, then slept"}},
      {"the last piece is read too", U"One is here. Two is here. He said \"no\".", {U"He said \"no\""}},
      {"two pieces are passed over", U"He said \"stop.\" Then", {}},
      {"no closing quote", U"He said stop. Then we left. It was late.", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NumberedLines(OnlyEntry(RunWithUnusedInput(cleanthetext(c.paper)))), c.listed) << c.what;
  }
}

TEST(QuestionMarkIssues, MarksStayInWorkingtext) {
  const auto e = RunWithUnusedInput(U" Say \"x\". Then \u201Cy\u201D, z. ");
  // Both straight and curly closing quotes get a "~" before them, and the marks stay for later
  // checks.
  EXPECT_EQ(e.workingtext, U" Say \"x~\". Then \u201Cy~\u2275, z. ");
  // Any "~" makes a sentence listed, whatever wrote it.
  EXPECT_EQ(NumberedLines(OnlyEntry(RunWithUnusedInput(U" A ~b here. Next one. Last. "))),
            (std::vector<Text>{U" A b here"}));
}

TEST(QuestionMarkIssues, NeitherPreparesNorDeliversToThePane) {
  // With empty text the check sets its title but neither edits the text nor reports anything.
  const auto empty = RunWithUnusedInput(U"", kAlone);
  EXPECT_EQ(empty.workingtext, U"");
  EXPECT_EQ(empty.resultCount(), 0u);
  EXPECT_EQ(empty.currentAlgortihm(), U"Question Mark Issues");

  // Run alone, the check adds a result instead of delivering to the pane and leaves the
  // single-check flag set.
  const auto single = RunWithUnusedInput(cleanthetext(U"He said \"stop.\" Then we left. It was late."), kAlone);
  EXPECT_EQ(single.resultCount(), 1u);
  EXPECT_FALSE(single.delivery.has_value());
  EXPECT_TRUE(single.singleMethodCalled);
}

TEST(QuestionMarkIssues, RealisticPaperDeliveredWhole) {
  const Text paper =
      U"The poster read \"Quiet please\". Students ignored it, and the noise grew. The librarian wrote "
      U"\u201CSilence\u201D, in red ink. Now the room is calm.";
  const auto e = RunWithUnusedInput(cleanthetext(paper));
  // The two blanks after "1." come from the text's leading blank.
  EXPECT_EQ(Show(OnlyEntry(e)), Show(U"~Question Mark Issues~" + Lines(2) + U"1.  The poster read \"Quiet please\"." +
                                 Lines(2) + U"2. The librarian wrote \u201CSilence\u2275, in red ink." + Lines(2)));
}

}  // namespace
}  // namespace penrook::test
