/*
 * Splits settings access into plain public functions for callers and protected virtual ones that a
 * concrete store overrides. Strings and integers have separate paths, and each getter takes a
 * fallback for a value that is absent. The in-memory store fills the virtual half with one map,
 * which can be inspected through a read-only accessor.
 */
#pragma once

#include <map>
#include <optional>
#include <string>

namespace morvane {

// The per-user profile: strings and integers by section and key. Section names compare without
// regard to case; the store hands its implementations the lower-case form.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;

  std::string GetString(const std::string& section, const std::string& key,
                        const std::string& fallback) const;
  int GetInt(const std::string& section, const std::string& key, int fallback) const;
  void WriteString(const std::string& section, const std::string& key, const std::string& value);
  void WriteInt(const std::string& section, const std::string& key, int value);
  void Remove(const std::string& section, const std::string& key);

 protected:
  // An empty optional means there is no such value; a stored empty string is a present value and
  // must come back as one.
  virtual std::optional<std::string> ReadStringValue(const std::string& section,
                                                     const std::string& key) const = 0;
  // Zero is an ordinary setting, so absence has to be told by the empty optional.
  virtual std::optional<int> ReadIntValue(const std::string& section,
                                          const std::string& key) const = 0;
  virtual void WriteStringValue(const std::string& section, const std::string& key,
                                const std::string& value) = 0;
  virtual void WriteIntValue(const std::string& section, const std::string& key, int value) = 0;
  virtual void RemoveValue(const std::string& section, const std::string& key) = 0;
};

// A store held in memory: for tests and for the command line, which keeps no settings.
class MemorySettingsStore : public SettingsStore {
 public:
  // Text and number are held apart, so a reader can tell which kind is present; a fresh Value has
  // neither.
  struct Value {
    std::optional<std::string> text;
    std::optional<int> number;
  };
  // This is the live map, not a copy: later writes show through the reference, which must not
  // outlive the store.
  const std::map<std::pair<std::string, std::string>, Value>& Values() const { return m_values; }

 protected:
  std::optional<std::string> ReadStringValue(const std::string& section,
                                             const std::string& key) const override;
  std::optional<int> ReadIntValue(const std::string& section,
                                  const std::string& key) const override;
  void WriteStringValue(const std::string& section, const std::string& key,
                        const std::string& value) override;
  void WriteIntValue(const std::string& section, const std::string& key, int value) override;
  void RemoveValue(const std::string& section, const std::string& key) override;

 private:
  // Pairs order by section first, then key, so a section's entries are adjacent. The comparison is
  // case-sensitive.
  std::map<std::pair<std::string, std::string>, Value> m_values;
};

}  // namespace morvane
