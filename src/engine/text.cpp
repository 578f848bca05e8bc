/*
 * Gives the engine its string helpers over Text: searches that return 1-based positions with 0 for
 * no match, case-blind and exact replace-alls and single replaces, splitting, joining, slicing,
 * trimming, case mapping, line-end normalising and UTF-8 conversion. Every case-blind search folds
 * the find text once with Folded and passes it to FindFolded through FindCI. Replace-all, single
 * replace and their exact forms share ReplaceWith, which counts the growth first with GrowthOf so
 * the output is reserved once. ReplaceAllKeepCase instead lines up each matched text with the
 * replacement through an edit-cost table, so the matched letters carry over.
 */
#include "text.h"

#include "search.h"

#include <algorithm>

namespace penrook {

// Maps a capital beyond ASCII to its small letter by code-point ranges and returns every other
// character unchanged; ASCII characters fall in the first branch and come back as they are.
char32_t FoldCaseBeyondAscii(char32_t c) {
  if (c < 0x100) {
    // Latin-1 capitals À..Þ, except the multiplication sign.
    return (c >= 0xC0 && c <= 0xDE && c != 0xD7) ? c + 32 : c;
  }
  // In most of this block an even capital is followed by its odd small letter, so 0x100 gives
  // 0x101; in the two ranges below the pairing is shifted, so odd 0x139 gives 0x13A and even 0x13A
  // stays.
  if (c < 0x180) {
    // Latin Extended-A pairs capital/small letters; the dotted and dotless i
    // (U+0130, U+0131) and the long s stay as they are.
    if (c == 0x130 || c == 0x131 || c == 0x138 || c == 0x149 || c == 0x17F) return c;
    // This capital folds to a small letter outside its block; UpperOf maps 0xFF back to 0x178.
    if (c == 0x178) return 0xFF;
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) {
      return (c % 2 == 1) ? c + 1 : c;
    }
    return (c % 2 == 0) ? c + 1 : c;
  }
  if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 32;  // Greek
  if (c >= 0x410 && c <= 0x42F) return c + 32;                 // Cyrillic
  // A second range shifted by 80 rather than 32: 0x400 gives 0x450, which UpperOf's last range
  // maps back.
  if (c >= 0x400 && c <= 0x40F) return c + 80;
  return c;
}

namespace {

// The inverse of folding, used only by Uppercase: each range mirrors one in FoldCaseBeyondAscii,
// with the parity rules flipped.
char32_t UpperOf(char32_t c) {
  if (c < 0x80) return (c >= U'a' && c <= U'z') ? c - 32 : c;
  if (c < 0x100) {
    if (c == 0xFF) return 0x178;
    return (c >= 0xE0 && c <= 0xFE && c != 0xF7) ? c - 32 : c;
  }
  if (c < 0x180) {
    if (c == 0x130 || c == 0x131 || c == 0x138 || c == 0x149 || c == 0x17F) return c;
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) {
      return (c % 2 == 0) ? c - 1 : c;
    }
    if (c == 0x178) return c;
    return (c % 2 == 1) ? c - 1 : c;
  }
  if (c >= 0x3B1 && c <= 0x3CB && c != 0x3C2) return c - 32;
  if (c >= 0x430 && c <= 0x44F) return c - 32;
  if (c >= 0x450 && c <= 0x45F) return c - 80;
  return c;
}

// Index (0-based) of the first case-blind match at or after from, npos if none.
// foldedFind holds the find text already folded.
std::size_t FindCI(TextView source, TextView foldedFind, std::size_t from) {
  // Callers pass Folded(find) here; an unfolded find text holding a capital would not compare as
  // case-blind.
  return FindFolded(source, foldedFind, from);
}

Text Folded(TextView s) {
  Text out(s);
  for (auto& c : out) c = FoldCase(c);
  return out;
}

// Converts a 1-based start to an index, clamping 0 and negatives to the first character: 1 and -5
// both give 0.
std::size_t StartIndex(std::int64_t start) { return start <= 1 ? 0 : static_cast<std::size_t>(start - 1); }

// How much a replace-all makes the text grow, counted before it is built so
// that the new text is given its room at once: a string that outgrows its
// room takes twice as much, and a paper-sized text would keep that room.
template <typename Finder>
std::size_t GrowthOf(std::size_t size, std::size_t findLen, std::size_t replacementLen, std::size_t hit,
                     bool onlyFirst, Finder find) {
  // Only matches counted from the first hit on, never overlapping; with onlyFirst the count is 1.
  // Example: three hits of a 2-character find replaced by 5 characters give 3 * 3 = 9 extra.
  if (replacementLen <= findLen) return 0;
  std::size_t count = 0;
  for (; hit != TextView::npos && hit < size; hit = onlyFirst ? TextView::npos : find(hit + findLen)) ++count;
  return count * (replacementLen - findLen);
}

