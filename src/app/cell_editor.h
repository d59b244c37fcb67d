#pragma once

#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>

class QAbstractItemView;
class QComboBox;
class QLineEdit;
class QWidget;

namespace morvane {

// What an edit box may hold while the person types, and what its balloon says when a keystroke
// or paste is refused. Without a test every text is taken.
struct TextRule {
  std::function<bool(const QString&)> accepts;
  QString message;
};

// How the person leaves an open cell editor.
enum class EditorExit { Commit, Cancel, NextColumn, PreviousRow, NextRow };

// The one in-place editor of a list, placed over one of its cells: a drop-down list, an edit
// box, or a push button that only reports its press. It keeps the text the cell had, so that the
// list can tell whether the edit changed anything.
class CellEditor : public QObject {
  Q_OBJECT

 public:
  explicit CellEditor(QAbstractItemView* list);

  bool IsOpen() const { return m_widget != nullptr; }
  int Row() const { return m_row; }
  int Column() const { return m_column; }
  QWidget* Widget() const { return m_widget; }
  // The text the cell had when the editor opened.
  const QString& CellText() const { return m_cellText; }
  // What the editor holds now: the chosen item, the typed text, or the cell's text for a button.
  QString Text() const;

  // Pre-selects the item equal to the text without regard to case, else the first.
  void OpenDropDown(int row, int column, const QRect& cell, const QString& text,
                    const QStringList& items);
  // Files dropped on the edit box are refused: their addresses are no cell text.
  void OpenEditBox(int row, int column, const QRect& cell, const QString& text,
                   const TextRule& rule = {});
  void OpenButton(int row, int column, const QRect& button, const QString& text,
                  const QString& label);
  // Hides the editor without looking at its contents; the list takes the focus back.
  void Close();

 signals:
  void exitRequested(EditorExit exit);
  void buttonPressed(int row);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Show(QWidget* widget, int row, int column, const QRect& place, const QString& text);
  bool FocusLeftList() const;

  QAbstractItemView* m_list;
  QWidget* m_widget = nullptr;
  QComboBox* m_dropDown = nullptr;
  QLineEdit* m_editBox = nullptr;
  int m_row = -1;
  int m_column = -1;
  QString m_cellText;
};

}  // namespace morvane
