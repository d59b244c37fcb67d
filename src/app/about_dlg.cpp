#include "app/about_dlg.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/control_names.h"
#include "app/link_label.h"
#include "build_settings.h"

namespace morvane {

namespace {

QString ProductText() {
  return QString(
             "Morvane %1  \"Driftwood\"\n\nby Selvik Morvane\n\n"
             "Copyright 2026 Selvik Morvane developers.\nReleased under the MIT License.")
      .arg(build::ProgramVersion);
}

}  // namespace

CAboutDlg::CAboutDlg(QWidget* parent, const QString& homePage, const QString& forumPage)
    : QDialog(parent) {
  setWindowTitle("About Morvane");
  auto* product = new QLabel(ProductText(), this);
  product->setAlignment(Qt::AlignCenter);
  auto* home = new LinkLabel(homePage, this);
  Numbered(home, 1031);
  home->SetAddress(homePage);
  home->setAccessibleName("Home page");
  auto* forum = new LinkLabel({}, this);
  Numbered(forum, 1046);
  forum->SetAddress(forumPage);
  forum->SetText("Support Forum");
  forum->setAccessibleName("Support Forum");
  auto* ok = new QPushButton("OK", this);
  Numbered(ok, 1);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(product);
  layout->addWidget(home, 0, Qt::AlignHCenter);
  layout->addWidget(forum, 0, Qt::AlignHCenter);
  layout->addWidget(ok, 0, Qt::AlignHCenter);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace morvane
