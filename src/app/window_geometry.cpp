/*
 * Saves a window's geometry as text in the settings and restores it, falling back to a computed
 * first size when nothing usable is stored.
 */
#include "app/window_geometry.h"

#include <QByteArray>
#include <QScreen>
#include <QWidget>

#include "app/dialog_units.h"
#include "base/settings_keys.h"

namespace morvane {

namespace {

// Room for the lists beyond their least, as much as the screen has to spare.
QSize FirstSize(const QWidget& window) {
  const QSize wanted = window.sizeHint() + DialogUnits(window, 0, 76);
  const QScreen* screen = window.screen();
  if (!screen) return wanted;
  // Leaves a tenth of the available screen free in each direction.
  const QSize room = screen->availableGeometry().size() * 0.9;
  // The minimum is applied last, so it wins even on a screen too small for it.
  return wanted.boundedTo(room).expandedTo(window.minimumSizeHint());
}

}  // namespace

void RestoreWindowGeometry(QWidget& window, const SettingsStore& store) {
  const std::string stored = store.GetString(settings::kConfig, settings::kWindowGeometry, "");
  const QByteArray geometry = QByteArray::fromBase64(QByteArray::fromStdString(stored));
  // restoreGeometry() returns false for data it cannot read, which then counts as nothing stored.
  if (stored.empty() || !window.restoreGeometry(geometry)) window.resize(FirstSize(window));
}

void SaveWindowGeometry(const QWidget& window, SettingsStore& store) {
  // Qt's geometry is binary, so Base64 makes it fit a string setting.
  store.WriteString(settings::kConfig, settings::kWindowGeometry,
                    window.saveGeometry().toBase64().toStdString());
}

}  // namespace morvane
