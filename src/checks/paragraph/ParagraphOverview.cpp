/*
 * Builds the paragraph overview pane from a paper by preparing it with cleanthetext and walking
 * its paragraphs. Three lists are gathered along the way: openings, endings, and opening and
 * ending pairs. Each non-empty list becomes a section, with a heading and introduction only when
 * explanations are on. An empty list becomes a one-line notice instead. The joined pane then has
 * its protected periods restored, its tabs deleted and its line-end runs cut down.
 */
#include "ParagraphOverview.h"

#include <initializer_list>

#include "engine/prepare.h"
#include "engine/steps.h"

namespace penrook {

namespace {

const Text kOpeningsHeading = U"Paragraph Openings:";
const std::initializer_list<TextView> kOpeningsLines = {
    U"The sentences below are ALL the first sentences of your paragraphs.",
    U"Please check through them carefully and ask yourself the question,",
    U"'Do they SOUND like the opening sentences of a paragraph?'",
    U"Remember that 'opening sentences' are usually the topic sentences of a paragraph.",
    U"As such, their job is usually to introduce the topic that the rest of the paragraph develops.",
    U"There MAY be an issue if a sentence explains something, lists several ideas or holds a quotation.",
    U"If you see a problem, you may want to consider changing these.",
};

const Text kEndingsHeading = U"Paragraph Endings:";
const std::initializer_list<TextView> kEndingsLines = {
    U"The sentences below are ALL the final sentences of your paragraphs.",
    U"Please check through them and ask yourself, 'Do they SOUND like the ending of a paragraph?'",
    U"If they do not, you may want to consider changing these.",
};

const Text kPairsHeading = U"Paragraph Beginnings and Endings:";
const std::initializer_list<TextView> kPairsLines = {
    U"The sentence pairs below are the first and final sentences of every paragraph above.",
    U"Please check through them and ask yourself, 'Do the two sentences SOUND as if they came from one "
    U"paragraph?'",
    U"That is, does the first sentence introduce a topic, and does the final sentence draw a conclusion about "
    U"that topic?",
    U"NOT all paragraphs have to take this form, but most academic paragraphs will.",
    U"YOU are the writer, so YOU must decide whether the beginning and ending of each paragraph convey what you "
    U"intended.",
    U"If you think there's a problem, consider changing one or both sentences.",
};

// Without explanations the result is empty, so a section then starts with just the two line ends
// the caller puts after it.
Text Intro(bool explanations, TextView heading, std::initializer_list<TextView> lines) {
  if (!explanations) return {};
  Text intro = Text(heading) + U"\n\n";
  for (TextView line : lines) intro += Text(line) + EndOfLine;
  return intro;
}

// Every run of three or more line ends becomes two.
Text CollapseToDoubleLineEnds(TextView text) {
  Text out;
  out.reserve(text.size());
  std::size_t run = 0;
  for (char32_t c : text) {
    // Each line end adds to the run and any other character resets it to zero. For example, five
    // line ends in a row give runs 1 to 5, and only the first two are kept.
    run = c == kLineEnd ? run + 1 : 0;
    if (run <= 2) out.push_back(c);
  }
  return out;
}

}  // namespace

Text ParagraphOverview(TextView paper, bool explanations) {
  const Text twoLineEnds(2, kLineEnd);
  Text openings;
  Text endings;
  Text pairs;
  // The paper is prepared afresh from the given text, so nothing here depends on the engine's
  // workingtext.
  const Text prepared = cleanthetext(paper);
  for (const Text& paragraph : Paragraphs(prepared)) {
    // Only the opening and the ending are read: the first piece and the
    // next-to-last one, the last sentence of a paragraph that ends with a
    // period. A paragraph of fewer than three pieces is passed over.
    const SomePieces last = LastPieces(paragraph, 2);
    if (!last.more) continue;
    // The opening is read even when it is short. An opening of five characters or fewer stays out
    // of the openings list but is still used, unstripped, in a pair below.
    Text opening = FirstPieces(paragraph, 1).pieces[0];
    if (Len(opening) > 5) {
      TrailingPeriodStrip(opening);
      openings += opening + U". " + twoLineEnds;
    }
    // A pair is added only when the ending is long enough. So a paragraph with a short ending adds
    // its opening to the list but forms no pair.
    Text ending = last.pieces[0];
    if (Len(ending) > 5) {
      TrailingPeriodStrip(ending);
      endings += ending + U". " + twoLineEnds;
      // The six line ends after a pair, like the five after each section, shrink to two in the
      // final collapse.
      pairs += opening + U". " + twoLineEnds + ending + U". " + Text(6, kLineEnd);
    }
  }

  const Text fiveLineEnds(5, kLineEnd);
  Text pane = openings.empty() ? Text(U"No 'Beginnings' identified.")
                               : Intro(explanations, kOpeningsHeading, kOpeningsLines) + twoLineEnds +
                                     openings + fiveLineEnds;
  pane += endings.empty() ? Text(U"No 'Endings' identified.")
                          : Intro(explanations, kEndingsHeading, kEndingsLines) + twoLineEnds + endings +
                                fiveLineEnds;
  pane += pairs.empty() ? Text(U"No 'Starts and Endings' identified.")
                        : Intro(explanations, kPairsHeading, kPairsLines) + twoLineEnds + pairs + fiveLineEnds;
  // The collapse comes last, so it also catches line-end runs that form where sections and notices
  // meet.
  return CollapseToDoubleLineEnds(DeleteTabs(ProtectedPeriodRestore(std::move(pane))));
}

}  // namespace penrook
