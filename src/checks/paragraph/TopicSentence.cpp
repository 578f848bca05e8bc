// Topic sentences: in every paragraph of four or more sentence pieces, a first
// sentence more than one and a half times as long as the second (counted in
// blanks) is reported with the paragraph's first three sentences, numbered,
// and the word count of each.
//
// The check stores no title and leaves singleMethodCalled as it found it.
#include "engine/checks.h"
#include "engine/steps.h"

namespace penrook {

namespace {

const Text kTopicSentenceNote =
    U"Please see below, the first three sentences of one of your paragraphs. Click \u2018Explanations\u2019 on "
    U"the Penrook menu if you need further information. ";

constexpr std::size_t kPieceMinimum = 4;
constexpr std::size_t kJudgedPieces = 3;

// The report block of one paragraph, or the empty text when the paragraph is
// not reported. A paragraph is judged only when it has four pieces or more and
// its first three pieces are all long enough to be sentences: the comparison
// needs the counts of the first two, and the block shows all three.
Text ParagraphBlock(TextView paragraph) {
  static_assert(kPieceMinimum == kJudgedPieces + 1);
  SomePieces lead = FirstPieces(paragraph, kJudgedPieces);
  if (!lead.more) return {};
  std::vector<Text>& pieces = lead.pieces;
  for (std::size_t k = 0; k < kJudgedPieces; ++k) {
    if (Len(pieces[k]) <= 5) return {};
  }
  Text entries;
  Text countLines;
  double counts[kJudgedPieces] = {};
  for (std::size_t k = 0; k < kJudgedPieces; ++k) {
    Text& piece = pieces[k];
    TrailingPeriodStrip(piece);
    const std::int64_t number = static_cast<std::int64_t>(k) + 1;
    entries += NumberedEntry(number, piece);
    if (k == 0 && FirstSentenceHasMark(piece)) return {};
    const std::int64_t blanks = BlankCount(piece);
    countLines += U"Number of words in Sentence " + Str(number) + U" = " + Str(blanks + 1) + EndOfLine;
    counts[k] = static_cast<double>(blanks);
  }
  const double c1 = counts[0];
  const double c2 = counts[1];
  if (!(c1 > c2 + c2 * 0.5)) return {};
  const Text block = Text(3, kLineEnd) + entries + countLines + U"\n\n";
  return CollapseBlankRuns(ReplaceAll(block, U"\t", U" "));
}

}  // namespace

void TopicSentence(Engine& e) {
  e.prepareIfEmpty();
  Text body;
  for (const Text& paragraph : Paragraphs(e.workingtext)) {
    const Text block = ParagraphBlock(paragraph);
    if (!block.empty()) body += block + EndOfLine;
  }
  body = CollapseLineEndRuns(ProtectedPeriodRestore(std::move(body)));
  if (e.singleMethodCalled) {
    if (body.empty()) {
      DeliverToPane(e, kNoIssuesIdentified, false);
    } else {
      DeliverToPane(e, kTopicSentenceNote + EndOfLine + body, true);
    }
  } else if (!body.empty()) {
    e.appendResult(IssueHeader(U"Topic Sentence Issues") + EndOfLine + kTopicSentenceNote + U"\n\n" + body);
  }
}

}  // namespace penrook
