/*
 * Turns the command line's words into an Arguments and makes the usage text, both from one CLI11
 * description of the commands, so that the two cannot drift apart. CLI11's parse errors leave here
 * as UsageError, while a call for help comes back as an Arguments with help set.
 */
#include "cli/cli_arguments.h"

#include <CLI/CLI.hpp>
#include <utility>

#include "cli/cli_subcommands.h"

namespace morvane::cli {

namespace {

// The tool's command line: one command, its words and its options. An option given twice counts
// the last time; a flag takes no value.
void AddCommandLine(CLI::App& app, Arguments& args) {
  app.set_help_flag("--help");
  app.require_subcommand(1);
  app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  app.option_defaults()->disable_flag_override();
  AddSubcommands(app, args);
}

const CLI::App* CommandNamed(const CLI::App& app, const std::string& name) {
  const auto named =
      app.get_subcommands([&](const CLI::App* each) { return each->get_name() == name; });
  return named.empty() ? nullptr : named.front();
}

const CLI::App* ParsedCommand(const CLI::App& app) {
  const auto parsed = app.get_subcommands();
  return parsed.empty() ? nullptr : parsed.front();
}

}  // namespace

Arguments ParseArguments(const std::vector<std::string>& words) {
  if (words.empty()) throw UsageError("no command given");
  Arguments args;
  CLI::App app;
  AddCommandLine(app, args);
  // Asked before the parse, so an option put before the command is refused as an unknown command;
  // only --help may come first.
  if (words[0] != "--help" && !CommandNamed(app, words[0])) {
    throw UsageError("unknown command \"" + words[0] + "\"");
  }
  try {
    // CLI11 takes a vector of words last first: "show a b" is handed over as b, a, show.
    app.parse(std::vector<std::string>(words.rbegin(), words.rend()));
  } catch (const CLI::CallForHelp&) {
    // With --help before a command nothing is parsed yet, and the empty name later gives the usage
    // of the whole tool.
    const CLI::App* command = ParsedCommand(app);
    args.command = command ? command->get_name() : "";
    args.help = true;
  } catch (const CLI::ParseError& error) {
    throw UsageError(error.what());
  }
  return args;
}

std::string UsageText(const std::string& command) {
  Arguments args;
  CLI::App app;
  AddCommandLine(app, args);
  if (const CLI::App* known = CommandNamed(app, command)) {
    return "usage: " + known->get_description();
  }
  std::string text = "usage:\n";
  // An empty filter selects every command; without an argument the call would return the parsed
  // ones, none here.
  for (const CLI::App* each : std::as_const(app).get_subcommands({})) {
    text += each->get_description();
  }
  return text;
}

}  // namespace morvane::cli
