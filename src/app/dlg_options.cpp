/*
 * Edits the program's options on a copy held by the widgets themselves. The constructor builds the
 * controls and fills them from LoadOptions; choosing folders and adding or deleting ID files then
 * change just what is displayed. Apply reads the widgets back into a new OptionsValues, passes it
 * to ApplyOptions and accepts, while Cancel drops the edits. The ID file list is handled as rows
 * of text: each change reads the rows, alters them and rebuilds the list.
 */
#include "app/dlg_options.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "app/dialog_units.h"
#include "app/named_widget.h"
#include "app/up_down_control.h"

namespace morvane {

namespace {

// Pairs of label and pattern separated by bars and closed by two bars; here "Header File (*.h)"
// goes with *.h and "All Files (*.*)" with *.*.
constexpr char kHeaderFilter[] = "Header File (*.h)|*.h|All Files (*.*)|*.*||";

QPushButton* Button(const QString& text, const char* name, QWidget* parent) {
  auto* button = Named(new QPushButton(text, parent), name);
  // Push buttons in a dialog become the default while they have the focus. Turning that off leaves
  // Enter to Apply, the one button made default, even when the focus is on another button.
  button->setAutoDefault(false);
  return button;
}

}  // namespace

// Keeps a reference to the editor, which must outlive the dialog. The controls have to be built
// before ShowValues, which writes into them.
CDlgOptions::CDlgOptions(Editor& editor, QWidget* parent) : QDialog(parent), m_editor(editor) {
  setWindowTitle("Options");
  BuildControls();
  ShowValues(LoadOptions(m_editor));
}

void CDlgOptions::BuildControls() {
  // The order of creation is also the tab order, so Cancel and Apply come before the "..."
  // buttons, whatever the layout below looks like.
  m_editTempFolder = Named(new QLineEdit(this), "tempFolderEdit");
  m_editLibraryFolder = Named(new QLineEdit(this), "libraryFolderEdit");
  m_checkReplaceOriginal =
      Named(new QCheckBox(" Replace original project files", this), "replaceOriginalCheck");
  m_checkAutoResize =
      Named(new QCheckBox(" Auto-resize image when importing", this), "autoResizeCheck");
  auto* recentSize = Named(new QLabel("0", this), "recentSizeLabel");
  m_spinRecentSize = Named(new UpDownControl(this), "recentSizeUpDown");
  m_spinRecentSize->setFixedSize(DialogUnits(*this, 9, 14));
  // The label made above is handed to the up-down control as its buddy; Apply takes the number
  // from the control, not from the label's text.
  m_spinRecentSize->SetBuddy(recentSize);
  m_spinRecentSize->SetAccessibleNames("MRU list size");
  m_editTempFolder->setAccessibleName("Temp folder");
  m_editLibraryFolder->setAccessibleName("Image library");
  m_listIdFiles = Named(new QTreeWidget(this), "idFilesList");
  m_listIdFiles->setHeaderLabels({"file"});
  m_listIdFiles->setRootIsDecorated(false);
  m_listIdFiles->setMinimumSize(DialogUnits(*this, 172, 50));
  m_listIdFiles->setAccessibleName("additional files to parse for IDs");
  m_buttonCancel = Button("Cancel", "cancelButton", this);
  auto* apply = Button("Apply", "applyButton", this);
  apply->setDefault(true);
  auto* chooseTemp = Button("...", "chooseTempFolderButton", this);
  auto* chooseLibrary = Button("...", "chooseLibraryFolderButton", this);
  // Both buttons read "...", so these names are what tells them apart for a screen reader.
  chooseTemp->setAccessibleName("Select temp folder");
  chooseLibrary->setAccessibleName("Select image library folder");
  auto* add = Button("ADD", "addIdFileButton", this);
  auto* remove = Button("DEL", "deleteIdFileButton", this);

  // The folder buttons share one method, each with its own field and title.
  connect(chooseTemp, &QPushButton::clicked, this,
          [this] { ChooseFolder(m_editTempFolder, "Select temp folder"); });
  connect(chooseLibrary, &QPushButton::clicked, this,
          [this] { ChooseFolder(m_editLibraryFolder, "Select image library folder"); });
  connect(add, &QPushButton::clicked, this, &CDlgOptions::AddIdFile);
  connect(remove, &QPushButton::clicked, this, &CDlgOptions::DeleteIdFile);
  connect(apply, &QPushButton::clicked, this, &CDlgOptions::Apply);
  connect(m_buttonCancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* recentRow = new QHBoxLayout;
  recentRow->addWidget(new QLabel("MRU list size:", this));
  recentRow->addWidget(recentSize);
  recentRow->addWidget(m_spinRecentSize);
  auto* idFileButtons = new QVBoxLayout;
  idFileButtons->addWidget(add);
  idFileButtons->addWidget(remove);
  idFileButtons->addStretch();
  auto* closeRow = new QHBoxLayout;
  closeRow->addStretch();
  closeRow->addWidget(m_buttonCancel);
  closeRow->addWidget(apply);
  closeRow->addStretch();

  auto* layout = new QGridLayout(this);
  layout->addWidget(new QLabel("Temp folder", this), 0, 0);
  layout->addWidget(m_editTempFolder, 1, 0);
  layout->addWidget(chooseTemp, 1, 1);
  layout->addWidget(new QLabel("Image library", this), 2, 0);
  layout->addWidget(m_editLibraryFolder, 3, 0);
  layout->addWidget(chooseLibrary, 3, 1);
  layout->addWidget(m_checkReplaceOriginal, 4, 0);
  // Shares grid row 4 with the check box: that one begins at the left, while this row spans both
  // columns and is pushed to the right edge.
  layout->addLayout(recentRow, 4, 0, 1, 2, Qt::AlignRight);
  layout->addWidget(m_checkAutoResize, 5, 0);
  layout->addWidget(new QLabel("additional file to parse for IDs", this), 6, 0);
  layout->addWidget(m_listIdFiles, 7, 0);
  layout->addLayout(idFileButtons, 7, 1);
  layout->addLayout(closeRow, 8, 0, 1, 2);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void CDlgOptions::ShowValues(const OptionsValues& values) {
  m_editTempFolder->setText(QString::fromStdString(values.tempFolder));
  m_editLibraryFolder->setText(QString::fromStdString(values.libraryFolder));
  // Any number but 0 ticks the box, and Apply writes back 1 or 0, so a stored 5 comes back as 1.
  m_checkAutoResize->setChecked(values.autoResize != 0);
  m_checkReplaceOriginal->setChecked(values.replaceOriginal != 0);
  m_buttonCancel->setEnabled(values.cancelAllowed);
  // The range goes in before the value, so that the bounds from 0 to kMaxRecentListSize are in
  // place when the value arrives.
  m_spinRecentSize->SetRange(0, kMaxRecentListSize);
  m_spinRecentSize->SetValue(values.recentListSize);
  // Row -1 does not exist, so the list starts with nothing selected.
  ShowIdFiles(values.idFiles, -1);
}

void CDlgOptions::ChooseFolder(QLineEdit* field, const char* title) {
  const std::optional<std::string> folder = m_editor.m_ui.ChooseFolder(title);
  // A cancelled choice returns no folder and leaves the field as it was. A chosen one changes the
  // field's text and reaches the editor's options with Apply.
  if (folder) field->setText(QString::fromStdString(ChosenFolderText(*folder)));
}

void CDlgOptions::AddIdFile() {
  const std::optional<std::string> file = m_editor.m_ui.ChooseOpenFile(kHeaderFilter, "*.h");
  if (!file) return;
  std::vector<std::string> rows = IdFileRows();
  rows.push_back(*file);
  // The new file goes to the end, so the current row keeps its number and can be selected again
  // after the rebuild. Without a current row the index is -1 and nothing is selected.
  ShowIdFiles(rows, m_listIdFiles->indexOfTopLevelItem(m_listIdFiles->currentItem()));
}

void CDlgOptions::DeleteIdFile() {
  std::vector<std::string> rows = IdFileRows();
  const QList<QTreeWidgetItem*> selected = m_listIdFiles->selectedItems();
  // Turned into a row number before the rebuild, because ShowIdFiles deletes the items; -1 stands
  // for no selection.
  const int first = selected.isEmpty() ? -1 : m_listIdFiles->indexOfTopLevelItem(selected.first());
  // Changes rows in place and returns the row to select afterwards.
  const int next = DeleteIdFileRow(rows, first);
  ShowIdFiles(rows, next);
}

// Rebuilds the list from scratch. clear() deletes the old items, so callers must not keep item
// pointers across this call and pass a row number instead.
void CDlgOptions::ShowIdFiles(const std::vector<std::string>& rows, int selected) {
  m_listIdFiles->clear();
  for (const std::string& row : rows) {
    // Not a leak: giving the list as parent appends the item and makes the list its owner.
    new QTreeWidgetItem(m_listIdFiles, {QString::fromStdString(row)});
  }
  // A row outside the list yields null and selects nothing, as with -1, or with 3 when there are
  // three rows numbered 0 to 2.
  if (QTreeWidgetItem* item = m_listIdFiles->topLevelItem(selected)) {
    m_listIdFiles->setCurrentItem(item);
  }
}

// The list widget is where unsaved rows live, so this reads them back from top to bottom, in the
// order they are displayed.
std::vector<std::string> CDlgOptions::IdFileRows() const {
  std::vector<std::string> rows;
  for (int row = 0; row < m_listIdFiles->topLevelItemCount(); ++row) {
    rows.push_back(m_listIdFiles->topLevelItem(row)->text(0).toStdString());
  }
  return rows;
}

void CDlgOptions::Apply() {
  // Filled from the widgets alone, so edits typed by hand and those made through the buttons are
  // treated alike.
  OptionsValues values;
  values.tempFolder = m_editTempFolder->text().toStdString();
  values.libraryFolder = m_editLibraryFolder->text().toStdString();
  values.autoResize = m_checkAutoResize->isChecked() ? 1 : 0;
  values.replaceOriginal = m_checkReplaceOriginal->isChecked() ? 1 : 0;
  values.recentListSize = m_spinRecentSize->Value();
  values.idFiles = IdFileRows();
  // Done before accept(), so that the editor has the new options by the time the dialog reports
  // its end.
  ApplyOptions(m_editor, values);
  accept();
}

}  // namespace morvane
