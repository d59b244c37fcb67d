/*
 * Stores settings in QSettings, either in the user's native store or in a given INI file. Reads
 * and writes both go through SettingsKey, so a value is found again under the same section and
 * key. The two read methods return nullopt when they have no usable value, which leaves the choice
 * of a default to the caller.
 */
#include "app/qt_settings_store.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace morvane {

namespace {

// QSettings takes the slash as a group separator: section "a" and key "b" address key b in group
// a.
QString SettingsKey(const std::string& section, const std::string& key) {
  return QString::fromStdString(section + "/" + key);
}

QString ProgramName() {
  // Only the last suffix is dropped, so "tool.v2.exe" gives "tool.v2"; renaming the program file
  // therefore selects another store.
  return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

}  // namespace

QtSettingsStore::QtSettingsStore()
    : m_settings(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                             "Selvik Morvane", ProgramName())) {}

QtSettingsStore::QtSettingsStore(const QString& iniFile)
    : m_settings(std::make_unique<QSettings>(iniFile, QSettings::IniFormat)) {}

std::optional<std::string> QtSettingsStore::ReadStringValue(const std::string& section,
                                                            const std::string& key) const {
  const QVariant value = m_settings->value(SettingsKey(section, key));
  // An invalid variant means the key is absent; a stored empty string is valid and is returned as
  // such.
  if (!value.isValid()) return std::nullopt;
  return value.toString().toStdString();
}

std::optional<int> QtSettingsStore::ReadIntValue(const std::string& section,
                                                 const std::string& key) const {
  bool isNumber = false;
  // A number kept as text, as in an INI file, is parsed here; an absent key and text that is no
  // number both clear the flag.
  const int number = m_settings->value(SettingsKey(section, key)).toInt(&isNumber);
  if (!isNumber) return std::nullopt;
  return number;
}

void QtSettingsStore::WriteStringValue(const std::string& section, const std::string& key,
                                       const std::string& value) {
  m_settings->setValue(SettingsKey(section, key), QString::fromStdString(value));
}

void QtSettingsStore::WriteIntValue(const std::string& section, const std::string& key, int value) {
  m_settings->setValue(SettingsKey(section, key), value);
}

void QtSettingsStore::RemoveValue(const std::string& section, const std::string& key) {
  // QSettings also removes any keys nested below this one.
  m_settings->remove(SettingsKey(section, key));
}

}  // namespace morvane
