#include "cli/cli.h"

#include "base/file_error.h"
#include "cli/cli_arguments.h"
#include "cli/cli_commands.h"
#include "cli/cli_edits.h"

namespace morvane::cli {

int RunCli(const std::vector<std::string>& words, std::ostream& out, std::ostream& err) {
  Arguments args;
  try {
    args = ParseArguments(words);
  } catch (const UsageError& error) {
    err << "morvane-cli: " << error.what() << '\n' << UsageText(words.empty() ? "" : words[0]);
    return kUsage;
  }
  if (args.help || args.command == "--help") {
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
  }
}

}  // namespace morvane::cli
