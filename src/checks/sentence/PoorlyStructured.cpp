// Overly complex sentences: sentences that lean on the same linking word again
// and again, and sentences that hold "and", "but", "that" and "because" all
// at once.
#include "engine/checks.h"
#include "engine/steps.h"

namespace penrook {

namespace {

const Text kComplexWordList = U"and,but,which,that,because";
const Text kComplexWhichExceptionList = U"in which,of which,at which,to which,that which";

const Text kVarietyNote =
    U"There is a variety of potentially confusing words present in this sentence, which may lead to a "
    U"wandering sentence that is hard for the reader to process.";

// Indices into the word list.
enum Word : std::size_t { kAnd, kBut, kWhich, kThat, kBecause, kWordCount };

const Text kPresenceLines[kWordCount] = {U"An 'and' is present", U"A 'but' is present", U"A 'which' is present",
                                         U"A 'that' is present", U"A 'because' is present"};

Text RepetitionLine(const Text& word) { return U" The word \"" + word + U"\" is repeated in this sentence."; }

// How often the word must occur in a sentence before it is reported.
std::int64_t RepeatThreshold(std::size_t word) {
  switch (word) {
    case kAnd: return 4;
    case kThat: return 3;
    default: return 2;  // but, because, and which once its exception phrases are taken off
  }
}

// Occurrences of " word " in the piece; two that share a blank both count.
std::int64_t Occurrences(TextView piece, TextView pattern) {
  std::int64_t count = 0;
  for (std::int64_t pos = InStr(1, piece, pattern); pos > 0; pos = InStr(pos + 1, piece, pattern)) ++count;
  return count;
}

// The number of exception phrases ("in which", ...) the piece holds, each once.
std::int64_t WhichExceptions(TextView piece, const std::vector<Text>& phrases) {
  std::int64_t count = 0;
  for (const Text& phrase : phrases) {
    if (InStr(1, piece, U" " + phrase + U" ") > 0) ++count;
  }
  return count;
}

}  // namespace

void PoorlyStructured(Engine& e) {
  BeginCheck(e, U"Overly-Complex Sentences");
  SpacedPeriodCollapse(e);

  const std::vector<Text> words = Split(kComplexWordList, U",");
  const std::vector<Text> exceptions = Split(kComplexWhichExceptionList, U",");
  const Text twoLineEnds = EndOfLine + EndOfLine;
  Text body;
  std::int64_t number = 1;

  for (const Text& paragraph : Paragraphs(e.workingtext)) {
    Text findings;
    const auto list = [&](const Text& piece, const Text& line) {
      findings += NumberedEntry(number, piece) + line + twoLineEnds;
      ++number;
    };
    std::vector<Text> pieces = Pieces(paragraph);
    for (std::size_t k = 0; k < pieces.size(); ++k) {
      Text& piece = pieces[k];
      TrailingPeriodStrip(piece);
      if (k == 0 && FirstSentenceHasMark(piece)) break;

      bool present[kWordCount] = {};
      int linkingWords = 0;
      for (std::size_t w = 0; w < kWordCount; ++w) {
        std::int64_t count = Occurrences(piece, U" " + words[w] + U" ");
        if (count == 0) continue;
        present[w] = true;
        if (w == kWhich) {
          count -= WhichExceptions(piece, exceptions);
        } else {
          ++linkingWords;
        }
        if (count >= RepeatThreshold(w)) list(piece, RepetitionLine(words[w]));
      }
      if (linkingWords == 4) {
        list(piece, kVarietyNote);
        for (std::size_t w = 0; w < kWordCount; ++w) {
          if (present[w]) findings += kPresenceLines[w] + twoLineEnds;
        }
      }
    }
    if (!findings.empty()) body += twoLineEnds + findings + twoLineEnds + twoLineEnds;
  }

  body = ProtectedPeriodRestore(body);
  Deliver(e, IssueHeader(U"Overly-Complex Sentences") + U" ", U"", body);
}

}  // namespace penrook
