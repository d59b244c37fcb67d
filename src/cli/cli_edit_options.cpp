/*
 * Makes one CLI11 option for each row of a table and turns each use of it into an Edit. The names
 * of a row's values decide how many words the option takes, how each word is read and what the
 * help shows. A new edit therefore starts with a row here.
 */
#include "cli/cli_edit_options.h"

#include <CLI/CLI.hpp>

#include "cli/cli_option_values.h"

namespace morvane::cli {

namespace {

// An edit's option and the values it takes after its name, which say how each is read.
struct EditForm {
  const char* option;
  EditKind kind;
  std::vector<std::string> values;
};

const std::vector<EditForm> kEditForms{
    {"--add", EditKind::Add, {"FILE"}},
    {"--insert", EditKind::Insert, {"INDEX", "FILE"}},
    {"--separator", EditKind::Separator, {"INDEX"}},
    {"--delete", EditKind::Delete, {"INDEX"}},
    {"--move", EditKind::Move, {"FROM", "TO"}},
    {"--set-id", EditKind::SetId, {"INDEX", "SYMBOL"}},
    {"--image", EditKind::Image, {"INDEX", "FILE"}},
    {"--replace-image", EditKind::ReplaceImage, {"INDEX", "FILE"}},
    {"--resize", EditKind::Resize, {"INDEX"}},
    {"--prompt", EditKind::Prompt, {"INDEX", "TEXT"}},
    {"--tooltip", EditKind::Tooltip, {"INDEX", "TEXT"}},
};

void ReadValue(const std::string& option, const std::string& value, const std::string& word,
               Edit& edit) {
  // Names are compared as text; one that is not listed here, such as FILE or TEXT, keeps its word
  // unchanged.
  if (value == "INDEX" || value == "FROM") {
    edit.index = Number(word, option + "'s index");
  } else if (value == "TO") {
    edit.target = Number(word, option + "'s target");
  } else if (value == "SYMBOL") {
    edit.text = Identifier(word, option + "'s symbol");
  } else {
    edit.text = word;
  }
}

Edit ReadEdit(const EditForm& form, const CLI::results_t& words) {
  // The -1 stays where a form sets no index or target: --add has neither.
  Edit edit{form.kind, -1, -1, ""};
  for (std::size_t i = 0; i < form.values.size(); ++i) {
    // The type_size set below gives one word for each value: "--move 2 5" sets index to 2 and
    // target to 5.
    ReadValue(form.option, form.values[i], words[i], edit);
  }
  return edit;
}

std::string ValueNames(const std::vector<std::string>& values) {
  // Needs at least one value, which each row of the table has.
  std::string names = values.front();
  for (std::size_t i = 1; i < values.size(); ++i) names += " " + values[i];
  return names;
}

}  // namespace

void AddEditOptions(CLI::App& command, std::vector<Edit>& edits) {
  for (const EditForm& form : kEditForms) {
    // Runs during the parse, after this function has returned: the table lives as long as the
    // program, and the caller's edits must outlive the parse.
    const auto append = [&form, &edits](const CLI::results_t& words) {
      edits.push_back(ReadEdit(form, words));
      return true;
    };
    // Read at each occurrence, with that occurrence's words alone; CLI11 would otherwise read an
    // option's every occurrence at once, after the whole line.
    command.add_option(form.option, append)
        ->type_size(static_cast<int>(form.values.size()))
        ->type_name(ValueNames(form.values))
        ->trigger_on_parse();
  }
}

}  // namespace morvane::cli
