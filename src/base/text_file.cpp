#include "base/text_file.h"

#include <cerrno>
#include <cstdio>
#include <memory>

#include "base/file_error.h"
#include "base/unicode.h"

namespace morvane {

namespace {

constexpr char kUtf8Bom[] = "\xEF\xBB\xBF";
constexpr char kUtf16LeBom[] = "\xFF\xFE";

using FilePtr = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

FilePtr OpenFile(const std::string& path, const char* mode) {
  return FilePtr(std::fopen(path.c_str(), mode), &std::fclose);
}

std::string ReadAll(std::FILE* file, const std::string& path) {
  std::string bytes;
  char buffer[65536];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, got);
  if (std::ferror(file)) throw LastFileError(path);
  return bytes;
}

bool StartsWith(const std::string& text, const char* prefix) {
  return text.rfind(prefix, 0) == 0;
}

std::vector<std::string> SplitLines(const std::string& text, TextFormat& format) {
  std::vector<std::string> lines;
  bool sawLineEnd = false;
  std::size_t start = 0;
  while (start < text.size()) {
    const auto lf = text.find('\n', start);
    if (lf == std::string::npos) break;
    std::size_t end = lf;
    const bool crlf = end > start && text[end - 1] == '\r';
    if (crlf) --end;
    if (!sawLineEnd) format.lineEnd = crlf ? LineEnd::CrLf : LineEnd::Lf;
    sawLineEnd = true;
    lines.push_back(text.substr(start, end - start));
    start = lf + 1;
  }
  format.endsWithLineEnd = start >= text.size();
  if (!format.endsWithLineEnd) lines.push_back(text.substr(start));
  return lines;
}

}  // namespace

std::vector<std::string> DecodeText(const std::string& bytes, TextFormat& format) {
  format = TextFormat{};
  if (StartsWith(bytes, kUtf16LeBom)) {
    format.encoding = TextEncoding::Utf16LeBom;
    return SplitLines(Utf16LeToUtf8(bytes.substr(2)), format);
  }
  if (StartsWith(bytes, kUtf8Bom)) {
    format.encoding = TextEncoding::Utf8Bom;
    return SplitLines(bytes.substr(3), format);
  }
  return SplitLines(bytes, format);
}

std::string EncodeText(const std::vector<std::string>& lines, const TextFormat& format) {
  const char* lineEnd = format.lineEnd == LineEnd::CrLf ? "\r\n" : "\n";
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    text += lines[i];
    if (i + 1 < lines.size() || format.endsWithLineEnd) text += lineEnd;
  }
  switch (format.encoding) {
    case TextEncoding::Utf16LeBom:
      return kUtf16LeBom + Utf8ToUtf16Le(text);
    case TextEncoding::Utf8Bom:
      return kUtf8Bom + text;
    case TextEncoding::Bytes:
      break;
  }
  return text;
}

bool TextReader::Open(const std::string& path) {
  FilePtr file = OpenFile(path, "rb");
  if (!file) return false;
  m_lines = DecodeText(ReadAll(file.get(), path), m_format);
  m_next = 0;
  return true;
}

bool TextReader::ReadLine(std::string& line) {
  if (m_next >= m_lines.size()) return false;
  line = m_lines[m_next++];
  return true;
}

bool TextWriter::Open(const std::string& path, TextFormat format) {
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
  errno = 0;
  FilePtr file = OpenFile(m_path, "wb");
  if (!file) throw LastFileError(m_path);
  const std::string bytes = EncodeText(m_lines, m_format);
  if (std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size() ||
      std::fflush(file.get()) != 0) {
    throw LastFileError(m_path);
  }
  if (std::fclose(file.release()) != 0) throw LastFileError(m_path);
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
