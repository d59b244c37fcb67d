/*
 * Ties the main window's widgets to the editor's WindowState in both directions. BindControls
 * carries what the person enters into that state, Dispatch runs the handler of a command number,
 * and DrawState puts the state back into the widgets. DoModal frames the run: set-up first, then
 * the event loop, then saving the geometry. Since drawing can itself set off change signals, the
 * drawing methods block those that could overwrite the state.
 */
#include "app/morvane_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <utility>

#include "app/colour_button.h"
#include "app/dlg_options.h"
#include "app/program_icon.h"
#include "app/up_down_control.h"
#include "app/window_geometry.h"
#include "editing/startup.h"
#include "editing/window_title.h"
#include "update/update_schedule.h"

namespace morvane {

namespace {

constexpr int kContrastMaximum = 100;

QColor ToColour(const imagekit::Rgb& rgb) {
  return {rgb.r, rgb.g, rgb.b};
}

imagekit::Rgb ToRgb(const QColor& colour) {
  return {static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
          static_cast<std::uint8_t>(colour.blue())};
}

void SetText(QLineEdit& edit, const std::string& text) {
  const QString shown = QString::fromStdString(text);
  // Setting even the same text would move the cursor to the end and drop the selection and the
  // field's undo steps, which would disturb someone typing.
  if (edit.text() != shown) edit.setText(shown);
}

}  // namespace

CMorvaneDlg::CMorvaneDlg(Ui& ui, SettingsStore& settings, RecentFileList& recentFiles,
                         std::string dataFolder, QWidget* parent)
    : QDialog(parent), m_editor(ui, settings, recentFiles, std::move(dataFolder)) {
  setWindowIcon(ProgramIcon());
  setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint);
  // The order counts: the widgets must exist before BindControls connects them and DrawState fills
  // them.
  BuildMenus();
  BuildMainToolbar();
  BuildControls();
  InstallAccelerators();
  m_spinContrast->SetRange(0, kContrastMaximum);
  m_commands = CommandTable();
  BindControls();
  ConnectLists();
  DrawState();
}

void CMorvaneDlg::OnInitDialog() {
  RebuildRecentFileMenu();
  // A true result opens the options at once. RunModal returns when that dialog closes, so the
  // steps below see the settings as it left them.
  if (InitialiseFromSettings(m_editor)) {
    CDlgOptions options(m_editor, this);
    RunModal(options);
  }
  if (!m_updateUrl.empty() && IsAutoCheckDue(m_editor.Settings(), std::chrono::system_clock::now(),
                                             kAutoCheckIntervalDays)) {
    RunUpdateCheck();
  }
  // LibraryWindow takes its folder from the settings when it is constructed, hence its place after
  // the options dialog.
  CreateLibraryWindow();
  DrawState();
  RestoreWindowGeometry(*this, m_editor.Settings());
}

int CMorvaneDlg::DoModal(const std::string& path, const std::string& toolbarId) {
  OnInitDialog();
  if (!path.empty()) {
    // A zero timer fires once exec() below runs the event loop, so the file is not opened during
    // set-up. The path and ID are captured by value.
    QTimer::singleShot(0, this, [this, path, toolbarId] { OpenStartFile(path, toolbarId); });
  }
  const int result = exec();
  // The dialog is closed by now but still exists, so its geometry can still be read.
  SaveWindowGeometry(*this, m_editor.Settings());
  return result;
}

int CMorvaneDlg::RunModal(QDialog& dialog) {
  return dialog.exec();
}

void CMorvaneDlg::Dispatch(int number) {
  // Looked up with find, because operator[] would add an empty handler for an unknown number, and
  // calling that throws.
  const auto handler = m_commands.find(number);
  if (handler != m_commands.end()) handler->second();
}

