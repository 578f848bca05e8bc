// Small steps that the checks share: reading paragraphs and sentence pieces,
// the edits and trims they make, the numbered sentence list, and the clean-up
// of their findings before delivery.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine.h"
#include "search.h"
#include "text.h"

namespace penrook {

// A text split on a delimiter without letters (a line end, ". "), empty
// pieces kept, as Split gives it; the pieces are read one at a time from the
// text, without a copy of the whole of it, so the text must stay as it is
// while they are read. A reader that keeps them takes them as a vector.
class SplitRange {
 public:
  SplitRange(TextView text, TextView delimiter) : text_(text), delimiter_(delimiter) {}

  class iterator {
   public:
    using value_type = Text;
    using difference_type = std::ptrdiff_t;
    iterator() = default;
    iterator(TextView text, TextView delimiter, std::size_t from) : text_(text), delimiter_(delimiter), from_(from) {
      Load();
    }
    Text& operator*() { return current_; }
    iterator& operator++() {
      from_ = next_;
      Load();
      return *this;
    }
    bool operator==(const iterator& other) const { return from_ == other.from_; }

   private:
    // The piece from from_ up to the next delimiter; next_ is where the one
    // after it begins, or the end when this is the last.
    void Load();
    TextView text_;
    TextView delimiter_;
    std::size_t from_ = TextView::npos;
    std::size_t next_ = TextView::npos;
    Text current_;
  };

  iterator begin() const { return text_.empty() ? end() : iterator(text_, delimiter_, 0); }
  iterator end() const { return iterator(); }
  operator std::vector<Text>() const;

 private:
  TextView text_;
  TextView delimiter_;
};

// The paragraph array: workingtext split on one line end, so an empty element
// lies between two paragraphs.
SplitRange Paragraphs(TextView text);
// A text that is gone before its paragraphs are read cannot be given.
template <std::same_as<Text> T>
SplitRange Paragraphs(T&& text) = delete;
// The sentence pieces of a paragraph: split on ". ".
std::vector<Text> Pieces(TextView paragraph);
// The same, read one at a time.
SplitRange EachPiece(TextView paragraph);

// "  . " becomes " . " in workingtext, one pass.
void SpacedPeriodCollapse(Engine& e);

// Removes one final "." from a piece; true when it did.
bool TrailingPeriodStrip(Text& piece);

// True when the text holds any of the finds (case-blind).
bool HoldsAny(TextView text, const std::vector<Text>& finds);

// One entry of the numbered sentence list: n + ". " + s + "." + two line ends.
Text NumberedEntry(std::int64_t n, TextView sentence);

// The nine marks that stop a check at a paragraph's first sentence.
inline constexpr std::array<char32_t, 9> kFirstSentenceMarks = {U'\u201C', U'\u201D', U'(', U')', U'[',
                                                                U']',      U'?',      U';', U':'};
// True when the first piece holds any of the nine marks.
bool FirstSentenceHasMark(TextView firstPiece);

// Every run of two or more blanks becomes one blank (what repeating a
// replace-all of two blanks by one until none is left gives).
Text CollapseBlankRuns(TextView text);
// Every tab (character 9) deleted.
Text DeleteTabs(TextView text);
// The number of blanks (character 32) in a text.
std::int64_t BlankCount(TextView text);

// Every run of five or more line ends becomes four.
Text CollapseLineEndRuns(TextView text);

// "..| " becomes ". ".
Text ProtectedPeriodRestore(TextView findings);
// The same on findings the caller gives up, rewritten in their own room.
template <std::same_as<Text> T>
Text ProtectedPeriodRestore(T&& findings) {
  return ReplaceAll(std::move(findings), U"..| ", U". ");
}

// Every "~" removed.
Text MarkRemoval(TextView findings);
template <std::same_as<Text> T>
Text MarkRemoval(T&& findings) {
  return ReplaceAll(std::move(findings), U"~", U"");
}

// The number of period pieces of a paragraph: its pieces when split on ".",
// empty pieces kept, so a paragraph with k periods has k + 1 of them.
std::int64_t PeriodPieceCount(TextView paragraph);

// The number of elements of a text split on one blank, empty ones included:
// the blanks plus one, and none for the empty text. A line end is no blank.
std::int64_t BlankSeparatedCount(TextView text);

// The parenthetical-citation gate of the synthesis and referencing checks:
// open when the text has at least 1000 blank-separated elements (empty ones
// included; a line end separates nothing), holds no "[1]" and holds a "(".
bool ParentheticalCitationGate(TextView text);

// A paragraph rebuilt from its sentence pieces, added to out: pieces of five
// characters or fewer dropped, every other piece without one final period of
// its own and closed by ". ".
void AddRebuiltParagraph(Text& out, TextView paragraph);

// The sentence that opens two characters after the position p (1-based) of
// the ". " before it: from its first character through the period and blank
// that close it, or to the text's end when no ". " closes it.
Text SentenceOpenedAt(TextView text, std::int64_t p);

// ---- Shared steps of the speed work (second half)

// Every occurrence of every find text in text, overlapping ones included,
// ordered by find text and, for one find text, by position: what searching
// the text for each find text in turn, from each hit on, would find.
std::vector<FindHit> HitsByFind(const MultiFinder& finder, TextView text);

// Some of the pieces that Pieces gives of a paragraph, in paragraph order,
// found without splitting the rest of it.
struct SomePieces {
  std::vector<Text> pieces;
  bool more = false;  // whether Pieces gives more than these
};
// The first pieces, at most count of them.
SomePieces FirstPieces(TextView paragraph, std::size_t count);
// The last pieces, at most count of them.
SomePieces LastPieces(TextView paragraph, std::size_t count);

// One replace-all of a series: its find text and its replacement.
struct Replacement {
  Text find;
  Text replacement;
};
// How a series compares and replaces: exactly (ReplaceAllB), case-blind
// (ReplaceAll), or case-blind keeping the letters of the text
// (ReplaceAllKeepCase).
enum class ReplaceMode { Exact, CaseBlind, KeepCase };

// A fixed series of replace-alls applied in turn, in one scan of the text.
// The finds and replacements hold no line end, so a line that holds none of
// the finds is left as it is by every step, and only the lines that hold one
// are replaced in, step after step.
class ReplacementsInTurn {
 public:
  explicit ReplacementsInTurn(std::vector<Replacement> steps, ReplaceMode mode = ReplaceMode::CaseBlind);
  ~ReplacementsInTurn();

  // What the replace-all of each step in turn makes of text.
  void Apply(Text& text) const;

 private:
  std::vector<Replacement> steps_;
  ReplaceMode mode_;
  std::unique_ptr<const MultiFinder> finder_;
};

}  // namespace penrook
