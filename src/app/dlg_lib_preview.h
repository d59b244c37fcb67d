#pragma once

#include <QDialog>
#include <string>

#include "base/settings_store.h"

class QCheckBox;
class QComboBox;

namespace morvane {

class LibraryBrowserView;

// The library window: the library folder as large icons of a chosen size, or as a report.
// Modeless and created hidden; it reads the folder when it is first shown, at each size change
// and on "Refresh", so that creating it costs nothing.
class CDlgLibPreview : public QDialog {
  Q_OBJECT

 public:
  // The folder is the setting "imgLib", by default "imgLib" in the program file's folder.
  explicit CDlgLibPreview(const SettingsStore& store, QWidget* parent = nullptr);

  // Stands against mainWindow's right edge, centred on it, and shows itself.
  void ShowBeside(const QWidget& mainWindow);

  // The list, for wiring list drags over it.
  LibraryBrowserView& List() const { return *m_list; }
  const std::string& Folder() const { return m_folder; }
  int IconSize() const { return m_iconSize; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void LayOut();
  void OnSizeChosen(int comboIndex);
  void Fill();

  std::string m_folder;
  int m_iconSize = 0;
  bool m_filled = false;
  LibraryBrowserView* m_list = nullptr;
  QComboBox* m_sizeCombo = nullptr;
  QCheckBox* m_actualSize = nullptr;
  QCheckBox* m_filterBySize = nullptr;
  QCheckBox* m_reportView = nullptr;
};

}  // namespace morvane
