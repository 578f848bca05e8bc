// Papers read from text files: the bytes decoded as UTF-8 when they are valid
// UTF-8, else as Windows-1256, and the curly quotes straightened, as the input
// pane receives them.
#pragma once

#include <QString>

#include <string_view>

#include "engine/text.h"

namespace penrook {

// Files larger than this are not read as papers.
inline constexpr qint64 kMaxPaperFileBytes = 10 * 1024 * 1024;

// The bytes decoded as Windows-1256 (every byte is one character; line ends
// are kept as they are).
Text DecodeWindows1256(std::string_view bytes);

// The file's text: UTF-8 (a leading byte-order mark dropped) when every byte
// sequence is valid UTF-8, else Windows-1256. Line ends are kept as they are.
Text DecodePaperBytes(const QByteArray& bytes);

// The six straightening steps: curly quotes become straight, then the
// Windows-1256 readings of the UTF-8 curly single quotes become curly single
// quotes again.
Text StraightenQuotes(Text text);

struct PaperFile {
  Text text;      // the decoded, straightened text (empty on failure)
  QString error;  // the message for the writer; empty when the file was read
};

// Reads a whole file as a paper. Only a regular file is opened: a folder,
// named pipe, socket or device is reported as unreadable at once, before any
// read could wait on it. A file that cannot be read, holds NUL bytes (not a
// text file) or is larger than kMaxPaperFileBytes gives an error that names
// it.
PaperFile ReadPaperFile(const QString& path);

}  // namespace penrook
