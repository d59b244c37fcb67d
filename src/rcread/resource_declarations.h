#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "rcread/script_lexer.h"

namespace morvane {

// A resource a script declares: the name before its type, the type as written, and its line.
struct ResourceDeclaration {
  std::string name;
  std::string type;
  std::size_t line = 0;
};

// The resources declared in the code the resource compiler reads of a script: at the top level
// (outside BEGIN ... END and braces), a line whose first word, a symbol or number, is followed by
// a type keyword (BITMAP, TOOLBAR, MENU, DIALOGEX, ...) or by a type of the project's own and a
// file name in quotes.
std::vector<ResourceDeclaration> DeclaredResources(const LexedScript& script);

// A live "#include "NAME"" directive: the name as written between the quotes, and its line.
struct IncludedFile {
  std::string name;
  std::size_t line = 0;
};
std::vector<IncludedFile> IncludedFiles(const LexedScript& script);

// The files of the script's live "#include" directives that are scripts themselves (.rc or
// .rc2), their names as written between the quotes.
std::vector<std::string> IncludedScripts(const LexedScript& script);

// A declaration of a resource name found in a script or in a script it includes.
struct DeclarationPlace {
  std::string file;       // the file's path
  bool inScript = false;  // in the script itself, not an included one
  std::string type;
  std::size_t line = 0;
};

// Every declaration of the name in the script and in the .rc and .rc2 files it includes, and
// they include (paths from the including file's folder, without regard to case; each file once),
// the script's first. Files that cannot be read are left out.
std::vector<DeclarationPlace> FindResourceDeclarations(const std::string& scriptPath,
                                                       const std::string& name);

}  // namespace morvane
