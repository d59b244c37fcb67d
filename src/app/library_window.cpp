/*
 * Shows one folder of the library at a time and reads it again whenever the folder or the icon
 * size changes. The triggers lead to Fill, which copies the place and the options into a
 * background job; OnFilled then draws the items and DrawStatus turns from progress to picture
 * counts. m_place says which folder is meant, and m_filled keeps the window from reading anything
 * until it is first needed.
 */
#include "app/library_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/dialog_units.h"
#include "app/library_browser_view.h"
#include "app/named_widget.h"
#include "base/paths.h"
#include "base/settings_keys.h"
#include "library/library_status.h"

namespace morvane {

namespace {

std::string ProgramFolder() {
  return FolderPath(QCoreApplication::applicationDirPath().toStdString());
}

WindowRect ToWindowRect(const QRect& rect) {
  return WindowRect{rect.x(), rect.y(), rect.width(), rect.height()};
}

}  // namespace

LibraryWindow::LibraryWindow(const SettingsStore& store, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint),
      m_place(FolderPath(settings::LibraryFolder(store, ProgramFolder()))),
      m_fill(
          [this](int done, int total) {
            m_progress = QString::fromStdString(FillProgressText(done, total));
            DrawStatus();
          },
          [this](std::optional<std::vector<BrowserItem>> items) { OnFilled(std::move(items)); }),
      m_list(Named(new LibraryBrowserView(this), "libraryWindowList")),
      m_sizeCombo(Named(new QComboBox(this), "iconSizeCombo")),
      m_actualSize(Named(new QCheckBox("actual icon size", this), "actualSizeCheck")),
      m_filterBySize(Named(new QCheckBox("filter by size", this), "filterBySizeCheck")),
      m_reportView(Named(new QCheckBox("report view", this), "reportViewCheck")),
      m_filter(Named(new QLineEdit(this), "libraryWindowFilter")),
      m_folderName(Named(new QLabel(this), "libraryWindowFolder")),
      m_status(Named(new QLabel(this), "libraryWindowStatus")) {
  setWindowTitle("Library");
  for (const char* item : kIconSizeItems) m_sizeCombo->addItem(item);
  const IconSizeChoice start = ChooseIconSize(kDefaultIconSizeIndex);
  // Set before the connect below, so that the start choice does not run OnSizeChosen and with it a
  // fill; m_iconSize therefore has to be set by hand.
  m_sizeCombo->setCurrentIndex(start.index);
  m_iconSize = start.size;
  m_filter->setPlaceholderText("Filter by name");
  m_filter->setAccessibleName("Filter by name");
  m_filter->setClearButtonEnabled(true);
  connect(m_sizeCombo, &QComboBox::currentIndexChanged, this, &LibraryWindow::OnSizeChosen);
  connect(m_reportView, &QCheckBox::toggled, m_list, &LibraryBrowserView::SetReportView);
  // Filtering works on the items already drawn and needs no new fill, but it changes how many are
  // shown, so the status is drawn again.
  connect(m_filter, &QLineEdit::textChanged, this, [this](const QString& text) {
    m_list->SetFilter(text.toStdString());
    DrawStatus();
  });
  connect(m_list, &LibraryBrowserView::folderActivated, this, &LibraryWindow::EnterFolder);
  LayOut();
  resize(DialogUnits(*this, 328, 337));
}

void LibraryWindow::LayOut() {
  // Named apart from the main window's Refresh: this window is one of its children.
  auto* refresh = Named(new QPushButton("Refresh", this), "libraryWindowRefreshButton");
  auto* close = Named(new QPushButton("Close", this), "libraryWindowCloseButton");
  close->setDefault(true);
  connect(refresh, &QPushButton::clicked, this, &LibraryWindow::Fill);
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  auto* top = new QHBoxLayout;
  top->addWidget(m_folderName, 1);
  top->addWidget(m_filter, 1);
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
  layout->addLayout(top);
  layout->addWidget(m_list, 1);
  layout->addWidget(m_status);
  layout->addWidget(new QLabel("Options", this));
  layout->addLayout(options);
}

void LibraryWindow::ShowBeside(const QWidget& mainWindow) {
  show();  // first, so that its frame, and with it its height, is known
  raise();
  // Both rectangles include the window frames, and move() places the frame too, so the result can
  // be used without correction for title bar or borders.
  const WindowRect place =
      PlaceLibraryWindow(ToWindowRect(mainWindow.frameGeometry()), ToWindowRect(frameGeometry()));
  move(place.left, place.top);
}

void LibraryWindow::SetLibraryFolder(const std::string& folder) {
  // Compared with the library's top, not with the folder shown: naming the same library again
  // leaves the person in the sub-folder they entered.
  if (folder == m_place.Root()) return;
  m_place = LibraryPlace(folder);
  // A window not yet filled just remembers the new place; showEvent reads it later.
  if (m_filled) Fill();
}

void LibraryWindow::EnterFolder(const std::string& name) {
  m_place.Enter(name);
  Fill();
}

void LibraryWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // m_filled stays true from then on, so hiding and showing the window again keeps its items
  // without another read.
  if (!m_filled) Fill();
}

void LibraryWindow::OnSizeChosen(int comboIndex) {
  const IconSizeChoice choice = ChooseIconSize(comboIndex);
  // ChooseIconSize may answer with another index than the one picked. Without the blocker, putting
  // that index into the combo box would call this slot again and start a second fill.
  const QSignalBlocker quiet(m_sizeCombo);
  m_sizeCombo->setCurrentIndex(choice.index);
  m_iconSize = choice.size;
  Fill();
}

void LibraryWindow::Fill() {
  m_filled = true;
  m_folderName->setText(QString::fromStdString(m_place.ShownName()));
  m_folderName->setToolTip(QString::fromStdString(m_place.Folder()));
  // The check boxes are read here, on the window's thread, and go to the job as plain values.
  // Neither of these two boxes is connected to Fill, so a changed tick counts from the next fill.
  // The last value is true below the library's top, where there is a folder above to go back to.
  const BrowserOptions options{m_iconSize, m_iconSize, m_actualSize->isChecked(),
                               m_filterBySize->isChecked(), !m_place.IsRoot()};
  m_progress = QString::fromStdString(FillProgressText(0, 0));
  // The job holds its own copies of folder and options and a share in the cache, so entering
  // another folder meanwhile does not change what it reads.
  m_fill.Start([folder = m_place.Folder(), options, cache = m_cache](const FillControl& control) {
    return FillLibraryBrowser(folder, options, *cache, control);
  });
  // Comes after Start, because DrawStatus picks its text by IsFilling.
  DrawStatus();
}

void LibraryWindow::OnFilled(std::optional<std::vector<BrowserItem>> items) {
  // Without items the earlier ones stay, yet the status is still drawn and filled still emitted.
  // m_iconSize fits the items because OnSizeChosen starts a new fill whenever it sets the size.
  if (items) m_list->DrawItems(std::move(*items), m_iconSize);
  DrawStatus();
  emit filled();
}

void LibraryWindow::DrawStatus() {
  m_status->setText(IsFilling() ? m_progress
                                : QString::fromStdString(ShownPicturesText(m_list->ShownPictures(),
                                                                           m_list->AllPictures())));
}

}  // namespace morvane
