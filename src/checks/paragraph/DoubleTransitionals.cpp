// Doubled transitionals: paragraphs in which one transitional opens two
// sentences, the first time followed by a comma. Each such paragraph of five
// or more sentence pieces is reported with the repeated transitionals and its
// sentences, numbered by their place in the paragraph.
#include "engine/checks.h"
#include "engine/search.h"
#include "engine/steps.h"

namespace penrook {

namespace {

// "As a result" stands twice; both are searched and listed.
const Text kDoubledTransitionalList =
    U"More specifically,Accordingly,This is because,According,Especially,Finally,In the meantime,So then,"
    U"Afterward,Afterwards,For example,In this case,In that case,Soon,Also,For instance,Incidentally,"
    U"Subsequently,As a result,For the most part,Including,Such as,As such,As a result,Furthermore,Lastly,"
    U"As a rule,Generally,Later,Thereby,As an example,Hence,Likewise,Therefore,Before,Here,Namely,Thus,"
    U"Besides,However,Next,To begin with,Beyond,In addition,Additionally,Opposite,To summarize,By the way,"
    U"That is,In brief,Ordinarily,Compared to,Compared with,In comparison,Otherwise,Together,Consequently,"
    U"In conclusion,Over there,Under,Conversely,In particular,Particularly,Usually,Coupled with,In short,"
    U"Regularly,Wherefore,On the contrary";

const Text kFoundIntro = U"The repeated transitionals in this paragraph include the following: ";

constexpr std::size_t kPieceMinimum = 5;

// The transitionals as they open a sentence, ". " + entry, and as they open
// one with a comma, ". " + entry + ",", looked for together in each paragraph.
class Openings {
 public:
  explicit Openings(const std::vector<Text>& entries) : entries_(entries), finder_(Finds(entries)) {}

  // The entries that open a sentence with a comma and open a later sentence
  // again, each after two line ends; empty when there is none.
  Text RepeatedEntries(TextView paragraph) {
    finder_.FirstAndLastStarts(paragraph, first_, last_);
    Text found;
    for (std::size_t k = 0; k < entries_.size(); ++k) {
      const std::size_t withComma = first_[2 * k];
      const std::size_t again = last_[2 * k + 1];
      if (withComma != TextView::npos && again != TextView::npos && again > withComma) found += U"\n\n" + entries_[k];
    }
    return found;
  }

 private:
  static std::vector<Text> Finds(const std::vector<Text>& entries) {
    std::vector<Text> finds;
    for (const Text& t : entries) {
      finds.push_back(U". " + t + U",");
      finds.push_back(U". " + t);
    }
    return finds;
  }

  const std::vector<Text>& entries_;
  MultiFinder finder_;
  std::vector<std::size_t> first_, last_;
};

}  // namespace

void DoubleTransitionals(Engine& e) {
  BeginCheck(e, U"Double Transitionals");
  SpacedPeriodCollapse(e);
  const std::vector<Text> entries = Split(kDoubledTransitionalList, U",");
  Openings openings(entries);
  Text body;
  for (const Text& paragraph : Paragraphs(e.workingtext)) {
    const Text found = openings.RepeatedEntries(paragraph);
    if (found.empty()) continue;
    std::vector<Text> pieces = Pieces(paragraph);
    if (pieces.size() < kPieceMinimum) continue;
    Text numbered;
    for (std::size_t k = 0; k < pieces.size(); ++k) {
      if (Len(pieces[k]) <= 5) continue;
      TrailingPeriodStrip(pieces[k]);
      numbered += NumberedEntry(static_cast<std::int64_t>(k) + 1, pieces[k]);
    }
    body += IssueHeader(U"Doubled Transitional") + U" \n\n" + kFoundIntro + found + U"\n\n" + numbered + U"\n\n";
  }
  body = ProtectedPeriodRestore(std::move(body));
  Deliver(e, U"", U"", body, kNoIssuesIdentified, false);
}

}  // namespace penrook
