#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "file_faults.h"
#include "temp_dir.h"

namespace morvane::test {

// A copy of the command line tool's test project in a folder of its own, and a temp folder for
// --temp beside it.
struct CliProject {
  TempDir dir;
  TempDir temp;
  std::string script;
  CliProject() {
    std::filesystem::copy(std::string(MORVANE_TEST_DATA) + "/cli/project", dir.Path(),
                          std::filesystem::copy_options::recursive);
    script = dir.File("app.rc");
  }
};

// The file with the first occurrence of what replaced by with; a failure of the test when the
// file has none.
inline void Replace(const std::string& path, const std::string& what, const std::string& with) {
  std::string text = ReadBytes(path);
  const auto at = text.find(what);
  ASSERT_NE(at, std::string::npos) << what;
  text.replace(at, what.size(), with);
  std::ofstream(path, std::ios::binary) << text;
}

// Every file of the project with its bytes.
inline FileSnapshot Snapshot(const CliProject& project) {
  return Snapshot(project.dir.Path());
}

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

// The value the header defines the symbol with, as written; empty when it defines none.
inline std::string DefinedNumber(const std::string& header, const std::string& symbol) {
  std::smatch match;
  const std::string text = ReadBytes(header);
  return std::regex_search(text, match, std::regex("#define " + symbol + "\\s+(\\d+)"))
             ? match[1].str()
             : "";
}

// What a command printed on its standard output and error, and whether it ran at all.
inline std::string Output(const std::string& command) {
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen((command + " 2>&1").c_str(), "r"), ::pclose);
  std::string text;
  std::array<char, 4096> buffer;
  while (pipe && std::fgets(buffer.data(), buffer.size(), pipe.get())) text += buffer.data();
  return text;
}

inline bool HasWindres() {
  return !Output("command -v x86_64-w64-mingw32-windres").empty();
}

// The project's script compiled by the resource compiler and written back as a script, or
// "compile error: " and what the compiler said.
inline std::string CompiledScript(const CliProject& project) {
  std::filesystem::create_symlink("res/toolbar.bmp", project.dir.File("res\\Toolbar.bmp"));
  const std::string windres =
      "cd " + project.dir.Folder() +
      " && x86_64-w64-mingw32-windres --preprocessor=cpp --preprocessor-arg=-xc";
  const std::string compiled = Output(windres + " -i app.rc -o app.res");
  if (!compiled.empty()) return "compile error: " + compiled;
  return Output(windres + " -i app.res -O rc");
}

}  // namespace morvane::test
