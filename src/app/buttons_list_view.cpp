#include "app/buttons_list_view.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QResizeEvent>
#include <algorithm>

#include "app/qt_picture.h"
#include "base/button_entry.h"
#include "editing/cell_edits.h"
#include "editing/list_columns.h"
#include "model/toolbar_rules.h"

namespace morvane {

namespace {

constexpr int kType = static_cast<int>(ButtonColumn::Type);
constexpr int kId = static_cast<int>(ButtonColumn::Id);
constexpr int kImage = static_cast<int>(ButtonColumn::Image);
constexpr int kPrompt = static_cast<int>(ButtonColumn::Prompt);
constexpr int kTooltip = static_cast<int>(ButtonColumn::Tooltip);
constexpr int kColumnCount = 5;
constexpr int kBrowseButtonPercent = 15;

// The Id cell holds a command symbol.
const TextRule& SymbolRule() {
  static const TextRule rule{
      [](const QString& text) { return AcceptsSymbolText(text.toStdString()); },
      kSymbolRuleMessage};
  return rule;
}

QTreeWidgetItem* RowItem(const ButtonRow& row, const ButtonStrings& strings,
                         const std::optional<imagekit::ImageList>& images) {
  auto* item = new QTreeWidgetItem(
      {QString::fromStdString(row.type), QString::fromStdString(row.id),
       QString::fromStdString(row.image), QString::fromStdString(strings.prompt),
       QString::fromStdString(strings.tooltip)});
  if (images) {
    const QPixmap picture = CellPixmap(*images, row.picture);
    if (!picture.isNull()) item->setIcon(kImage, QIcon(picture));
  }
  return item;
}

}  // namespace

ButtonsListView::ButtonsListView(QWidget* parent) : ReportListView(parent), m_cellEditor(this) {
  setHeaderLabels({"Type", "Id", "Image", "Prompt", "Tooltip"});
  header()->setSectionsClickable(false);
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
    if (!m_drawing) emit rowSelected(SelectedRow());
  });
  connect(&m_cellEditor, &CellEditor::exitRequested, this, &ButtonsListView::LeaveCellEditor);
  connect(&m_cellEditor, &CellEditor::buttonPressed, this, &ButtonsListView::cellBrowse);
}

void ButtonsListView::SetUpColumns() {
  const auto widths = ButtonColumnWidths(width());
  for (int column = 0; column <= kImage; ++column) setColumnWidth(column, widths[column]);
  const auto strings = StringColumnWidths(width());
  setColumnWidth(kPrompt, strings[0]);
  setColumnWidth(kTooltip, strings[1]);
}

// The columns keep their shares of the width as the window is resized.
void ButtonsListView::resizeEvent(QResizeEvent* event) {
  ReportListView::resizeEvent(event);
  if (event->size().width() != event->oldSize().width()) SetUpColumns();
}

void ButtonsListView::DrawRows(const ButtonRows& rows,
                               const std::optional<imagekit::ImageList>& images,
                               const std::vector<ButtonStrings>& strings) {
  if (m_cellEditor.IsOpen()) {
    // Committing may redraw the rows from inside; they are read only after it.
    if (rows.IsRow(m_cellEditor.Row())) {
      CommitCellEditor();
    } else {
      m_cellEditor.Close();
    }
  }
  m_drawing = true;
  clear();
  if (images) setIconSize(QSize(images->CellWidth(), images->CellHeight()));
  const ButtonStrings none;
  for (int i = 0; i < rows.Count(); ++i) {
    const bool given = static_cast<std::size_t>(i) < strings.size();
    addTopLevelItem(RowItem(rows.At(i), given ? strings[i] : none, images));
  }
  SelectRow(rows.Selected());
  m_drawing = false;
}

void ButtonsListView::mousePressEvent(QMouseEvent* event) {
  m_clickedCell = Cell{};
  if (m_cellEditor.IsOpen()) {
    // A click while a cell is edited only ends the edit.
    LeaveCellEditor(EditorExit::Commit);
    return;
  }
  const Cell cell = CellAt(event->position().toPoint());
  if (event->button() == Qt::RightButton) {
    if (cell.row >= 0) SelectRow(cell.row);
    emit contextMenuRequested(event->globalPosition().toPoint());
    return;
  }
  if (event->button() == Qt::LeftButton && cell.row >= 0 && cell.row == SelectedRow()) {
    m_clickedCell = cell;
  }
  ReportListView::mousePressEvent(event);
}

