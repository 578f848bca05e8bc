#include "paperfile.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <array>

namespace penrook {

namespace {

// Windows-1256 characters of the bytes 0x80 to 0xFF.
constexpr std::array<char32_t, 128> kWindows1256High = {
    0x20AC, 0x067E, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0679, 0x2039, 0x0152, 0x0686, 0x0698, 0x0688,
    0x06AF, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x06A9, 0x2122, 0x0691, 0x203A, 0x0153, 0x200C, 0x200D, 0x06BA,
    0x00A0, 0x060C, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x06BE, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF,
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x00B9, 0x061B, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x061F,
    0x06C1, 0x0621, 0x0622, 0x0623, 0x0624, 0x0625, 0x0626, 0x0627,
    0x0628, 0x0629, 0x062A, 0x062B, 0x062C, 0x062D, 0x062E, 0x062F,
    0x0630, 0x0631, 0x0632, 0x0633, 0x0634, 0x0635, 0x0636, 0x00D7,
    0x0637, 0x0638, 0x0639, 0x063A, 0x0640, 0x0641, 0x0642, 0x0643,
    0x00E0, 0x0644, 0x00E2, 0x0645, 0x0646, 0x0647, 0x0648, 0x00E7,
    0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x0649, 0x064A, 0x00EE, 0x00EF,
    0x064B, 0x064C, 0x064D, 0x064E, 0x00F4, 0x064F, 0x0650, 0x00F7,
    0x0651, 0x00F9, 0x0652, 0x00FB, 0x00FC, 0x200E, 0x200F, 0x06D2,
};

QString Named(const QString& path) { return QFileInfo(path).fileName(); }

}  // namespace

Text DecodeWindows1256(std::string_view bytes) {
  Text out;
  out.reserve(bytes.size());
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    out.push_back(b < 0x80 ? static_cast<char32_t>(b) : kWindows1256High[b - 0x80]);
  }
  return out;
}

Text DecodePaperBytes(const QByteArray& bytes) {
  // Stateless: a sequence cut off at the end of the file is an error, not
  // bytes held back for more input. The decoder drops a leading BOM.
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString decoded = utf8(bytes);
  if (!utf8.hasError()) return decoded.toStdU32String();
  return DecodeWindows1256(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

Text StraightenQuotes(Text text) {
  text = ReplaceAll(text, U"\u2018", U"'");
  text = ReplaceAll(text, U"\u2019", U"'");
  text = ReplaceAll(text, U"\u201C", U"\"");
  text = ReplaceAll(text, U"\u201D", U"\"");
  text = ReplaceAll(text, U"\u00E2\u20AC\u06A9", U"\u2018");
  text = ReplaceAll(text, U"\u00E2\u20AC\u2122", U"\u2019");
  return text;
}

PaperFile ReadPaperFile(const QString& path) {
  PaperFile result;
  QFile file(path);
  // Opening a named pipe for reading would wait for a writer, and a device
  // may never end: only regular files (or links to them) are opened.
  if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
    result.error = QStringLiteral("The file \"%1\" could not be read.").arg(Named(path));
    return result;
  }
  if (file.size() > kMaxPaperFileBytes) {
    result.error = QStringLiteral("The file \"%1\" is larger than 10 MB and was not opened.").arg(Named(path));
    return result;
  }
  // Read one byte beyond the limit, so that a file that grows or reports no
  // size is still caught.
  const QByteArray bytes = file.read(kMaxPaperFileBytes + 1);
  if (file.error() != QFileDevice::NoError) {
    result.error = QStringLiteral("The file \"%1\" could not be read.").arg(Named(path));
  } else if (bytes.size() > kMaxPaperFileBytes) {
    result.error = QStringLiteral("The file \"%1\" is larger than 10 MB and was not opened.").arg(Named(path));
  } else if (bytes.contains('\0')) {
    result.error = QStringLiteral("The file \"%1\" is not a text file and was not opened.").arg(Named(path));
  } else {
    result.text = StraightenQuotes(DecodePaperBytes(bytes));
  }
  return result;
}

}  // namespace penrook
