/*
 * Declares a dialog that reads its starting values from an editor it does not own and hands
 * changes back only through Apply.
 */
#pragma once

#include <QDialog>

#include "editing/editor.h"
#include "editing/options.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace morvane {

class UpDownControl;

// The settings: folders, switches, the recent list's size and the additional symbol files.
class CDlgOptions : public QDialog {
  Q_OBJECT

 public:
  CDlgOptions(Editor& editor, QWidget* parent = nullptr);

 private:
  void BuildControls();
  void ShowValues(const OptionsValues& values);
  void ChooseFolder(QLineEdit* field, const char* title);
  void AddIdFile();
  void DeleteIdFile();
  // A selected of -1 leaves no row selected.
  void ShowIdFiles(const std::vector<std::string>& rows, int selected);
  std::vector<std::string> IdFileRows() const;
  void Apply();

  // Held by reference, so the editor must outlive the dialog.
  Editor& m_editor;
  // These controls are children of the dialog, and Qt deletes them with it.
  QLineEdit* m_editTempFolder = nullptr;
  QLineEdit* m_editLibraryFolder = nullptr;
  QCheckBox* m_checkReplaceOriginal = nullptr;
  QCheckBox* m_checkAutoResize = nullptr;
  UpDownControl* m_spinRecentSize = nullptr;
  QTreeWidget* m_listIdFiles = nullptr;
  QPushButton* m_buttonCancel = nullptr;
};

}  // namespace morvane