// What the person types or picks goes into the window state; commands read it from there.
void CMorvaneDlg::BindControls() {
  // The handlers keep this reference, so the editor must go on using the same WindowState object
  // for as long as they can run.
  WindowState& window = m_editor.Window();
  connect(m_comboToolbarId, &QComboBox::editTextChanged, this,
          [&window](const QString& text) { window.toolbarIdText = text.toStdString(); });
  // textEdited reports typing but not setText, so DrawState can fill the field without writing
  // back. The combo box signals also fire for changes made by the program and are blocked while
  // drawing.
  connect(m_editRx, &QLineEdit::textEdited, this,
          [&window](const QString& text) { window.rxText = text.toStdString(); });
  connect(m_editRy, &QLineEdit::textEdited, this,
          [&window](const QString& text) { window.ryText = text.toStdString(); });
  connect(m_editBitmapFile, &QLineEdit::textEdited, this,
          [&window](const QString& text) { window.bitmapFileText = text.toStdString(); });
  connect(m_comboDepth, &QComboBox::currentIndexChanged, this,
          [&window](int index) { window.depthSelection = index; });
  connect(m_checkTrueColor, &QCheckBox::toggled, this,
          [&window](bool checked) { window.trueColour = checked; });
  connect(m_checkGrayed, &QCheckBox::toggled, this,
          [&window](bool checked) { window.grayed = checked; });
  connect(m_checkHot, &QCheckBox::toggled, this, [&window](bool checked) { window.hot = checked; });
  connect(m_spinContrast, &UpDownControl::ValueChanged, this,
          [&window](int value) { window.contrast = value; });
  connect(m_colorOutputBack, &ColourButton::ColourChosen, this,
          [&window](const QColor& colour) { window.outputBackground = ToRgb(colour); });
  connect(m_colorImportBack, &ColourButton::ColourChosen, this,
          [&window](const QColor& colour) { window.importBackground = ToRgb(colour); });
}

void CMorvaneDlg::DrawState() {
  const WindowState& window = m_editor.Window();
  // Keeps setCurrentIndex below from writing depthSelection back through BindControls; it holds
  // until the method ends.
  const QSignalBlocker blockDepth(m_comboDepth);
  setWindowTitle(QString::fromStdString(WindowTitle(m_editor)));
  DrawHistoryCommands();
  DrawToolbarIds();
  m_buttonScan->setEnabled(window.scanEnabled);
  m_editRx->setEnabled(window.sizeFieldsEnabled);
  m_editRy->setEnabled(window.sizeFieldsEnabled);
  SetText(*m_editRx, window.rxText);
  SetText(*m_editRy, window.ryText);
  SetText(*m_editBitmapFile, window.bitmapFileText);
  m_comboDepth->setCurrentIndex(window.depthSelection);
  m_checkTrueColor->setChecked(window.trueColour);
  m_checkGrayed->setChecked(window.grayed);
  m_checkHot->setChecked(window.hot);
  m_spinContrast->SetValue(window.contrast);
  // One flag drives both boxes, so exactly one is ticked: with useCorner true the colour box is
  // cleared and the import colour button greyed.
  m_checkUseCorner->setChecked(window.useCorner);
  m_checkUseColor->setChecked(!window.useCorner);
  m_colorImportBack->setEnabled(!window.useCorner);
  m_colorImportBack->SetColour(ToColour(window.importBackground));
  m_colorOutputBack->SetColour(ToColour(window.outputBackground));
  DrawViews();
}

void CMorvaneDlg::DrawToolbarIds() {
  const WindowState& window = m_editor.Window();
  QStringList ids;
  for (const std::string& id : window.toolbarIds) ids << QString::fromStdString(id);
  // Clearing and refilling the combo box changes its edit text, which would otherwise overwrite
  // toolbarIdText, the very value that is drawn last.
  const QSignalBlocker block(m_comboToolbarId);
  QStringList shown;
  for (int item = 0; item < m_comboToolbarId->count(); ++item)
    shown << m_comboToolbarId->itemText(item);
  // An unchanged list is left alone, so that a redraw does not reset the current item.
  if (shown != ids) {
    m_comboToolbarId->clear();
    m_comboToolbarId->addItems(ids);
  }
  // Read and set after the refill, which selects the first item: with IDs A and B and the text B,
  // the box would show A until this puts B back.
  const QString text = QString::fromStdString(window.toolbarIdText);
  if (m_comboToolbarId->currentText() != text) m_comboToolbarId->setEditText(text);
}

}  // namespace morvane
