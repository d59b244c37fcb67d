#pragma once

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "temp_dir.h"

namespace morvane::test {

// A copy of the command line tool's test project in a folder of its own.
struct CliProject {
  TempDir dir;
  std::string script;
  CliProject() {
    std::filesystem::copy(std::string(MORVANE_TEST_DATA) + "/cli/project", dir.Path(),
                          std::filesystem::copy_options::recursive);
    script = dir.File("app.rc");
  }
};

struct CliRun {
  int status;
  std::string out;
  std::string err;
};

inline CliRun RunTool(const std::vector<std::string>& words) {
  std::ostringstream out;
  std::ostringstream err;
  const int status = cli::RunCli(words, out, err);
  return CliRun{status, out.str(), err.str()};
}

}  // namespace morvane::test
