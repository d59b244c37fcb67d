#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string>

namespace morvane {

// What the program was started with: a file to open at start and the toolbar to scan in it; or,
// for --help, --version and mistakes, a text to print and the exit code to end with at once.
struct CommandLine {
  std::string path;       // native and absolute; empty: nothing to open
  std::string toolbarId;  // empty: no scan
  std::optional<int> exitCode;
  QString text;          // what to print before ending
  bool isError = false;  // print to the error stream
};

// Reads the arguments, the program's name first, without the ones Qt took for itself.
CommandLine ParseCommandLine(const QStringList& arguments);

// Whether the arguments ask for help or the version, which need no display, so that they can be
// read before the window system is.
bool AsksOnlyForText(int argc, const char* const* argv);

// Prints the command line's text where it belongs; its exit code.
int PrintCommandLineText(const CommandLine& commandLine);

}  // namespace morvane
