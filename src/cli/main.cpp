/*
 * Passes the arguments after the program name to RunCli and returns its exit code.
 */
#include <iostream>
#include <string>
#include <vector>

#include "base/allocation_policy.h"
#include "cli/cli.h"

int main(int argc, char** argv) {
  morvane::KeepFreedMemoryForReuse();
  return morvane::cli::RunCli(std::vector<std::string>(argv + 1, argv + argc), std::cout,
                              std::cerr);
}
