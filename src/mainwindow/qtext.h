// Conversions between the core's Text (code points) and Qt's QString (UTF-16).
#pragma once

#include <QString>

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

}  // namespace penrook
