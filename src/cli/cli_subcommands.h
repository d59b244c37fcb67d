#pragma once

#include "cli/cli_arguments.h"

namespace CLI {
class App;
}

namespace morvane::cli {

// Gives the tool its commands: each with its usage text (its description), its words and its
// options, which fill args as the command line is read. A command's checks of the whole line
// run once it is read, and throw UsageError.
void AddSubcommands(CLI::App& app, Arguments& args);

}  // namespace morvane::cli
