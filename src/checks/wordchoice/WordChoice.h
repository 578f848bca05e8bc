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

// Blanks every paragraph element in which none of the needles occurs
// (case-blind); an empty needle never occurs.
void BlankParagraphsWithout(std::vector<Text>& elements, const std::vector<Text>& needles);

// The report of one paragraph: two line ends, "The Paragraph", two line ends,
// the paragraph, three line ends, its entries, one line end.
Text ParagraphReportBlock(TextView paragraph, TextView entries);

// Delivery of a paragraph report: in single-check mode the pane gets paneText
// (shown through the display form) or, for an empty body, the no-findings
// message; in full-run mode a non-empty body becomes one issue entry.
void DeliverParagraphReport(Engine& e, TextView heading, const Text& body, Text paneText);

// The two checks that read a word list, with the list's text given: ThisIssue
// and InclusiveTerms call them with the lists of the resources folder.
void ThisIssueWithExceptions(Engine& e, const Text& thisExceptionList);
void InclusiveTermsWithList(Engine& e, const Text& inclusiveTermText);

}  // namespace penrook
