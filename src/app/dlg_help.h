/*
 * Pairs the list of shortcuts with the dialog that presents it; the list is fixed text, so a
 * changed key binding has to be changed here too.
 */
#pragma once

#include <QDialog>

namespace morvane {

// Tabs part the keys from their descriptions, and each row ends with \r\n.
inline constexpr char kHelpText[] =
    "Morvane accelerators list:\r\n F1\t\tHelp: open this window\r\n F5\t\tRefresh toolbar "
    "preview\r\n F7\t\tGenerate toolbar\r\n DEL\t\tDelete current selected button in buttons' "
    "list\r\n CTRL+G\t\tGenerate toolbar\r\n CTRL+S\t\tSave bitmap\r\n CTRL+O\t\tOpen resource "
    "file\r\n CTRL+N\t\tNew toolbar\r\n CTRL+Z\t\tUndo\r\n CTRL+Y\t\tRedo\r\n "
    "CTRL+SHIFT+Z\t\tRedo\r\n CTRL+-\t\tInsert separator\r\n CTRL+Q\t\tExit\r\n "
    "CTRL+X\t\tExit\r\n\r\n During drag and drop operations, hold CTRL key \r\n to replace "
    "image in button.";

// The list of keyboard shortcuts in a read-only text box.
class CDlgHelp : public QDialog {
  Q_OBJECT

 public:
  explicit CDlgHelp(QWidget* parent = nullptr);
};

}  // namespace morvane
