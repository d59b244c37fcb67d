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
  return QString("Morvane %1  \"Driftwood\"\n\nby Selvik Morvane").arg(build::ProgramVersion);
}

}  // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
  setWindowTitle("About Morvane");
  auto* product = new QLabel(ProductText(), this);
  product->setAlignment(Qt::AlignCenter);
  auto* home = new LinkLabel(build::HomePageUrl, this);
  Numbered(home, 1031);
  home->SetAddress(build::HomePageUrl);
  auto* forum = new LinkLabel({}, this);
  Numbered(forum, 1046);
  forum->SetAddress(build::SupportForumUrl);
  forum->SetText("Support Forum");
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
