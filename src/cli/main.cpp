#include "/tmp/phase.h"
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli.h"

int main(int argc, char** argv) {
  Phase("start");
  int r= morvane::cli::RunCli(std::vector<std::string>(argv + 1, argv + argc), std::cout,
                              std::cerr);
  Phase("end (cleanup)");
  return r;
}
