// Conversions between the core's Text (code points) and Qt's QString (UTF-16).
#pragma once

#include <QString>
#include <QTextCharFormat>

class QPlainTextEdit;

#include "engine/display.h"
#include "engine/text.h"

namespace penrook {

inline QString ToQString(TextView text) { return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size())); }

inline Text FromQString(const QString& text) { return text.toStdU32String(); }

// The UTF-16 position in a QString of the code-point position in text, for
// styled ranges that the core computes in code points.
inline qsizetype Utf16Offset(TextView text, std::int64_t codePoints) {
  if (codePoints <= 0) return 0;
  const auto n = std::min<std::size_t>(static_cast<std::size_t>(codePoints), text.size());
  qsizetype offset = 0;
  for (std::size_t i = 0; i < n; ++i) offset += text[i] > 0xFFFF ? 2 : 1;
  return offset;
}

// The set-up every text pane of the program shares: Tab moves the focus on,
// lines wrap at word boundaries only (wrapping anywhere as a fallback makes
// the layout of a long unbroken run quadratic), a word wider than the pane (a
// long link) is reached with a horizontal scroll bar that shows only then,
// and the vertical scroll bar always shows.
void SetUpTextPane(QPlainTextEdit* area);

// Replaces the area's text with plain text. Without resetting the format at
// the writer's cursor first, the new text would take that format, so a cursor
// left in a bold header would set the whole new text bold.
void SetPlainText(QPlainTextEdit* area, const QString& text);

// Merges a format over a range of the area's text given in code points of
// text (which the area holds), as the core computes its ranges.
void FormatCodePoints(QPlainTextEdit* area, TextView text, std::int64_t start, std::int64_t length,
                      const QTextCharFormat& format);

// Replaces the area's text with the bolding's text and sets its header bold
// (at the point size, when one is given).
void ShowHeaderBolding(QPlainTextEdit* area, const HeaderBolding& bolding, int pointSize = 0);

}  // namespace penrook
