// Unclear "this": every sentence in which "this" stands before a verb, or
// before a word that looks like a plural and is not one of the exception
// words, so that "this" points at nothing the reader can name. The check marks
// such a "this" and the word after it with "~" in workingtext; the marks stay
// there for the later checks.
#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "WordChoice.h"
#include "engine/checks.h"
#include "engine/search.h"
#include "engine/steps.h"
#include "engine/wordlists.h"

namespace penrook {

namespace {

const Text kThisVerbList =
    U"is,was,will,won't,shall,shan't,would,wouldn't,should,shouldn't,ought,must,mustn't,may,might,mightn't,"
    U"can,cannot,can't,could,couldn't,Has,hasn't,needs,needn't,does,doesn't";

// " this " + verb + " " becomes " ~this " + verb + "~ ", for "this" and
// "This" and each verb exactly as listed, one replace-all pass per phrase.
void MarkVerbs(Text& text) {
  static const ReplacementsInTurn passes = [] {
    std::vector<Replacement> list;
    for (const Text& verb : Split(kThisVerbList, U",")) {
      for (const TextView this_ : {TextView(U"this"), TextView(U"This")}) {
        list.push_back({U" " + Text(this_) + U" " + verb + U" ", U" ~" + Text(this_) + U" " + verb + U"~ "});
      }
    }
    return ReplacementsInTurn(std::move(list), ReplaceMode::Exact);
  }();
  passes.Apply(text);
}

// A this-phrase ("this", its blank and the next word) that ends like a
// plural: in "s", but not in "ss" or "'s".
bool PluralLooking(TextView phrase) {
  const std::size_t n = phrase.size();
  if (n == 0 || FoldCase(phrase[n - 1]) != U's') return false;
  if (n >= 2 && (FoldCase(phrase[n - 2]) == U's' || phrase[n - 2] == U'\'')) return false;
  return true;
}

// The plural marks. For every " this " of the text, in text order, the phrase
// "this <word>" (the word runs up to the next blank) is marked wherever it
// occurs when it looks plural and its word is no exception: every case-blind
// occurrence of it in the whole text, as one replace-all pass, becomes
// "~" + phrase + "~", written with the capitals of the occurrence that was
// examined.
//
// The pass works on the text with its marks held apart: the characters of the
// text as they stood before the first plural mark, the number of "~" inserted
// in front of each of them, and an index of the places where a phrase can
// occur. Every occurrence of a phrase begins at a "this " of the original
// characters (a "~" never makes a new one), and a phrase's word is a prefix of
// the run of characters after that "this " up to the next blank, so the index
// leads each replacement straight to its candidates instead of to a new pass
// over the whole text. Every " this " is examined once.
//
// A place is indexed under its word exactly as written, "~" included, as long
// as no mark has put a "~" inside its run; from the first such "~" on it is
// indexed under its word without any "~" instead. So words that differ only
// in where the writer typed "~" never lead to one another's places.
class PluralMarker {
 public:
  PluralMarker(Text text, Text exceptions)
      : out_(std::move(text)), exceptions_(std::move(exceptions)), n_(out_.size()) {
    IndexAnchors();
  }

  Text Run() {
    for (std::size_t a : anchors_) Examine(a);
    std::sort(marked_.begin(), marked_.end());
    marked_.erase(std::unique(marked_.begin(), marked_.end()), marked_.end());
    Text result;
    result.reserve(n_ + inserted_);
    std::size_t from = 0;
    for (std::size_t g : marked_) {
      result.append(out_, from, g - from);
      result.append(Tildes(g), U'~');
      from = g;
    }
    result.append(out_, from);
    return result;
  }

 private:
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  // The index key of a word: a hash of its folded characters, with every "~"
  // (exact) or without any. Collisions are harmless: every candidate is
  // compared in full.
  class WordHash {
   public:
    explicit WordHash(bool exact) : exact_(exact) {}
    void Add(char32_t folded) {
      if (folded == U'~' && !exact_) return;
      h_ = h_ * 0x100000001B3ULL + folded;
      ++length_;
    }
    std::uint64_t Key() const { return h_ ^ (length_ * 0x9E3779B97F4A7C15ULL); }

