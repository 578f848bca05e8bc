/*
 * Sets up and fills the program's text panes, and applies character formats over ranges that the
 * core gives in code points by turning each end into a UTF-16 offset of the same text before
 * placing a cursor.
 */
#include "qtext.h"

#include <QPlainTextEdit>
#include <QTextCursor>

namespace penrook {

void SetUpTextPane(QPlainTextEdit* area) {
  area->setTabChangesFocus(true);
  area->setWordWrapMode(QTextOption::WordWrap);
  area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void SetPlainText(QPlainTextEdit* area, const QString& text) {
  area->setCurrentCharFormat(QTextCharFormat());
  area->setPlainText(text);
}

void FormatCodePoints(QPlainTextEdit* area, TextView text, std::int64_t start, std::int64_t length,
                      const QTextCharFormat& format) {
  // A zero or negative length formats nothing.
  if (length <= 0) return;
  QTextCursor cursor(area->document());
  // A character above U+FFFF takes two UTF-16 units, so in a text whose first character lies above
  // U+FFFF, code point 2 lands on offset 3.
  cursor.setPosition(static_cast<int>(Utf16Offset(text, start)));
  cursor.setPosition(static_cast<int>(Utf16Offset(text, start + length)), QTextCursor::KeepAnchor);
  cursor.mergeCharFormat(format);
}

void ShowHeaderBolding(QPlainTextEdit* area, const HeaderBolding& bolding, int pointSize) {
  SetPlainText(area, ToQString(bolding.text));
  QTextCharFormat format;
  format.setFontWeight(QFont::Bold);
  // Zero or less keeps the pane's own size.
  if (pointSize > 0) format.setFontPointSize(pointSize);
  FormatCodePoints(area, bolding.text, bolding.boldStart, bolding.boldLength, format);
}

}  // namespace penrook
