#include "rcread/toolbar_parser.h"

#include <cstdlib>

#include "base/reported_reading.h"
#include "base/strings.h"
#include "base/text_file.h"
#include "rcread/block_comments.h"

namespace morvane {

namespace {

constexpr char kParseWarning[] = "The resource file can't be correctly parsed.\nAborting.";

// Where the first blank is, npos when there is none.
std::size_t FirstBlank(const std::string& line) {
  return line.find_first_of(" \t");
}

std::string StripQuotes(const std::string& text) {
  const auto first = text.find_first_not_of('"');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of('"') - first + 1);
}

// A quoted path is taken whole, blanks included; otherwise the text after the last blank.
std::string BitmapPath(const std::string& line, std::size_t keywordEnd) {
  const std::string rest = TrimBlanks(line.substr(keywordEnd));
  if (rest.size() >= 2 && rest.back() == '"') {
    const auto open = rest.rfind('"', rest.size() - 2);
    if (open != std::string::npos) return rest.substr(open + 1, rest.size() - open - 2);
  }
  std::size_t last = line.size();
  while (last > 0 && !IsBlank(line[last - 1])) --last;
  return StripQuotes(TrimBlanks(line.substr(last)));
}

int DecimalValue(const std::string& text) {
  return std::atoi(text.c_str());
}

// Reads "rx, ry" after the TOOLBAR keyword; false when there is no usable size.
bool ReadButtonSize(const std::string& line, std::size_t keyword, ToolbarResource& resource,
                    Ui& ui) {
  const std::string rest = keyword + 8 <= line.size() ? TrimBlanks(line.substr(keyword + 8)) : "";
  const auto comma = rest.rfind(',');
  if (comma == std::string::npos || comma == 0) return false;
  std::size_t start = comma;
  while (start > 0 && !IsBlank(rest[start - 1])) --start;
  resource.buttonWidth = DecimalValue(rest.substr(start, comma - start));
  resource.buttonHeight = DecimalValue(rest.substr(comma + 1));
  if (resource.buttonWidth != 0) return true;
  ui.Message(MessageKind::Warning, kParseWarning);
  return false;
}

ButtonEntry EntryOf(const std::string& code) {
  const auto button = code.find(kButtonKind);
  if (button != std::string::npos) {
    const std::string command =
        button + 7 <= code.size() ? TrimBlanks(code.substr(button + 7)) : "";
    return ButtonEntry::Button(command);
  }
  return ButtonEntry::Separator();
}

void ReadBlock(TextReader& reader, ToolbarResource& resource) {
  BlockComments comments;
  for (std::string line; reader.ReadLine(line);) {
    const std::string code = TrimBlanks(comments.Strip(line));
    if (code == "END") return;
    if (code.find(kButtonKind) != std::string::npos ||
        code.find(kSeparatorKind) != std::string::npos) {
      resource.entries.push_back(EntryOf(code));
    }
  }
}

void ParseLine(const std::string& line, TextReader& reader, ToolbarResource& resource, Ui& ui) {
  const auto bitmap = line.find("BITMAP", FirstBlank(line));
  if (bitmap != std::string::npos) {
    resource.bitmapId = TrimBlanks(line.substr(0, bitmap));
    resource.bitmapPath = BitmapPath(line, bitmap + 6);
  }
  const auto toolbar = line.find("TOOLBAR", FirstBlank(line));
  if (toolbar == std::string::npos) return;
  resource.toolbarId = TrimBlanks(line.substr(0, toolbar));
  if (!ReadButtonSize(line, toolbar, resource, ui)) {
    resource.toolbarId.clear();
    return;
  }
  ReadBlock(reader, resource);
}

}  // namespace

bool ParseToolbarResource(const std::string& scriptPath, const std::string& toolbarId,
                          ToolbarResource& resource, Ui& ui) {
  TextReader reader;
  if (OpenReported(reader, scriptPath, ui) != OpenResult::Opened) return false;
  for (std::string line; reader.ReadLine(line);) {
    if (!toolbarId.empty() && FirstBlank(line) == toolbarId.size() &&
        line.compare(0, toolbarId.size(), toolbarId) == 0) {
      ParseLine(line, reader, resource, ui);
    }
  }
  if (!resource.entries.empty()) return true;
  ui.Message(MessageKind::Information,
             "Toolbar " + toolbarId + " not found on specified resource file.");
  return false;
}

}  // namespace morvane
