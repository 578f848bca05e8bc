// Text operations of the analysis core.
//
// A Text is a string of Unicode code points. Positions count characters from 1
// (0 means "not found"); find and replace compare letters without regard to
// case, unless the name ends in B (exact comparison). An empty find text never
// matches: InStr returns 0 and the replacements change nothing.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace penrook {

using Text = std::u32string;
using TextView = std::u32string_view;

// The line end every check builds and splits on.
inline constexpr char32_t kLineEnd = U'\n';
inline const Text EndOfLine = U"\n";

// Case folding used by every case-blind comparison: A-Z, the Latin-1 letters,
// Latin Extended-A, Greek and Cyrillic capitals fold to their small letters.
char32_t FoldCaseBeyondAscii(char32_t c);
inline char32_t FoldCase(char32_t c) {
  if (c < 0x80) return c - U'A' < 26u ? c + 32 : c;
  return FoldCaseBeyondAscii(c);
}

// Case-blind equality of two texts.
bool EqualsCI(TextView a, TextView b);

// Position (from 1) of the first occurrence of find at or after start, 0 when
// absent. Start 0 and 1 both search from the first character.
std::int64_t InStr(std::int64_t start, TextView source, TextView find);
// The same with exact comparison.
std::int64_t InStrB(std::int64_t start, TextView source, TextView find);

// Every occurrence replaced, left to right, without overlap; inserted text is
// never searched again.
Text ReplaceAll(TextView source, TextView find, TextView replacement);
Text ReplaceAllB(TextView source, TextView find, TextView replacement);
// ReplaceAll on text itself, built in scratch and swapped in, so that repeated
// passes over a long text reuse two buffers. Returns false, leaving text
// untouched, when find does not occur.
bool ReplaceAllInPlace(Text& text, TextView find, TextView replacement, Text& scratch);
// ReplaceAll in which every letter of the replacement that stands for a letter
// of the matched text keeps that letter's case as the text had it: replacing
// " united states " by " _united_states_ " turns " United States " into
// " _United_States_ ". Inserted and changed characters are taken as written.
Text ReplaceAllKeepCase(TextView source, TextView find, TextView replacement);

// The three replace-alls on a text that the caller gives up
// (text = ReplaceAll(std::move(text), ...)): where find does not occur, the
// text itself comes back instead of a copy of it, and ReplaceAll writes a
// replacement no longer than find over the text itself.
template <std::same_as<Text> T>
Text ReplaceAll(T&& source, TextView find, TextView replacement) {
  Text scratch;
  ReplaceAllInPlace(source, find, replacement, scratch);
  return std::move(source);
}
template <std::same_as<Text> T>
Text ReplaceAllB(T&& source, TextView find, TextView replacement) {
  if (InStrB(1, source, find) == 0) return std::move(source);
  return ReplaceAllB(TextView(source), find, replacement);
}
template <std::same_as<Text> T>
Text ReplaceAllKeepCase(T&& source, TextView find, TextView replacement) {
  if (InStr(1, source, find) == 0) return std::move(source);
  return ReplaceAllKeepCase(TextView(source), find, replacement);
}
// Only the first occurrence.
Text Replace(TextView source, TextView find, TextView replacement);
Text ReplaceB(TextView source, TextView find, TextView replacement);

// Pieces between delimiters, empty pieces kept; an empty source gives no
// piece. An empty delimiter gives the whole source as one piece.
std::vector<Text> Split(TextView source, TextView delimiter);
// The same pieces as views into source, which must outlive them.
std::vector<TextView> SplitViews(TextView source, TextView delimiter);
// Pieces joined with the delimiter between them.
Text Join(const std::vector<Text>& pieces, TextView delimiter);

// length characters from position start (1-based); the rest of the text when
// length is negative. Out-of-range parts are clipped, never an error.
Text Mid(TextView source, std::int64_t start, std::int64_t length = -1);
Text Left(TextView source, std::int64_t n);
Text Right(TextView source, std::int64_t n);
std::int64_t Len(TextView source);

// Blanks (or the given characters) removed from both ends / the start / the end.
Text Trim(TextView source, TextView characters = U" ");
Text LTrim(TextView source, TextView characters = U" ");
Text RTrim(TextView source, TextView characters = U" ");

// Decimal digits of a number.
Text Str(std::int64_t value);
// The one character with that code.
Text Chr(std::uint32_t code);
// The code of the first character, 0 for the empty text.
std::uint32_t Asc(TextView source);

// Lower / upper case of a text, with the same folding as FoldCase.
Text Lowercase(TextView source);
Text Uppercase(TextView source);

// Every CR LF, lone CR and lone LF becomes lineEnd.
Text ReplaceLineEndings(TextView source, TextView lineEnd);

// Number of (case-blind) non-overlapping occurrences of find.
std::int64_t CountOf(TextView source, TextView find);

// UTF-8 conversion. Invalid byte sequences become U+FFFD; the conversion
// never fails.
Text FromUtf8(std::string_view utf8);
std::string ToUtf8(TextView text);

}  // namespace penrook
