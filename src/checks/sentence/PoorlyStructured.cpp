// Overly complex sentences: sentences that lean on the same linking word again
// and again, and sentences that hold "and", "but", "that" and "because" all
// at once.
#include "engine/checks.h"
#include "engine/search.h"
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

// What a piece is searched for: " word " for each word of the list (find w
// for word w), then " phrase " for each exception phrase.
const MultiFinder& Finds() {
  static const MultiFinder finder = [] {
    std::vector<Text> finds;
    for (const Text& word : Split(kComplexWordList, U",")) finds.push_back(U" " + word + U" ");
    for (const Text& phrase : Split(kComplexWhichExceptionList, U",")) finds.push_back(U" " + phrase + U" ");
    return MultiFinder(finds);
  }();
  return finder;
}

// How often each find occurs in the piece; two occurrences that share a
// blank both count.
std::vector<std::int64_t> Occurrences(TextView piece) {
  std::vector<std::int64_t> counts(Finds().size(), 0);
  Finds().Scan(piece, [&counts](std::size_t f, std::size_t) {
    ++counts[f];
    return true;
  });
  return counts;
}

}  // namespace

void PoorlyStructured(Engine& e) {
  BeginCheck(e, U"Overly-Complex Sentences");
  SpacedPeriodCollapse(e);

  const std::vector<Text> words = Split(kComplexWordList, U",");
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

      const std::vector<std::int64_t> occurrences = Occurrences(piece);
      bool present[kWordCount] = {};
      int linkingWords = 0;
      for (std::size_t w = 0; w < kWordCount; ++w) {
        std::int64_t count = occurrences[w];
        if (count == 0) continue;
        present[w] = true;
        if (w == kWhich) {
          // Each exception phrase the piece holds counts once.
          for (std::size_t x = kWordCount; x < occurrences.size(); ++x) count -= occurrences[x] > 0 ? 1 : 0;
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

  body = ProtectedPeriodRestore(std::move(body));
  Deliver(e, IssueHeader(U"Overly-Complex Sentences") + U" ", U"", body);
}

}  // namespace penrook
