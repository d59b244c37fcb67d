#pragma once

#include <QDialog>

#include "build_settings.h"

namespace morvane {

// The product name, version and licence with links to the home page and the support forum; a
// link whose address is empty is not shown.
class CAboutDlg : public QDialog {
  Q_OBJECT

 public:
  explicit CAboutDlg(QWidget* parent = nullptr, const QString& homePage = build::HomePageUrl,
                     const QString& forumPage = build::SupportForumUrl);
};

}  // namespace morvane
