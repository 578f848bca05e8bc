// The Edit menu's commands (undo, cut, copy, paste, delete, select all) on the
// text area that has the keyboard focus, whichever window it is in.
#pragma once

#include <QString>

namespace penrook {

// Whether the item name is one of the Edit menu's six commands.
bool IsEditCommand(const QString& itemName);

// Whether the command would act on the focused text area now (undo with
// something to undo, cut and delete with a selection in an editable area,
// copy with a selection, paste into an editable area while the clipboard
// holds text, select all on a non-empty text).
bool EditCommandAvailable(const QString& itemName);

// Runs the command on the focused text area; does nothing when no text area
// has the focus or the command does not apply (cut, paste, delete and undo
// leave a read-only area as it is).
void RunEditCommand(const QString& itemName);

}  // namespace penrook
