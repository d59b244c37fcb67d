#include "base/text_lines.h"

#include <algorithm>

#include "base/unicode.h"

namespace morvane {

namespace {

TextEncoding EncodingOf(const std::string& bytes) {
  for (const TextEncoding encoding : {TextEncoding::Utf16LeBom, TextEncoding::Utf8Bom}) {
    if (bytes.rfind(ByteOrderMark(encoding), 0) == 0) return encoding;
  }
  return TextEncoding::Bytes;
}

std::size_t UnitWidth(TextEncoding encoding) {
  return encoding == TextEncoding::Utf16LeBom ? 2 : 1;
}

// The code unit at a byte offset: one byte, or a little-endian pair.
unsigned UnitAt(const std::string& bytes, std::size_t at, std::size_t width) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(bytes[k]); };
  return width == 1 ? byte(at) : byte(at) | byte(at + 1) << 8;
}

// The offset of the next line feed unit at or after at, or limit.
std::size_t NextLineFeed(const std::string& bytes, std::size_t at, std::size_t limit,
                         std::size_t width) {
  if (width == 1) return std::min(bytes.find('\n', at), limit);
  while (at < limit && UnitAt(bytes, at, width) != '\n') at += width;
  return at;
}

std::string DecodeLine(const std::string& bytes, const LineSpan& span, TextEncoding encoding) {
  std::string units(bytes, span.begin, span.end - span.begin);
  if (encoding == TextEncoding::Utf16LeBom) return Utf16LeToUtf8(units);
  return units;
}

// Line feeds in the file, to size the line lists once: a script can have a million lines.
std::size_t CountLineFeeds(const std::string& bytes, std::size_t width) {
  std::size_t count = 0;
  for (std::size_t at = bytes.find('\n'); at != std::string::npos; at = bytes.find('\n', at + 1)) {
    count += width == 1 || at % 2 == 0;
  }
  return count;
}

// Where the file's code units end: an odd final byte of a UTF-16 file lies beyond.
std::size_t UnitsEnd(const TextLines& text) {
  if (!text.spans.empty()) return text.spans.back().next;
  return ByteOrderMark(text.format.encoding).size();
}

bool LastLineIsOpen(const TextLines& text) {
  return !text.spans.empty() && text.spans.back().end == text.spans.back().next;
}

// The line end of the line before line index, as its bytes; the file's first kind of line end
// when there is none.
std::string LineEndBefore(const std::string& bytes, const TextLines& text, std::size_t index) {
  if (index > 0 && index <= text.spans.size()) {
    const LineSpan& before = text.spans[index - 1];
    if (before.next > before.end) return bytes.substr(before.end, before.next - before.end);
  }
  return EncodeUnits(text.format.lineEnd == LineEnd::CrLf ? "\r\n" : "\n", text.format.encoding);
}

// Calls onLine with each line's span in file order and returns the file's format.
template <typename OnLine>
TextFormat ForEachLine(const std::string& bytes, OnLine onLine) {
  TextFormat format;
  format.encoding = EncodingOf(bytes);
  const std::size_t width = UnitWidth(format.encoding);
  std::size_t begin = ByteOrderMark(format.encoding).size();
  const std::size_t limit = begin + (bytes.size() - begin) / width * width;
  bool first = true;
  for (std::size_t lf = NextLineFeed(bytes, begin, limit, width); lf < limit;
       lf = NextLineFeed(bytes, begin, limit, width)) {
    const bool crlf = lf > begin && UnitAt(bytes, lf - width, width) == '\r';
    if (first) format.lineEnd = crlf ? LineEnd::CrLf : LineEnd::Lf;
    first = false;
    onLine(LineSpan{begin, crlf ? lf - width : lf, lf + width});
    begin = lf + width;
  }
  format.endsWithLineEnd = begin >= limit;
  if (!format.endsWithLineEnd) onLine(LineSpan{begin, limit, limit});
  return format;
}

