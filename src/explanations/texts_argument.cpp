// Explanations of the argument, referencing and number checks: counter
// arguments, synthesis, referencing issues 1 and 2, numbers, and the
// power-words text that no menu item reaches.
#include "checks/argument/PowerWords.h"
#include "explanations/explanation.h"

namespace penrook {

namespace {

// Counter arguments keep the window where it stands: the text area is
// cleared, but the window is not moved.
Explanation CounterArguments() {
  // Traced through ExplanationBold: the header block stands first, so the case-blind search from 1
  // finds it at position 1 and bolds {0, 19}, each curly quote counting as one character beside
  // the 17 of COUNTER ARGUMENTS. The sub-heading restarts at 1 and takes its first occurrence in
  // the whole text; the earlier paragraphs speak of counter arguments but never hold the whole
  // heading, so the match is the heading's own block, bold for its length only. Blocks with two
  // line ends leave a blank line after them; the phrase list has one per line.
  return {
      .item = "ExplanationsCounterArgument",
      .title = U"Counter Arguments",
      .preparation = Preparation::ClearWithoutPlacement,
      .header = U"\u201CCOUNTER ARGUMENTS\u201D",
      .subHeadings = {{.heading = U"Examples of paragraph opening phrases for Counter Arguments",
                       .start = SearchStart::Restart}},
      .blocks = {
          {U"\u201CCOUNTER ARGUMENTS\u201D", 2},
          {U"Any paper that seeks to persuade its readers must do more than present the writer\u2019s", 1},
          {U"own position. It must also consider 1) the alternative positions taken by other", 1},
          {U"writers, and 2) the problems, issues and challenges that face the writer\u2019s own", 1},
          {U"position. Taken together, these aspects of a paper are called counter arguments.", 2},
          {U"Counter arguments are a vital part of persuasive writing. By discussing them, writers show", 1},
          {U"their expertise: they know the field well enough to know what others think. Writers also", 1},
          {U"show their objectivity and their honesty, because they do not hide the evidence that does", 1},
          {U"not suit them. Every position worth writing about has counter positions; if it had none,", 1},
          {U"there would be nothing to argue. A writer who does not discuss the counter positions", 1},
          {U"leaves readers to raise them on their own, and so weakens the writer\u2019s own argument.", 2},
          {U"Sections that discuss counter-arguments must be clearly signalled, so that", 1},
          {U"readers know that the writer is now presenting a view that is not the writer\u2019s", 1},
          {U"own. Phrases such as \u201CCritics of this approach argue that \u2026\u201D or \u201CSome", 1},
          {U"researchers have suggested that \u2026\u201D do this job. Such language lets readers take", 1},
          {U"what follows as a counter argument and not as support for the writer\u2019s position.", 2},
          {U"Writers not only introduce counter-arguments, they also respond to them: they rebut", 1},
          {U"them, refute them or acknowledge them. To rebut a counter-argument is to argue", 1},
          {U"against it, showing that its reasoning or its evidence is weak. To refute a", 1},
          {U"counter-argument is to prove it wrong, usually with clear evidence that contradicts", 1},
          {U"it; a refutation is the strongest response, and also the hardest to achieve.", 2},
          {U"Writers can often address counter-arguments with a strategy called", 1},
          {U"synthesizing: they find a compromise between their own position and", 1},
          {U"the counter-argument, keeping what is sound in each of the two.", 2},
          {U"Writers can also address counter-arguments with a strategy called", 1},
          {U"weighing: they grant that the counter-argument has merit, and", 1},
          {U"then show that the considerations on their own side matter more.", 2},
          {U"On some occasions, there simply is no good answer to a counter-argument. In such cases, the", 1},
          {U"writer has to acknowledge it: to state it fairly and to admit that it has force. Acknowledging", 1},
          {U"a counter-argument is not necessarily a weakness; readers trust a writer who is honest about", 1},
          {U"the limits of a position, and the rest of the argument gains credibility as a result.", 2},
          {U"Examples of paragraph opening phrases for Counter Arguments", 2},
          {U"Critics argue \u2026", 1},
          {U"Critics may argue \u2026", 1},
          {U"Many people argue \u2026", 1},
          {U"One problem with \u2026", 1},
          {U"Opponents argue that \u2026", 1},
          {U"Other people argue \u2026", 1},
          {U"People argue that \u2026", 1},
          {U"People may argue that \u2026", 1},
          {U"Proponents of [counter-argument position] argue \u2026", 1},
          {U"Some argue \u2026", 1},
          {U"Some argue against \u2026", 1},
          {U"Some critics argue \u2026", 1},
          {U"Some may argue \u2026", 1},
          {U"Some opponents \u2026", 1},
          {U"Some people argue that \u2026", 1},
          {U"Some people may argue that \u2026", 1},
          {U"Some people say \u2026", 1},
          {U"Some people say that \u2026", 1},
          {U"On the other hand, \u2026", 1},
          {U"Despite ... some argue \u2026", 1},
          {U"Opponents of ... argue \u2026", 1},
      },
  };
}

// Left at the defaults, this explanation is placed by WindowPlacementEx, and its header is found
// case-blind at position 1 and bold as {0, 11}. With no sub-headings and an empty list, which
// Split turns into no piece, the header is its only bold range. Its one body block is a single
// long line that the area wraps to its width.
Explanation Synthesis() {
  return {
      .item = "Explsynthesis",
      .title = U"Synthesis",
      .header = U"\u201CSYNTHESIS\u201D",
      .blocks = {
          {U"\u201CSYNTHESIS\u201D", 2},
          {U"Most papers above 1000 words have paragraphs of synthesis: paragraphs that draw their information "
           U"from several sources and bring those sources together, rather than reporting one source at a time. "
           U"A paper of this length should have at least four paragraphs that show synthesis. Penrook counts a "
           U"paragraph as synthesis when it cites at least two sources with different years, and it lists the "
           U"ones it found. Please check that your paper has enough synthesis for your instructor\u2019s "
           U"requirements.",
           2},
      },
  };
}

// The header is 22 characters (20 between the curly quotes), so its bold range is {0, 22} and
// nothing else is bold. The three middle blocks end with one line end each, so no blank line
// separates those paragraphs; only the last ends with two.
Explanation ReferencingIssues1() {
  return {
      .item = "ExplanationsReferencingIssues1",
      .title = U"Referencing Issues 1",
      .header = U"\u201CREFERENCING ISSUES 1\u201D",
      .blocks = {
          {U"\u201CREFERENCING ISSUES 1\u201D", 2},
          {U"A research paper acquires most of its information from the published work of other people.", 1},
          {U"That is, a research paper is not an opinion paper, so it needs plenty of references: two long "
           U"paragraphs in a row without a reference in parentheses deserve a second look.",
           1},
          {U"While it is not impossible to have paragraphs without references (in the conclusion, for example), "
           U"check whether some of the claims in these paragraphs need references.",
           1},
          {U"Note that in a draft paper, you may not yet have found a source for every claim. In that case, enter "
           U"the placeholder (REF) where a reference is still to come: it tells your instructor that a reference "
           U"will be entered there before the paper is finished.",
           2},
      },
  };
}

// Same shape as Referencing Issues 1: header bold as {0, 22} and nothing else bold. Each paragraph
// is followed by a blank line except the last, which ends with a single line end.
Explanation ReferencingIssues2() {
  return {
      .item = "ExplanationsReferencingIssues2",
      .title = U"Referencing Issues 2",
      .header = U"\u201CREFERENCING ISSUES 2\u201D",
      .blocks = {
          {U"\u201CREFERENCING ISSUES 2\u201D", 2},
          {U"If a paragraph has only one reference, and that reference stands at the very end of the paragraph, "
           U"it may point to a problem.",
           2},
          {U"Specifically, why would a paragraph have a single reference at its end? Often, the writer has made a "
           U"series of claims and then attributed all of them, at the end, to one source. If one source really is "
           U"the basis of the whole paragraph, the reader needs to know this from the start: introduce the source "
           U"early in the paragraph (for example, \u201CLee (2019) argues that \u2026\u201D) rather than leaving "
           U"it in parentheses at the end, where it seems to support only the last sentence.",
           2},
          {U"More likely, the claims of the paragraph need several sources, and the writer has not yet found "
           U"them; check each claim and add the references it needs.",
           1},
      },
  };
}

// Header bold as {0, 16}: the 14 characters of NUMBERS ISSUES and the two quotes. Every body block
// ends with one line end, so the rules stand on consecutive lines below the one blank line after
// the header.
Explanation Numbers() {
  return {
      .item = "NumberExpl",
      .title = U"Numbers Issues",
      .header = U"\u201CNUMBERS ISSUES\u201D",
      .blocks = {
          {U"\u201CNUMBERS ISSUES\u201D", 2},
          {U"Numbering is a matter of style.", 1},
          {U"For the numbers 1, 2, 3 up to 9, most style guides write the number as a word.", 1},
          {U"As such, write one, two, three ... nine.", 1},
          {U"For numbers greater than nine, write the figure: 10, 25, 150, 2,000.", 1},
          {U"Also note that we keep words with words and figures with figures: a sign goes with a figure.", 1},
          {U"As such, we write 15% and $25.", 1},
          {U"But we would write five percent and seven dollars.", 1},
      },
  };
}

// Power words: no preparation, so the window stays where it stands and the
// text is replaced as the area holds it.
Explanation PowerWords() {
  // With NoBold no search is made and p stays 0; with no sub-headings and an empty list
  // ExplanationBold gives no range, so the whole text keeps the normal weight that setText leaves.
  // The one block is whatever PowerWordsIntroduction() returns, followed by no line end.
  // ShowExplanation still sets the title and replaces the text, and shown defaults to true, so the
  // window is shown, restored and raised at the end.
  return {
      .item = "PowerE",
      .title = U"Power Words",
      .preparation = Preparation::None,
      .headerFind = HeaderFind::NoBold,
      .blocks = {{PowerWordsIntroduction(), 0}},
  };
}

}  // namespace

// Explanations() calls this once, when it first builds its static list, and appends these six
// after the sentence, word-choice, paragraph and transition groups, in this order.
std::vector<Explanation> ArgumentExplanations() {
  return {CounterArguments(), Synthesis(), ReferencingIssues1(), ReferencingIssues2(), Numbers(), PowerWords()};
}

}  // namespace penrook
