/*
 * Rewrites a bar-separated filter pair by pair: "Text|*.x;*.y||" becomes "Text (*.x *.y)".
 */
#include "app/file_filter.h"

#include <QStringList>

namespace morvane {

namespace {

// QFileDialog takes the patterns from the parentheses of a description.
QString FilterEntry(const QString& description, const QString& patterns) {
  QString qtPatterns = patterns;
  qtPatterns.replace(';', ' ');
  if (description.contains("(" + qtPatterns + ")")) return description;
  return description + " (" + qtPatterns + ")";
}

}  // namespace

QString FileDialogFilter(const std::string& filter) {
  const QStringList parts = QString::fromStdString(filter).split('|');
  QStringList entries;
  // A last description without a pattern after it is left out.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    // The closing "||" splits into empty parts, and the first of them ends the list.
    if (parts[i].isEmpty()) break;
    entries << FilterEntry(parts[i], parts[i + 1]);
  }
  return entries.join(";;");
}

}  // namespace morvane
