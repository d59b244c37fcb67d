#pragma once

#include <QSettings>
#include <memory>

#include "base/settings_store.h"

namespace morvane {

// The settings on QSettings: the registry on Windows, an INI file elsewhere.
class QtSettingsStore : public SettingsStore {
 public:
  // The program's own store: organisation "Selvik Morvane", application the program file's name.
  QtSettingsStore();
  // A store in the given INI file.
  explicit QtSettingsStore(const QString& iniFile);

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
  std::unique_ptr<QSettings> m_settings;
};

}  // namespace morvane
