#pragma once

#include <optional>
#include <string>

#include "lint/check_options.h"
#include "lint/input_problem.h"

namespace morvane::lint {

inline constexpr char kConfigFileName[] = ".morvane-check";

// The config file beside the script or in the nearest folder above it; empty when there is none.
// Named from the script's path as given (the folders above a relative one as "..").
std::string FindConfigFile(const std::string& scriptPath);

struct CheckConfig {
  CheckOptions options;
  std::optional<InputProblem> problem;  // the file's line that cannot be taken, or the file
};

// A config file: one option a line, as the command line writes it ("--disable CODE",
// "--disable=CODE", or the same without the dashes): --disable, --enable, --warnings-as-errors,
// --sources, --header, --id-file and --baseline. Lines that are empty or start with "#" are left
// out; paths are taken from the file's folder.
CheckConfig ReadCheckConfig(const std::string& path);

// The config's options, then the command line's: lists joined, the command line's switches after
// the config's, its --header and --baseline in place of the config's.
CheckOptions CombinedOptions(const CheckOptions& config, const CheckOptions& commandLine);

}  // namespace morvane::lint