template <typename Finder>
Text ReplaceWith(TextView source, std::size_t findLen, TextView replacement, bool onlyFirst, Finder find) {
  std::size_t hit = find(0);
  // An empty find would never advance from, so the loop below could not end; the text comes back
  // copied instead.
  if (findLen == 0 || hit == TextView::npos) return Text(source);
  Text out;
  out.reserve(source.size() + GrowthOf(source.size(), findLen, replacement.size(), hit, onlyFirst, find));
  std::size_t from = 0;
  while (hit != TextView::npos) {
    out.append(source.substr(from, hit - from));
    out.append(replacement);
    // The search resumes after the whole match, so matches never overlap: "aaa" with find "aa" is
    // replaced once.
    from = hit + findLen;
    if (onlyFirst) break;
    hit = find(from);
  }
  out.append(source.substr(from));
  return out;
}

}  // namespace

bool EqualsCI(TextView a, TextView b) {
  // Unequal lengths can never match, since folding maps one character to one character.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (FoldCase(a[i]) != FoldCase(b[i])) return false;
  }
  return true;
}

// Example: InStr(1, "a. b", ". ") finds index 1 and returns 2. An empty find or a start past the
// end returns 0 before any search.
std::int64_t InStr(std::int64_t start, TextView source, TextView find) {
  if (find.empty()) return 0;
  const std::size_t from = StartIndex(start);
  if (from >= source.size()) return 0;
  const Text f = Folded(find);
  const std::size_t hit = FindCI(source, f, from);
  return hit == TextView::npos ? 0 : static_cast<std::int64_t>(hit) + 1;
}

// Exact, case-sensitive counterpart of InStr with the same 1-based result and the same zero cases.
std::int64_t InStrB(std::int64_t start, TextView source, TextView find) {
  if (find.empty()) return 0;
  const std::size_t from = StartIndex(start);
  if (from >= source.size()) return 0;
  const std::size_t hit = FindExact(source, find, from);
  return hit == TextView::npos ? 0 : static_cast<std::int64_t>(hit) + 1;
}

Text ReplaceAll(TextView source, TextView find, TextView replacement) {
  const Text f = Folded(find);
  return ReplaceWith(source, f.size(), replacement, false,
                     [&](std::size_t from) { return FindCI(source, f, from); });
}

// Returns false with text untouched when the find is absent. When the text must grow, it is built
// in scratch and swapped in, so scratch ends up holding the old text and can be reused by the
// caller.
bool ReplaceAllInPlace(Text& text, TextView find, TextView replacement, Text& scratch) {
  const Text f = Folded(find);
  std::size_t hit = FindCI(text, f, 0);
  if (hit == TextView::npos) return false;
  if (replacement.size() <= f.size()) {
    // The text does not grow, so it is written over itself: what is written
    // never passes what is still to be read, and the search goes on over
    // characters no replacement has touched.
    std::size_t from = 0;
    std::size_t write = 0;
    while (hit != TextView::npos) {
      std::copy(text.begin() + static_cast<std::ptrdiff_t>(from), text.begin() + static_cast<std::ptrdiff_t>(hit),
                text.begin() + static_cast<std::ptrdiff_t>(write));
      write += hit - from;
      std::copy(replacement.begin(), replacement.end(), text.begin() + static_cast<std::ptrdiff_t>(write));
      write += replacement.size();
      from = hit + f.size();
      hit = FindCI(text, f, from);
    }
    std::copy(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(), text.begin() + static_cast<std::ptrdiff_t>(write));
    // Trims the leftover tail. Example: "a--b" with "--" replaced by "-" writes "a-", copies "b"
    // to index 2, and resizes to 2 + (4 - 3) = 3, giving "a-b".
    text.resize(write + (text.size() - from));
    return true;
  }
  const TextView source(text);
  scratch.clear();
  scratch.reserve(text.size() + GrowthOf(text.size(), f.size(), replacement.size(), hit, false,
                                         [&](std::size_t from) { return FindCI(source, f, from); }));
  std::size_t from = 0;
  while (hit != TextView::npos) {
    scratch.append(source.substr(from, hit - from));
    scratch.append(replacement);
    from = hit + f.size();
    hit = FindCI(source, f, from);
  }
  scratch.append(source.substr(from));
  text.swap(scratch);
  return true;
}

