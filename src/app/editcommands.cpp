/*
 * Maps the six Edit item names to operations on whichever QTextEdit, QPlainTextEdit or QLineEdit
 * has the focus. Each call reads the editor's state into an EditorState, Applies decides from that
 * state alone, and Apply either reports that answer or also performs the editor's own action.
 * Availability and running share this one path, so an item is enabled exactly when running it
 * would act.
 */
#include "editcommands.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <optional>
#include <type_traits>

namespace penrook {

namespace {

enum class EditOp { Undo, Cut, Copy, Paste, Delete, SelectAll };

std::optional<EditOp> OpOf(const QString& itemName) {
  if (itemName == u"EditUndo") return EditOp::Undo;
  if (itemName == u"EditCut") return EditOp::Cut;
  if (itemName == u"EditCopy") return EditOp::Copy;
  if (itemName == u"EditPaste") return EditOp::Paste;
  if (itemName == u"EditClear") return EditOp::Delete;
  if (itemName == u"EditSelectAll") return EditOp::SelectAll;
  return std::nullopt;
}

bool ClipboardHasText() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  return data && data->hasText();
}

struct EditorState {
  bool editable;
  bool canUndo;
  bool hasSelection;
  bool hasText;
};

// QTextEdit and QPlainTextEdit share one interface over a text document.
template <class Editor>
EditorState StateOf(const Editor* editor) {
  return {!editor->isReadOnly(), editor->document()->isUndoAvailable(), editor->textCursor().hasSelection(),
          !editor->document()->isEmpty()};
}

EditorState StateOf(const QLineEdit* editor) {
  return {!editor->isReadOnly(), editor->isUndoAvailable(), editor->hasSelectedText(), !editor->text().isEmpty()};
}

bool Applies(EditOp op, const EditorState& state) {
  switch (op) {
    case EditOp::Undo: return state.editable && state.canUndo;
    case EditOp::Cut:
    // Cut and delete both remove the selected text, so both need an editable area with a
    // selection.
    case EditOp::Delete: return state.editable && state.hasSelection;
    case EditOp::Copy: return state.hasSelection;
    // The clipboard is asked at the moment of the query, so the Paste item follows the clipboard's
    // contents each time the menu opens.
    case EditOp::Paste: return state.editable && ClipboardHasText();
    case EditOp::SelectAll: return state.hasText;
  }
  return false;
}

template <class Editor>
bool Apply(Editor* editor, EditOp op, bool run) {
  const bool applies = Applies(op, StateOf(editor));
  // Without run the answer is availability alone; an op that does not apply is never run, so undo
  // on a read-only area leaves it unchanged.
  if (!run || !applies) return applies;
  switch (op) {
    case EditOp::Undo: editor->undo(); break;
    case EditOp::Cut: editor->cut(); break;
    case EditOp::Copy: editor->copy(); break;
    case EditOp::Paste: editor->paste(); break;
    case EditOp::Delete:
      // QLineEdit deletes its selection with del(); the document-based editors do it through their
      // text cursor instead.
      if constexpr (std::is_same_v<Editor, QLineEdit>) {
        editor->del();
      } else {
        editor->textCursor().removeSelectedText();
      }
      break;
    case EditOp::SelectAll: editor->selectAll(); break;
  }
  return true;
}

// Answers whether the command applies to the focused text area; runs it too
// when `run` is set.
bool OnFocusedEditor(const QString& itemName, bool run) {
  const std::optional<EditOp> op = OpOf(itemName);
  QWidget* focused = QApplication::focusWidget();
  // A name outside the Edit set or no focus widget both answer false, which disables the item and
  // makes a run do nothing.
  if (!op || !focused) return false;
  if (auto* edit = qobject_cast<QTextEdit*>(focused)) return Apply(edit, *op, run);
  if (auto* edit = qobject_cast<QPlainTextEdit*>(focused)) return Apply(edit, *op, run);
  if (auto* edit = qobject_cast<QLineEdit*>(focused)) return Apply(edit, *op, run);
  return false;
}

}  // namespace

bool IsEditCommand(const QString& itemName) { return OpOf(itemName).has_value(); }

bool EditCommandAvailable(const QString& itemName) { return OnFocusedEditor(itemName, false); }

void RunEditCommand(const QString& itemName) { OnFocusedEditor(itemName, true); }

}  // namespace penrook
