#pragma once

#include <string>
#include <vector>

namespace morvane {

// How a text file stores its characters: 8-bit files are kept byte for byte; files with a
// byte-order mark are decoded to UTF-8 in memory and written back in their own encoding.
enum class TextEncoding { Bytes, Utf8Bom, Utf16LeBom };
enum class LineEnd { CrLf, Lf };

struct TextFormat {
  TextEncoding encoding = TextEncoding::Bytes;
  LineEnd lineEnd = LineEnd::CrLf;
  bool endsWithLineEnd = true;  // whether the last line is followed by a line end
};

// Reads a text file line by line; lines lose their line end.
class TextReader {
 public:
  // False when the file cannot be opened. Throws FileError when it opens but cannot be read or is
  // not a regular file.
  bool Open(const std::string& path);
  // False at the end of the file.
  bool ReadLine(std::string& line);
  const TextFormat& Format() const { return m_format; }
  // Every line of the file opened.
  const std::vector<std::string>& Lines() const { return m_lines; }

 private:
  std::vector<std::string> m_lines;
  std::size_t m_next = 0;
  TextFormat m_format;
};

// Collects lines and writes them with the format's encoding and line ends when closed.
class TextWriter {
 public:
  // Creates or truncates the file; false when it cannot be created.
  bool Open(const std::string& path, TextFormat format = {});
  void WriteLine(const std::string& line);
  // Writes and flushes everything; throws FileError when that fails.
  void Close();

 private:
  std::string m_path;
  TextFormat m_format;
  std::vector<std::string> m_lines;
};

// The byte-order mark a file of the encoding starts with; empty for 8-bit files.
std::string ByteOrderMark(TextEncoding encoding);
// UTF-8 text as the code units of the encoding, without byte-order mark.
std::string EncodeUnits(const std::string& text, TextEncoding encoding);

// The bytes a list of lines becomes in the given format.
std::string EncodeText(const std::vector<std::string>& lines, const TextFormat& format);
// The lines and format of a file's bytes.
std::vector<std::string> DecodeText(const std::string& bytes, TextFormat& format);

// A file's bytes as they are. False when it cannot be opened; throws FileError on a read error,
// and NotRegularFileError, without waiting, for a FIFO, a device or a folder (see ReadRegularFile).
bool ReadFileBytes(const std::string& path, std::string& bytes);
// Creates or truncates the file with the bytes. False when it cannot be created; throws FileError
// when writing fails.
bool WriteFileBytes(const std::string& path, const std::string& bytes);

// Every line of a file; false when it cannot be opened. Throws FileError on a read error.
bool ReadTextLines(const std::string& path, std::vector<std::string>& lines,
                   TextFormat* format = nullptr);

}  // namespace morvane