namespace {

// The replacement for one occurrence, with the matched text's letters where
// the two line up: a smallest edit alignment of the matched text and the
// replacement (match, change, insert, delete), short texts only.
Text AlignedReplacement(TextView matched, TextView replacement) {
  const std::size_t m = matched.size();
  const std::size_t k = replacement.size();
  std::vector<std::size_t> cost((m + 1) * (k + 1));
  auto at = [k](std::size_t i, std::size_t j) { return i * (k + 1) + j; };
  for (std::size_t i = m + 1; i-- > 0;) {
    for (std::size_t j = k + 1; j-- > 0;) {
      if (i == m || j == k) {
        cost[at(i, j)] = (m - i) + (k - j);
      } else {
        const std::size_t same = FoldCase(matched[i]) == FoldCase(replacement[j]) ? 0 : 1;
        cost[at(i, j)] =
            std::min({cost[at(i + 1, j + 1)] + same, cost[at(i + 1, j)] + 1, cost[at(i, j + 1)] + 1});
      }
    }
  }
  Text out;
  std::size_t i = 0, j = 0;
  // Walks from (0, 0) preferring match or change, then dropping a matched character, else
  // inserting a replacement character. Example: "ABC" against "abd" keeps A and B and takes d,
  // giving "ABd". Matched characters left over once the replacement is used up are dropped.
  while (j < k) {
    if (i < m) {
      const std::size_t same = FoldCase(matched[i]) == FoldCase(replacement[j]) ? 0 : 1;
      if (cost[at(i, j)] == cost[at(i + 1, j + 1)] + same) {
        out.push_back(same == 0 ? matched[i] : replacement[j]);
        ++i;
        ++j;
        continue;
      }
      if (cost[at(i, j)] == cost[at(i + 1, j)] + 1) {
        ++i;
        continue;
      }
    }
    out.push_back(replacement[j++]);
  }
  return out;
}

}  // namespace

// Same search as ReplaceAll; only the text written for each match differs, and no match returns a
// copy of source.
Text ReplaceAllKeepCase(TextView source, TextView find, TextView replacement) {
  const Text f = Folded(find);
  std::size_t hit = FindCI(source, f, 0);
  if (hit == TextView::npos) return Text(source);
  Text out;
  out.reserve(source.size() + GrowthOf(source.size(), f.size(), replacement.size(), hit, false,
                                       [&](std::size_t from) { return FindCI(source, f, from); }));
  std::size_t from = 0;
  while (hit != TextView::npos) {
    out.append(source.substr(from, hit - from));
    out.append(AlignedReplacement(source.substr(hit, f.size()), replacement));
    from = hit + f.size();
    hit = FindCI(source, f, from);
  }
  out.append(source.substr(from));
  return out;
}

// Replaces only the first case-blind match.
Text Replace(TextView source, TextView find, TextView replacement) {
  const Text f = Folded(find);
  return ReplaceWith(source, f.size(), replacement, true,
                     [&](std::size_t from) { return FindCI(source, f, from); });
}

Text ReplaceAllB(TextView source, TextView find, TextView replacement) {
  return ReplaceWith(source, find.size(), replacement, false, [&](std::size_t from) {
    return FindExact(source, find, from);
  });
}

Text ReplaceB(TextView source, TextView find, TextView replacement) {
  return ReplaceWith(source, find.size(), replacement, true, [&](std::size_t from) {
    return FindExact(source, find, from);
  });
}

// Pieces are views into source, so source must outlive them. An empty source gives no piece; an
// empty delimiter gives the whole source as one piece; k delimiters give k + 1 pieces, empties
// kept: "a. . b" on ". " gives "a", "" and "b".
std::vector<TextView> SplitViews(TextView source, TextView delimiter) {
  std::vector<TextView> pieces;
  if (source.empty()) return pieces;
  if (delimiter.empty()) {
    pieces.push_back(source);
    return pieces;
  }
  const Text f = Folded(delimiter);
  // A delimiter without letters (a line end, ". ") is found by comparing
  // characters as they are.
  const bool plain = std::all_of(f.begin(), f.end(), [](char32_t c) { return c < 0x80 && (c < U'a' || c > U'z'); });
  std::size_t from = 0;
  for (;;) {
    const std::size_t hit = plain ? FindExact(source, f, from) : FindCI(source, f, from);
    if (hit == TextView::npos) break;
    pieces.push_back(source.substr(from, hit - from));
    from = hit + f.size();
  }
  pieces.push_back(source.substr(from));
  return pieces;
}

std::vector<Text> Split(TextView source, TextView delimiter) {
  std::vector<Text> pieces;
  for (TextView piece : SplitViews(source, delimiter)) pieces.emplace_back(piece);
  return pieces;
}

// No pieces give empty text; the delimiter goes only between pieces.
Text Join(const std::vector<Text>& pieces, TextView delimiter) {
  Text out;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) out.append(delimiter);
    out.append(pieces[i]);
  }
  return out;
}

// 1-based like InStr: Mid("abcdef", 3, 2) gives "cd". A negative length takes the rest, and a
// length past the end is cut by substr.
Text Mid(TextView source, std::int64_t start, std::int64_t length) {
  const std::size_t from = StartIndex(start);
  if (from >= source.size() || length == 0) return Text();
  if (length < 0) return Text(source.substr(from));
  return Text(source.substr(from, static_cast<std::size_t>(length)));
}

