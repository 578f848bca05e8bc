// Paragraph length: every paragraph of more than 15 sentence pieces, quoted
// whole with its number of sentences.
#include "engine/checks.h"
#include "engine/steps.h"

namespace penrook {

namespace {

constexpr std::size_t kPieceLimit = 15;

}  // namespace

void ParagraphLength(Engine& e) {
  BeginCheck(e, U"Paragraph Length");
  Text body;
  for (const Text& paragraph : Paragraphs(e.workingtext)) {
    const std::size_t pieces = Pieces(paragraph).size();
    if (pieces <= kPieceLimit) continue;
    // The header stands before each long paragraph, so the entry needs none
    // of its own.
    body += IssueHeader(U"Long Paragraph") + U"\n\n" + paragraph + U"\n\nNumber of sentences = " +
            Str(static_cast<std::int64_t>(pieces) - 1) + Text(4, kLineEnd);
  }
  body = ProtectedPeriodRestore(std::move(body));
  Deliver(e, U"", U"", body, U"No Issues Identified");
}

}  // namespace penrook
