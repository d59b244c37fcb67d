#include "cli/cli_arguments.h"

#include <charconv>
#include <functional>
#include <map>
#include <set>

#include "model/toolbar_rules.h"

namespace morvane::cli {

namespace {

const std::map<std::string, std::string> kUsage{
    {"toolbars", "morvane-cli toolbars SCRIPT\n  Lists the toolbar IDs the script declares.\n"},
    {"show",
     "morvane-cli show SCRIPT ID [--temp DIR]\n"
     "  Prints the toolbar's size, bitmap and entries, a button's prompt and tooltip after it.\n"},
    {"export",
     "morvane-cli export SCRIPT ID DIR [--format bmp|png] [--mask-color RRGGBB] [--temp DIR]\n"
     "  Writes one picture per button into DIR as NNN_SYMBOL.EXT.\n"},
    {"save",
     "morvane-cli save SCRIPT ID OUT [--depth 16|256|24] [--background RRGGBB]\n"
     "                [--mask-color RRGGBB] [--temp DIR] [--yes] [--no-replace]\n"
     "  Saves the toolbar's strip alone; a file of the project is replaced only with --yes,\n"
     "  kept as .old unless --no-replace.\n"},
    {"generate",
     "morvane-cli generate SCRIPT ID [EDIT...] [OPTION...]\n"
     "morvane-cli generate SCRIPT --new ID --size WxH [--dialect vc20xx|vc6] [EDIT...] "
     "[OPTION...]\n"
     "  Edits: --add FILE, --insert INDEX FILE, --separator INDEX, --delete INDEX,\n"
     "         --move FROM TO, --set-id INDEX SYMBOL, --image INDEX FILE,\n"
     "         --replace-image INDEX FILE, --resize INDEX, --prompt INDEX TEXT,\n"
     "         --tooltip INDEX TEXT\n"
     "  Options: --no-replace, --no-true-color, --grayed, --hot [CONTRAST], --background RRGGBB,\n"
     "           --mask-color RRGGBB, --auto-resize, --temp DIR, --id-file FILE, --yes,\n"
     "           --allow-outside (write a strip the script places outside its folder)\n"
     "  IDs and symbols are C identifiers of 1 to 64 characters; buttons are 1 to 256 pixels.\n"},
    {"check",
     "morvane-cli check SCRIPT [--toolbar ID]... [--id-file FILE]... [--format text|json]\n"
     "  Checks the toolbars, their strips and symbols; writes nothing. Exit status 1 on errors.\n"},
    {"recover",
     "morvane-cli recover SCRIPT\n"
     "  Finishes or undoes a Generate of the script that was interrupted, as its journal says.\n"},
    {"check-update",
     "morvane-cli check-update [--url URL]\n  Asks the update server for a newer version.\n"},
};

int Number(const std::string& word, const std::string& what) {
  int value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size()) {
    throw UsageError(what + " must be a whole number, not \"" + word + "\"");
  }
  return value;
}

imagekit::Rgb Colour(const std::string& word) {
  if (word.size() != 6 || word.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
    throw UsageError("a colour is written RRGGBB, not \"" + word + "\"");
  }
  const auto channel = [&](int at) {
    return static_cast<std::uint8_t>(std::stoi(word.substr(at, 2), nullptr, 16));
  };
  return imagekit::Rgb{channel(0), channel(2), channel(4)};
}

class WordReader {
 public:
  explicit WordReader(const std::vector<std::string>& words) : m_words(words) {}
  bool Done() const { return m_next >= m_words.size(); }
  const std::string& Next() { return m_words[m_next++]; }
  std::string Value(const std::string& option) {
    if (Done()) throw UsageError(option + " needs a value");
    return Next();
  }
  bool NextIsValue() const { return !Done() && m_words[m_next].rfind("--", 0) != 0; }