   private:
    bool exact_;
    std::uint64_t h_ = 0;
    std::uint64_t length_ = 0;
  };

  // A base character as the case-blind comparisons see it: marks change only
  // the case of letters, so it is the text's own character folded.
  char32_t FoldedAt(std::size_t g) const { return FoldCase(out_[g]); }

  std::uint32_t Tildes(std::size_t g) const {
    const auto it = tildes_.find(g);
    return it == tildes_.end() ? 0 : it->second;
  }

  bool ThisAt(std::size_t a) const {
    return a + 5 <= n_ && FoldedAt(a) == U't' && FoldedAt(a + 1) == U'h' && FoldedAt(a + 2) == U'i' && FoldedAt(a + 3) == U's' && out_[a + 4] == U' ';
  }

  // Every "this " of the text, the end of its word run, and the prefixes of
  // that run that can be the word of a mark: a mark's phrase ends in "s" after
  // a character other than "s" or "'", and until a mark puts a "~" into the
  // run its characters are those of the text.
  void IndexAnchors() {
    for (std::size_t a = 0; a + 5 <= n_; ++a) {
      if (FoldedAt(a) != U't' || !ThisAt(a)) continue;
      anchors_.push_back(a);
      WordHash hash(true);
      std::size_t j = a + 5;
      for (; j < n_; ++j) {
        if (j > a + 5 && out_[j] == U' ') break;
        hash.Add(FoldedAt(j));
        if (FoldedAt(j) == U's' && FoldedAt(j - 1) != U's' && FoldedAt(j - 1) != U'\'') {
          exactIndex_[hash.Key()].push_back(a);
        }
      }
      runEnd_.push_back(j);
    }
    touched_.assign(anchors_.size(), false);
  }

  // A "~" was written in front of base position g. The runs that go on past
  // g now read differently from the text: their places move to the index
  // without "~". Only the last two "this " before g can reach it, since the
  // blank of every "this " ends the runs before it.
  void Touch(std::size_t g) {
    auto it = std::lower_bound(anchors_.begin(), anchors_.end(), g);
    for (int k = 0; k < 2 && it != anchors_.begin(); ++k) {
      --it;
      const auto i = static_cast<std::size_t>(it - anchors_.begin());
      if (g < runEnd_[i] && !touched_[i]) {
        touched_[i] = true;
        WordHash hash(false);
        for (std::size_t j = *it + 5; j < runEnd_[i]; ++j) {
          hash.Add(FoldedAt(j));
          if (FoldedAt(j) == U's') touchedIndex_[hash.Key()].push_back(*it);
        }
      }
    }
  }

  // The text between base positions from and to (exclusive), with the "~"
  // inserted before each position after from, up to and including to.
  Text Cut(std::size_t from, std::size_t to) const {
    Text t;
    for (std::size_t g = from; g < to; ++g) {
      if (g > from) t.append(Tildes(g), U'~');
      t.push_back(out_[g]);
    }
    t.append(Tildes(to), U'~');
    return t;
  }

  void Examine(std::size_t a) {
    // Only a " this " of the present text starts a mark: a blank right
    // before it, and no "~" before or inside "this ".
    if (a == 0 || out_[a - 1] != U' ') return;
    for (std::size_t g = a; g <= a + 4; ++g) {
      if (Tildes(g) != 0) return;
    }
    // The word ends before the first blank after its first character (a "~"
    // in front of the word counts as that character).
    const std::size_t from = Tildes(a + 5) > 0 ? a + 5 : a + 6;
    if (from >= n_) return;
    // Marks change letters' case only, so the blanks stand where the text
    // had them.
    const std::size_t e = FindChar(out_, U' ', from);
    if (e == TextView::npos) return;
    const Text phrase = Cut(a, e);
    if (!PluralLooking(phrase)) return;
    if (IsException(phrase.substr(5))) return;
    MarkEverywhere(phrase);
  }

