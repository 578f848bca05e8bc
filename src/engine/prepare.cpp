#include "prepare.h"

namespace penrook {

const Text kAbbreviationList =
    U"approx. appt. apt. Inc. A.S.A.P. B.Y.O.B. dept. D.I.Y. est. E.T.A. min. misc. Mr. Mrs. no. "
    U"R.S.V.P. tel. temp. vet. vs. Ave. Blvd. Dr. Ln. Rd. St. B.A. B.S. M.A. M.Sc. D.C. P.A. M.D. "
    U"V.P. C.M.O. C.F.O. C.E.O. I.Q. A.M. P.M. A.D. B.C. B.C.E. e.g. i.e. n.b. P.S. U.S. U.S.A. "
    U"U.S.S.R. fig.";

namespace {

// Replaces in place, leaving the text untouched (no copy) when find is absent.
void ReplaceAllIn(Text& t, TextView find, TextView replacement) {
  if (InStr(1, t, find) == 0) return;
  t = ReplaceAll(t, find, replacement);
}

// Codes 1-8, 11, 12, 14-31 and 127-255 become blanks; a character that folds
// to one of them (such as U+0178, the capital of U+00FF) goes with it, as a
// case-blind replacement of each code would take it.
bool BlankedCode(char32_t c) {
  const char32_t f = FoldCase(c);
  if (f >= 1 && f <= 8) return true;
  if (f == 11 || f == 12) return true;
  if (f >= 14 && f <= 31) return true;
  return f >= 127 && f <= 255;
}

}  // namespace

Text cleanthetext(TextView paper, Text* afterBasics) {
  // Line ends normalised, characters blanked, a leading blank added, runs of
  // blanks merged and runs of line ends made paragraph breaks, in one pass.
  const Text lines = ReplaceLineEndings(paper, EndOfLine);
  Text t;
  t.reserve(lines.size() + lines.size() / 8 + 2);
  t.push_back(U' ');
  for (std::size_t i = 0; i < lines.size(); ++i) {
    char32_t c = lines[i];
    if (BlankedCode(c)) c = U' ';
    if (c == U' ') {
      if (t.back() != U' ') t.push_back(c);
    } else if (c == kLineEnd) {
      if (t.back() != kLineEnd) {
        t.push_back(kLineEnd);
        t.push_back(kLineEnd);
      }
    } else {
      t.push_back(c);
    }
  }
  // A blank merges only with a blank directly before it, so a run of blanks
  // broken by a line end stays apart; a run of line ends merges across nothing
  // else. Both match the repeated pairwise replacements they stand for.
  ReplaceAllIn(t, U".\n", U". \n");
  if (afterBasics) *afterBasics = t;

  if (!t.empty() && t.back() == U'.') t.push_back(U' ');

  for (const Text& w : Split(kAbbreviationList, U" ")) {
    ReplaceAllIn(t, U" " + w + U" ", U" " + w + U".| ");
  }

  ReplaceAllIn(t, U".\" ", U"._|\". ");
  ReplaceAllIn(t, U".' ", U"._|'. ");

  for (char32_t c = U'A'; c <= U'Z'; ++c) {
    ReplaceAllIn(t, Text(U" ") + c + U". ", Text(U" ") + c + U"..| ");
  }
  for (char32_t c = U'a'; c <= U'z'; ++c) {
    ReplaceAllIn(t, Text(U" ") + c + U". ", Text(U" ") + c + U"..| ");
  }

  ReplaceAllIn(t, U".\u201D", U"..\u201D");
  ReplaceAllIn(t, U".'", U"..'");
  ReplaceAllIn(t, U".)", U"..)");

  ReplaceAllIn(t, U" et. al.", U" et. al..|");
  ReplaceAllIn(t, U" et al.", U" et al..|");
  ReplaceAllIn(t, U" al. ", U" al..| ");

  ReplaceAllIn(t, U"\u2275", U"\u201D");

  ReplaceAllIn(t, U"\u20AC\u200C", U"");
  ReplaceAllIn(t, U"\u20AC\u0153", U"");

  ReplaceAllIn(t, U"(e.g. ", U"(e.g..| ");
  ReplaceAllIn(t, U"(i.e. ", U"(i.e..| ");
  ReplaceAllIn(t, U"... ", U"....| ");
  ReplaceAllIn(t, U"(p. ", U"(p..| ");
  ReplaceAllIn(t, U", p. ", U", p..| ");
  ReplaceAllIn(t, U"(pg. ", U"(pg..| ");
  ReplaceAllIn(t, U"para. ", U"para..| ");
  ReplaceAllIn(t, U"(n.d.", U"(n/d/");
  ReplaceAllIn(t, U"et. al", U"et..| al");

  ReplaceAllIn(t, U"\u061F", U"");

  return Replace(t, U".  ", U". ");
}

}  // namespace penrook