 private:
  const std::vector<std::string>& m_words;
  std::size_t m_next = 0;
};

void ReadSize(const std::string& text, Arguments& args) {
  const auto x = text.find('x');
  if (x == std::string::npos) throw UsageError("--size is written WxH, not \"" + text + "\"");
  args.newWidth = Number(text.substr(0, x), "the button width");
  args.newHeight = Number(text.substr(x + 1), "the button height");
  if (const auto problem = ButtonSizeProblem(args.newWidth, args.newHeight)) {
    throw UsageError(*problem);
  }
}

std::string Identifier(const std::string& word, const std::string& what) {
  if (!IsAllowedSymbol(word)) {
    throw UsageError(what + " \"" + word + "\" is not allowed: " + kSymbolRuleMessage);
  }
  return word;
}

// The words each edit takes after its name.
struct EditForm {
  EditKind kind;
  bool index;
  bool target;
  bool text;
};

const std::map<std::string, EditForm> kEditForms{
    {"--add", {EditKind::Add, false, false, true}},
    {"--insert", {EditKind::Insert, true, false, true}},
    {"--separator", {EditKind::Separator, true, false, false}},
    {"--delete", {EditKind::Delete, true, false, false}},
    {"--move", {EditKind::Move, true, true, false}},
    {"--set-id", {EditKind::SetId, true, false, true}},
    {"--image", {EditKind::Image, true, false, true}},
    {"--replace-image", {EditKind::ReplaceImage, true, false, true}},
    {"--resize", {EditKind::Resize, true, false, false}},
    {"--prompt", {EditKind::Prompt, true, false, true}},
    {"--tooltip", {EditKind::Tooltip, true, false, true}},
};

bool ReadEdit(const std::string& word, WordReader& in, Arguments& args) {
  const auto it = kEditForms.find(word);
  if (it == kEditForms.end()) return false;
  const EditForm& form = it->second;
  Edit edit{form.kind, -1, -1, ""};
  if (form.index) edit.index = Number(in.Value(word), word + "'s index");
  if (form.target) edit.target = Number(in.Value(word), word + "'s target");
  if (form.text) edit.text = in.Value(word);
  if (form.kind == EditKind::SetId) edit.text = Identifier(edit.text, "--set-id's symbol");
  args.edits.push_back(edit);
  return true;
}

bool ReadOption(const std::string& word, WordReader& in, Arguments& args) {
  const std::map<std::string, std::function<void()>> options{
      {"--help", [&] { args.help = true; }},
      {"--no-replace", [&] { args.noReplace = true; }},
      {"--no-true-color", [&] { args.noTrueColour = true; }},
      {"--grayed", [&] { args.grayed = true; }},
      {"--hot",
       [&] { args.hotContrast = in.NextIsValue() ? Number(in.Next(), "--hot's contrast") : 75; }},
      {"--background", [&] { args.background = Colour(in.Value(word)); }},
      {"--mask-color", [&] { args.maskColour = Colour(in.Value(word)); }},
      {"--auto-resize", [&] { args.autoResize = true; }},
      {"--temp", [&] { args.tempFolder = in.Value(word); }},
      {"--id-file", [&] { args.idFiles.push_back(in.Value(word)); }},
      {"--yes", [&] { args.yes = true; }},
      {"--allow-outside", [&] { args.allowOutside = true; }},
      {"--new", [&] { args.newId = Identifier(in.Value(word), "--new's ID"); }},
      {"--size", [&] { ReadSize(in.Value(word), args); }},
      {"--dialect", [&] { args.dialect = in.Value(word); }},
      {"--format", [&] { args.format = in.Value(word); }},
      {"--toolbar", [&] { args.toolbarIds.push_back(in.Value(word)); }},
      {"--depth", [&] { args.depth = Number(in.Value(word), "--depth"); }},
      {"--url", [&] { args.url = in.Value(word); }},
  };
  const auto it = options.find(word);
  if (it == options.end()) return false;
  it->second();
  return true;
}

// The options each command takes, --help aside; generate takes the edits as well.
const std::map<std::string, std::set<std::string>> kCommandOptions{
    {"toolbars", {}},
    {"show", {"--temp"}},
    {"export", {"--format", "--temp", "--mask-color"}},
    {"save", {"--depth", "--temp", "--mask-color", "--background", "--yes", "--no-replace"}},
    {"generate",
     {"--no-replace", "--no-true-color", "--grayed", "--hot", "--background", "--mask-color",
      "--auto-resize", "--temp", "--id-file", "--yes", "--allow-outside", "--new", "--size",
      "--dialect"}},
    {"check", {"--toolbar", "--id-file", "--format"}},
    {"check-update", {"--url"}},
    {"recover", {}},
};

// An option a known command does not take is a usage error rather than silently nothing.
void CheckTaken(const std::string& command, const std::string& option) {
  const auto taken = kCommandOptions.find(command);
  if (option == "--help" || taken == kCommandOptions.end() || taken->second.count(option)) return;
  throw UsageError(command + " takes no option " + option);
}

void CheckFormat(Arguments& args) {
  const bool check = args.command == "check";
  if (args.format.empty()) args.format = check ? "text" : "bmp";
  if (check && args.format != "text" && args.format != "json")
    throw UsageError("--format is text or json");
  if (!check && args.format != "bmp" && args.format != "png")
    throw UsageError("--format is bmp or png");
}

void CheckChoices(const Arguments& args) {
  if (args.depth != 16 && args.depth != 256 && args.depth != 24)
    throw UsageError("--depth is 16, 256 or 24");
  if (args.dialect != "vc20xx" && args.dialect != "vc6")
    throw UsageError("--dialect is vc20xx or vc6");
  if (args.hotContrast && (*args.hotContrast < 0 || *args.hotContrast > 100)) {
    throw UsageError("--hot's contrast lies from 0 to 100");
  }
}

void CheckPositional(const Arguments& args) {
  static const std::map<std::string, std::size_t> kCounts{
      {"toolbars", 1},     {"show", 2},  {"export", 3}, {"save", 3},
      {"check-update", 0}, {"check", 1}, {"recover", 1}};
  std::size_t wanted = 0;
  if (args.command == "generate") {
    wanted = args.newId.empty() ? 2 : 1;
    if (!args.newId.empty() && args.newWidth == 0) throw UsageError("--new needs --size WxH");
  } else if (const auto it = kCounts.find(args.command); it != kCounts.end()) {
    wanted = it->second;
  } else {
    throw UsageError("unknown command \"" + args.command + "\"");
  }
  if (args.positional.size() != wanted)
    throw UsageError("wrong number of arguments for " + args.command);
  if (args.command != "generate" && !args.edits.empty())
    throw UsageError("edits belong to generate");
}

}  // namespace

Arguments ParseArguments(const std::vector<std::string>& words) {
  Arguments args;
  WordReader in(words);
  if (in.Done()) throw UsageError("no command given");
  args.command = in.Next();
  while (!in.Done()) {
    const std::string word = in.Next();
    if (word.rfind("--", 0) != 0) {
      args.positional.push_back(word);
    } else if (ReadOption(word, in, args)) {
      CheckTaken(args.command, word);
    } else if (!ReadEdit(word, in, args)) {
      throw UsageError("unknown option " + word);
    }
  }
  if (args.help || args.command == "--help") return args;
  CheckFormat(args);
  CheckChoices(args);
  CheckPositional(args);
  return args;
}

std::string UsageText(const std::string& command) {
  if (const auto it = kUsage.find(command); it != kUsage.end()) return "usage: " + it->second;
  std::string text = "usage:\n";
  for (const auto& [name, usage] : kUsage) text += usage;
  return text;
}

}  // namespace morvane::cli
