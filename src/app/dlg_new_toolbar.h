#pragma once

#include <QDialog>

#include "editing/new_toolbar.h"

class QComboBox;
class QLineEdit;

namespace morvane {

// Asks for a new toolbar's identifier, button size and script dialect.
class CDlgNewToolbar : public QDialog {
  Q_OBJECT

 public:
  explicit CDlgNewToolbar(QWidget* parent = nullptr);

  // What the fields held when OK was pressed; empty and 0 before.
  const NewToolbarValues& Values() const { return m_values; }

 private:
  void BuildControls();
  void OnOK();

  QLineEdit* m_editId = nullptr;
  QLineEdit* m_editRx = nullptr;
  QLineEdit* m_editRy = nullptr;
  QComboBox* m_comboDialect = nullptr;
  NewToolbarValues m_values;
};

}  // namespace morvane
