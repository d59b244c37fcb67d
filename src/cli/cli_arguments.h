#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "imagekit/rgb.h"
#include "lint/check_options.h"

namespace morvane::cli {

// A command line the tool cannot run: told with the usage text, exit status 2.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class EditKind {
  Add,
  Insert,
  Separator,
  Delete,
  Move,
  SetId,
  Image,
  ReplaceImage,
  Resize,
  Prompt,
  Tooltip
};

// One edit of the toolbar, in the order given; indices count entries from 0.
struct Edit {
  EditKind kind;
  int index = -1;
  int target = -1;   // --move's TO
  std::string text;  // a file, a symbol or a string

  friend bool operator==(const Edit&, const Edit&) = default;
};

struct Arguments {
  std::string command;
  std::vector<std::string> positional;
  bool help = false;
  std::vector<Edit> edits;
  // generate
  bool noReplace = false;
  bool noTrueColour = false;
  bool grayed = false;
  std::optional<int> hotContrast;
  std::optional<imagekit::Rgb> background;
  std::optional<imagekit::Rgb> maskColour;
  bool autoResize = false;
  std::string tempFolder;
  std::vector<std::string> idFiles;
  bool yes = false;
  bool allowOutside = false;
  std::string newId;
  int newWidth = 0;
  int newHeight = 0;
  std::string dialect = "vc20xx";
  // export, save, check-update, check
  std::string format;  // export: bmp (the default) or png; check: text (the default), json, sarif
  int depth = 16;
  std::string url;
  // check
  lint::CheckOptions check;
  std::string writeBaseline;
};

// Reads the words after the program name. Throws UsageError.
Arguments ParseArguments(const std::vector<std::string>& words);

// The usage text of one command, or of all when the command is unknown or empty.
std::string UsageText(const std::string& command);

}  // namespace morvane::cli
