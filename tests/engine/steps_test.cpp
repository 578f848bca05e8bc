/*
 * Tests the shared text steps the checks build on: splitting text into pieces and paragraphs, the
 * normalisers for periods, blanks, tabs and line ends, protected-period restore and mark removal,
 * and the multi-find helpers HitsByFind and ReplacementsInTurn, each compared with InStr or
 * ReplaceAll applied in turn. It also tests the check contract: Deliver in alone and run modes,
 * the end title stored together with its entry, and BeginCheck's preparation of the text.
 */
#include <gtest/gtest.h>

#include "engine/search.h"
#include "engine/steps.h"

namespace penrook {
namespace {

TEST(SharedSteps, PiecesCountTheEmptyLastPiece) {
  // Four periods give five pieces, the last of them the empty text after the final ". ". A final
  // "?" splits nothing, so the second text gives four.
  EXPECT_EQ(Pieces(U" One. Two. Three. Four. ").size(), 5u);
  EXPECT_EQ(Pieces(U" One. Two. Three. Four? ").size(), 4u);
  EXPECT_EQ(Pieces(U" Mr..| Brown came. ").size(), 2u);  // a protected period never splits
  const std::vector<Text> paragraphs = Paragraphs(U" A. \n\nB. ");
  // Each line end splits the text, so "\n\n" leaves an empty paragraph between the two.
  EXPECT_EQ(paragraphs, (std::vector<Text>{U" A. ", U"", U"B. "}));
  std::vector<Text> read;
  for (const Text& p : Paragraphs(U" A. \n\nB. \n")) read.push_back(p);
  // A trailing line end gives a trailing empty paragraph.
  EXPECT_EQ(read, (std::vector<Text>{U" A. ", U"", U"B. ", U""}));
  // An empty text gives no paragraphs at all, not one empty paragraph, both as a vector and
  // through begin and end.
  EXPECT_TRUE(std::vector<Text>(Paragraphs(U"")).empty());
  EXPECT_TRUE(Paragraphs(U"").begin() == Paragraphs(U"").end());
}

TEST(SharedSteps, SpacedPeriodCollapseIsOnePass) {
  Engine e;
  e.workingtext = U"a  . b   . c . ";
  SpacedPeriodCollapse(e);
  // Each spaced period loses one blank in a single pass: "a  ." becomes "a .", but "b   ." only
  // becomes "b  .".
  EXPECT_EQ(e.workingtext, U"a . b  . c . ");
}

TEST(SharedSteps, TrailingPeriodStripRemovesOnePeriod) {
  Text piece = U"Ends twice..";
  // Exactly one final period is removed, and the result tells whether one was there to remove.
  EXPECT_TRUE(TrailingPeriodStrip(piece));
  EXPECT_EQ(piece, U"Ends twice.");
  Text plain = U"No period";
  EXPECT_FALSE(TrailingPeriodStrip(plain));
  Text empty;
  EXPECT_FALSE(TrailingPeriodStrip(empty));
  // The number, a period and a blank come first, then the piece, which already starts with a
  // blank, so two blanks appear. A period and two line ends close the entry.
  EXPECT_EQ(NumberedEntry(3, U" First"), U"3.  First.\n\n");
}

// A colon, semicolon, question mark, square bracket, parenthesis or curly double quote counts as a
// mark.
TEST(SharedSteps, FirstSentenceMarks) {
  for (const Text& piece : {Text(U"a: b"), Text(U"a; b"), Text(U"a? b"), Text(U"[a]"), Text(U"(a)"),
                            Text(U"\u201Ca"), Text(U"a\u201D")}) {
    EXPECT_TRUE(FirstSentenceHasMark(piece)) << ToUtf8(piece);
  }
  EXPECT_FALSE(FirstSentenceHasMark(U"A plain sentence, with a comma"));
  // Single curly quotes, the low double quote, braces, angle brackets and an exclamation mark do
  // not count.
  EXPECT_FALSE(FirstSentenceHasMark(U"Other quotes \u2018a\u2019 \u201Eb \u00E9t\u00E9 {c} <d> !"));
}

TEST(SharedSteps, BlankRunsAndTabs) {
  struct Case {
    Text text, collapsed, withoutTabs;
  };
  const Case cases[] = {
      {U"", U"", U""},
      {U"plain", U"plain", U"plain"},
      {U" ", U" ", U" "},
      {U"a  b   c", U"a b c", U"a  b   c"},
      {U"   a   ", U" a ", U"   a   "},
      {U"a \t b", U"a \t b", U"a  b"},
      {U"\t\ta\t\n\t", U"\t\ta\t\n\t", U"a\n"},
      {U"a\n\n  b  ", U"a\n\n b ", U"a\n\n  b  "},
  };
  // CollapseBlankRuns shortens runs of blanks to one and leaves tabs and line ends alone.
  // DeleteTabs removes only tabs, so "\t\ta\t\n\t" becomes "a\n".
  for (const Case& c : cases) {
    EXPECT_EQ(ToUtf8(CollapseBlankRuns(c.text)), ToUtf8(c.collapsed)) << ToUtf8(c.text);
    EXPECT_EQ(ToUtf8(DeleteTabs(c.text)), ToUtf8(c.withoutTabs)) << ToUtf8(c.text);
  }
}

TEST(SharedSteps, CollapseLineEndRunsKeepsAtMostFour) {
  // A run of seven line ends is cut to four, and runs of four or fewer stay as they are.
  EXPECT_EQ(CollapseLineEndRuns(U"a\n\n\n\n\n\n\nb"), U"a\n\n\n\nb");
  EXPECT_EQ(CollapseLineEndRuns(U"a\n\nb\n\n\nc\n\n\n\nd"), U"a\n\nb\n\n\nc\n\n\n\nd");
  EXPECT_EQ(CollapseLineEndRuns(U"\n\n\n\n\n"), U"\n\n\n\n");
}

TEST(SharedSteps, RestoreAndMarkRemoval) {
  // "..|" turns back into a single period.
  EXPECT_EQ(ProtectedPeriodRestore(U"Mr..| Brown..| x"), U"Mr. Brown. x");
  // MarkRemoval removes the tildes after the periods are restored.
  EXPECT_EQ(MarkRemoval(ProtectedPeriodRestore(U"~this~ Mr..| X")), U"this Mr. X");
}

// HitsByFind finds what searching for each find text in turn, from every hit
// on, finds: overlapping hits, repeated find texts and case-blind matches.
TEST(SharedSteps, HitsByFindMatchesSearchingEachFindInTurn) {
  struct Case {
    Text text;
    std::vector<Text> finds;
  };
  const Case cases[] = {
      {U"So, so. So, and. SO, yes. so,", {U". So,", U"so", U". so,", U"So"}},
      {U"aaaa", {U"aa", U"a", U"aa"}},
      {U". And the rest. Or not. Nor this", {U". Or ", U". Nor ", U"or", U""}},
      {U"\u00C9t\u00C9 \u00E9t\u00E9", {U"\u00E9t\u00E9", U"T\u00C9"}},
      {U"", {U"x"}},
  };
  for (const Case& c : cases) {
    std::vector<std::pair<std::size_t, std::size_t>> expected;
    for (std::size_t f = 0; f < c.finds.size(); ++f) {
      // InStr counts from 1 and gives 0 when nothing is found. Searching again from p + 1 finds
      // overlapping hits, so "aa" occurs three times in "aaaa".
      for (std::int64_t p = InStr(1, c.text, c.finds[f]); p != 0; p = InStr(p + 1, c.text, c.finds[f])) {
        // The 1-based position is turned into a 0-based start.
        expected.emplace_back(f, static_cast<std::size_t>(p - 1));
      }
    }
    std::vector<std::pair<std::size_t, std::size_t>> got;
    // The expected hits are grouped by find in list order and then by position, so HitsByFind must
    // give them in that same order.
    for (const FindHit& hit : HitsByFind(MultiFinder(c.finds), c.text)) got.emplace_back(hit.find, hit.start);
    EXPECT_EQ(got, expected) << ToUtf8(c.text);
  }
}

// ReplacementsInTurn gives what ReplaceAll with each step in turn gives,
// steps that make the find of a later step included.
TEST(SharedSteps, ReplacementsInTurnMatchTheReplaceAllsInTurn) {
  const std::vector<Replacement> steps = {
      {U" of which ", U" "}, {U" in which ", U" "}, {U"\".", U"~\"."}, {U"~", U"~~"}, {U"ab", U"b"}, {U"", U"x"}};
  const Text texts[] = {
      U"",
      U"\n\n",
      U"no find here\nnor here",
      U" in of which which x\n of in which which x\n",
      U"Of Which\n A IN WHICH b \n\n\"x\". \"y\",",
      U"aab aaab\nb\n ~ab",
      U"tail without line end: in of which which",
  };
  // One ReplacementsInTurn is built once and applied to every text.
  const ReplacementsInTurn inTurn(steps);
  for (const Text& text : texts) {
    Text expected = text;
    for (const auto& step : steps) expected = ReplaceAll(expected, step.find, step.replacement);
    Text got = text;
    inTurn.Apply(got);
    EXPECT_EQ(ToUtf8(got), ToUtf8(expected)) << ToUtf8(text);
  }
}

// FirstPieces and LastPieces give the pieces that Pieces gives, cut short.
TEST(SharedSteps, FirstAndLastPiecesArePiecesCutShort) {
  // The paragraphs include an empty one, protected periods, text with no period and text of
  // periods and blanks alone.
  const Text paragraphs[] = {U"",         U". ",   U"One. Two. Three. ", U"One. Two. Three", U"No period here",
                             U"a. . b.  c", U"x. y", U"Dr..| Lee. Yes. ", U". . . ",          U"..  .. "};
  for (const Text& paragraph : paragraphs) {
    const std::vector<Text> all = Pieces(paragraph);
    // The count runs one past the number of pieces, so asking for more pieces than exist is
    // covered.
    for (std::size_t count = 0; count <= all.size() + 1; ++count) {
      const std::size_t taken = std::min(count, all.size());
      const SomePieces first = FirstPieces(paragraph, count);
      EXPECT_EQ(first.pieces, std::vector<Text>(all.begin(), all.begin() + taken)) << ToUtf8(paragraph) << " " << count;
      // `more` is true only when pieces remain beyond the count.
      EXPECT_EQ(first.more, all.size() > count) << ToUtf8(paragraph) << " " << count;
      const SomePieces last = LastPieces(paragraph, count);
      EXPECT_EQ(last.pieces, std::vector<Text>(all.end() - taken, all.end())) << ToUtf8(paragraph) << " " << count;
      EXPECT_EQ(last.more, all.size() > count) << ToUtf8(paragraph) << " " << count;
    }
  }
}

TEST(Contract, DeliverInBothModes) {
  Engine e;
  // The set flag means alone mode. Deliver then puts the body in the delivery for display, clears
  // the flag and stores no entry.
  e.singleMethodCalled = true;
  Deliver(e, IssueHeader(U"Symbols"), U"\n\n", U"body");
  ASSERT_TRUE(e.delivery.has_value());
  EXPECT_EQ(e.delivery->text, U"body");
  EXPECT_TRUE(e.delivery->displayForm);
  EXPECT_FALSE(e.singleMethodCalled);
  EXPECT_EQ(e.resultCount(), 0u);

  e.delivery.reset();
  e.singleMethodCalled = true;
  Deliver(e, IssueHeader(U"Symbols"), U"\n\n", U"");
  // An empty body in alone mode gives a fixed plain message that is not in display form.
  EXPECT_EQ(e.delivery->text, U"No issues identified.");
  EXPECT_FALSE(e.delivery->displayForm);

  e.delivery.reset();
  // With the flag clear, a body becomes a stored entry of header, separator and body, and an empty
  // body stores nothing and delivers nothing.
  Deliver(e, IssueHeader(U"Symbols"), U"\n\n", U"body");
  Deliver(e, IssueHeader(U"Symbols"), U"\n\n", U"");
  EXPECT_FALSE(e.delivery.has_value());
  ASSERT_EQ(e.resultCount(), 1u);
  EXPECT_EQ(e.result(0), U"~Penrook: Symbols~\n\nbody");
}

TEST(Contract, EndTitleComesWithTheLastEntry) {
  Engine e;
  // An empty entry still sets the title but stores no entry.
  e.appendResultWithTitle(U"Synthesis", U"");
  EXPECT_EQ(e.currentAlgortihm(), U"Synthesis");
  EXPECT_EQ(e.resultCount(), 0u);
  e.appendResultWithTitle(U"Paragraph Endings", U"entry");
  EXPECT_EQ(e.resultCount(), 1u);
  e.resultsIndex = 1;
  // Clearing the results also resets the index to 0.
  e.clearResults();
  EXPECT_EQ(e.resultCount(), 0u);
  EXPECT_EQ(e.resultsIndex, 0);
}

TEST(Contract, FallbackPreparesOnlyAnEmptyText) {
  Engine e;
  e.input = U"";
  BeginCheck(e, U"Sentence Length");
  // The fallback prepares text only when the working text is empty. The single blank made here is
  // not empty, so later input is not prepared again.
  EXPECT_EQ(e.workingtext, U" ");  // an empty paper prepares to one blank, which is not empty
  EXPECT_EQ(e.currentAlgortihm(), U"Sentence Length");
  e.input = U"Changed.";
  BeginCheck(e, U"Sentence Length");
  EXPECT_EQ(e.workingtext, U" ");
}

}  // namespace
}  // namespace penrook

