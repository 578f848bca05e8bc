// Sends a chosen menu command to its handler by the item's name.
#pragma once

#include <QString>

class QWidget;

namespace penrook {

// The command goes to the handler that the window in front registered under
// the name (only Window1 registers any), and to the application's handler of
// that name only when that window has none. `index` is the chosen member's
// Index (kNoIndex for a plain item). Answers the handler's answer; false when
// no handler takes the name.
bool DispatchMenuCommand(const QString& itemName, int index, QWidget* front);

}  // namespace penrook
