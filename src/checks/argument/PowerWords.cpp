/*
 * Builds the power-words report from a cleaned copy of the paper. The copy is split into
 * paragraphs and its blanks are normalised. For each of eight fixed words, the report counts the
 * paragraphs that hold the word followed by a blank, then lists the used words with their counts
 * and the unused words beneath.
 */
#include "PowerWords.h"

#include "engine/prepare.h"
#include "engine/search.h"
#include "engine/steps.h"

namespace penrook {

namespace {

constexpr std::int64_t kShortestReported = 51;

const Text kPowerWords[] = {
    U"Indeed",  U"More specifically", U"That is",  U"Although such objections have merit",
    U"reasonable", U"suggest",        U"suggests", U"evidence",
};

const Text kIntroduction1 =
    U"\u2018Power Words\u2019 are words or phrases that signal careful and confident reasoning to your reader. A "
    U"strong paper need not use every one of them, but it should use several of them.";
const Text kIntroduction2 =
    U"Below, I\u2019ve listed the power words that your paper uses and those it does not use, and the number of "
    U"paragraphs in which each used word is found.";
const Text kIntroduction3 =
    U"Note that while it is good to use power words, two cautions apply. First, do not lean on a single power word "
    U"too often: a reader who meets \u2018indeed\u2019 in every paragraph soon stops hearing it. Second, do not "
    U"place repeats of one power word close together, such as twice in one paragraph or in two sentences that "
    U"follow each other; vary your wording or rework the sentence.";

}  // namespace

Text PowerWordsIntroduction() {
  const Text lineEnds = EndOfLine + EndOfLine;
  return U"Explanation" + lineEnds + kIntroduction1 + lineEnds + kIntroduction2 + lineEnds + kIntroduction3 + lineEnds +
         lineEnds;
}

std::optional<Delivery> PowerWordsReport(TextView paper, bool explanation) {
  const Text text = cleanthetext(paper);
  // Len counts code points, so a cleaned copy of exactly 50 characters gives no report.
  if (Len(text) < kShortestReported) return std::nullopt;

  std::vector<Text> paragraphs = Paragraphs(text);
  // Searched with tabs deleted and runs of blanks made one blank.
  for (Text& p : paragraphs) p = CollapseBlankRuns(DeleteTabs(p));

  // A word counts once per paragraph, and only when a blank follows it.
  static const MultiFinder finds = [] {
    // The finder is built once and kept. Its find index k stands for kPowerWords[k], which the
    // counting and listing loops depend on.
    std::vector<Text> withBlank;
    // The trailing blank keeps "suggest " from matching inside "suggests ", so those two words are
    // counted apart.
    for (const Text& word : kPowerWords) withBlank.push_back(word + U" ");
    return MultiFinder(withBlank);
  }();
  std::vector<std::int64_t> counts(finds.size(), 0);
  std::vector<std::size_t> first;
  for (const Text& p : paragraphs) {
    finds.FirstStarts(p, first);
    // Only the first start per word is used, so a word that appears twice in one paragraph adds 1.
    // If "evidence " appears in 3 of 5 paragraphs, the line reads "evidence: 3".
    for (std::size_t k = 0; k < first.size(); ++k) counts[k] += first[k] != TextView::npos ? 1 : 0;
  }

  Text used;
  Text notUsed;
  for (std::size_t k = 0; k < counts.size(); ++k) {
    const Text& word = kPowerWords[k];
    if (counts[k] > 0) {
      used += word + U": " + Str(counts[k]) + EndOfLine;
    } else {
      notUsed += word + EndOfLine;
    }
  }

  const Text lineEnds = EndOfLine + EndOfLine;
  // Without explanation, the report opens straight with the used list.
  const Text introduction = explanation ? PowerWordsIntroduction() : Text();
  const Text notUsedHead = U"Power Words not used in your paper" + lineEnds + notUsed;
  // When no word is used, one line end stands between the introduction and the not-used list.
  if (used.empty()) return Delivery{introduction + EndOfLine + notUsedHead, true};
  return Delivery{
      introduction + U"Power Words used in your paper and their frequencies:" + lineEnds + used + lineEnds + notUsedHead,
      true};
}

}  // namespace penrook