namespace penrook {
namespace {

// A series applied in one scan gives what its replace-alls one after another
// give, in all three modes, on texts of several lines built from the words
// of the phrases.
TEST(SharedSteps, ReplacementsInTurnMatchTheirPassesInEveryMode) {
  // The verb list is replaced exactly. The phrase list and its reverse turn phrases into protected
  // forms and back, and the reverse is built by swapping each pair's find and replacement.
  const std::vector<Replacement> verbs = {
      {U" this is ", U" ~this is~ "}, {U" This is ", U" ~This is~ "}, {U" this can ", U" ~this can~ "},
      {U" this cannot ", U" ~this cannot~ "}};
  const std::vector<Replacement> phrases = {{U" is due to ", U" is_ due_ to_ "},
                                            {U" was due to ", U" was_ due_ to_ "},
                                            {U" prove to be ", U" prove_ to_ be_ "},
                                            {U" united states ", U" _united_states_ "}};
  std::vector<Replacement> protectedForms;
  for (const Replacement& p : phrases) protectedForms.push_back({p.replacement, p.find});
  const std::vector<Text> words = {U"this", U"This", U"is", U"can", U"cannot", U"was", U"due", U"to",
                                   U"prove", U"be", U"United", U"states", U"is_", U"due_", U"to_", U"~", U"x", U"\n"};
  // The same kind of linear congruential step as in robustness_test.cpp is used with a fixed seed.
  // Each text starts with a blank and puts a blank after every word, so finds that begin with a
  // blank can match at the start.
  std::uint32_t seed = 5;
  for (int round = 0; round < 3000; ++round) {
    Text text = U" ";
    for (int k = 0; k < 12; ++k) {
      seed = seed * 1664525u + 1013904223u;
      text += words[(seed >> 8) % words.size()] + U" ";
    }
    // Each mode is paired with its own single-pass function: Exact with ReplaceAllB, KeepCase with
    // ReplaceAllKeepCase and CaseBlind with ReplaceAll.
    const std::pair<const std::vector<Replacement>*, ReplaceMode> cases[] = {{&verbs, ReplaceMode::Exact},
                                                                             {&phrases, ReplaceMode::KeepCase},
                                                                             {&protectedForms, ReplaceMode::KeepCase},
                                                                             {&phrases, ReplaceMode::CaseBlind}};
    for (const auto& [list, mode] : cases) {
      Text expected = text;
      for (const Replacement& p : *list) {
        expected = mode == ReplaceMode::Exact      ? ReplaceAllB(TextView(expected), p.find, p.replacement)
                   : mode == ReplaceMode::KeepCase ? ReplaceAllKeepCase(TextView(expected), p.find, p.replacement)
                                                   : ReplaceAll(TextView(expected), p.find, p.replacement);
      }
      Text actual = text;
      // A single scan must give what the replace-alls give one after another.
      ReplacementsInTurn(*list, mode).Apply(actual);
      ASSERT_EQ(ToUtf8(actual), ToUtf8(expected)) << ToUtf8(text);
    }
  }
}

}  // namespace
}  // namespace penrook
