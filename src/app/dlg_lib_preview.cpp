/*
 * Shows the library folder in a list and reads it again through Fill, which gathers the size and
 * the check boxes into one set of options. Fill runs on the first show, on Refresh and when
 * another size is picked; m_filled keeps later shows from repeating it. The report view goes
 * straight from its check box to the list without reading the folder.
 */
#include "app/dlg_lib_preview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/control_names.h"
#include "app/dialog_units.h"
#include "app/library_browser_view.h"
#include "base/paths.h"
#include "base/settings_keys.h"
#include "library/library_browser.h"

namespace morvane {

namespace {

std::string ProgramFolder() {
  return FolderPath(QCoreApplication::applicationDirPath().toStdString());
}

// Passes width and height rather than QRect's right and bottom, which lie one pixel short: x 10
// and width 100 give a right() of 109.
WindowRect ToWindowRect(const QRect& rect) {
  return WindowRect{rect.x(), rect.y(), rect.width(), rect.height()};
}

}  // namespace

// The folder is worked out once, here; Fill uses this stored path at each reading.
CDlgLibPreview::CDlgLibPreview(const SettingsStore& store, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint),
      m_folder(FolderPath(settings::LibraryFolder(store, ProgramFolder()))),
      m_list(Numbered(new LibraryBrowserView(this), 1047)),
      m_sizeCombo(Numbered(new QComboBox(this), 1049)),
      m_actualSize(Numbered(new QCheckBox("actual icon size", this), 1051)),
      m_filterBySize(Numbered(new QCheckBox("filter by size", this), 1052)),
      m_reportView(Numbered(new QCheckBox("report view", this), 1053)) {
  setWindowTitle("Library");
  for (const char* item : kIconSizeItems) m_sizeCombo->addItem(item);
  const IconSizeChoice start = ChooseIconSize(kDefaultIconSizeIndex);
  // Set before the signal is connected, as are the items above. Otherwise building the combo box
  // would call OnSizeChosen and read the folder while the window is still hidden.
  m_sizeCombo->setCurrentIndex(start.index);
  m_iconSize = start.size;
  connect(m_sizeCombo, &QComboBox::currentIndexChanged, this, &CDlgLibPreview::OnSizeChosen);
  connect(m_reportView, &QCheckBox::toggled, m_list, &LibraryBrowserView::SetReportView);
  LayOut();
  resize(DialogUnits(*this, 328, 337));
}

void CDlgLibPreview::LayOut() {
  auto* refresh = Numbered(new QPushButton("Refresh", this), 1007);
  auto* close = Numbered(new QPushButton("Close", this), 1);
  close->setDefault(true);
  connect(refresh, &QPushButton::clicked, this, &CDlgLibPreview::Fill);
  // Rejecting hides the window, and what was read stays in the list for the next show.
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  auto* options = new QGridLayout;
  options->addWidget(new QLabel("Icon size", this), 0, 0);
  options->addWidget(m_sizeCombo, 1, 0);
  options->addWidget(m_actualSize, 1, 1);
  options->addWidget(refresh, 1, 2);
  options->addWidget(m_filterBySize, 2, 0);
  options->addWidget(m_reportView, 2, 1);
  options->addWidget(close, 2, 2);
  options->setColumnStretch(1, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_list, 1);
  layout->addWidget(new QLabel("Options", this));
  layout->addLayout(options);
}

void CDlgLibPreview::ShowBeside(const QWidget& mainWindow) {
  show();  // first, so that its frame, and with it its height, is known
  raise();
  // Both rectangles include the window frames, and move() places the frame's corner too, so the
  // result can be used as it is.
  const WindowRect place =
      PlaceLibraryWindow(ToWindowRect(mainWindow.frameGeometry()), ToWindowRect(frameGeometry()));
  move(place.left, place.top);
}

void CDlgLibPreview::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // On the first ShowBeside this runs inside show(), so the list is filled before the window is
  // moved into place.
  if (!m_filled) Fill();
}

void CDlgLibPreview::OnSizeChosen(int comboIndex) {
  const IconSizeChoice choice = ChooseIconSize(comboIndex);
  // ChooseIconSize may answer with another index than the one picked. Setting it would then signal
  // a change, enter this slot again and read the folder twice; the blocker prevents that.
  const QSignalBlocker quiet(m_sizeCombo);
  m_sizeCombo->setCurrentIndex(choice.index);
  m_iconSize = choice.size;
  Fill();
}

void CDlgLibPreview::Fill() {
  // The two check boxes are looked at here and have no connection of their own, so ticking one
  // takes effect at the next Refresh or size change.
  const BrowserOptions options{m_iconSize, m_iconSize, m_actualSize->isChecked(),
                               m_filterBySize->isChecked()};
  m_list->DrawItems(FillLibraryBrowser(m_folder, options), m_iconSize);
  m_filled = true;
}

}  // namespace morvane
