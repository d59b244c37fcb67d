#pragma once

#include <optional>

#include "app/cell_editor.h"
#include "app/report_list_view.h"
#include "editing/button_rows.h"
#include "model/command_strings.h"
#include "imagekit/image_list.h"

namespace morvane {

// The buttons list: one row per button entry with its Type, Id, Image, Prompt and Tooltip cells,
// edited in place one cell at a time. The rows and the selected row are the editor's; the list
// draws them and reports selections, edits, the "..." button, right clicks and drags.
class ButtonsListView : public ReportListView {
  Q_OBJECT

 public:
  explicit ButtonsListView(QWidget* parent = nullptr);

  // Sizes the columns from the list's present width; again whenever the width changes.
  void SetUpColumns();
  // Shows the rows, the Image cells with their pictures from images, each row's strings (empty
  // ones past the end of strings), and the selected row. An open cell editor is committed first,
  // or discarded when its row is gone.
  void DrawRows(const ButtonRows& rows, const std::optional<imagekit::ImageList>& images,
                const std::vector<ButtonStrings>& strings = {});
  // Drops an open cell edit unseen: before a refresh rebuilds the rows from the entries.
  void DiscardCellEdit() { m_cellEditor.Close(); }
  // Ends an open cell editor as Enter would.
  void CommitCellEdit();

  // The open cell editor: its widget, row and column; nullptr and -1 when none is open.
  QWidget* CellEditorWidget() const { return m_cellEditor.Widget(); }
  int EditedRow() const { return m_cellEditor.Row(); }
  int EditedColumn() const { return m_cellEditor.Column(); }

 signals:
  // The person selected row (-1: no row).
  void rowSelected(int row);
  // An in-place edit changed the cell's text; the cell shows it already.
  void cellChanged(int row, int column, const QString& text);
  // The "..." button of row's Image cell was pressed.
  void cellBrowse(int row);
  // A right click, on a row (selected first) or below the rows.
  void contextMenuRequested(const QPoint& globalPosition);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  struct Cell {
    int row = -1;
    int column = -1;
  };

  int SelectedRow() const;
  void SelectRow(int row);
  Cell CellAt(const QPoint& position) const;
  QRect ButtonPlace(int row, int column) const;
  void OpenCellEditor(int row, int column);
  void CommitCellEditor();
  void LeaveCellEditor(EditorExit exit);

  CellEditor m_cellEditor;
  Cell m_clickedCell;  // a left press on the selected row, opening its editor on release
  bool m_drawing = false;
};

}  // namespace morvane