void ButtonsListView::mouseReleaseEvent(QMouseEvent* event) {
  const Cell clicked = m_clickedCell;
  const bool stayedAClick = clicked.row >= 0 && PressedRow() == clicked.row;
  m_clickedCell = Cell{};
  ReportListView::mouseReleaseEvent(event);
  if (stayedAClick) OpenCellEditor(clicked.row, clicked.column);
}

void ButtonsListView::mouseDoubleClickEvent(QMouseEvent* event) {
  const Cell cell = CellAt(event->position().toPoint());
  if (event->button() == Qt::LeftButton && !m_cellEditor.IsOpen() && cell.row >= 0 &&
      cell.row == SelectedRow()) {
    OpenCellEditor(cell.row, cell.column);
  }
}

void ButtonsListView::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Space) return;
  ReportListView::keyPressEvent(event);
}

int ButtonsListView::SelectedRow() const {
  const auto items = selectedItems();
  return items.isEmpty() ? -1 : indexOfTopLevelItem(items.front());
}

void ButtonsListView::SelectRow(int row) {
  QTreeWidgetItem* item = topLevelItem(row);
  if (item) {
    setCurrentItem(item);
  } else {
    clearSelection();
  }
}

ButtonsListView::Cell ButtonsListView::CellAt(const QPoint& position) const {
  const QModelIndex index = indexAt(position);
  return index.isValid() ? Cell{index.row(), index.column()} : Cell{};
}

// The button covers the right-hand part of the cell's text area, right of its picture.
QRect ButtonsListView::ButtonPlace(int row, int column) const {
  const QRect cell = visualRect(model()->index(row, column));
  const bool hasPicture = !topLevelItem(row)->icon(column).isNull();
  const int textWidth = cell.width() - (hasPicture ? iconSize().width() : 0);
  const int buttonWidth = textWidth * kBrowseButtonPercent / 100;
  return QRect(cell.right() + 1 - buttonWidth, cell.top(), buttonWidth, cell.height());
}

void ButtonsListView::OpenCellEditor(int row, int column) {
  QTreeWidgetItem* item = topLevelItem(row);
  if (!item) return;
  SelectRow(row);
  // The string columns lie past the list's width: the view scrolls sideways to them.
  scrollTo(model()->index(row, column));
  const QString text = item->text(column);
  const QRect cell = visualRect(model()->index(row, column));
  if (column == kType) {
    m_cellEditor.OpenDropDown(row, column, cell, text, {kButtonKind, kSeparatorKind});
  } else if (column == kId) {
    m_cellEditor.OpenEditBox(row, column, cell, text, SymbolRule());
  } else if (column == kImage) {
    m_cellEditor.OpenButton(row, column, ButtonPlace(row, column), text, "...");
  } else {
    m_cellEditor.OpenEditBox(row, column, cell, text);
  }
}

void ButtonsListView::CommitCellEdit() {
  if (m_cellEditor.IsOpen()) CommitCellEditor();
}

void ButtonsListView::CommitCellEditor() {
  const int row = m_cellEditor.Row();
  const int column = m_cellEditor.Column();
  const QString text = m_cellEditor.Text();
  const bool changed = text != m_cellEditor.CellText();
  m_cellEditor.Close();
  QTreeWidgetItem* item = topLevelItem(row);
  if (!changed || !item) return;
  item->setText(column, text);
  emit cellChanged(row, column, text);
}

void ButtonsListView::LeaveCellEditor(EditorExit exit) {
  const int row = m_cellEditor.Row();
  const int column = m_cellEditor.Column();
  if (exit == EditorExit::Cancel) {
    m_cellEditor.Close();
    return;
  }
  CommitCellEditor();
  const int lastRow = topLevelItemCount() - 1;
  switch (exit) {
    case EditorExit::NextColumn:
      OpenCellEditor(row, (column + 1) % kColumnCount);
      break;
    case EditorExit::PreviousRow:
      OpenCellEditor(std::max(row - 1, 0), column);
      break;
    case EditorExit::NextRow:
      OpenCellEditor(std::min(row + 1, lastRow), column);
      break;
    default:
      break;
  }
}

}  // namespace morvane