// The lines as views, with their spans when asked.
ViewedText View(const std::string& bytes, bool withSpans) {
  ViewedText viewed;
  const TextEncoding encoding = EncodingOf(bytes);
  const bool decode = encoding == TextEncoding::Utf16LeBom;
  const std::size_t lines = CountLineFeeds(bytes, UnitWidth(encoding)) + 1;
  if (withSpans) viewed.text.spans.reserve(lines);
  if (decode) viewed.decoded.reserve(lines);
  viewed.lines.reserve(lines);
  viewed.text.format = ForEachLine(bytes, [&](const LineSpan& span) {
    if (withSpans) viewed.text.spans.push_back(span);
    if (decode) {
      viewed.decoded.push_back(DecodeLine(bytes, span, encoding));
    } else {
      viewed.lines.emplace_back(bytes.data() + span.begin, span.end - span.begin);
    }
  });
  // Only now: the decoded lines no longer move.
  for (const std::string& line : viewed.decoded) viewed.lines.emplace_back(line);
  return viewed;
}

}  // namespace

TextLines SplitText(const std::string& bytes) {
  TextLines text;
  const TextEncoding encoding = EncodingOf(bytes);
  const std::size_t lines = CountLineFeeds(bytes, UnitWidth(encoding)) + 1;
  text.spans.reserve(lines);
  text.lines.reserve(lines);
  text.format = ForEachLine(bytes, [&](const LineSpan& span) {
    text.spans.push_back(span);
    text.lines.push_back(DecodeLine(bytes, span, encoding));
  });
  return text;
}

ViewedText ViewText(const std::string& bytes) {
  return View(bytes, true);
}

ViewedText ViewLines(const std::string& bytes) {
  return View(bytes, false);
}

TextFormat ForEachLineText(const std::string& bytes,
                           const std::function<void(std::string_view)>& onLine) {
  const TextEncoding encoding = EncodingOf(bytes);
  std::string decoded;
  return ForEachLine(bytes, [&](const LineSpan& span) {
    const std::string_view units(bytes.data() + span.begin, span.end - span.begin);
    if (encoding != TextEncoding::Utf16LeBom) return onLine(units);
    decoded = Utf16LeToUtf8(std::string(units));
    onLine(decoded);
  });
}

std::vector<std::string> SplitLines(const std::string& bytes, TextFormat& format) {
  const TextEncoding encoding = EncodingOf(bytes);
  std::vector<std::string> lines;
  lines.reserve(CountLineFeeds(bytes, UnitWidth(encoding)) + 1);
  format = ForEachLine(
      bytes, [&](const LineSpan& span) { lines.push_back(DecodeLine(bytes, span, encoding)); });
  return lines;
}

std::vector<std::string> ApplyLineEdits(const std::vector<std::string>& lines,
                                        const std::vector<LineEdit>& edits) {
  std::vector<std::string> out;
  std::size_t copied = 0;
  for (const LineEdit& edit : edits) {
    out.insert(out.end(), lines.begin() + copied, lines.begin() + edit.first);
    out.insert(out.end(), edit.lines.begin(), edit.lines.end());
    copied = edit.first + edit.count;
  }
  out.insert(out.end(), lines.begin() + copied, lines.end());
  return out;
}

std::string SpliceLines(const std::string& bytes, const TextLines& text,
                        const std::vector<LineEdit>& edits) {
  const std::size_t count = text.spans.size();
  std::string out;
  // Room for the bytes kept and a little more, so that a large file is not regrown while copied.
  out.reserve(bytes.size() + bytes.size() / 16);
  std::size_t copied = 0;
  for (const LineEdit& edit : edits) {
    const std::size_t at = edit.first < count ? text.spans[edit.first].begin : UnitsEnd(text);
    out.append(bytes, copied, at - copied);
    const std::string lineEnd = LineEndBefore(bytes, text, edit.first);
    const bool keepsLastOpen = edit.first + edit.count >= count && LastLineIsOpen(text);
    if (edit.count == 0 && keepsLastOpen && !edit.lines.empty()) out += lineEnd;
    for (std::size_t i = 0; i < edit.lines.size(); ++i) {
      out += EncodeUnits(edit.lines[i], text.format.encoding);
      if (i + 1 < edit.lines.size() || !keepsLastOpen) out += lineEnd;
    }
    copied = edit.count == 0 ? at : text.spans[edit.first + edit.count - 1].next;
  }
  out.append(bytes, copied);
  return out;
}

}  // namespace morvane
