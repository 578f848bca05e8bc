#include "display.h"

#include <string>

namespace penrook {

namespace {

struct Pair {
  const char32_t* find;
  const char32_t* replacement;
};

// The replacements of the display form, in their order. The curly-apostrophe
// forms of the moved-period and doubled-period marks follow their straight
// twins: the contractions check makes apostrophes curly in the prepared text,
// and without them the writer would see "._|’" on screen.
constexpr Pair kDisplayReplacements[] = {
    {U"._|\".", U".\" "},
    {U"._|'.", U".' "},
    {U"._|\u2019.", U".\u2019 "},
    {U"para..|", U"para. "},
    {U"(n/d/", U"(n.d."},
    {U" al..|", U" al."},
    {U" et. al..|", U" et. al."},
    {U" et al..|", U" et al."},
    {U"\u00E2\u20AC", U""},
    {U"\u00E2", U""},
    {U"\u0153", U""},
    {U"\u20AC", U""},
    {U"\u061F", U""},
    {U"..\u201D", U".\u201D"},
    {U"..'", U".'"},
    {U"..\u2019", U".\u2019"},
    {U"..)", U".)"},
    {U"..| ", U". "},
};

// Decimal digits of an unsigned number.
Text Digits(std::uint64_t value) {
  const std::string digits = std::to_string(value);
  return Text(digits.begin(), digits.end());
}

}  // namespace

Text DisplayForm(TextView paneText) {
  Text t(paneText);
  for (const Pair& p : kDisplayReplacements) {
    if (InStr(1, t, p.find) != 0) t = ReplaceAll(t, p.find, p.replacement);
  }
  return t;
}

HeaderBolding BoldHeader(TextView paneText) {
  HeaderBolding out;
  const std::int64_t p1 = InStr(1, paneText, U"~");
  if (p1 == 0) {
    out.text = Text(paneText);
    return out;
  }
  const std::int64_t p2 = InStr(p1 + 1, paneText, U"~");
  out.text = ReplaceAll(paneText, U"~", U" ");
  // With a single "~" there is no header to set bold.
  if (p2 > p1) {
    out.boldStart = p1;
    out.boldLength = p2 - p1;
  }
  return out;
}

Text PositionLabel(std::int64_t resultsIndex, std::size_t count) {
  // Counted in unsigned 64 bits from 0 up, where the largest index's number
  // and the largest count both fit.
  const Text number = resultsIndex >= 0 ? Digits(static_cast<std::uint64_t>(resultsIndex) + 1) : Str(resultsIndex + 1);
  return number + U"  of  " + Digits(count);
}

IssueView ComposeIssueDisplay(TextView entry, std::int64_t resultsIndex, std::size_t count) {
  return IssueView{BoldHeader(DisplayForm(entry)), PositionLabel(resultsIndex, count)};
}

Text CheckNameOfEntry(TextView entry) {
  const std::int64_t p1 = InStr(1, entry, U"~");
  if (p1 == 0) return Text();
  const std::int64_t p2 = InStr(p1 + 1, entry, U"~");
  // Taken from the entry as the pane shows it, every "~" a blank: the header
  // from the blank that stands for its first "~", then what follows its ":".
  const Text shown = ReplaceAll(entry, U"~", U" ");
  const Text name = p2 > p1 ? Mid(shown, p1, p2 - p1) : Mid(shown, p1);
  return Mid(name, InStr(1, name, U":") + 1);
}

}  // namespace penrook
