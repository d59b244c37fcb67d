/*
 * Splits and joins the script's button strings and keeps edits as a layer over what the script
 * holds. Of looks in the edits first, and Changed picks from them what is to be written.
 */
#include "model/command_strings.h"

#include <set>

namespace morvane {

ButtonStrings SplitButtonString(const std::string& text) {
  // Only the first feed splits: "A\nB\nC" gives the prompt "A" and the tooltip "B\nC".
  const auto feed = text.find('\n');
  if (feed == std::string::npos) return {text, ""};
  return {text.substr(0, feed), text.substr(feed + 1)};
}

std::string JoinButtonStrings(const ButtonStrings& strings) {
  return strings.tooltip.empty() ? strings.prompt : strings.prompt + '\n' + strings.tooltip;
}

void CommandStrings::Load(std::map<std::string, ButtonStrings> script) {
  m_script = std::make_shared<const Strings>(std::move(script));
  m_edited.clear();
}

ButtonStrings CommandStrings::Of(const std::string& command) const {
  if (const auto edited = m_edited.find(command); edited != m_edited.end()) return edited->second;
  if (const auto read = m_script->find(command); read != m_script->end()) return read->second;
  return {};
}

void CommandStrings::Set(const std::string& command, ButtonStrings strings) {
  const auto read = m_script->find(command);
  // Strings equal to the script's are no edit, so typing the old text back removes the entry.
  // Equality and Changed rely on m_edited holding differences only.
  const bool asRead = read == m_script->end() ? strings.IsEmpty() : read->second == strings;
  if (asRead) {
    m_edited.erase(command);
  } else {
    m_edited[command] = std::move(strings);
  }
}

bool CommandStrings::operator==(const CommandStrings& other) const {
  // Copies that share one script table skip the comparison of its contents.
  return (m_script == other.m_script || *m_script == *other.m_script) && m_edited == other.m_edited;
}

std::vector<std::pair<std::string, ButtonStrings>> CommandStrings::Changed(
    const std::vector<std::string>& commands) const {
  std::vector<std::pair<std::string, ButtonStrings>> changed;
  std::set<std::string> seen;
  for (const std::string& command : commands) {
    const auto edited = m_edited.find(command);
    if (edited == m_edited.end() || edited->second.IsEmpty() || !seen.insert(command).second) {
      continue;
    }
    changed.emplace_back(command, edited->second);
  }
  return changed;
}

}  // namespace morvane
