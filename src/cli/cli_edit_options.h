#pragma once

#include <vector>

#include "cli/cli_arguments.h"

namespace CLI {
class App;
}

namespace morvane::cli {

// Gives the command generate's edits, each appended to edits as the command line gives it, so that
// edits of different kinds keep their order.
void AddEditOptions(CLI::App& command, std::vector<Edit>& edits);

}  // namespace morvane::cli
