#pragma once

#include <QDialog>

#include "editing/new_toolbar.h"

class QComboBox;

namespace morvane {

class FilteringEdit;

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

  FilteringEdit* m_editId = nullptr;
  FilteringEdit* m_editRx = nullptr;
  FilteringEdit* m_editRy = nullptr;
  QComboBox* m_comboDialect = nullptr;
  NewToolbarValues m_values;
};

}  // namespace morvane
