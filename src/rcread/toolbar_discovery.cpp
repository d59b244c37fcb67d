/*
 * Works out which symbols of a header name toolbars that a script declares. The script's bytes are
 * lexed into a set of declared names, and that set is then drained in the order of the symbol
 * table, so a name is listed when both sides hold it. The file variant loads the script first,
 * hands its bytes to a task and reads the symbols meanwhile; the two results meet at the end.
 */
#include "rcread/toolbar_discovery.h"

#include <future>
#include <unordered_set>

#include "base/file_error.h"
#include "base/text_file.h"
#include "base/text_lines.h"
#include "rcread/symbol_reader.h"
#include "rcread/toolbar_blocks.h"

namespace morvane {

namespace {

// The headers of the code the resource compiler reads; lines are views into the bytes.
std::unordered_set<std::string> DeclaredToolbarNames(const std::string& script) {
  const ViewedText text = ViewLines(script);
  const LexedScript lexed(text.lines, Reader::ResourceCompiler);
  std::unordered_set<std::string> declared;
  for (std::size_t i = 0; i < lexed.size(); ++i) {
    if (!lexed.IsCode(i)) continue;
    if (std::optional<std::string> name = ToolbarHeaderName(lexed.Code(i))) {
      declared.insert(std::move(*name));
    }
  }
  return declared;
}

std::vector<std::string> InSymbolOrder(std::unordered_set<std::string> declared,
                                       const IdTable& symbols) {
  std::vector<std::string> ids;
  for (const std::string& name : symbols.Names()) {
    // The erase succeeds once per name, so a symbol that comes up twice is listed at its first
    // place alone.
    if (declared.erase(name) > 0) ids.push_back(name);
  }
  return ids;
}

}  // namespace

std::vector<std::string> ListedToolbarIds(const std::string& script, const IdTable& symbols) {
  return InSymbolOrder(DeclaredToolbarNames(script), symbols);
}

bool FindToolbarIds(const std::string& symbolFilePath, const std::string& scriptPath,
                    std::vector<std::string>& toolbarIds, Ui& ui) {
  toolbarIds.clear();
  std::string script;
  try {
    if (!ReadFileBytes(scriptPath, script)) {
      ui.Message(MessageKind::Error, kScriptNotOpenedMessage);
      return false;
    }
  } catch (const FileError& error) {
    ui.Message(MessageKind::Error, error.what());
    return false;
  }
  // The script is gone through while the header is read.
  std::future<std::unordered_set<std::string>> declared = std::async(
      std::launch::async | std::launch::deferred, DeclaredToolbarNames, std::cref(script));
  IdTable symbols;
  ReadSymbolNames(symbolFilePath, symbols, ui);
  // Waits for the task, or runs it here if it was deferred, and rethrows what it threw. The task
  // refers to script, which must stay unchanged until this call.
  toolbarIds = InSymbolOrder(declared.get(), symbols);
  return true;
}

}  // namespace morvane
