#pragma once

#include <QLineEdit>

#include "editing/new_toolbar.h"

namespace morvane {

class FieldValidator;

// An edit box of the New Toolbar dialog that refuses a keystroke or paste leaving text its field
// may not hold, and then says what the field allows in a balloon under itself. Tool tips hide
// themselves when the focus moves.
class FilteringEdit : public QLineEdit {
  Q_OBJECT

 public:
  FilteringEdit(NewToolbarField field, QWidget* parent);

  // Whether OK may take the text; when not, the balloon says why and the field takes the focus.
  bool Confirm();

 private:
  void ShowBalloon(const std::string& refused);

  NewToolbarField m_field;
  FieldValidator* m_validator;
};

}  // namespace morvane
