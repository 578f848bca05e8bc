// An explanation as data: its menu item, window title, text blocks and bold
// rules. One routine (ShowExplanation) fills the explanation window from any
// of them, so every explanation takes the same steps and differs only in the
// variants named here.
#pragma once

#include <span>
#include <vector>

#include "engine/text.h"

namespace penrook {

// How the window is made ready before the new text is set.
enum class Preparation {
  WindowPlacement,        // emptied, bold off, moved to its place
  ClearWithoutPlacement,  // emptied and bold off, left where it stands
  None,                   // neither: left where it stands, text replaced as it is
};

// How the explanation header is found and set bold.
enum class HeaderFind {
  CaseBlind,  // InStr from position 1
  Exact,      // the exact find from position 1 (the header always stands first)
  NoBold,     // no search and nothing bold
};

// Where a sub-heading search starts.
enum class SearchStart {
  Chained,  // one character after the previous search's position (1 after a miss)
  Restart,  // at position 1: the first occurrence in the whole text
};

// One sub-heading searched on its own; its result is not tested, so the
// sub-heading must stand in the text at or after the search's start.
struct SubHeading {
  Text heading{};
  SearchStart start = SearchStart::Chained;
  bool oneMore = false;          // bold one character past the heading
  bool lineEndAnchored = false;  // search line end + heading; bold the line end and the heading
};

// A fixed piece of text and the number of line ends that follow it.
struct Block {
  Text text{};
  int lineEnds = 0;
};

struct Explanation {
  const char* item;  // the menu item name the handler is registered under
  Text title{};  // the window title
  Preparation preparation = Preparation::WindowPlacement;
  Text header{};  // stands at position 1 of the text
  HeaderFind headerFind = HeaderFind::CaseBlind;
  bool headerOneMore = false;
  std::vector<SubHeading> subHeadings{};  // single searches, in order
  // A bold sub-heading list ("," between elements), searched element by
  // element after the single searches; a missing element is skipped, and
  // each found one is bold one character past it.
  Text subHeadingList{};
  SearchStart listStart = SearchStart::Chained;
  bool shown = true;  // the window is shown and brought to the front at the end
  std::vector<Block> blocks{};
};

// The explanation's text: its blocks, each followed by its line ends.
Text ExplanationText(const Explanation& explanation);

// Bold ranges (0-based start, length in characters) that the explanation's
// searches give over text, in the order they are set.
struct BoldRange {
  std::int64_t start;
  std::int64_t length;
  bool operator==(const BoldRange&) const = default;
};
std::vector<BoldRange> ExplanationBold(const Explanation& explanation, TextView text);

// Every explanation: the 22 of the Explanations menu and the two that no menu
// item bears ("QuestionME", "PowerE").
std::span<const Explanation> Explanations();

// The explanations of each group of checks (defined beside their texts).
std::vector<Explanation> SentenceExplanations();
std::vector<Explanation> WordChoiceExplanations();
std::vector<Explanation> ParagraphExplanations();
std::vector<Explanation> TransitionExplanations();
std::vector<Explanation> ArgumentExplanations();

}  // namespace penrook
