/*
 * Lays one child widget at a time over a list cell and turns keys, clicks and focus changes into
 * signals. The three Open methods each build a widget on the list's viewport and hand it to Show,
 * which closes the previous editor, records the cell and starts filtering the widget's events. The
 * filter only emits exitRequested; it neither stores the text nor closes the editor, so the
 * receiver has to read Text and call Close.
 */
#include "app/cell_editor.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDropEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QToolTip>
#include <QValidator>
#include <algorithm>
#include <optional>
#include <utility>

namespace morvane {

namespace {

std::optional<EditorExit> ExitForKey(int key) {
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return EditorExit::Commit;
    case Qt::Key_Escape:
      return EditorExit::Cancel;
    case Qt::Key_Tab:
      return EditorExit::NextColumn;
    // A closed drop-down loses Up and Down as well: they leave the cell instead of stepping
    // through its items.
    case Qt::Key_Up:
      return EditorExit::PreviousRow;
    case Qt::Key_Down:
      return EditorExit::NextRow;
    default:
      return std::nullopt;
  }
}

bool IsFileDrag(const QEvent* event) {
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
      // Drag enter, drag move and drop events all derive from QDropEvent, so one cast serves them.
      // QDragLeaveEvent does not, and must not join these cases.
      return static_cast<const QDropEvent*>(event)->mimeData()->hasUrls();
    default:
      return false;
  }
}

class RuleValidator : public QValidator {
 public:
  RuleValidator(std::function<bool(const QString&)> accepts, QObject* parent)
      : QValidator(parent), m_accepts(std::move(accepts)) {}
  State validate(QString& input, int& /*position*/) const override {
    // Invalid makes the line edit refuse the change and emit inputRejected. There is no
    // Intermediate state, so a half-typed text has to pass the rule too.
    return m_accepts(input) ? Acceptable : Invalid;
  }

 private:
  std::function<bool(const QString&)> m_accepts;
};

void ApplyRule(QLineEdit& editBox, const TextRule& rule) {
  if (!rule.accepts) return;
  // A line edit does not own its validator; the parent given here deletes it along with the box.
  editBox.setValidator(new RuleValidator(rule.accepts, &editBox));
  QObject::connect(
      &editBox, &QLineEdit::inputRejected, &editBox, [&editBox, message = rule.message] {
        QToolTip::showText(editBox.mapToGlobal(editBox.rect().bottomLeft()), message, &editBox);
      });
  // textEdited follows a change the person made and the rule let through, so the balloon goes at
  // the next good keystroke.
  QObject::connect(&editBox, &QLineEdit::textEdited, &editBox, [] { QToolTip::hideText(); });
}

}  // namespace

CellEditor::CellEditor(QAbstractItemView* list) : m_list(list) {}

QString CellEditor::Text() const {
  if (m_dropDown) return m_dropDown->currentText();
  if (m_editBox) return m_editBox->text();
  return m_cellText;
}

void CellEditor::OpenDropDown(int row, int column, const QRect& cell, const QString& text,
                              const QStringList& items) {
  auto* dropDown = new QComboBox(m_list->viewport());
  dropDown->addItems(items);
  // findText gives -1 when no item matches, which max turns into 0, the first item.
  dropDown->setCurrentIndex(std::max(0, dropDown->findText(text, Qt::MatchFixedString)));
  // An item picked from the open list is the choice made.
  connect(dropDown, &QComboBox::activated, this,
          [this] { emit exitRequested(EditorExit::Commit); });
  // Show runs Close, which nulls m_dropDown; assigned any earlier, the pointer would be lost and
  // Text would return the cell's old text.
  Show(dropDown, row, column, cell, text);
  m_dropDown = dropDown;
}

void CellEditor::OpenEditBox(int row, int column, const QRect& cell, const QString& text,
                             const TextRule& rule) {
  auto* editBox = new QLineEdit(text, m_list->viewport());
  ApplyRule(*editBox, rule);
  editBox->selectAll();
  Show(editBox, row, column, cell, text);
  m_editBox = editBox;
}

void CellEditor::OpenButton(int row, int column, const QRect& button, const QString& text,
                            const QString& label) {
  auto* push = new QPushButton(label, m_list->viewport());
  push->setAutoDefault(false);
  connect(push, &QPushButton::clicked, this, [this, row] { emit buttonPressed(row); });
  Show(push, row, column, button, text);
}

void CellEditor::Show(QWidget* widget, int row, int column, const QRect& place,
                      const QString& text) {
  Close();
  m_widget = widget;
  m_row = row;
  m_column = column;
  m_cellText = text;
  widget->setGeometry(place);
  widget->installEventFilter(this);
  widget->show();
  widget->setFocus(Qt::OtherFocusReason);
}

// Leaves m_cellText as it was, so Text called after closing returns the cell's old text, not the
// edited one.
void CellEditor::Close() {
  if (!m_widget) return;
  // Cleared first: hiding the widget moves the focus, and that must not reach the filter.
  QWidget* widget = m_widget;
  m_widget = nullptr;
  m_dropDown = nullptr;
  m_editBox = nullptr;
  m_row = m_column = -1;
  widget->removeEventFilter(this);
  // Done before hide, since Qt would otherwise pass the focus of a hidden widget to one of its own
  // choosing.
  if (widget->hasFocus()) m_list->setFocus(Qt::OtherFocusReason);
  widget->hide();
  widget->deleteLater();  // the editor may be closing from inside one of its own signals
}

bool CellEditor::eventFilter(QObject* watched, QEvent* event) {
  if (watched != m_widget) return false;
  if (IsFileDrag(event)) {
    event->ignore();  // the window behind may take the files
    return true;
  }
  if (event->type() == QEvent::KeyPress) {
    const auto exit = ExitForKey(static_cast<QKeyEvent*>(event)->key());
    if (!exit) return false;
    emit exitRequested(*exit);
    // The receiver may have closed the editor by now, so the key ends here and m_widget is not
    // used again.
    return true;
  }
  if (event->type() == QEvent::FocusOut && FocusLeftList()) {
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    // A context menu or a switch to another window takes the focus only for a while; the edit
    // stays open.
    if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
      emit exitRequested(EditorExit::Commit);
    }
  }
  return false;
}

// A click on the list closes the editor through the list; focus going anywhere else commits,
// but for a popup such as the drop-down's own list, which gives the focus back when it closes.
bool CellEditor::FocusLeftList() const {
  // Qt sets the new focus widget before it sends FocusOut, so this is where the focus went, or
  // null for nowhere.
  const QWidget* focus = QApplication::focusWidget();
  if (focus && focus->window()->windowType() == Qt::Popup) return false;
  return !focus || !(focus == m_list || m_list->isAncestorOf(focus));
}

}  // namespace morvane
