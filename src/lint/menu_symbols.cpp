/*
 * Walks a script line by line and collects the words inside menu and accelerator bodies. Outside a
 * body each code line is tested for a resource header; once one is found, the following code lines
 * go to a Body, which counts nesting until the matching end and is then dropped. Keywords inside a
 * body are collected along with the symbols, since no list of them is kept here.
 */
#include "lint/menu_symbols.h"

#include <optional>

#include "base/strings.h"
#include "rcread/script_lexer.h"

namespace morvane::lint {

namespace {

// The words and braces of a line's code, string literals left out.
std::vector<std::string> Tokens(std::string_view code) {
  std::vector<std::string> tokens;
  for (const ScriptToken& token : ScriptTokens(code)) {
    if (token.kind == ScriptToken::Kind::Word || token.text == "{" || token.text == "}") {
      tokens.emplace_back(token.text);
    }
  }
  return tokens;
}

bool IsMenuHeader(std::string_view line, const std::vector<std::string>& tokens) {
  // A header starts in the first column and has its type as second word, so an indented line is
  // not taken for one.
  if (line.empty() || IsBlank(line[0]) || tokens.size() < 2) return false;
  const std::string kind = UpperCase(tokens[1]);
  return kind == "MENU" || kind == "MENUEX" || kind == "ACCELERATORS";
}

// Follows one resource body from its BEGIN to the matching END.
class Body {
 public:
  // Takes a line's tokens; false once the body has ended.
  bool Take(const std::vector<std::string>& tokens, std::set<std::string>& symbols) {
    for (const std::string& token : tokens) {
      const std::string word = UpperCase(token);
      if (word == "BEGIN" || word == "{") {
        ++m_depth;
        m_opened = true;
      } else if (word == "END" || word == "}") {
        // The outermost end stops the body at once; the rest of that line is not looked at. With a
        // POPUP inside a menu the depth goes 1, 2, 1, 0.
        if (--m_depth <= 0) return false;
      } else if (m_depth > 0) {
        symbols.insert(token);
      }
    }
    // Before the opening brace the depth is 0 as well, so m_opened keeps the body alive over lines
    // between header and BEGIN, whose words are not collected.
    return !m_opened || m_depth > 0;
  }

 private:
  int m_depth = 0;
  bool m_opened = false;
};

}  // namespace

std::set<std::string> MenuAndAcceleratorSymbols(const std::vector<std::string>& script) {
  const LexedScript lexed(script, Reader::ResourceCompiler);
  std::set<std::string> symbols;
  std::optional<Body> body;
  for (std::size_t i = 0; i < lexed.size(); ++i) {
    if (!lexed.IsCode(i)) continue;
    const std::vector<std::string> tokens = Tokens(lexed.Code(i));
    if (body) {
      if (!body->Take(tokens, symbols)) body.reset();
    } else if (IsMenuHeader(lexed.Code(i), tokens)) {
      body.emplace();
    }
  }
  return symbols;
}

}  // namespace morvane::lint
