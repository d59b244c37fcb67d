#pragma once

#include "base/settings_store.h"

class QWidget;

namespace morvane {

// Gives the window the size and place it had when it last closed; the first time, or when the
// stored value cannot be used, its preferred size within the screen.
void RestoreWindowGeometry(QWidget& window, const SettingsStore& store);

// Keeps the window's size and place for the next run.
void SaveWindowGeometry(const QWidget& window, SettingsStore& store);

}  // namespace morvane
