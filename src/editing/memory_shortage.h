#pragma once

#include <string>

namespace morvane {

// What the person is told when memory runs out for a task: "Not enough memory to " and the task
// ("load res\toolbar.bmp", "generate the toolbar") and a full stop.
std::string NotEnoughMemoryMessage(const std::string& task);

}  // namespace morvane
