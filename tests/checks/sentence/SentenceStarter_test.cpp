/*
 * Tests for a check that lists sentences opening with a starter word such as And, So, But, Also or
 * Well, followed by a blank or a comma. Most cases run the check on a prepared paper and compare
 * the numbered lines of the one entry it appends. Other tests check the advice note under each
 * listed sentence, the empty outcome, a kept paragraph that ends up with no items, and the full
 * text delivered both inside a run and alone. The expected lists show the order: by starter rather
 * than by position, and blank forms before comma forms for the same starter.
 */
#include "numbered_lines.h"

namespace penrook::test {
namespace {

// The listed sentences, each as it stands after its number (with the period
// and blank that close it).
std::vector<Text> Listed(TextView paper) {
  // Passing false keeps the closing period and blank of each sentence, so the expected strings end
  // in ". ".
  return NumberedLines(OnlyEntry(RunOnPreparedPaper(&SentenceStarter, paper, kInRun)), false);
}

TEST(SentenceStarter, ListsSentencesOpeningWithAStarter) {
  struct Case {
    const char* what;
    Text paper;
    std::vector<Text> listed;
  };
  // In "ordered by starter", So comes first in the paper but And is listed first. Sentences too
  // short to count, such as "So it.", drop out. A doubled period comes back as a single one.
  const Case cases[] = {
      {"ordered by starter, not by place", U"It rains. So we stay. And we read.", {U"And we read. ", U"So we stay. "}},
      {"the first sentence is never found", U"And it rains today. It is wet outside.", {}},
      {"nor one after a protected period", U"We met Mr. And Jones there. It was late.", {}},
      {"any letter case",
       U"It rains. and we stay inside. ALSO we read books.",
       {U"and we stay inside. ", U"ALSO we read books. "}},
      {"a longer word is no starter", U"It rains. Andrew stays inside. Sometimes we read.", {}},
      {"only a blank or a comma may follow", U"It rains. And; we stay inside. So- we read books.", {}},
      {"two pieces are passed over", U"It rains. And we stay inside?", {}},
      {"short sentences are left out", U"It rains. So it. And we stay inside.", {U"And we stay inside. "}},
      {"a sentence with two periods", U"It rains. And we stay inside.. It is wet.", {U"And we stay inside. "}},
      {"blank form then comma form",
       U"It rains. And, we stay. And we read books.",
       {U"And we read books. ", U"And, we stay. "}},
      {"every comma form",
       U"It rains. And, we stay. And, we read books.",
       {U"And, we stay. ", U"And, we read books. "}},
      {"two blank forms and a comma form",
       U"It rains. And we stay. And, we sing. And we read books.",
       {U"And we stay. ", U"And we read books. ", U"And, we sing. "}},
      {"numbers restart per paragraph",
       U"It rains. So we stay.\n\nIt snows. But we go.",
       {U"So we stay. ", U"But we go. "}},
  };
  // The case name is printed on failure, which tells apart cases that expect the same empty list.
  for (const Case& c : cases) EXPECT_EQ(Listed(c.paper), c.listed) << c.what;

  // The same two paragraphs as the last case, checked on the raw entry: each paragraph numbers
  // from 1, so "1. " appears twice and "2. " never.
  const Text twoParagraphs =
      OnlyEntry(RunOnPreparedPaper(&SentenceStarter, U"It rains. So we stay.\n\nIt snows. But we go.", kInRun));
  EXPECT_EQ(CountOf(twoParagraphs, U"1. "), 2);
  EXPECT_EQ(CountOf(twoParagraphs, U"2. "), 0);
}

// Every starter takes its own advice note, which opens with its head.
TEST(SentenceStarter, EachStarterGetsItsOwnNote) {
  // Eight starters, each opening its own sentence after a first sentence that has none.
  const Text paper =
      U"Our plan is set. Well we will see. And we go on. So we wait now. Yet we hope. But we try hard. Or we "
      U"stop here. Nor do we rest. Also we sing loud.";
  const Text entry = OnlyEntry(RunOnPreparedPaper(&SentenceStarter, paper, kInRun));
  struct Note {
    Text starter, head;
    std::size_t length;
  };
  // The heads carry different padding, for example "So:   " and "But:  ". The length pins the
  // whole note line without spelling out its text.
  const Note notes[] = {{U"Well", U"Well: ", 79}, {U"And", U"And: ", 144},  {U"So", U"So:   ", 145},
                        {U"Yet", U"Yet: ", 155},  {U"But", U"But:  ", 157}, {U"Or", U"Or: ", 164},
                        {U"Nor", U"Nor:  ", 149}, {U"Also", U"Also: ", 101}};
  // Each item is expected as a numbered line, then an empty line, then the note line.
  const std::vector<Text> lines = Split(entry, EndOfLine);
  std::size_t at = 0;
  for (const Note& note : notes) {
    // The item, an empty line, then its note.
    while (at < lines.size() && NumberedLines(lines[at], false).empty()) ++at;
    // Needs at+2 to exist before the note line is read, so a missing item fails here instead of
    // reading past the end.
    ASSERT_LT(at + 2, lines.size()) << Show(note.starter);
    // The item must begin with the starter and a blank, which tells And apart from Also and keeps
    // the notes in the expected starter order.
    EXPECT_EQ(NumberedLines(lines[at], false)[0].rfind(note.starter + U" ", 0), 0u) << Show(lines[at]);
    const Text& line = lines[at + 2];
    EXPECT_EQ(line.rfind(note.head, 0), 0u) << Show(line);
    EXPECT_EQ(line.size(), note.length) << Show(line);
    // Steps past the item, the empty line and the note. The loop above then skips to the next
    // numbered line.
    at += 3;
  }
}

// An entry with no listed sentence counts as no finding. Run alone, the check delivers the
// no-issues text outside display form. Inside a run, it appends no entry.
TEST(SentenceStarter, AnEntryThatListsNoSentenceIsNoFinding) {
  // The starter sentence becomes the paragraph's first; every sentence short.
  for (const Text& paper : {Text(U"Hi. And we stay inside all day. It is wet outside."), Text(U"Hi. So, a. Ok.")}) {
    const auto single = RunOnPaper(&SentenceStarter, paper, kAlone);
    ASSERT_TRUE(single.delivery.has_value());
    EXPECT_EQ(single.delivery->text, kNoIssuesIdentified);
    EXPECT_FALSE(single.delivery->displayForm);
    EXPECT_EQ(RunOnPreparedPaper(&SentenceStarter, paper, kInRun).resultCount(), 0u);
  }
}

// A paragraph kept for a starter that its rebuilding drops ("So x" is too
// short) still stands, as rebuilt, among the listed ones.
TEST(SentenceStarter, AKeptParagraphWithoutItemsStandsAsRebuilt) {
  // Prepared form: each paragraph opens with a blank and ends with one. Paragraphs are separated
  // by an empty line.
  const Text working = U" It rains. And we stay inside all day. It is wet. \n\nIntro text here. So x. More text here. ";
  const Text andNote =
      U"And: use the word to join two linked clauses into one sentence rather than to open one (The rain "
      U"stopped, and the students walked off to class).";
  // Layout of a kept paragraph: a heading line, the paragraph, a closing line, then each numbered
  // item and its note, each followed by two line ends, and two more at the end.
  const Text block = U"The following paragraph has a 'Sentence Starter' issue. " + Lines(2) +
                     U" It rains. And we stay inside all day. It is wet. " + Lines(2) +
                     U"'Sentence Starter' issues from the paragraph above. " + Lines(2) +
                     U"1. And we stay inside all day. " + Lines(2) + andNote + Lines(2) + Lines(2);
  // The second paragraph was kept for "So x" but rebuilt without it. It stands as plain text
  // between runs of three line ends, with no heading and no items.
  const Text body = block + Lines(3) + U"Intro text here. More text here. " + Lines(3) + Lines(1);
  EXPECT_EQ(Show(OnlyEntry(RunOn(&SentenceStarter, working, kInRun))),
            Show(U"~Penrook: Sentence Starter Issues~" + Lines(2) + body));
}

TEST(SentenceStarter, RealisticPaperDeliveredWhole) {
  const Text paper =
      U"Our town floods every spring. And the river rises fast. So families move their cars to higher streets. "
      U"But some homes still flood. Also, the roads close for days.\n\n"
      U"The council has a plan. Well, it is a start.\n\n"
      U"Nobody likes the floods. Mr. And Mrs. Hill left.";
  // The first paragraph as it appears in the entry, with the blank the preparation puts on each
  // side.
  const Text p1 =
      U" Our town floods every spring. And the river rises fast. So families move their cars to higher streets. "
      U"But some homes still flood. Also, the roads close for days. ";
  const Text opening = U"The following paragraph has a 'Sentence Starter' issue. ";
  const Text closing = U"'Sentence Starter' issues from the paragraph above. ";
  const Text andNote =
      U"And: use the word to join two linked clauses into one sentence rather than to open one (The rain "
      U"stopped, and the students walked off to class).";
  const Text soNote =
      U"So:   use the word to join a cause and its result in one sentence rather than to open one (The survey "
      U"was short, so nearly everyone finished it).";
  const Text butNote =
      U"But:  use the word inside a sentence to join two contrasting clauses instead of opening a new sentence "
      U"(The method was simple, but its results surprised us).";
  const Text alsoNote =
      U"Also: move the word from the start of the sentence to beside its verb (The study also found a trend).";
  const Text wellNote = U"Well: a word of speech; in writing, begin the sentence with its actual subject.";
  // "Also, the roads..." is listed in its comma form. The four items are numbered in the order
  // And, So, But, Also, matching the notes.
  const Text block1 = opening + Lines(2) + p1 + Lines(2) + closing + Lines(2) + U"1. And the river rises fast. " +
                      Lines(2) + andNote + Lines(2) + U"2. So families move their cars to higher streets. " + Lines(2) +
                      soNote + Lines(2) + U"3. But some homes still flood. " + Lines(2) + butNote + Lines(2) +
                      U"4. Also, the roads close for days. " + Lines(2) + alsoNote + Lines(2) + Lines(2);
  const Text block2 = opening + Lines(2) + U"The council has a plan. Well, it is a start. " + Lines(2) + closing +
                      Lines(2) + U"1. Well, it is a start. " + Lines(2) + wellNote + Lines(2) + Lines(2);
  // The third paragraph holds a starter only behind a protected period, so
  // it is not kept.
  const Text body = block1 + Lines(3) + block2 + Lines(3) + Lines(1);

  // The text in the run and the text in the pane differ only by the title line at the front. The
  // pane keeps the two line ends that follow the title.
  ExpectDelivery(&SentenceStarter, paper, U"~Penrook: Sentence Starter Issues~" + Lines(2) + body, Lines(2) + body);
}

TEST(SentenceStarter, KeepsProtectedPeriodsForTheDisplay) {
  const Text entry =
      OnlyEntry(RunOnPreparedPaper(&SentenceStarter, U"It rains. And Mr. Hill stays in. We read.", kInRun));
  // The listed sentence keeps the protected form that the period after Mr takes in the prepared
  // text, not the paper's plain period.
  EXPECT_EQ(NumberedLines(entry, false), (std::vector<Text>{U"And Mr..| Hill stays in. "}));
}

}  // namespace
}  // namespace penrook::test
