/*
 * Turns a word on a line into the place a finding reports, counting columns in characters.
 */
#include "lint/finding_places.h"

#include "rcread/script_lexer.h"

namespace morvane::lint {

namespace {

// Characters, not bytes: a UTF-8 sequence is one.
int CharacterColumn(std::string_view line, std::size_t offset) {
  int column = 1;
  for (std::size_t i = 0; i < offset && i < line.size(); ++i) {
    // Continuation bytes of UTF-8 have the top bits 10 and are not counted: in "é X" the X is at
    // byte offset 3 and column 3.
    if ((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80) ++column;
  }
  return column;
}

}  // namespace

int WordColumn(std::string_view line, std::string_view code, std::string_view word) {
  for (const ScriptToken& token : ScriptTokens(code)) {
    if (token.kind == ScriptToken::Kind::Word && token.text == word) {
      // The subtraction needs token.text to point into code; the offset then holds for line as
      // well.
      return CharacterColumn(line, static_cast<std::size_t>(token.text.data() - code.data()));
    }
  }
  return 1;
}

Place ScriptPlace(const ProjectView& project, int line, std::string_view word) {
  // The line must be one the script has, from 1; there is no range check.
  const auto at = static_cast<std::size_t>(line - 1);
  return {project.scriptPath, line, WordColumn(project.script[at], project.lexed->Code(at), word)};
}

Place HeaderPlace(const ProjectView& project, const BlockView& view, std::string_view id) {
  return ScriptPlace(project, static_cast<int>(view.block.header + 1), id);
}

}  // namespace morvane::lint
