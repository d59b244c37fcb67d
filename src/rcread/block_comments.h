#pragma once

#include <string>
#include <string_view>

namespace morvane {

// Removes "//" and "/* */" comments from the lines of a block, one line at a time; a "/*"
// comment may run over several lines.
class BlockComments {
 public:
  std::string Strip(std::string_view line);
  // Whether a "/*" comment runs on past the lines stripped so far.
  bool InComment() const { return m_inComment; }

 private:
  bool m_inComment = false;
};

}  // namespace morvane
