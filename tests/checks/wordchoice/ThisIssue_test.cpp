#include <gtest/gtest.h>

#include <chrono>
#include <random>

#include "checks/check_fixture.h"
#include "checks/wordchoice/WordChoice.h"
#include "engine/wordlists.h"

namespace penrook {
namespace {

using namespace test;

auto WithExceptions(const Text& exceptions) {
  return [exceptions](Engine& e) { ThisIssueWithExceptions(e, exceptions); };
}

// The marks as a plain reading of the rules makes them: the verb marks, then
// one search after another for " this ", each mark a replace-all over the
// whole text. After a mark the search goes on behind the examined " this " as
// the marks have moved it, so no " this " is examined twice.
Text ReferenceMarks(Text w, const Text& exceptions) {
  const Text verbs =
      U"is,was,will,won't,shall,shan't,would,wouldn't,should,shouldn't,ought,must,mustn't,may,might,mightn't,"
      U"can,cannot,can't,could,couldn't,Has,hasn't,needs,needn't,does,doesn't";
  for (const Text& v : Split(verbs, U",")) {
    w = ReplaceAllB(w, U" this " + v + U" ", U" ~this " + v + U"~ ");
    w = ReplaceAllB(w, U" This " + v + U" ", U" ~This " + v + U"~ ");
  }
  std::int64_t p = 0;
  while ((p = InStr(p + 1, w, U" this ")) != 0) {
    const std::int64_t e = InStr(p + 7, w, U" ");
    if (e == 0) continue;
    const Text phrase = Mid(w, p + 1, e - p - 1);
    const Text word = Replace(phrase, U"this ", U"");
    const Text last2 = Lowercase(Right(phrase, 2));
    const bool plural = Lowercase(Right(phrase, 1)) == U"s" && last2 != U"ss" && last2 != U"'s";
    if (!plural || InStr(1, exceptions, word) != 0) continue;
    // The replace-all, counting the "~" it writes in front of position p.
    Text out;
    std::int64_t from = 1, shift = 0;
    for (std::int64_t hit; (hit = InStr(from, w, phrase)) != 0; from = hit + Len(phrase)) {
      out += Mid(w, from, hit - from) + U"~" + phrase + U"~";
      shift += (hit <= p) + (hit + Len(phrase) <= p);
    }
    w = out + Mid(w, from);
    p += shift;
  }
  return w;
}

TEST(ThisIssue, MarksInWorkingtext) {
  struct Case {
    Text before, exceptions, after;
  };
  const Case cases[] = {
      // Verb marks: "this" or "This" and a verb exactly as listed.
      {U" a this is b ", U"", U" a ~this is~ b "},
      {U" a This is b ", U"", U" a ~This is~ b "},
      {U" a this Has b ", U"", U" a ~this Has~ b "},
      {U" a this might go ", U"", U" a ~this might~ go "},
      {U" a this won\u2019t b ", U"", U" a this won\u2019t b "},   // curly apostrophe: no verb
      // Other capitals are no verb mark, but the word ends in "s".
      {U" a THIS is b ", U"", U" a ~THIS is~ b "},
      {U" a this Is b ", U"", U" a ~this Is~ b "},
      {U" a this has b ", U"", U" a ~this has~ b "},
      // The plural test on the word after "this".
      {U" a this class b ", U"", U" a this class b "},
      {U" a this boss's b ", U"", U" a this boss's b "},
      {U" a this boss\u2019s b ", U"", U" a ~this boss\u2019s~ b "},
      {U" a this analysis b ", U"", U" a ~this analysis~ b "},
      {U" a this analysis b ", U"thesis\nanalysis\n", U" a this analysis b "},
      {U" a this sis b ", U"ANALYSIS", U" a this sis b "},   // found inside an entry, case-blind
      // Punctuation is part of the word; the same phrase elsewhere still marks it.
      {U" a this results, b ", U"", U" a this results, b "},
      {U" a this results, b this results c ", U"", U" a ~this results~, b ~this results~ c "},
      // Every occurrence takes the capitals of the one examined.
      {U" This results a. x this results b ", U"", U" ~This results~ a. x ~This results~ b "},
      // Without a blank before, "this" starts no mark of its own.
      {U" a (this results) b ", U"", U" a (this results) b "},
      {U" a (this results b. this results c ", U"", U" a (~this results~ b. ~this results~ c "},
      // No blank after the word: no mark.
      {U" a this results", U"", U" a this results"},
      // The word runs on over a paragraph break.
      {U" we like this idea\n\nResults show ", U"", U" we like ~this idea\n\nResults~ show "},
      // A lower-case plural mark reaches into a verb mark, with doubled "~".
      {U" this Has x. and this has y ", U"", U" ~~this has~~ x. and ~this has~ y "},
      // A mark's phrase can be the start of a longer word.
      {U" this Is b. c this issues d ", U"", U" ~this Is~ b. c ~this Is~sues d "},
      // "this this": the marks overlap, and the second "this" is no longer followed by a blank.
      {U"Zthis this this Q ", U"", U"Z~this this~ this Q "},
      {U"", U"", U""},
  };
  for (const Case& c : cases) {
    const auto out = RunOn(WithExceptions(c.exceptions), c.before.empty() ? U" " : c.before, kInRun);
    const Text expected = c.after.empty() ? U" " : c.after;
    EXPECT_EQ(Show(out.workingtext), Show(expected)) << Show(c.before);
    EXPECT_EQ(out.workingtext, ReferenceMarks(c.before.empty() ? U" " : c.before, c.exceptions));
  }
}

// The indexed marking agrees with the plain reading on many small texts built
// from the words that make marks interact.
TEST(ThisIssue, MarksAgreeWithPlainReadingOnRandomTexts) {
  const std::vector<Text> vocabulary = {U"this", U"This", U"THIS", U"is",  U"Is",     U"has",  U"Has",
                                        U"cats", U"Cats", U"us",   U"uses", U"this,", U"results,", U"xthis",
                                        U"athis", U"~",   U"boss's", U"class", U"s",   U"thiss", U"might",
                                        U"\n\n", U"cats.", U"this~s", U"usages", U"", U"'s", U"thisthis"};
  const std::vector<Text> exceptionTexts = {U"", U"cats\nus", U"athis,uses", U"xthis"};
  std::mt19937 rng(777);
  for (int round = 0; round < 20000; ++round) {
    Text text = U" ";
    const int words = 3 + static_cast<int>(rng() % 40);
    for (int i = 0; i < words; ++i) text += vocabulary[rng() % vocabulary.size()] + U" ";
    const Text& exceptions = exceptionTexts[rng() % exceptionTexts.size()];
    const auto out = RunOn(WithExceptions(exceptions), text, kInRun);
    ASSERT_EQ(Show(out.workingtext), Show(ReferenceMarks(text, exceptions)))
        << "text: [" << Show(text) << "] exceptions: [" << Show(exceptions) << "]";
  }
}

// Some 32,000 "this" before one word in as many spellings, told apart only
// by where the writer typed "~": each phrase is marked once, and finding its
// places must not mean comparing it with all the others.
TEST(ThisIssue, MarksStayLinearWhenWordsDifferOnlyInTypedTildes) {
  const Text letters = U"abcdefghijklmnopqr";
  Text text = U" ";
  const int count = 32000;
  for (int i = 0; i < count; ++i) {
    text += U"this ";
    for (std::size_t k = 0; k < letters.size(); ++k) {
      text += letters[k];
      if ((i >> k) & 1) text += U'~';
    }
    text += U"s ";
  }
  const auto start = std::chrono::steady_clock::now();
  const auto out = RunOn(WithExceptions(U""), text, kInRun);
  const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_LT(seconds, 3.0);
  EXPECT_EQ(CountOf(out.workingtext, U" ~this "), count);
}

}  // namespace
}  // namespace penrook