  bool IsException(const Text& word) {
    const Text key = Lowercase(word);
    auto it = exceptionCache_.find(key);
    if (it == exceptionCache_.end()) it = exceptionCache_.emplace(key, InStr(1, exceptions_, word) > 0).first;
    return it->second;
  }

  // One replace-all pass of phrase by "~" + phrase + "~", left to right and
  // without overlap, over the places indexed under the phrase's word.
  void MarkEverywhere(const Text& phrase) {
    WordHash exact(true);
    WordHash plain(false);
    for (std::size_t k = 5; k < phrase.size(); ++k) {
      exact.Add(FoldCase(phrase[k]));
      plain.Add(FoldCase(phrase[k]));
    }
    std::vector<std::size_t> places;
    if (const auto it = exactIndex_.find(exact.Key()); it != exactIndex_.end()) places = it->second;
    if (const auto it = touchedIndex_.find(plain.Key()); it != touchedIndex_.end()) {
      places.insert(places.end(), it->second.begin(), it->second.end());
      std::sort(places.begin(), places.end());
      places.erase(std::unique(places.begin(), places.end()), places.end());
    }
    // The "~" this pass writes stand before the place being compared, never
    // inside it, so every place is compared with the text as the pass found it.
    std::size_t resume = 0;
    for (std::size_t b : places) {
      if (b < resume) continue;
      const std::size_t end = MatchAt(phrase, b);
      if (end == kNone) continue;
      // The match takes the phrase's capitals; its "~" stay where they are.
      std::size_t g = b;
      std::size_t pending = 0;
      for (char32_t c : phrase) {
        if (pending > 0) {
          --pending;
          continue;
        }
        out_[g++] = c;
        pending = Tildes(g);
      }
      ++tildes_[b];
      ++tildes_[end];
      marked_.push_back(b);
      marked_.push_back(end);
      inserted_ += 2;
      Touch(b);
      Touch(end);
      resume = end;
    }
  }

  // Where a case-blind match of phrase that begins at base position b ends
  // (the base position after its last character), or kNone.
  std::size_t MatchAt(const Text& phrase, std::size_t b) const {
    std::size_t g = b;
    std::size_t pending = 0;
    for (char32_t c : phrase) {
      if (pending > 0) {
        if (c != U'~') return kNone;
        --pending;
        continue;
      }
      if (g >= n_ || FoldCase(c) != FoldedAt(g)) return kNone;
      ++g;
      pending = Tildes(g);
    }
    return g;
  }

  Text out_;
  Text exceptions_;
  std::size_t n_;
  // The number of "~" written before each base position that has any.
  std::unordered_map<std::size_t, std::uint32_t> tildes_;
  std::vector<std::size_t> anchors_;
  std::vector<std::size_t> runEnd_;   // per "this ": the blank (or text end) after its word
  std::vector<bool> touched_;         // per "this ": a mark has put a "~" into its run
  std::unordered_map<std::uint64_t, std::vector<std::size_t>> exactIndex_;
  std::unordered_map<std::uint64_t, std::vector<std::size_t>> touchedIndex_;
  std::unordered_map<Text, bool> exceptionCache_;
  std::vector<std::size_t> marked_;   // the base positions that have "~" before them
  std::size_t inserted_ = 0;
};

// Listed when it holds a "~" and no straight double quote.
bool HoldsMarkOutsideQuotation(TextView piece) {
  return InStr(1, piece, U"~") > 0 && InStr(1, piece, U"\"") == 0;
}

}  // namespace

void ThisIssueWithExceptions(Engine& e, const Text& thisExceptionList) {
  WordChoiceScan(e, {.title = U"Unclear 'This' Issue",
                     .prepare =
                         [&thisExceptionList](Text& text) {
                           MarkVerbs(text);
                           text = PluralMarker(std::move(text), thisExceptionList).Run();
                         },
                     .hit = HoldsMarkOutsideQuotation,
                     .startText = U"Example ",
                     .leadingLineEnd = false,
                     .tildeRemoval = true,
                     .heading = U"Unclear 'this' Issues"});
}

void ThisIssue(Engine& e) { ThisIssueWithExceptions(e, thisexceptions()); }

}  // namespace penrook
