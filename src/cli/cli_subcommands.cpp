#include "cli/cli_subcommands.h"

#include <CLI/CLI.hpp>
#include <functional>

#include "cli/cli_edit_options.h"
#include "cli/cli_option_values.h"
#include "lint/code_switches.h"

namespace morvane::cli {

namespace {

using Read = std::function<void(const std::string&)>;

// An option of one value, which read takes (and may refuse); given twice, the last counts.
CLI::Option* AddValue(CLI::App& command, const std::string& option, const std::string& value,
                      Read read) {
  return command
      .add_option(option,
                  [read](const CLI::results_t& words) {
                    read(words.back());
                    return true;
                  })
      ->type_name(value);
}

// An option that may be given again, each value added to values.
void AddValues(CLI::App& command, const std::string& option, const std::string& value,
               std::vector<std::string>& values) {
  command.add_option(option, values)
      ->type_name(value)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
}

// Words a command was given that none of its options is: the first is named.
void RefuseOthers(const CLI::App& command) {
  const std::vector<std::string> others = command.remaining();
  if (others.empty()) return;
  const std::string& other = others.front();
  throw UsageError(command.get_name() + " takes no option " + other.substr(0, other.find('=')));
}

void CheckWordCount(const Arguments& args, std::size_t count) {
  if (args.positional.size() != count) {
    throw UsageError("wrong number of arguments for " + args.command);
  }
}

// A command taking its words after the name (and among the options) into args.positional; check
// runs once the line is read.
CLI::App& AddCommand(CLI::App& app, Arguments& args, const std::string& name,
                     const std::string& usage, std::function<void()> check) {
  CLI::App& command = *app.add_subcommand(name, usage);
  command.allow_extras();
  command.add_option("words", args.positional)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
  command.callback([&command, &args, check] {
    args.command = command.get_name();
    RefuseOthers(command);
    check();
  });
  return command;
}

CLI::App& AddCommand(CLI::App& app, Arguments& args, const std::string& name,
                     const std::string& usage, std::size_t words) {
  return AddCommand(app, args, name, usage, [&args, words] { CheckWordCount(args, words); });
}

void AddTemp(CLI::App& command, Arguments& args) {
  AddValue(command, "--temp", "DIR", [&args](const std::string& word) { args.tempFolder = word; });
}

void AddMaskColour(CLI::App& command, Arguments& args) {
  AddValue(command, "--mask-color", "RRGGBB",
           [&args](const std::string& word) { args.maskColour = Colour(word); });
}

void AddBackground(CLI::App& command, Arguments& args) {
  AddValue(command, "--background", "RRGGBB",
           [&args](const std::string& word) { args.background = Colour(word); });
}

void AddReplacing(CLI::App& command, Arguments& args) {
  command.add_flag("--yes", args.yes);
  command.add_flag("--no-replace", args.noReplace);
}

// The format's choices, the first the default.
void AddFormat(CLI::App& command, Arguments& args, const std::vector<std::string>& formats) {
  command.preparse_callback([&args, formats](std::size_t) { args.format = formats.front(); });
  AddValue(command, "--format", "FORMAT", [&args, formats](const std::string& word) {
    args.format = Choice(word, formats, "--format");
  });
}

void AddToolbars(CLI::App& app, Arguments& args) {
  AddCommand(app, args, "toolbars",
             "morvane-cli toolbars SCRIPT\n  Lists the toolbar IDs the script declares.\n", 1);
}

void AddShow(CLI::App& app, Arguments& args) {
  CLI::App& show = AddCommand(
      app, args, "show",
      "morvane-cli show SCRIPT ID [--temp DIR]\n"
      "  Prints the toolbar's size, bitmap and entries, a button's prompt and tooltip after it.\n",
      2);
  AddTemp(show, args);
}

void AddExport(CLI::App& app, Arguments& args) {
  CLI::App& exporting = AddCommand(
      app, args, "export",
      "morvane-cli export SCRIPT ID DIR [--format bmp|png] [--mask-color RRGGBB] [--temp DIR]\n"
      "  Writes one picture per button into DIR as NNN_SYMBOL.EXT.\n",
      3);
  AddFormat(exporting, args, {"bmp", "png"});
  AddMaskColour(exporting, args);
  AddTemp(exporting, args);
}

void AddSave(CLI::App& app, Arguments& args) {
  CLI::App& save = AddCommand(
      app, args, "save",
      "morvane-cli save SCRIPT ID OUT [--depth 16|256|24] [--background RRGGBB]\n"
      "                [--mask-color RRGGBB] [--temp DIR] [--yes] [--no-replace]\n"
      "  Saves the toolbar's strip alone; a file of the project is replaced only with --yes,\n"
      "  kept as .old unless --no-replace.\n",
      3);
  AddValue(save, "--depth", "16|256|24", [&args](const std::string& word) {
    args.depth = Number(Choice(word, {"16", "256", "24"}, "--depth"), "--depth");
  });
  AddBackground(save, args);
  AddMaskColour(save, args);
  AddTemp(save, args);
  AddReplacing(save, args);
}

int HotContrast(const std::string& word) {
  const int contrast = Number(word, "--hot's contrast");
  if (contrast < 0 || contrast > 100) throw UsageError("--hot's contrast lies from 0 to 100");
  return contrast;
}

// The picture options of Generate, as the window's fields and check boxes set them.
void AddStripOptions(CLI::App& generate, Arguments& args) {
  generate.add_flag("--no-true-color", args.noTrueColour);
  generate.add_flag("--grayed", args.grayed);
  AddValue(generate, "--hot", "CONTRAST",
           [&args](const std::string& word) { args.hotContrast = HotContrast(word); })
      ->expected(0, 1)
      ->default_str("75");
  AddBackground(generate, args);
  AddMaskColour(generate, args);
  generate.add_flag("--auto-resize", args.autoResize);
}

// --new's toolbar takes the place of the ID word.
void CheckGenerateWords(const Arguments& args) {
  if (!args.newId.empty() && args.newWidth == 0) throw UsageError("--new needs --size WxH");
  CheckWordCount(args, args.newId.empty() ? 2 : 1);
}

void AddNewToolbarOptions(CLI::App& generate, Arguments& args) {
  AddValue(generate, "--new", "ID",
           [&args](const std::string& word) { args.newId = Identifier(word, "--new's ID"); });
  AddValue(generate, "--size", "WxH", [&args](const std::string& word) {
    std::tie(args.newWidth, args.newHeight) = ButtonSize(word);
  });
  AddValue(generate, "--dialect", "vc20xx|vc6", [&args](const std::string& word) {
    args.dialect = Choice(word, {"vc20xx", "vc6"}, "--dialect");
  });
}

void AddGenerate(CLI::App& app, Arguments& args) {
  CLI::App& generate = AddCommand(
      app, args, "generate",
      "morvane-cli generate SCRIPT ID [EDIT...] [OPTION...]\n"
      "morvane-cli generate SCRIPT --new ID --size WxH [--dialect vc20xx|vc6] [EDIT...] "
      "[OPTION...]\n"
      "  Edits: --add FILE, --insert INDEX FILE, --separator INDEX, --delete INDEX,\n"
      "         --move FROM TO, --set-id INDEX SYMBOL, --image INDEX FILE,\n"
      "         --replace-image INDEX FILE, --resize INDEX, --prompt INDEX TEXT,\n"
      "         --tooltip INDEX TEXT\n"
      "  Options: --no-replace, --no-true-color, --grayed, --hot [CONTRAST], --background "
      "RRGGBB,\n"
      "           --mask-color RRGGBB, --auto-resize, --temp DIR, --id-file FILE, --yes,\n"
      "           --allow-outside (write a strip the script places outside its folder)\n"
      "  IDs and symbols are C identifiers of 1 to 64 characters; buttons are 1 to 256 pixels.\n",
      [&args] { CheckGenerateWords(args); });
  AddEditOptions(generate, args.edits);
  AddNewToolbarOptions(generate, args);
  AddStripOptions(generate, args);
  AddTemp(generate, args);
  AddValues(generate, "--id-file", "FILE", args.idFiles);
  AddReplacing(generate, args);
  generate.add_flag("--allow-outside", args.allowOutside);
}

// --disable and --enable are read at each occurrence, so that of two switches of one code the
// later holds.
void AddCodeSwitches(CLI::App& check, Arguments& args, const std::string& option, bool on) {
  const auto read = [&args, on](const CLI::results_t& words) {
    const lint::CodeSwitches parsed = lint::ParseCodeSwitches(words.back(), on);
    if (!parsed.problem.empty()) throw UsageError(parsed.problem);
    args.check.switches.insert(args.check.switches.end(), parsed.switches.begin(),
                               parsed.switches.end());
    return true;
  };
  check.add_option(option, read)->type_name("CODE[,CODE]")->trigger_on_parse();
}

// What is checked: the toolbars, the headers and the sources besides the scripts.
void AddCheckInputs(CLI::App& check, Arguments& args) {
  AddValues(check, "--toolbar", "ID", args.check.toolbarIds);
  AddValues(check, "--id-file", "FILE", args.check.idFiles);
  AddValue(check, "--header", "FILE",
           [&args](const std::string& word) { args.check.header = word; });
  AddValues(check, "--sources", "DIR", args.check.sourceFolders);
}

// Which findings are reported, and how.
void AddCheckControls(CLI::App& check, Arguments& args) {
  AddCodeSwitches(check, args, "--disable", false);
  AddCodeSwitches(check, args, "--enable", true);
  check.add_flag("--warnings-as-errors", args.check.warningsAsErrors);
  AddValue(check, "--baseline", "FILE",
           [&args](const std::string& word) { args.check.baseline = word; });
  AddValue(check, "--write-baseline", "FILE",
           [&args](const std::string& word) { args.writeBaseline = word; });
  AddFormat(check, args, {"text", "json", "sarif"});
}

// check writes nothing but a baseline asked for: its options say what is checked and how
// findings are printed.
void AddCheck(CLI::App& app, Arguments& args) {
  CLI::App& check = AddCommand(
      app, args, "check",
      "morvane-cli check SCRIPT|DIR... [--toolbar ID]... [--id-file FILE]... [--header FILE]\n"
      "                 [--sources DIR]... [--disable CODE[,CODE]]... [--enable CODE[,CODE]]...\n"
      "                 [--warnings-as-errors] [--baseline FILE] [--write-baseline FILE]\n"
      "                 [--format text|json|sarif]\n"
      "  Checks the toolbars of the scripts (every .rc below a DIR), their strips and symbols,\n"
      "  with the options of a .morvane-check file beside or above each script. Exit status 0\n"
      "  without errors, 1 with errors, 2 when an input cannot be read.\n",
      [&args] {
        if (args.positional.empty()) throw UsageError("check needs a script or a folder");
      });
  AddCheckInputs(check, args);
  AddCheckControls(check, args);
}

void AddRecover(CLI::App& app, Arguments& args) {
  AddCommand(app, args, "recover",
             "morvane-cli recover SCRIPT\n"
             "  Finishes or undoes a Generate of the script that was interrupted, as its journal "
             "says.\n",
             1);
}

void AddCheckUpdate(CLI::App& app, Arguments& args) {
  CLI::App& checkUpdate = AddCommand(
      app, args, "check-update",
      "morvane-cli check-update [--url URL]\n  Asks the update server for a newer version.\n", 0);
  AddValue(checkUpdate, "--url", "URL", [&args](const std::string& word) { args.url = word; });
}

}  // namespace

void AddSubcommands(CLI::App& app, Arguments& args) {
  AddToolbars(app, args);
  AddShow(app, args);
  AddExport(app, args);
  AddSave(app, args);
  AddGenerate(app, args);
  AddCheck(app, args);
  AddRecover(app, args);
  AddCheckUpdate(app, args);
}

}  // namespace morvane::cli
