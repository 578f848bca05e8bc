#include "WordChoice.h"

#include "engine/search.h"
#include "engine/steps.h"

namespace penrook {

namespace {

const Text kTwoLineEnds = EndOfLine + EndOfLine;

}  // namespace

void WordChoiceScan(Engine& e, const WordChoiceScanSettings& s) {
  BeginCheck(e, s.title);
  s.prepare(e.workingtext);

  const Text start(s.startText);
  bool startPending = true;  // the first element's list opens with start
  Text body;
  std::int64_t n = 0;
  for (const Text& element : Paragraphs(e.workingtext)) {
    // A paragraph of fewer than three pieces (one sentence and the empty piece
    // after its period) is not examined; when it is the first element, the
    // start its list would have opened with is dropped with it.
    const bool examined = FirstPieces(element, 2).more;
    if (examined && startPending) body += start;
    startPending = false;
    if (!examined) continue;
    for (Text& piece : EachPiece(element)) {
      if (piece.empty()) continue;
      TrailingPeriodStrip(piece);
      if (!s.hit(piece)) continue;
      ++n;
      if (s.leadingLineEnd) body += EndOfLine;
      body += NumberedEntry(n, piece);
    }
  }

  body = ProtectedPeriodRestore(std::move(body));
  if (s.tildeRemoval) body = MarkRemoval(std::move(body));
  if (body == start) body.clear();
  Deliver(e, IssueHeader(s.heading), kTwoLineEnds, body);
}

namespace {

// The report of one paragraph, added to body: two line ends, "The
// Paragraph", two line ends, the paragraph, three line ends, its entries, one
// line end. The room is taken at once: a paper-sized body that outgrew it
// would take twice as much.
void AddParagraphReportBlock(Text& body, TextView paragraph, TextView entries) {
  const TextView title = U"The Paragraph";
  body.reserve(body.size() + title.size() + paragraph.size() + entries.size() + 8);
  body += kTwoLineEnds;
  body += title;
  body += kTwoLineEnds;
  body += paragraph;
  body += kTwoLineEnds;
  body += EndOfLine;
  body += entries;
  body += EndOfLine;
}

}  // namespace

Text ParagraphReport(const Text& text, const std::vector<Text>& needles, const ReportEntry& entry) {
  const MultiFinder finder(needles);
  Text body;
  for (const Text& element : Paragraphs(text)) {
    // A blanked paragraph splits into fewer than two pieces, as do the
    // empty elements between paragraphs and every paragraph without ". ".
    if (!finder.HoldsAny(element) || !FirstPieces(element, 1).more) continue;
    Text entries;
    std::int64_t n = 0;
    for (Text& piece : EachPiece(element)) {
      if (Len(piece) <= 5) continue;
      // A needle is found in the piece as it stands when it is looked for:
      // every entry strips one final period, so later needles are looked
      // for in the shorter piece, and only an occurrence that ends within it
      // counts.
      const std::vector<FindHit> found = HitsByFind(finder, piece);
      for (std::size_t k = 0; k < found.size(); ++k) {
        // The first occurrence of each needle ends first.
        const auto [i, start] = found[k];
        if ((k > 0 && found[k - 1].find == i) || start + needles[i].size() > piece.size()) continue;
        ++n;
        TrailingPeriodStrip(piece);
        entries += entry(n, piece, i);
      }
    }
    AddParagraphReportBlock(body, element, entries);
  }
  return body;
}

void DeliverParagraphReport(Engine& e, TextView heading, const Text& body, TextView paneHead, TextView paneTail) {
  if (e.singleMethodCalled && !body.empty()) {
    Text pane(paneHead);
    pane.reserve(paneHead.size() + body.size() + paneTail.size());
    pane += body;
    pane += paneTail;
    DeliverToPane(e, std::move(pane), true);
    e.singleMethodCalled = false;
    return;
  }
  Deliver(e, IssueHeader(heading), kTwoLineEnds, body);
}

}  // namespace penrook
