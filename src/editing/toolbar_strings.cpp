/*
 * Carries a toolbar's command strings from the resource script into the editor's document and
 * back. Reading needs no editor and returns its result as a value, a failed header read included;
 * loading then hands that value to the document and tells the problems through the editor's Ui.
 * Writing takes the changed strings of the commands the buttons use now, joins each one's parts
 * again and passes them on for the script in the work folder.
 */
#include "editing/toolbar_strings.h"

#include "base/file_error.h"
#include "base/paths.h"
#include "base/text_file.h"
#include "base/text_lines.h"
#include "rcread/language_strings.h"
#include "rcwrite/string_table_writer.h"

namespace morvane {

namespace {

constexpr std::size_t kListedErrors = 10;

void ReportEntryErrors(Ui& ui, const std::vector<StringEntryError>& errors) {
  if (errors.empty()) return;
  std::string text =
      "These lines of the script's string tables can't be read; they are left as "
      "they are:";
  for (std::size_t i = 0; i < errors.size() && i < kListedErrors; ++i) {
    text += "\nline " + std::to_string(errors[i].line + 1) + ": " + errors[i].what;
  }
  if (errors.size() > kListedErrors) {
    text += "\nand " + std::to_string(errors.size() - kListedErrors) + " more";
  }
  ui.Message(MessageKind::Warning, text);
}

// Entries that are no buttons, and buttons without a command, are left out. A command two buttons
// share is listed twice.
std::vector<std::string> ButtonCommands(const std::vector<ButtonEntry>& buttons) {
  std::vector<std::string> commands;
  for (const ButtonEntry& entry : buttons) {
    if (entry.IsButton() && !entry.Command.empty()) commands.push_back(entry.Command);
  }
  return commands;
}

}  // namespace

ScannedStrings ReadScannedStrings(const std::string& headerPath,
                                  const std::vector<std::string_view>& script,
                                  TextEncoding encoding, const std::string& toolbarId) {
  std::string header;
  try {
    ReadFileBytes(headerPath, header);
  } catch (const FileError& error) {
    // No string table is read without the header's definitions; the message travels back in
    // failure.
    return {{}, {}, error.what()};
  }
  ToolbarStringsRead read =
      ReadToolbarStrings(script, encoding, toolbarId, ReadDefinedValues(ViewLines(header).lines));
  ScannedStrings scanned{{}, std::move(read.errors), std::nullopt};
  // In key order, so each goes in at the end.
  for (const auto& [command, text] : read.byCommand) {
    scanned.byCommand.emplace_hint(scanned.byCommand.end(), command, SplitButtonString(text));
  }
  return scanned;
}

void LoadToolbarStrings(Editor& editor, ScannedStrings scanned) {
  if (scanned.failure) editor.Ui().Message(MessageKind::Error, *scanned.failure);
  // This runs after a failure too, then with an empty map.
  editor.Document().LoadStrings(std::move(scanned.byCommand));
  ReportEntryErrors(editor.Ui(), scanned.errors);
}

bool WriteToolbarStrings(const Editor& editor) {
  std::vector<CommandString> strings;
  for (const auto& [command, texts] :
       editor.Document().Strings().Changed(ButtonCommands(editor.Document().Entries()))) {
    strings.push_back({command, JoinButtonStrings(texts)});
  }
  const std::string& toolbarId = editor.Document().ToolbarId();
  const std::string folder = editor.WorkFolder();
  return WriteStringsIntoTempScript(folder, JoinPath(folder, editor.Paths().symbolFileName),
                                    toolbarId, strings, editor.Ui());
}

}  // namespace morvane
