#include "steps.h"

#include <algorithm>
#include <cassert>

#include "search.h"

namespace penrook {

void SplitRange::iterator::Load() {
  if (from_ == TextView::npos) return;
  const std::size_t hit = FindExact(text_, delimiter_, from_);
  const std::size_t end = hit == TextView::npos ? text_.size() : hit;
  current_.assign(text_.substr(from_, end - from_));
  next_ = hit == TextView::npos ? TextView::npos : hit + delimiter_.size();
}

SplitRange::operator std::vector<Text>() const { return Split(text_, delimiter_); }

SplitRange Paragraphs(TextView text) { return SplitRange(text, EndOfLine); }

SplitRange EachPiece(TextView paragraph) { return SplitRange(paragraph, U". "); }

std::vector<Text> Pieces(TextView paragraph) { return Split(paragraph, U". "); }

void SpacedPeriodCollapse(Engine& e) {
  if (InStr(1, e.workingtext, U"  . ") != 0) e.workingtext = ReplaceAll(e.workingtext, U"  . ", U" . ");
}

bool TrailingPeriodStrip(Text& piece) {
  if (piece.empty() || piece.back() != U'.') return false;
  piece.pop_back();
  return true;
}

bool HoldsAny(TextView text, const std::vector<Text>& finds) {
  for (const Text& find : finds) {
    if (InStr(1, text, find) != 0) return true;
  }
  return false;
}

Text NumberedEntry(std::int64_t n, TextView sentence) {
  return Str(n) + U". " + Text(sentence) + U"." + EndOfLine + EndOfLine;
}

bool FirstSentenceHasMark(TextView firstPiece) {
  // One pass over the piece: the ASCII marks are looked up in a table.
  static const std::array<bool, 128> kAsciiMark = [] {
    std::array<bool, 128> table{};
    for (char32_t mark : kFirstSentenceMarks) {
      if (mark < table.size()) table[mark] = true;
    }
    return table;
  }();
  for (char32_t c : firstPiece) {
    if (c < kAsciiMark.size() ? kAsciiMark[c]
                              : std::find(kFirstSentenceMarks.begin(), kFirstSentenceMarks.end(), c) !=
                                    kFirstSentenceMarks.end()) {
      return true;
    }
  }
  return false;
}

Text CollapseBlankRuns(TextView text) {
  Text out;
  out.reserve(text.size());
  // Each run is copied through its first blank; the blanks after it are
  // skipped.
  std::size_t from = 0;
  for (std::size_t at = FindExact(text, U"  ", 0); at != TextView::npos; at = FindExact(text, U"  ", from)) {
    out.append(text.substr(from, at + 1 - from));
    from = at + 1;
    while (from < text.size() && text[from] == U' ') ++from;
  }
  out.append(text.substr(from));
  return out;
}

Text DeleteTabs(TextView text) {
  Text out;
  out.reserve(text.size());
  std::size_t from = 0;
  for (std::size_t at = FindChar(text, U'\t', 0); at != TextView::npos; at = FindChar(text, U'\t', from)) {
    out.append(text.substr(from, at - from));
    from = at + 1;
  }
  out.append(text.substr(from));
  return out;
}

std::int64_t BlankCount(TextView text) { return std::count(text.begin(), text.end(), U' '); }

Text CollapseLineEndRuns(TextView text) {
  Text out;
  out.reserve(text.size());
  std::size_t run = 0;
  for (char32_t c : text) {
    if (c == kLineEnd) {
      if (++run <= 4) out.push_back(c);
    } else {
      run = 0;
      out.push_back(c);
    }
  }
  return out;
}

Text ProtectedPeriodRestore(TextView findings) { return ProtectedPeriodRestore(Text(findings)); }

Text MarkRemoval(TextView findings) { return MarkRemoval(Text(findings)); }

std::int64_t PeriodPieceCount(TextView paragraph) {
  return static_cast<std::int64_t>(std::count(paragraph.begin(), paragraph.end(), U'.')) + 1;
}

std::int64_t BlankSeparatedCount(TextView text) { return text.empty() ? 0 : BlankCount(text) + 1; }

bool ParentheticalCitationGate(TextView text) {
  constexpr std::int64_t kMinimumElements = 1000;
  return BlankSeparatedCount(text) >= kMinimumElements && InStr(1, text, U"[1]") == 0 && InStr(1, text, U"(") != 0;
}

void AddRebuiltParagraph(Text& out, TextView paragraph) {
  for (Text& piece : EachPiece(paragraph)) {
    if (Len(piece) <= 5) continue;
    TrailingPeriodStrip(piece);
    out += piece;
    out += U". ";
  }
}

Text SentenceOpenedAt(TextView text, std::int64_t p) {
  const std::int64_t end = InStr(p + 1, text, U". ");
  return end > 0 ? Mid(text, p + 2, end - p) : Mid(text, p + 2);
}

// ---- Shared steps of the speed work (second half)

std::vector<FindHit> HitsByFind(const MultiFinder& finder, TextView text) {
  std::vector<FindHit> hits;
  finder.Scan(text, [&hits](std::size_t find, std::size_t start) {
    hits.push_back({find, start});
    return true;
  });
  // The scan gives the hits of one find text in text order already.
  std::stable_sort(hits.begin(), hits.end(), [](const FindHit& a, const FindHit& b) { return a.find < b.find; });
  return hits;
}

// ". " has no letter, so the exact search finds what the case-blind one of
// Pieces finds; and no two of its occurrences overlap, so searching from the
// end finds the same ones as splitting from the start.
constexpr TextView kPieceDelimiter = U". ";

SomePieces FirstPieces(TextView paragraph, std::size_t count) {
  SomePieces first;
  if (paragraph.empty()) return first;  // no piece at all
  std::size_t from = 0;
  while (first.pieces.size() < count) {
    const std::size_t at = FindExact(paragraph, kPieceDelimiter, from);
    if (at == TextView::npos) {
      first.pieces.emplace_back(paragraph.substr(from));
      return first;
    }
    first.pieces.emplace_back(paragraph.substr(from, at - from));
    from = at + kPieceDelimiter.size();
  }
  // The last piece taken ends at a delimiter, so another piece follows.
  first.more = true;
  return first;
}

SomePieces LastPieces(TextView paragraph, std::size_t count) {
  SomePieces last;
  if (paragraph.empty()) return last;  // no piece at all
  std::size_t end = paragraph.size();  // where the piece to take ends
  while (last.pieces.size() < count) {
    // The last delimiter that ends by end.
    const std::size_t at =
        end < kPieceDelimiter.size() ? TextView::npos : paragraph.rfind(kPieceDelimiter, end - kPieceDelimiter.size());
    if (at == TextView::npos) {
      last.pieces.emplace_back(paragraph.substr(0, end));
      std::reverse(last.pieces.begin(), last.pieces.end());
      return last;
    }
    last.pieces.emplace_back(paragraph.substr(at + kPieceDelimiter.size(), end - at - kPieceDelimiter.size()));
    end = at;
  }
  // The first piece taken starts after a delimiter, so another piece stands
  // before it.
  last.more = true;
  std::reverse(last.pieces.begin(), last.pieces.end());
  return last;
}

ReplacementsInTurn::ReplacementsInTurn(std::vector<Replacement> steps, ReplaceMode mode)
    : steps_(std::move(steps)), mode_(mode) {
  std::vector<Text> finds;
  for (const Replacement& step : steps_) {
    assert(step.find.find(kLineEnd) == Text::npos && step.replacement.find(kLineEnd) == Text::npos);
    finds.push_back(step.find);
  }
  finder_ = std::make_unique<const MultiFinder>(finds);
}

ReplacementsInTurn::~ReplacementsInTurn() = default;

void ReplacementsInTurn::Apply(Text& text) const {
  const auto holdsNone = [](const std::vector<std::size_t>& first) {
    return std::all_of(first.begin(), first.end(), [](std::size_t f) { return f == TextView::npos; });
  };
  Text out;
  std::size_t copied = 0;  // text before this index is in out
  std::vector<std::size_t> first;
  for (std::size_t lineStart = 0; lineStart < text.size();) {
    const std::size_t lineEnd = std::min(FindChar(text, kLineEnd, lineStart), text.size());
    const TextView original = TextView(text).substr(lineStart, lineEnd - lineStart);
    finder_->FirstStarts(original, first);
    if (!holdsNone(first)) {
      // Room for the text and a little growth: a string that outgrows its
      // room takes twice as much, and a paper-sized text would keep it.
      if (out.empty()) out.reserve(text.size() + text.size() / 64 + 64);
      out.append(text, copied, lineStart - copied);
      // A step whose find the line does not hold changes nothing; the line is
      // read again after every step that changes it. (The search is
      // case-blind in every mode: it only tells which steps can change the
      // line.)
      Text line(original);
      for (std::size_t k = 0; k < steps_.size(); ++k) {
        if (first[k] == TextView::npos) continue;
        const Replacement& step = steps_[k];
        line = mode_ == ReplaceMode::Exact      ? ReplaceAllB(std::move(line), step.find, step.replacement)
               : mode_ == ReplaceMode::KeepCase ? ReplaceAllKeepCase(std::move(line), step.find, step.replacement)
                                                : ReplaceAll(std::move(line), step.find, step.replacement);
        finder_->FirstStarts(line, first);
      }
      out += line;
      copied = lineEnd;
    }
    lineStart = lineEnd + 1;
  }
  if (copied == 0) return;  // no find occurs
  out.append(text, copied);
  text.swap(out);
}

}  // namespace penrook
