#pragma once

#include <QDialog>

namespace morvane {

// The product name and version with links to the home page and the support forum.
class CAboutDlg : public QDialog {
  Q_OBJECT

 public:
  explicit CAboutDlg(QWidget* parent = nullptr);
};

}  // namespace morvane
