#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "rcread/script_lexer.h"

namespace morvane::lint {

// The "morvane-check: disable=CODE[,CODE]" comments of one file.
class InlineSuppressions {
 public:
  // The file is lexed only when one of its lines holds the marker.
  InlineSuppressions(const std::vector<std::string>& lines, Reader reader);
  InlineSuppressions(const std::vector<std::string>& lines, const LexedScript& lexed);

  // Whether a comment on the line (from 1) or on the line before turns the code off.
  bool Suppresses(int line, std::string_view code) const;

 private:
  void Read(const std::vector<std::string>& lines, const LexedScript& lexed);

  std::map<int, std::vector<std::string>> m_disabled;  // by line, from 1
};

}  // namespace morvane::lint
