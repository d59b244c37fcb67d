#pragma once

#include <QPoint>
#include <QTreeWidget>

namespace morvane {

// A report list of the main window: rows of cells, one selected row shown also without focus,
// rows dragged out of it and list drags reported while they pass over it. Which rows exist and
// what a drag does are the editor's; the list shows them and tells what the person does.
class ReportListView : public QTreeWidget {
  Q_OBJECT

 public:
  explicit ReportListView(QWidget* parent = nullptr);

  // Shows row with the drop highlight, -1 for none.
  void SetDropHighlight(int row);

 signals:
  // A left press on row moved beyond the drag distance.
  void dragStarted(int row);
  // A list drag is over the list, above row (-1 below the rows).
  void dragOverRow(int row);
  // A list drag left the list.
  void dragLeft();
  // A list drag was released over the list.
  void dropped(bool ctrlHeld);

 protected:
  // The row the left press began on while the press has not become a drag, -1 otherwise.
  int PressedRow() const { return m_pressedRow; }

  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dragLeaveEvent(QDragLeaveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void drawRow(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

 private:
  int RowAt(const QPoint& position) const;

  int m_pressedRow = -1;
  QPoint m_pressPoint;
  int m_dropRow = -1;
};

}  // namespace morvane