namespace penrook {
namespace {

using namespace test;

TEST(ThisIssue, ReportsMarkedSentencesOfExaminedParagraphs) {
  struct Case {
    Text workingtext, body;  // body "" means no findings
  };
  const Case cases[] = {
      // A title first: the start text is dropped with it.
      {U" Title\n\nSales rose. This results in profit. Costs fell. ", U"1. This results in profit.\n\n"},
      // The first paragraph examined: the start text opens the body.
      {U" Sales rose. This results in profit. Costs fell. ", U"Example 1. This results in profit.\n\n"},
      // A straight double quote keeps a marked sentence out; a curly one does not.
      {U" He said \"so this results in loss\" today. It \u201Cgrew\u201D and this results show. ",
       U"Example 1. It \u201Cgrew\u201D and this results show.\n\n"},
      // A "~" the writer typed is reported, without the "~".
      {U" Costs ~ fell. Sales rose. ", U"Example 1.  Costs  fell.\n\n"},
      // Nothing marked: only the start text, which counts as no findings.
      {U" Sales rose. Costs fell. ", U""},
      // One sentence: never examined.
      {U" This results in profit. ", U""},
  };
  for (const Case& c : cases) {
    const auto full = RunOn(WithExceptions(U""), c.workingtext, kInRun);
    if (c.body.empty()) {
      EXPECT_TRUE(full.results().empty()) << Show(c.workingtext);
    } else {
      ASSERT_EQ(full.results().size(), 1u) << Show(c.workingtext);
      EXPECT_EQ(Show(full.results()[0]), Show(U"~Penrook: Unclear 'this' Issues~\n\n" + c.body));
    }
    const auto single = RunOn(WithExceptions(U""), c.workingtext, kAlone);
    ASSERT_TRUE(single.delivery.has_value());
    EXPECT_EQ(Show(single.delivery->text), Show(c.body.empty() ? Text(kNoIssuesIdentified) : c.body));
    EXPECT_EQ(single.delivery->displayForm, !c.body.empty());
    EXPECT_FALSE(single.singleMethodCalled);
    EXPECT_EQ(single.currentAlgortihm(), U"Unclear 'This' Issue");
  }
}

TEST(ThisIssue, ExceptionListKeepsNounsAndLetsPronounUsesThrough) {
  // Singular nouns ending in "s" make "this" clear.
  for (const Text noun : {U"analysis", U"thesis", U"hypothesis", U"basis" /* not listed */, U"focus", U"status",
                          U"series", U"species", U"crisis", U"economics"}) {
    const bool listed = noun != U"basis";
    EXPECT_EQ(InStr(1, thisexceptions(), noun) > 0, listed) << Show(noun);
  }
  // "this" used as a pronoun before a verb, or before "as", must stay marked.
  for (const Text word : {U"shows", U"suggests", U"means", U"has", U"was", U"as", U"makes", U"leads", U"causes",
                          U"allows", U"results", U"indicates", U"implies", U"proves", U"explains", U"creates",
                          U"affects", U"becomes", U"remains", U"happens", U"occurs", U"seems", U"helps",
                          U"gives", U"takes", U"uses", U"requires", U"includes", U"involves", U"demonstrates",
                          U"highlights", U"supports", U"reflects", U"represents", U"emphasises", U"illustrates"}) {
    EXPECT_EQ(InStr(1, thisexceptions(), word), 0) << Show(word);
  }
}

TEST(ThisIssue, WholeDeliveryOfARealisticParagraph) {
  const Text paper =
      U"Homework and Learning\n\n"
      U"Many schools now set homework every night. This analysis looks at three studies of the practice. "
      U"The first found that pupils who did homework scored higher on tests. This shows that practice helps, "
      U"but the effect was small. This is why some teachers doubt the value of homework, and their doubt "
      U"makes this focus on results questionable. Critics say \"this means nothing\" to most parents.\n";
  const auto out = RunOnPaper(ThisIssue, paper, kAlone);
  ASSERT_TRUE(out.delivery.has_value());
  EXPECT_TRUE(out.delivery->displayForm);
  EXPECT_EQ(Show(out.delivery->text),
            Show(U"1. This shows that practice helps, but the effect was small.\n\n"
                   U"2. This is why some teachers doubt the value of homework, and their doubt makes this focus "
                   U"on results questionable.\n\n"));
  // The marks stay for the later checks.
  EXPECT_NE(InStrB(1, out.workingtext, U"~This shows~"), 0);
  EXPECT_NE(InStrB(1, out.workingtext, U" ~This is~ "), 0);
  EXPECT_NE(InStrB(1, out.workingtext, U" this focus "), 0);
  // A "this" right after a quotation mark starts no mark.
  EXPECT_NE(InStrB(1, out.workingtext, U"\"this means nothing\""), 0);
}

}  // namespace
}  // namespace penrook
