#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/text_file.h"

namespace morvane {

// Where one line lies in a file's bytes: its text from begin to end, its line end (LF or CR LF,
// in the file's code units; none for a last line without one) from end to next.
struct LineSpan {
  std::size_t begin = 0;
  std::size_t end = 0;
  std::size_t next = 0;
};

// A text file's lines as DecodeText gives them, with where each lies in the file's bytes, so
// that some lines can be replaced while every other byte stays as it was: a code unit that does
// not decode, a line's own line end, an odd final byte of a UTF-16 file.
struct TextLines {
  TextFormat format;
  std::vector<std::string> lines;
  std::vector<LineSpan> spans;
};

TextLines SplitText(const std::string& bytes);

// A text file's lines as views, for readers that only look: into the file's bytes for an 8-bit
// or UTF-8 file (which must outlive it), into lines decoded for it for UTF-16. text holds the
// format and the spans, without lines.
struct ViewedText {
  TextLines text;
  std::vector<std::string_view> lines;
  std::vector<std::string> decoded;
};
ViewedText ViewText(const std::string& bytes);
// The same without the spans, for readers that only look.
ViewedText ViewLines(const std::string& bytes);

// Each line's text in file order, without a string of its own: views into the bytes of an 8-bit
// or UTF-8 file, one reused buffer for UTF-16. For a single pass over a large script.
TextFormat ForEachLineText(const std::string& bytes,
                           const std::function<void(std::string_view)>& onLine);

// The lines alone, for readers that keep no bytes.
std::vector<std::string> SplitLines(const std::string& bytes, TextFormat& format);

// Lines first .. first + count - 1 give way to lines; with count 0 the lines go before line first
// (at the end when first is the number of lines).
struct LineEdit {
  std::size_t first = 0;
  std::size_t count = 0;
  std::vector<std::string> lines;
};

// The lines with the edits made, as SpliceLines makes them in the file.
std::vector<std::string> ApplyLineEdits(const std::vector<std::string>& lines,
                                        const std::vector<LineEdit>& edits);

// The file's bytes with the edits made; edits are in file order and do not overlap. Only the
// replaced lines' bytes change. New lines are encoded as the file is and end as the line they
// follow ends (as the file's first line end, or CR LF, when no line precedes them); a file whose
// last line has no line end keeps it so.
std::string SpliceLines(const std::string& bytes, const TextLines& text,
                        const std::vector<LineEdit>& edits);

}  // namespace morvane
