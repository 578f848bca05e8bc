#include "explanation.h"

#include <algorithm>

namespace penrook {

Text ExplanationText(const Explanation& explanation) {
  Text text;
  for (const Block& block : explanation.blocks) {
    text += block.text;
    text.append(static_cast<std::size_t>(std::max(block.lineEnds, 0)), kLineEnd);
  }
  return text;
}

std::vector<BoldRange> ExplanationBold(const Explanation& e, TextView text) {
  std::vector<BoldRange> bold;
  // Search positions are 1-based, bold ranges 0-based: a heading found at p
  // is bold from p - 1.
  auto add = [&](std::int64_t p, std::int64_t length) {
    if (p > 0) bold.push_back({p - 1, length});
  };
  auto startAfter = [](SearchStart start, std::int64_t previous) {
    return start == SearchStart::Restart ? std::int64_t{1} : previous + 1;
  };

  std::int64_t p = 0;
  if (e.headerFind != HeaderFind::NoBold) {
    p = e.headerFind == HeaderFind::Exact ? InStrB(1, text, e.header) : InStr(1, text, e.header);
    add(p, Len(e.header) + (e.headerOneMore ? 1 : 0));
  }
  for (const SubHeading& s : e.subHeadings) {
    const Text find = s.lineEndAnchored ? EndOfLine + s.heading : s.heading;
    p = InStr(startAfter(s.start, p), text, find);
    add(p, Len(s.heading) + (s.oneMore || s.lineEndAnchored ? 1 : 0));
  }
  // In the list a miss leaves p at 0, so a chained search for the next
  // element starts again at position 1.
  for (const Text& element : Split(e.subHeadingList, U",")) {
    p = InStr(startAfter(e.listStart, p), text, element);
    add(p, Len(element) + 1);
  }
  return bold;
}

std::span<const Explanation> Explanations() {
  static const std::vector<Explanation> all = [] {
    std::vector<Explanation> list;
    for (auto group : {SentenceExplanations, WordChoiceExplanations, ParagraphExplanations, TransitionExplanations,
                       ArgumentExplanations}) {
      for (Explanation& e : group()) list.push_back(std::move(e));
    }
    return list;
  }();
  return all;
}

}  // namespace penrook
