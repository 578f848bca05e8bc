// How an issue entry is shown: the display form that turns the prepared
// text's marks back into the paper's punctuation, the bold issue header and
// the position label. Pure functions; the window applies their results.
#pragma once

#include <cstdint>

#include "text.h"

namespace penrook {

// The display form (goresults) of a results-pane text.
Text DisplayForm(TextView paneText);

// Header bolding: every "~" becomes a blank; bold covers, from the 0-based
// boldStart, boldLength characters: the text between the first two "~" and
// the blank that replaced the second. boldLength is 0 when there is nothing
// to set bold.
struct HeaderBolding {
  Text text;
  std::int64_t boldStart = 0;
  std::int64_t boldLength = 0;
};
HeaderBolding BoldHeader(TextView paneText);

// "N  of  M": the entry's number from 1 and the number of entries.
Text PositionLabel(std::int64_t resultsIndex, std::size_t count);

// The whole issue display of one entry: display form, then header bolding.
struct IssueView {
  HeaderBolding pane;
  Text label;
};
IssueView ComposeIssueDisplay(TextView entry, std::int64_t resultsIndex, std::size_t count);

// The check name of an entry as the final-draft review shows it: the text
// between the first two "~" from behind its first ":" (leading blank kept),
// or, without a ":", that whole text with a blank before it.
Text CheckNameOfEntry(TextView entry);

}  // namespace penrook
