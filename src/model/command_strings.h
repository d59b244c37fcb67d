#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace morvane {

// A button's two strings: the status-bar prompt and the tooltip.
struct ButtonStrings {
  std::string prompt;
  std::string tooltip;
  bool IsEmpty() const { return prompt.empty() && tooltip.empty(); }
  bool operator==(const ButtonStrings&) const = default;
};

// The two strings' cells of a row.
enum class StringPart { Prompt, Tooltip };

// The framework's form "Prompt\nTooltip": the text before the first line feed, and the rest.
ButtonStrings SplitButtonString(const std::string& text);
// The prompt alone when there is no tooltip.
std::string JoinButtonStrings(const ButtonStrings& strings);

// The strings of commands, keyed by command, so that buttons with one command share them and
// they go wherever the button goes: what the script holds, and the person's edits of them.
class CommandStrings {
 public:
  // What the script holds; edits are forgotten.
  void Load(std::map<std::string, ButtonStrings> script);
  // The edited strings, else the script's; empty ones for a command without any.
  ButtonStrings Of(const std::string& command) const;
  void Set(const std::string& command, ButtonStrings strings);
  // The strings to write for these commands, each once, in the order given: edited, not empty
  // (empty ones leave the script's entry as it was) and unlike the script's.
  std::vector<std::pair<std::string, ButtonStrings>> Changed(
      const std::vector<std::string>& commands) const;

  bool operator==(const CommandStrings& other) const;

 private:
  using Strings = std::map<std::string, ButtonStrings>;
  // Changed only by Load, so the copies the undo history keeps share it.
  std::shared_ptr<const Strings> m_script = std::make_shared<const Strings>();
  Strings m_edited;
};

}  // namespace morvane
