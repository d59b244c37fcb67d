/*
 * Shows rows in a tree widget used as a flat list and turns mouse and drag events into signals
 * with row numbers. A left press records its row and point, and moving far enough from there emits
 * dragStarted once. Incoming list drags are accepted and reported while they pass, leave or drop,
 * but the row highlight changes only through SetDropHighlight, so the receiver of the signals has
 * to set and clear it.
 */
#include "app/report_list_view.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QMouseEvent>

#include "app/drag_distance.h"
#include "app/qt_list_drag.h"

namespace morvane {

ReportListView::ReportListView(QWidget* parent) : QTreeWidget(parent) {
  setRootIsDecorated(false);
  setItemsExpandable(false);
  setUniformRowHeights(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setAllColumnsShowFocus(true);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setDragEnabled(false);  // the list's own drags go through the editor, not the item model
  setAcceptDrops(true);
  viewport()->setAcceptDrops(true);
  header()->setStretchLastSection(false);
  QPalette colours = palette();
  // The inactive colours are overwritten with the active ones, so the selected row looks the same
  // when the focus is elsewhere.
  for (const auto role : {QPalette::Highlight, QPalette::HighlightedText}) {
    colours.setColor(QPalette::Inactive, role, colours.color(QPalette::Active, role));
  }
  setPalette(colours);
}

void ReportListView::SetDropHighlight(int row) {
  // Drag moves arrive in quick succession; an unchanged row costs no repaint.
  if (row == m_dropRow) return;
  m_dropRow = row;
  viewport()->update();
}

void ReportListView::mousePressEvent(QMouseEvent* event) {
  const bool left = event->button() == Qt::LeftButton;
  // Other buttons and presses below the rows store -1, which keeps mouseMoveEvent from starting a
  // drag.
  m_pressedRow = left ? RowAt(event->position().toPoint()) : -1;
  m_pressPoint = event->position().toPoint();
  QTreeWidget::mousePressEvent(event);
}

void ReportListView::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton)) {
    QTreeWidget::mouseMoveEvent(event);
    return;
  }
  // With the button held the selection stays where the press put it.
  if (m_pressedRow < 0 || !IsBeyondDragDistance(m_pressPoint, event->position().toPoint())) return;
  const int row = m_pressedRow;
  // Cleared before the signal, since a slot may run a whole drag before it returns; later moves of
  // the same press then start no second one.
  m_pressedRow = -1;
  emit dragStarted(row);
}

void ReportListView::mouseReleaseEvent(QMouseEvent* event) {
  // The base class runs first, so code it calls during the release can still read PressedRow().
  QTreeWidget::mouseReleaseEvent(event);
  m_pressedRow = -1;
}

void ReportListView::dragEnterEvent(QDragEnterEvent* event) {
  // An enter event is a kind of move event and needs the same acceptance, without which Qt sends
  // no moves.
  dragMoveEvent(event);
}

void ReportListView::dragMoveEvent(QDragMoveEvent* event) {
  if (!IsListDrag(event->mimeData())) {
    event->ignore();
    return;
  }
  event->acceptProposedAction();
  emit dragOverRow(RowAt(event->position().toPoint()));
}

void ReportListView::dragLeaveEvent(QDragLeaveEvent* event) {
  event->accept();
  emit dragLeft();
}

void ReportListView::dropEvent(QDropEvent* event) {
  if (!IsListDrag(event->mimeData())) {
    event->ignore();
    return;
  }
  event->acceptProposedAction();
  emit dropped(event->modifiers().testFlag(Qt::ControlModifier));
}

void ReportListView::drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
  QStyleOptionViewItem look(option);
  // Only this copy of the style option is marked selected; the real selection is untouched. A
  // valid index has no row -1, so -1 highlights nothing.
  if (index.row() == m_dropRow) look.state |= QStyle::State_Selected;
  QTreeWidget::drawRow(painter, look, index);
}

int ReportListView::RowAt(const QPoint& position) const {
  // The position is in viewport coordinates, as indexAt() expects and as the mouse and drag events
  // deliver it.
  const QModelIndex index = indexAt(position);
  return index.isValid() ? index.row() : -1;
}

}  // namespace morvane
