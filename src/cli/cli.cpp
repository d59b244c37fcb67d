#include "cli/cli.h"

#include <map>
#include <new>

#include "base/file_error.h"
#include "cli/cli_arguments.h"
#include "cli/cli_commands.h"
#include "cli/cli_edits.h"
#include "editing/memory_shortage.h"

namespace morvane::cli {

namespace {

// What a command does, as the message that memory ran out for it says.
std::string CommandTask(const std::string& command) {
  static const std::map<std::string, std::string> tasks{
      {"toolbars", "list the toolbars"},      {"show", "show the toolbar"},
      {"export", "export the buttons"},       {"save", "save the bitmap"},
      {"generate", "generate the toolbar"},   {"check", "check the project"},
      {"check-update", "check for an update"}};
  const auto task = tasks.find(command);
  return task != tasks.end() ? task->second : "run " + command;
}

}  // namespace

int RunCli(const std::vector<std::string>& words, std::ostream& out, std::ostream& err) {
  Arguments args;
  try {
    args = ParseArguments(words);
  } catch (const UsageError& error) {
    err << "morvane-cli: " << error.what() << '\n' << UsageText(words.empty() ? "" : words[0]);
    return kUsage;
  }
  if (args.help) {
    out << UsageText(args.command);
    return kDone;
  }
  try {
    return RunCommand(args, out, err);
  } catch (const UsageError& error) {
    err << "morvane-cli: " << error.what() << '\n' << UsageText(args.command);
    return kUsage;
  } catch (const FileError& error) {
    err << "error: " << error.what() << '\n';
    return kFailed;
  } catch (const EditRefused& error) {
    err << "error: " << error.what() << '\n';
    return kFailed;
  } catch (const std::bad_alloc&) {
    // Generate writes into the project only in its commit, last; a commit cut short is finished
    // or undone by the next run, as after a kill.
    err << "error: " << NotEnoughMemoryMessage(CommandTask(args.command)) << '\n';
    return kFailed;
  }
}

}  // namespace morvane::cli
