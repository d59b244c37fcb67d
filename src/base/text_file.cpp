#include "base/text_file.h"

#include <cerrno>
#include <cstdio>
#include <memory>

#include "base/file_error.h"
#include "base/regular_file.h"
#include "base/text_lines.h"
#include "base/unicode.h"

namespace morvane {

namespace {

using FilePtr = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

FilePtr OpenFile(const std::string& path, const char* mode) {
  return FilePtr(std::fopen(path.c_str(), mode), &std::fclose);
}

}  // namespace

std::string ByteOrderMark(TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::Utf16LeBom:
      return "\xFF\xFE";
    case TextEncoding::Utf8Bom:
      return "\xEF\xBB\xBF";
    case TextEncoding::Bytes:
      break;
  }
  return "";
}

std::string EncodeUnits(const std::string& text, TextEncoding encoding) {
  // Text for the other two encodings is already in its file form, so it passes unchanged.
  return encoding == TextEncoding::Utf16LeBom ? Utf8ToUtf16Le(text) : text;
}

std::vector<std::string> DecodeText(const std::string& bytes, TextFormat& format) {
  return SplitLines(bytes, format);
}

std::string EncodeText(const std::vector<std::string>& lines, const TextFormat& format) {
  const char* lineEnd = format.lineEnd == LineEnd::CrLf ? "\r\n" : "\n";
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    text += lines[i];
    // Lines "a" and "b" with LF give "a\nb", plus a final "\n" when endsWithLineEnd is set. An
    // empty list gives no line end either way.
    if (i + 1 < lines.size() || format.endsWithLineEnd) text += lineEnd;
  }
  // Line ends are joined in before encoding so that UTF-16 widens them too; the mark is already
  // bytes and goes on afterwards.
  return ByteOrderMark(format.encoding) + EncodeUnits(text, format.encoding);
}

bool ReadFileBytes(const std::string& path, std::string& bytes) {
  return ReadRegularFile(path, bytes);
}

bool WriteFileBytes(const std::string& path, const std::string& bytes) {
  FilePtr file = OpenFile(path, "wb");
  if (!file) return false;
  // Small writes may sit in the buffer, so the flush is needed to bring their errors out.
  if (std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size() ||
      std::fflush(file.get()) != 0) {
    throw LastFileError(path);
  }
  // Released first, so the deleter cannot close the file a second time; closing by hand lets its
  // result be checked.
  if (std::fclose(file.release()) != 0) throw LastFileError(path);
  return true;
}

bool TextReader::Open(const std::string& path) {
  std::string bytes;
  if (!ReadFileBytes(path, bytes)) return false;
  m_lines = DecodeText(bytes, m_format);
  m_next = 0;
  return true;
}

bool TextReader::ReadLine(std::string& line) {
  if (m_next >= m_lines.size()) return false;
  line = m_lines[m_next++];
  return true;
}

bool TextWriter::Open(const std::string& path, TextFormat format) {
  // The temporary handle closes at once, but the file is already emptied here and stays so until
  // Close.
  if (!OpenFile(path, "wb")) return false;
  m_path = path;
  m_format = format;
  m_lines.clear();
  return true;
}

void TextWriter::WriteLine(const std::string& line) {
  m_lines.push_back(line);
}

void TextWriter::Close() {
  // Cleared so that an error left by an earlier call is not taken for this one.
  errno = 0;
  if (!WriteFileBytes(m_path, EncodeText(m_lines, m_format))) throw LastFileError(m_path);
}

bool ReadTextLines(const std::string& path, std::vector<std::string>& lines, TextFormat* format) {
  TextReader reader;
  if (!reader.Open(path)) return false;
  lines.clear();
  for (std::string line; reader.ReadLine(line);) lines.push_back(line);
  if (format) *format = reader.Format();
  return true;
}

}  // namespace morvane
