// What the word-choice checks share: the sentence scan that which versus that,
// unclear "this" and may versus might have are built on, and the paragraph
// report that fake friends and inclusive terms deliver.
#pragma once

#include <functional>
#include <vector>

#include "engine/engine.h"
#include "engine/text.h"

namespace penrook {

// The settings in which the checks of the sentence scan differ.
struct WordChoiceScanSettings {
  TextView title;                        // stored in currentAlgortihm
  std::function<void(Text&)> prepare;    // the check's lasting edit of workingtext
  std::function<bool(TextView)> hit;     // whether a sentence piece is listed
  TextView startText;                    // what the findings open with
  bool leadingLineEnd = false;           // one line end before every finding
  bool tildeRemoval = false;             // every "~" removed from the findings
  TextView heading;                      // the issue header's heading
};

// The sentence scan: prepares and edits workingtext, lists every passing
// sentence of each paragraph of three or more sentence pieces, numbered over
// the whole text, and delivers the list.
void WordChoiceScan(Engine& e, const WordChoiceScanSettings& settings);

// The paragraph report of fake friends and inclusive terms. Paragraphs in
// which no needle occurs (case-blind; an empty needle never occurs) are
// blanked; every other paragraph of two or more sentence pieces is reported
// whole, followed by its entries: for each piece longer than five characters
// and each needle found in it, in needle order, the entry that entry() makes
// of the number (from 1 in each paragraph), the piece and the needle's index.
// A piece ending in a period loses that period before its entry.
using ReportEntry = std::function<Text(std::int64_t n, const Text& piece, std::size_t needle)>;
Text ParagraphReport(const Text& text, const std::vector<Text>& needles, const ReportEntry& entry);

// Delivery of a paragraph report: in single-check mode the pane gets
// paneHead + body + paneTail (shown through the display form) or, for an
// empty body, the no-findings message; in full-run mode a non-empty body
// becomes one issue entry.
void DeliverParagraphReport(Engine& e, TextView heading, const Text& body, TextView paneHead,
                            TextView paneTail = U"");

// The two checks that read a word list, with the list's text given: ThisIssue
// and InclusiveTerms call them with the lists of the resources folder.
void ThisIssueWithExceptions(Engine& e, const Text& thisExceptionList);
void InclusiveTermsWithList(Engine& e, const Text& inclusiveTermText);

}  // namespace penrook