// An n past the size returns the whole text, since substr clamps its count.
Text Left(TextView source, std::int64_t n) {
  if (n <= 0) return Text();
  return Text(source.substr(0, static_cast<std::size_t>(n)));
}

Text Right(TextView source, std::int64_t n) {
  if (n <= 0) return Text();
  const std::size_t k = std::min(source.size(), static_cast<std::size_t>(n));
  return Text(source.substr(source.size() - k));
}

std::int64_t Len(TextView source) { return static_cast<std::int64_t>(source.size()); }

// characters is a set: any leading character found in it is removed, in any order.
Text LTrim(TextView source, TextView characters) {
  std::size_t b = 0;
  while (b < source.size() && characters.find(source[b]) != TextView::npos) ++b;
  return Text(source.substr(b));
}

Text RTrim(TextView source, TextView characters) {
  std::size_t e = source.size();
  while (e > 0 && characters.find(source[e - 1]) != TextView::npos) --e;
  return Text(source.substr(0, e));
}

Text Trim(TextView source, TextView characters) { return RTrim(LTrim(source, characters), characters); }

Text Str(std::int64_t value) {
  // The digits and sign of to_string are ASCII, so each byte widens to its own character.
  const std::string digits = std::to_string(value);
  return Text(digits.begin(), digits.end());
}

Text Chr(std::uint32_t code) { return Text(1, static_cast<char32_t>(code)); }

// Empty text gives 0.
std::uint32_t Asc(TextView source) { return source.empty() ? 0 : static_cast<std::uint32_t>(source[0]); }

Text Lowercase(TextView source) { return Folded(source); }

Text Uppercase(TextView source) {
  Text out(source);
  for (auto& c : out) c = UpperOf(c);
  return out;
}

// A CR LF pair counts as one line end, and a lone CR or LF as one each: "a\r\n\rb" gives a, two
// line ends, b.
Text ReplaceLineEndings(TextView source, TextView lineEnd) {
  Text out;
  out.reserve(source.size());
  for (std::size_t i = 0; i < source.size(); ++i) {
    const char32_t c = source[i];
    if (c == U'\r') {
      if (i + 1 < source.size() && source[i + 1] == U'\n') ++i;
      out.append(lineEnd);
    } else if (c == U'\n') {
      out.append(lineEnd);
    } else {
      out.push_back(c);
    }
  }
  return out;
}

std::int64_t CountOf(TextView source, TextView find) {
  if (find.empty()) return 0;
  const Text f = Folded(find);
  std::int64_t count = 0;
  // Counts matches without overlap, like ReplaceAll: "aaa" holds "aa" once.
  for (std::size_t at = FindCI(source, f, 0); at != TextView::npos; at = FindCI(source, f, at + f.size())) {
    ++count;
  }
  return count;
}

// Each malformed sequence (bad lead byte, missing or wrong continuation, overlong form, value past
// 0x10FFFF or a surrogate) becomes one U+FFFD and only its first byte is skipped, so the next byte
// is read as a new start. Example: C0 80 is overlong and gives two U+FFFD.
Text FromUtf8(std::string_view utf8) {
  Text out;
  out.reserve(utf8.size());
  const auto* s = reinterpret_cast<const unsigned char*>(utf8.data());
  const std::size_t n = utf8.size();
  std::size_t i = 0;
  while (i < n) {
    const unsigned char b = s[i];
    if (b < 0x80) {
      out.push_back(b);
      ++i;
      continue;
    }
    int extra = 0;
    char32_t cp = 0;
    char32_t min = 0;
    if ((b & 0xE0) == 0xC0) { extra = 1; cp = b & 0x1F; min = 0x80; }
    else if ((b & 0xF0) == 0xE0) { extra = 2; cp = b & 0x0F; min = 0x800; }
    else if ((b & 0xF8) == 0xF0) { extra = 3; cp = b & 0x07; min = 0x10000; }
    else { out.push_back(0xFFFD); ++i; continue; }
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      // Also stops at a sequence cut off by the end of the input.
      if (i + k >= n || (s[i + k] & 0xC0) != 0x80) { ok = false; break; }
      cp = (cp << 6) | (s[i + k] & 0x3F);
    }
    if (!ok || cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

std::string ToUtf8(TextView text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t c : text) {
    // Surrogates are not encoded as such but written as the 3-byte U+FFFD; values past 0x10FFFF
    // get the same bytes below.
    if (c >= 0xD800 && c <= 0xDFFF) c = 0xFFFD;
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c <= 0x10FFFF) {
      out.push_back(static_cast<char>(0xF0 | (c >> 18)));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.append("\xEF\xBF\xBD");
    }
  }
  return out;
}

}  // namespace penrook
