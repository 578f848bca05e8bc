#include "WordChoice.h"

#include "engine/steps.h"

namespace penrook {

namespace {

const Text kTwoLineEnds = EndOfLine + EndOfLine;

}  // namespace

void WordChoiceScan(Engine& e, const WordChoiceScanSettings& s) {
  BeginCheck(e, s.title);
  s.prepare(e.workingtext);

  const Text start(s.startText);
  Text list = start;
  Text body;
  std::int64_t n = 0;
  for (const Text& element : Paragraphs(e.workingtext)) {
    std::vector<Text> pieces = Pieces(element);
    // A paragraph of fewer than three pieces (one sentence and the empty piece
    // after its period) is not examined; the list it would have opened with
    // is dropped with it.
    if (pieces.size() < 3) {
      list.clear();
      continue;
    }
    for (Text& piece : pieces) {
      if (piece.empty()) continue;
      TrailingPeriodStrip(piece);
      if (!s.hit(piece)) continue;
      ++n;
      if (s.leadingLineEnd) list += EndOfLine;
      list += NumberedEntry(n, piece);
    }
    body += list;
    list.clear();
  }

  body = ProtectedPeriodRestore(body);
  if (s.tildeRemoval) body = MarkRemoval(body);
  if (body == start) body.clear();
  Deliver(e, IssueHeader(s.heading), kTwoLineEnds, body);
}

void BlankParagraphsWithout(std::vector<Text>& elements, const std::vector<Text>& needles) {
  for (Text& element : elements) {
    bool present = false;
    for (const Text& needle : needles) {
      if (InStr(1, element, needle) > 0) {
        present = true;
        break;
      }
    }
    if (!present) element.clear();
  }
}

Text ParagraphReportBlock(TextView paragraph, TextView entries) {
  return kTwoLineEnds + U"The Paragraph" + kTwoLineEnds + Text(paragraph) + kTwoLineEnds + EndOfLine +
         Text(entries) + EndOfLine;
}

void DeliverParagraphReport(Engine& e, TextView heading, const Text& body, Text paneText) {
  if (e.singleMethodCalled && !body.empty()) {
    DeliverToPane(e, std::move(paneText), true);
    e.singleMethodCalled = false;
    return;
  }
  Deliver(e, IssueHeader(heading), kTwoLineEnds, body);
}

}  // namespace penrook
