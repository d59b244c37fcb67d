/*
 * Collects the values for a new toolbar and hands them over through m_values. The edits filter
 * what is typed by their field kind, and OnOK checks the identifier once more before it reads all
 * the fields and accepts. Cancel rejects without touching m_values, so the caller has to look at
 * the dialog's result before using them.
 */
#include "app/dlg_new_toolbar.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "app/dialog_units.h"
#include "app/filtering_edit.h"
#include "app/named_widget.h"

namespace morvane {

namespace {

// Both size fields start with the same text and width. The width is taken from the parent's font:
// 21 units are 42 pixels where the average character is 8 wide.
FilteringEdit* SizeEdit(NewToolbarField field, const char* name, QWidget* parent) {
  auto* edit = Named(new FilteringEdit(field, parent), name);
  edit->setFixedWidth(DialogUnits(*parent, 21, 0).width());
  edit->setText(kInitialSizeText);
  return edit;
}

QPushButton* Button(const QString& text, const char* name, QWidget* parent) {
  auto* button = Named(new QPushButton(text, parent), name);
  button->setMinimumSize(DialogUnits(*parent, 50, 14));
  return button;
}

}  // namespace

CDlgNewToolbar::CDlgNewToolbar(QWidget* parent) : QDialog(parent) {
  setWindowTitle("New Toolbar");
  // Replaces the whole set of window flags, leaving a tool window with a title and a close box.
  setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  BuildControls();
}

// Made in the tab order: the three fields, the dialect, OK, Cancel.
void CDlgNewToolbar::BuildControls() {
  auto* idLabel = Named(new QLabel("Toolbar ID", this), "toolbarIdLabel");
  m_editId = Named(new FilteringEdit(NewToolbarField::Identifier, this), "toolbarIdEdit");
  m_editId->setMinimumWidth(DialogUnits(*this, 130, 0).width());
  m_editRx = SizeEdit(NewToolbarField::Width, "buttonWidthEdit", this);
  m_editRy = SizeEdit(NewToolbarField::Height, "buttonHeightEdit", this);
  idLabel->setBuddy(m_editId);
  m_editId->setAccessibleName("Toolbar ID");
  // The short headings "rx" and "ry" are not buddies of these fields, so the names are given here
  // for screen readers.
  m_editRx->setAccessibleName("Button width (rx)");
  m_editRy->setAccessibleName("Button height (ry)");
  m_comboDialect = Named(new QComboBox(this), "dialectCombo");
  m_comboDialect->setAccessibleName("Script dialect");
  // OnOK passes on the chosen row's index, not its text, so the order of kDialectNames decides
  // which dialect a choice means.
  for (const char* name : kDialectNames) m_comboDialect->addItem(name);
  m_comboDialect->setMinimumWidth(DialogUnits(*this, 64, 0).width());
  auto* ok = Button("OK", "okButton", this);
  ok->setDefault(true);
  auto* cancel = Button("Cancel", "cancelButton", this);
  connect(ok, &QPushButton::clicked, this, &CDlgNewToolbar::OnOK);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  // Cancel stands to the left of OK, yet Tab reaches OK first, because layouts do not change the
  // order in which the controls were made.
  auto* bottomRow = new QHBoxLayout;
  bottomRow->addWidget(m_comboDialect);
  bottomRow->addStretch();
  bottomRow->addWidget(cancel);
  auto* layout = new QGridLayout(this);
  layout->addWidget(idLabel, 0, 0);
  layout->addWidget(new QLabel("rx", this), 0, 1, Qt::AlignHCenter);
  layout->addWidget(new QLabel("ry", this), 0, 2, Qt::AlignHCenter);
  layout->addWidget(m_editId, 1, 0);
  layout->addWidget(m_editRx, 1, 1);
  layout->addWidget(m_editRy, 1, 2);
  // Row 2 holds no control and serves as a gap one text line high, as 8 vertical units are eight
  // eighths of the line height.
  layout->setRowMinimumHeight(2, DialogUnits(*this, 0, 8).height());
  layout->addLayout(bottomRow, 3, 0);
  layout->addWidget(ok, 3, 1, 1, 2);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void CDlgNewToolbar::OnOK() {
  // A refused identifier keeps the dialog open with m_values unchanged; Confirm has by then moved
  // the focus and shown the reason.
  if (!m_editId->Confirm()) return;
  // Stored before accept(), so that the values are ready when the caller learns that the dialog
  // has ended. The sizes go over as text, and ReadNewToolbarFields turns them into values.
  m_values = ReadNewToolbarFields(m_editId->text().toStdString(), m_editRx->text().toStdString(),
                                  m_editRy->text().toStdString(), m_comboDialect->currentIndex());
  accept();
}

}  // namespace morvane
