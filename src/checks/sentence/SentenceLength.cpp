// Sentence length: every sentence of more than 51 words, with its word count
// and the number of connective words at which it may wander.
#include "engine/checks.h"
#include "engine/steps.h"

namespace penrook {

namespace {

const Text kWanderingWordList = U"which,that,and,because,whether,who,where,what,which,why,but,so,as,since";
constexpr std::int64_t kWordLimit = 51;

// A sentence holding any of these is never reported.
const std::vector<Text> kExclusions = {U"(", U"\"", U"\u201D", U"?"};

std::int64_t WanderingPoints(const Text& piece, const std::vector<Text>& words) {
  Text copy = piece;
  for (const Text& w : words) copy = ReplaceAll(copy, U" " + w + U" ", U" ~ ");
  return CountOf(copy, U" ~ ");
}

}  // namespace

void SentenceLength(Engine& e) {
  BeginCheck(e, U"Sentence Length");
  const std::vector<Text> words = Split(kWanderingWordList, U",");
  Text body;
  std::int64_t n = 0;
  for (const Text& paragraph : Paragraphs(e.workingtext)) {
    for (const Text& piece : Pieces(paragraph)) {
      if (HoldsAny(piece, kExclusions) || Len(piece) <= 5) continue;
      const std::int64_t count = BlankSeparatedCount(piece);
      if (count <= kWordLimit) continue;
      ++n;
      body += EndOfLine + Str(n) + U". " + piece + U"." + EndOfLine + EndOfLine + U"Number of Words = " +
              Str(count) + EndOfLine + U"Number of POSSIBLE wandering points = " +
              Str(WanderingPoints(piece, words)) + EndOfLine + EndOfLine;
    }
  }
  body = ProtectedPeriodRestore(std::move(body));
  Deliver(e, IssueHeader(U"Sentence Length"), EndOfLine + EndOfLine, body);
}

}  // namespace penrook
