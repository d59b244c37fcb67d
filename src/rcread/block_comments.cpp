/*
 * Copies a line without its comments, character by character. The open-comment state lasts between
 * calls, so a block's lines must come in order.
 */
#include "rcread/block_comments.h"

namespace morvane {

std::string BlockComments::Strip(std::string_view line) {
  std::string code;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const bool pairStarts = i + 1 < line.size();
    if (m_inComment) {
      if (pairStarts && line[i] == '*' && line[i + 1] == '/') {
        m_inComment = false;
        ++i;
      }
    } else if (pairStarts && line[i] == '/' && line[i + 1] == '/') {
      break;
    } else if (pairStarts && line[i] == '/' && line[i + 1] == '*') {
      m_inComment = true;
      ++i;
    } else {
      code += line[i];
    }
  }
  return code;
}

}  // namespace morvane
