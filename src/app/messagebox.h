// Modal message boxes with one text, as the program speaks to the writer.
// Tests replace the presenter so that no test blocks on a modal box.
#pragma once

#include <QString>

#include <functional>

namespace penrook {

using MessagePresenter = std::function<void(const QString& text)>;

// Shows a modal message box with the text (through the presenter in force).
void MessageBox(const QString& text);

// Replaces the presenter; an empty one restores the modal QMessageBox.
// Returns the presenter that was in force.
MessagePresenter SetMessagePresenter(MessagePresenter presenter);

}  // namespace penrook
