#include "prepare.h"

#include "search.h"
#include "steps.h"

#include <algorithm>
#include <vector>

namespace penrook {

const Text kAbbreviationList =
    U"approx. appt. apt. Inc. A.S.A.P. B.Y.O.B. dept. D.I.Y. est. E.T.A. min. misc. Mr. Mrs. no. "
    U"R.S.V.P. tel. temp. vet. vs. Ave. Blvd. Dr. Ln. Rd. St. B.A. B.S. M.A. M.Sc. D.C. P.A. M.D. "
    U"V.P. C.M.O. C.F.O. C.E.O. I.Q. A.M. P.M. A.D. B.C. B.C.E. e.g. i.e. n.b. P.S. U.S. U.S.A. "
    U"U.S.S.R. fig.";

namespace {

// Codes 1-8, 11, 12, 14-31 and 127-255 become blanks; a character that folds
// to one of them (such as U+0178, the capital of U+00FF) goes with it, as a
// case-blind replacement of each code would take it.
bool BlankedCode(char32_t c) {
  if (c >= 32 && c < 127) return false;
  const char32_t f = FoldCase(c);
  if (f >= 1 && f <= 8) return true;
  if (f == 11 || f == 12) return true;
  if (f >= 14 && f <= 31) return true;
  return f >= 127 && f <= 255;
}

// Marks, in one pass, the tokens (the characters between two blanks) that
// one replacement pass per key, " " + token + " " becoming " " + mark + " ",
// would mark. Such a pass consumes both blanks of a token it marks, so of a
// row of equal tokens that share their blanks it marks the first, third, and
// so on, and leaves the others to any later pass; tokens of other keys are
// found by their own passes. keyOf gives a token's key, or -1; markOf gives
// its mark, or nothing, with whether the key's first pass reached it.
//
// Every key is a token of at most `longest` characters that ends in a
// period, so only the tokens closed by ". " are read: the search goes from
// one ". " to the next, and the token is what follows the last blank before
// it. Whether a keyed token shares its opening blank with the keyed token
// before it tells the rows apart, as the token before it has a key only when
// it ends in a period too.
template <typename KeyOf, typename MarkOf>
void MarkTokens(Text& t, Text& out, std::size_t longest, KeyOf keyOf, MarkOf markOf) {
  out.clear();
  std::size_t copied = 0;
  int previousKey = -1;
  bool previousFirst = false;
  std::size_t previousEnd = Text::npos;
  for (std::size_t p = FindExact(t, U". ", 0); p != Text::npos; p = FindExact(t, U". ", p + 1)) {
    const std::size_t e = p + 1;
    std::size_t b = p;
    while (b > 0 && p - b < longest && t[b - 1] != U' ') --b;
    if (b == 0 || t[b - 1] != U' ') continue;  // no blank opens it, or too long for a key
    --b;
    const TextView token(t.data() + b + 1, e - b - 1);
    const int key = keyOf(token);
    if (key < 0) continue;
    const bool first = !(previousEnd == b && previousKey == key && previousFirst);
    if (const Text* mark = markOf(key, token, first)) {
      out.append(t, copied, b + 1 - copied);
      out += *mark;
      copied = e;
    }
    previousKey = key;
    previousFirst = first;
    previousEnd = e;
  }
  if (copied == 0) return;
  out.append(t, copied, Text::npos);
  t.swap(out);
}

// Abbreviations of the list take their period mark and the list's spelling;
// a second one of a row that shares a blank stays as it is.
void MarkAbbreviations(Text& t, Text& scratch) {
  static const std::vector<Text> entries = Split(kAbbreviationList, U" ");
  static const std::vector<Text> folded = [] {
    std::vector<Text> f;
    for (const Text& w : entries) f.push_back(Lowercase(w));
    return f;
  }();
  static const std::vector<Text> marks = [] {
    std::vector<Text> m;
    for (const Text& w : entries) m.push_back(w + U".|");
    return m;
  }();
  auto keyOf = [](TextView token) -> int {
    if (token.size() < 3 || token.size() > 8 || token.back() != U'.') return -1;
    for (std::size_t k = 0; k < folded.size(); ++k) {
      if (folded[k].size() == token.size() && EqualsCI(folded[k], token)) return static_cast<int>(k);
    }
    return -1;
  };
  auto markOf = [](int key, TextView, bool first) -> const Text* { return first ? &marks[key] : nullptr; };
  MarkTokens(t, scratch, 8, keyOf, markOf);
}

// Single-letter initials: the capital passes A-Z come first and mark an
// initial in capitals; the small-letter passes a-z then mark, in small
// letters, the ones the capital pass skipped because two equal initials
// shared a blank.
void MarkInitials(Text& t, Text& scratch) {
  static const std::vector<Text> capitals = [] {
    std::vector<Text> m;
    for (char32_t c = U'A'; c <= U'Z'; ++c) m.push_back(Text(1, c) + U"..|");
    return m;
  }();
  static const std::vector<Text> smalls = [] {
    std::vector<Text> m;
    for (char32_t c = U'a'; c <= U'z'; ++c) m.push_back(Text(1, c) + U"..|");
    return m;
  }();
  auto keyOf = [](TextView token) -> int {
    if (token.size() != 2 || token[1] != U'.') return -1;
    const char32_t c = FoldCase(token[0]);
    return (c >= U'a' && c <= U'z') ? static_cast<int>(c - U'a') : -1;
  };
  auto markOf = [](int key, TextView, bool first) -> const Text* { return first ? &capitals[key] : &smalls[key]; };
  MarkTokens(t, scratch, 2, keyOf, markOf);
}

// The periods that end no sentence marked, and the marks around quotation
// marks and brackets, pass after pass.
void MarkPeriods(Text& t, Text& scratch) {
  // Each series is made in turn, one replace-all after another; a line that
  // holds none of a series' finds is left as it is.
  static const ReplacementsInTurn afterQuotes({
      {U".\" ", U"._|\". "},
      {U".' ", U"._|'. "},
  });
  static const ReplacementsInTurn marks({
      {U".\u201D", U"..\u201D"},
      {U".'", U"..'"},
      {U".)", U"..)"},

      {U" et. al.", U" et. al..|"},
      {U" et al.", U" et al..|"},
      {U" al. ", U" al..| "},

      {U"\u2275", U"\u201D"},

      {U"\u20AC\u200C", U""},
      {U"\u20AC\u0153", U""},

      {U"(e.g. ", U"(e.g..| "},
      {U"(i.e. ", U"(i.e..| "},
      {U"... ", U"....| "},
      {U"(p. ", U"(p..| "},
      {U", p. ", U", p..| "},
      {U"(pg. ", U"(pg..| "},
      {U"para. ", U"para..| "},
      {U"(n.d.", U"(n/d/"},
      {U"et. al", U"et..| al"},

      {U"\u061F", U""},
  });
  MarkAbbreviations(t, scratch);
  afterQuotes.Apply(t);
  MarkInitials(t, scratch);
  marks.Apply(t);
}

}  // namespace

Text cleanthetext(TextView paper, Text* afterBasics) {
  // Line ends normalised (CR LF, CR and LF each one line end), characters
  // blanked, a leading blank added, runs of blanks merged, runs of line ends
  // made paragraph breaks and a period right before a line end given a blank
  // (".\n" becoming ". \n"), in one pass. A blank merges only with a blank
  // directly before it, so a run of blanks broken by a line end stays apart;
  // a run of line ends merges across nothing else. Both match the repeated
  // pairwise replacements they stand for.
  //
  // Every character gives at most one, and a line end at most three (blank
  // and two line ends), so the text is written into a buffer of that size.
  const std::size_t lineEnds =
      static_cast<std::size_t>(std::count_if(paper.begin(), paper.end(), [](char32_t c) { return c == U'\r' || c == kLineEnd; }));
  Text t(1 + paper.size() + 2 * lineEnds, U' ');
  char32_t* const start = t.data();
  char32_t* w = start + 1;  // the leading blank stands
  for (std::size_t i = 0; i < paper.size(); ++i) {
    char32_t c = paper[i];
    if (c == U'\r') {
      if (i + 1 < paper.size() && paper[i + 1] == U'\n') ++i;
      c = kLineEnd;
    } else if (BlankedCode(c)) {
      c = U' ';
    }
    if (c == U' ') {
      if (w[-1] != U' ') *w++ = c;
    } else if (c == kLineEnd) {
      if (w[-1] != kLineEnd) {
        if (w[-1] == U'.') *w++ = U' ';
        *w++ = kLineEnd;
        *w++ = kLineEnd;
      }
    } else {
      *w++ = c;
    }
  }
  t.resize(static_cast<std::size_t>(w - start));
  if (afterBasics) *afterBasics = t;

  if (!t.empty() && t.back() == U'.') t.push_back(U' ');

  // The marking passes read and write within one line: no text they find
  // or write holds a line end, and a token that holds one is no key. So they
  // are made on blocks of whole lines, each small enough to stay in the
  // processor's cache through all the passes, with the same result as passes
  // over the whole text.
  constexpr std::size_t kBlock = 1 << 15;
  Text marked;
  marked.reserve(t.size() + t.size() / 8);
  Text block, scratch;
  for (std::size_t from = 0; from < t.size();) {
    std::size_t to = from + kBlock < t.size() ? t.find(kLineEnd, from + kBlock) : Text::npos;
    to = to == Text::npos ? t.size() : to + 1;
    block.assign(t, from, to - from);
    MarkPeriods(block, scratch);
    marked += block;
    from = to;
  }
  t.swap(marked);

  // Only the first period followed by two blanks is joined.
  const std::size_t twoBlanks = t.find(U".  ");
  if (twoBlanks != Text::npos) t.erase(twoBlanks + 2, 1);
  return t;
}

}  // namespace penrook
