#pragma once

#include <QDialog>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/background_fill.h"
#include "base/settings_store.h"
#include "library/library_browser.h"
#include "library/library_place.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace morvane {

class LibraryBrowserView;

// The library window: a folder of the library as large icons of a chosen size, or as a report;
// its sub-folders can be entered. Modeless and created hidden; it reads the folder when it is
// first shown, at each size change, on "Refresh" and when another folder is entered, so that
// creating it costs nothing. The pictures are read on a thread of its own; the window shows how
// far it has come and stays responsive.
class LibraryWindow : public QDialog {
  Q_OBJECT

 public:
  // The library is the setting "imgLib", by default "imgLib" in the program file's folder.
  explicit LibraryWindow(const SettingsStore& store, QWidget* parent = nullptr);

  // Stands against mainWindow's right edge, centred on it, and shows itself.
  void ShowBeside(const QWidget& mainWindow);

  // Shows another library (with trailing separator) from its top, when it is not the one shown;
  // a window filled before fills again.
  void SetLibraryFolder(const std::string& folder);
  // Shows a sub-folder of the folder shown, or for ".." the one above, within the library.
  void EnterFolder(const std::string& name);

  // The list, for wiring list drags over it.
  LibraryBrowserView& List() const { return *m_list; }
  // The folder shown, with trailing separator.
  std::string Folder() const { return m_place.Folder(); }
  int IconSize() const { return m_iconSize; }
  // A fill is reading the folder; the items shown are those of the fill before.
  bool IsFilling() const { return m_fill.IsRunning(); }

 signals:
  // The items of a finished fill are shown.
  void filled();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void LayOut();
  void OnSizeChosen(int comboIndex);
  void Fill();
  void OnFilled(std::optional<std::vector<BrowserItem>> items);
  void DrawStatus();

  LibraryPlace m_place;
  std::shared_ptr<BrowserItemCache> m_cache = std::make_shared<BrowserItemCache>();
  BackgroundFill<std::vector<BrowserItem>> m_fill;
  QString m_progress;
  int m_iconSize = 0;
  bool m_filled = false;
  LibraryBrowserView* m_list = nullptr;
  QComboBox* m_sizeCombo = nullptr;
  QCheckBox* m_actualSize = nullptr;
  QCheckBox* m_filterBySize = nullptr;
  QCheckBox* m_reportView = nullptr;
  QLineEdit* m_filter = nullptr;
  QLabel* m_folderName = nullptr;
  QLabel* m_status = nullptr;
};

}  // namespace morvane
