// Puts the explanations in place: the Explanations menu items, Options >
// "Explanation Window" and the main window's "Show Explanations Box".
#pragma once

#include "explanations/explanation.h"

namespace penrook {

// Fills the explanation window with the explanation, by its variants:
// preparation, title, text, header and sub-heading bold, and Show.
void ShowExplanation(const Explanation& explanation);

// Installs the application's explanation hooks (one per explanation, and the
// "Explanation Window" opener) and the main window's explanations box.
void InstallExplanations();

}  // namespace penrook
