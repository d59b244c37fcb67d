/*
 * Serves settings in two layers. The public calls bring the section name to one form and fill in
 * fallbacks; the storage calls below them see only that form and report a missing value as
 * nullopt. MemorySettingsStore implements the storage calls on values held in memory, each entry
 * holding either text or a number.
 */
#include "base/settings_store.h"

#include "base/strings.h"

namespace morvane {

namespace {

// Reads, writes and removals must all pass through here, or a value written under "Config" would
// not be found under "config". Keys are passed on unchanged.
std::string CanonicalSection(const std::string& section) {
  return LowerCase(section);
}

}  // namespace

std::string SettingsStore::GetString(const std::string& section, const std::string& key,
                                     const std::string& fallback) const {
  // The fallback replaces only a missing value; a stored empty string is returned as it is.
  return ReadStringValue(CanonicalSection(section), key).value_or(fallback);
}

int SettingsStore::GetInt(const std::string& section, const std::string& key, int fallback) const {
  return ReadIntValue(CanonicalSection(section), key).value_or(fallback);
}

void SettingsStore::WriteString(const std::string& section, const std::string& key,
                                const std::string& value) {
  WriteStringValue(CanonicalSection(section), key, value);
}

void SettingsStore::WriteInt(const std::string& section, const std::string& key, int value) {
  WriteIntValue(CanonicalSection(section), key, value);
}

void SettingsStore::Remove(const std::string& section, const std::string& key) {
  RemoveValue(CanonicalSection(section), key);
}

std::optional<std::string> MemorySettingsStore::ReadStringValue(const std::string& section,
                                                                const std::string& key) const {
  const auto it = m_values.find({section, key});
  // An entry last written as a number has no text, so it reads as missing; nothing is converted.
  return it == m_values.end() ? std::nullopt : it->second.text;
}

std::optional<int> MemorySettingsStore::ReadIntValue(const std::string& section,
                                                     const std::string& key) const {
  const auto it = m_values.find({section, key});
  return it == m_values.end() ? std::nullopt : it->second.number;
}

void MemorySettingsStore::WriteStringValue(const std::string& section, const std::string& key,
                                           const std::string& value) {
  // The whole entry is replaced, so a number stored earlier under this key is gone and GetInt
  // gives its fallback.
  m_values[{section, key}] = Value{value, std::nullopt};
}

void MemorySettingsStore::WriteIntValue(const std::string& section, const std::string& key,
                                        int value) {
  m_values[{section, key}] = Value{std::nullopt, value};
}

void MemorySettingsStore::RemoveValue(const std::string& section, const std::string& key) {
  m_values.erase({section, key});
}

}  // namespace morvane
