/*
 * Finds where resources are declared, in one lexed script or across a script and the scripts it
 * includes. Each line of live code is split into tokens, tested as a declaration when it stands
 * outside any resource body, and then used to update the nesting depth. The search across files
 * reads a script, records its matches and then descends into its includes, with a set of visited
 * paths shared by the whole recursion.
 */
#include "rcread/resource_declarations.h"

#include <algorithm>
#include <array>
#include <set>

#include "base/file_error.h"
#include "base/paths.h"
#include "base/strings.h"
#include "base/text_file.h"

namespace morvane {

namespace {

// The resource types the resource compiler knows by name.
constexpr std::array<std::string_view, 25> kResourceTypes{"ACCELERATORS", "AFX_DIALOG_LAYOUT",
                                                          "ANICURSOR",    "ANIICON",
                                                          "BITMAP",       "CURSOR",
                                                          "DIALOG",       "DIALOGEX",
                                                          "DLGINCLUDE",   "DLGINIT",
                                                          "FONT",         "FONTDIR",
                                                          "HTML",         "ICON",
                                                          "MANIFEST",     "MENU",
                                                          "MENUEX",       "MESSAGETABLE",
                                                          "PLUGPLAY",     "RCDATA",
                                                          "REGISTRY",     "TEXTINCLUDE",
                                                          "TOOLBAR",      "VERSIONINFO",
                                                          "VXD"};

bool IsResourceType(std::string_view word) {
  const std::string upper = UpperCase(std::string(word));
  return std::find(kResourceTypes.begin(), kResourceTypes.end(), upper) != kResourceTypes.end();
}

using Kind = ScriptToken::Kind;

// A name and a type, then a known type or a file name: the line declares a resource.
bool Declares(const std::vector<ScriptToken>& tokens) {
  // Numbers are words to the tokenizer, so a numeric resource name passes here too.
  if (tokens.size() < 2 || tokens[0].kind != Kind::Word || tokens[1].kind != Kind::Word) {
    return false;
  }
  if (IsResourceType(tokens[1].text)) return true;
  // For a type not in the list, the first token that is no word must be a string and must end the
  // line. IDR_A MYTYPE DISCARDABLE "a.bin" passes; LANGUAGE LANG_ENGLISH, SUBLANG_DEFAULT fails at
  // the comma.
  const auto file = std::find_if(tokens.begin() + 2, tokens.end(),
                                 [](const ScriptToken& token) { return token.kind != Kind::Word; });
  return file != tokens.end() && file->kind == Kind::String && file + 1 == tokens.end();
}

// How far the line's BEGIN, END and braces take the depth of resource bodies.
int DepthChange(const std::vector<ScriptToken>& tokens) {
  int change = 0;
  for (const ScriptToken& token : tokens) {
    // String tokens keep their quotes, so a caption "END" does not match and leaves the depth
    // alone.
    const std::string word = UpperCase(std::string(token.text));
    if (word == "BEGIN" || word == "{") ++change;
    if (word == "END" || word == "}") --change;
  }
  return change;
}

std::optional<std::vector<std::string>> ReadLines(const std::string& path) {
  std::vector<std::string> lines;
  try {
    // A missing file, a failed read and a thrown FileError all end as nullopt, while an empty file
    // that reads well gives an empty list.
    if (IsExistingFile(path) && ReadTextLines(path, lines)) return lines;
  } catch (const FileError&) {
  }
  return std::nullopt;
}

bool IsScriptName(const std::string& name) {
  const std::string lower = LowerCase(name);
  return lower.ends_with(".rc") || lower.ends_with(".rc2");
}

// The declarations of name in the file, then in the files it includes.
void Collect(const std::string& path, const std::string& name, std::set<std::string>& seen,
             std::vector<DeclarationPlace>& places) {
  // The path is recorded before the file is read, so scripts that include each other end the
  // recursion here.
  if (!seen.insert(path).second) return;
  const std::optional<std::vector<std::string>> lines = ReadLines(path);
  if (!lines) return;
  // The lexed script holds views into lines, which therefore has to stay alive until the includes
  // are done.
  const LexedScript script(*lines, Reader::ResourceCompiler);
  for (const ResourceDeclaration& declaration : DeclaredResources(script)) {
    if (declaration.name == name) {
      // The set holds one path only while the top script's own declarations are being handled.
      // This relies on the descent into includes starting after this loop; merging the two loops
      // would break the flag and the script-first order.
      places.push_back({path, seen.size() == 1, declaration.type, declaration.line});
    }
  }
  for (const std::string& included : IncludedScripts(script)) {
    Collect(NativeScriptPath(FolderOfFile(path), included), name, seen, places);
  }
}

}  // namespace

std::vector<ResourceDeclaration> DeclaredResources(const LexedScript& script) {
  std::vector<ResourceDeclaration> declarations;
  int depth = 0;
  for (std::size_t i = 0; i < script.size(); ++i) {
    if (!script.IsCode(i)) continue;
    const std::vector<ScriptToken> tokens = ScriptTokens(script.Code(i));
    // The depth is tested before this line changes it, so a declaration with its BEGIN on the same
    // line still counts as top level.
    if (depth == 0 && Declares(tokens)) {
      declarations.push_back({std::string(tokens[0].text), std::string(tokens[1].text), i});
    }
    // Clamping at 0 keeps a stray END from going negative. At -1, the next BEGIN would only bring
    // the depth back to 0, and the lines of that body would be tested as declarations.
    depth = std::max(0, depth + DepthChange(tokens));
  }
  return declarations;
}

std::vector<IncludedFile> IncludedFiles(const LexedScript& script) {
  std::vector<IncludedFile> files;
  for (const Directive& directive : script.Directives()) {
    const std::string& text = directive.text;
    // Includes in angle brackets or through a macro do not start with a quote and are skipped.
    if (!directive.live || directive.keyword != "include" || text.size() < 2 ||
        text.front() != '"') {
      continue;
    }
    // The closing quote's position less 1 is the name's length: in "a.rc" it is at 5, which gives
    // 4 characters.
    files.push_back({text.substr(1, text.find('"', 1) - 1), directive.first});
  }
  return files;
}

std::vector<std::string> IncludedScripts(const LexedScript& script) {
  std::vector<std::string> files;
  for (const IncludedFile& file : IncludedFiles(script)) {
    if (IsScriptName(file.name)) files.push_back(file.name);
  }
  return files;
}

std::vector<DeclarationPlace> FindResourceDeclarations(const std::string& scriptPath,
                                                       const std::string& name) {
  std::set<std::string> seen;
  std::vector<DeclarationPlace> places;
  Collect(scriptPath, name, seen, places);
  return places;
}

}  // namespace morvane
