/*
 * Puts the given task, unchanged, into one fixed sentence.
 */
#include "editing/memory_shortage.h"

namespace morvane {

std::string NotEnoughMemoryMessage(const std::string& task) {
  return "Not enough memory to " + task + ".";
}

}  // namespace morvane
