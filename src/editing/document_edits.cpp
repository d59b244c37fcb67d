/*
 * Binds the document's edits to a callback that, at each call, reads the symbol header again and
 * lists the names it defines. The callback refers to the editor, so the result must not outlive
 * it.
 */
#include "editing/document_edits.h"

#include <optional>

#include "base/text_lines.h"
#include "lint/quiet_reading.h"
#include "rcread/symbol_reader.h"

namespace morvane {

namespace {

std::vector<std::string> HeaderNames(const std::string& headerPath) {
  const std::optional<std::string> header = lint::ReadBytesQuietly(headerPath);
  if (!header) return {};
  IdTable defined;
  AddDefinedNames(ViewLines(*header).lines, defined);
  return defined.Names();
}

}  // namespace

ToolbarEdits EditsOf(Editor& editor) {
  return ToolbarEdits(editor.Document(),
                      [&editor] { return HeaderNames(editor.Paths().symbolFilePath); });
}

}  // namespace morvane
