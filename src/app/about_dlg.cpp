#include "app/about_dlg.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/link_label.h"
#include "app/named_widget.h"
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
  auto* home = Named(new LinkLabel(homePage, this), "homePageLink");
  home->SetAddress(homePage);
  home->setAccessibleName("Home page");
  auto* forum = Named(new LinkLabel({}, this), "supportForumLink");
  forum->SetAddress(forumPage);
  forum->SetText("Support Forum");
  forum->setAccessibleName("Support Forum");
  auto* ok = Named(new QPushButton("OK", this), "okButton");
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
