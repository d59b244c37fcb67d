#include "lint/menu_symbols.h"

#include <cctype>
#include <optional>

#include "base/strings.h"

namespace morvane::lint {

namespace {

bool IsWordChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// Past the string literal that opens at `at`: "" and a backslash escape the next character.
std::size_t StringEnd(const std::string& code, std::size_t at) {
  for (++at; at < code.size(); ++at) {
    if (code[at] == '\\') {
      ++at;
    } else if (code[at] == '"') {
      if (at + 1 >= code.size() || code[at + 1] != '"') return at + 1;
      ++at;
    }
  }
  return code.size();
}

// The words and braces of script lines, string literals and comments left out; a "/*" comment
// may run over several lines.
class Tokenizer {
 public:
  std::vector<std::string> Tokens(const std::string& line) {
    std::vector<std::string> tokens;
    for (std::size_t at = 0; at < line.size();) {
      if (m_inComment) {
        const std::size_t end = line.find("*/", at);
        m_inComment = end == std::string::npos;
        at = m_inComment ? line.size() : end + 2;
      } else if (line.compare(at, 2, "//") == 0) {
        break;
      } else if (line.compare(at, 2, "/*") == 0) {
        m_inComment = true;
        at += 2;
      } else if (line[at] == '"') {
        at = StringEnd(line, at);
      } else if (IsWordChar(line[at])) {
        const std::size_t start = at;
        while (at < line.size() && IsWordChar(line[at])) ++at;
        tokens.push_back(line.substr(start, at - start));
      } else {
        if (line[at] == '{' || line[at] == '}') tokens.emplace_back(1, line[at]);
        ++at;
      }
    }
    return tokens;
  }

 private:
  bool m_inComment = false;
};

bool IsMenuHeader(const std::string& line, const std::vector<std::string>& tokens) {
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
        if (--m_depth <= 0) return false;
      } else if (m_depth > 0) {
        symbols.insert(token);
      }
    }
    return !m_opened || m_depth > 0;
  }

 private:
  int m_depth = 0;
  bool m_opened = false;
};

}  // namespace

std::set<std::string> MenuAndAcceleratorSymbols(const std::vector<std::string>& script) {
  std::set<std::string> symbols;
  Tokenizer tokenizer;
  std::optional<Body> body;
  for (const std::string& line : script) {
    const std::vector<std::string> tokens = tokenizer.Tokens(line);
    if (TrimBlanks(line).starts_with("#")) continue;
    if (body) {
      if (!body->Take(tokens, symbols)) body.reset();
    } else if (IsMenuHeader(line, tokens)) {
      body.emplace();
    }
  }
  return symbols;
}

}  // namespace morvane::lint
