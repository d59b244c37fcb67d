/*
 * Builds a small dialog of fixed size and, on OK, turns the contents of its fields into one values
 * object. The two helpers make numbered controls of equal size, and BuildControls arranges them
 * and connects the buttons. OnOK lets the identifier field confirm its text before anything is
 * read. Cancel leaves the values untouched, so a caller has to look at the dialog's result before
 * using them.
 */
#include "app/dlg_new_toolbar.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "app/control_names.h"
#include "app/dialog_units.h"
#include "app/filtering_edit.h"

namespace morvane {

namespace {

FilteringEdit* SizeEdit(NewToolbarField field, int number, QWidget* parent) {
  auto* edit = Numbered(new FilteringEdit(field, parent), number);
  // Only the width of the converted size is used, hence the 0 for the height.
  edit->setFixedWidth(DialogUnits(*parent, 21, 0).width());
  edit->setText(kInitialSizeText);
  return edit;
}

QPushButton* Button(const QString& text, int number, QWidget* parent) {
  auto* button = Numbered(new QPushButton(text, parent), number);
  button->setMinimumSize(DialogUnits(*parent, 50, 14));
  return button;
}

}  // namespace

CDlgNewToolbar::CDlgNewToolbar(QWidget* parent) : QDialog(parent) {
  setWindowTitle("New Toolbar");
  // This replaces the whole set of flags. It belongs before the first show, since changing the
  // flags hides a visible window.
  setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  BuildControls();
}

// Made in the tab order: the three fields, the dialect, OK, Cancel.
void CDlgNewToolbar::BuildControls() {
  auto* idLabel = Numbered(new QLabel("Toolbar ID", this), 1055);
  m_editId = Numbered(new FilteringEdit(NewToolbarField::Identifier, this), 1034);
  m_editId->setMinimumWidth(DialogUnits(*this, 130, 0).width());
  m_editRx = SizeEdit(NewToolbarField::Width, 1035, this);
  m_editRy = SizeEdit(NewToolbarField::Height, 1036, this);
  idLabel->setBuddy(m_editId);
  m_editId->setAccessibleName("Toolbar ID");
  m_editRx->setAccessibleName("Button width (rx)");
  m_editRy->setAccessibleName("Button height (ry)");
  m_comboDialect = Numbered(new QComboBox(this), 1037);
  m_comboDialect->setAccessibleName("Script dialect");
  // OnOK passes on the index of the chosen item, not its text, so the items must keep the order of
  // kDialectNames.
  for (const char* name : kDialectNames) m_comboDialect->addItem(name);
  m_comboDialect->setMinimumWidth(DialogUnits(*this, 64, 0).width());
  auto* ok = Button("OK", 1, this);
  ok->setDefault(true);
  auto* cancel = Button("Cancel", 2, this);
  connect(ok, &QPushButton::clicked, this, &CDlgNewToolbar::OnOK);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* bottomRow = new QHBoxLayout;
  bottomRow->addWidget(m_comboDialect);
  bottomRow->addStretch();
  // Cancel is placed left of OK though it was made after it; the layout does not alter the tab
  // order.
  bottomRow->addWidget(cancel);
  auto* layout = new QGridLayout(this);
  layout->addWidget(idLabel, 0, 0);
  layout->addWidget(new QLabel("rx", this), 0, 1, Qt::AlignHCenter);
  layout->addWidget(new QLabel("ry", this), 0, 2, Qt::AlignHCenter);
  layout->addWidget(m_editId, 1, 0);
  layout->addWidget(m_editRx, 1, 1);
  layout->addWidget(m_editRy, 1, 2);
  layout->setRowMinimumHeight(2, DialogUnits(*this, 0, 8).height());
  layout->addLayout(bottomRow, 3, 0);
  layout->addWidget(ok, 3, 1, 1, 2);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void CDlgNewToolbar::OnOK() {
  // A refused identifier keeps the dialog open, with its fields and m_values as they were.
  if (!m_editId->Confirm()) return;
  m_values = ReadNewToolbarFields(m_editId->text().toStdString(), m_editRx->text().toStdString(),
                                  m_editRy->text().toStdString(), m_comboDialect->currentIndex());
  accept();
}

}  // namespace morvane
