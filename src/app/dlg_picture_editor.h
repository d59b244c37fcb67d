#pragma once

#include <QDialog>
#include <QKeySequence>
#include <functional>
#include <map>
#include <optional>

#include "editing/picture_editor.h"

class QAction;
class QComboBox;
class QScrollArea;
class QToolBar;

namespace morvane {

class PictureColourPalette;
class PictureEditCanvas;
class PicturePreview;

// The pixel editor window for one button picture: the zoomed picture, the picture at 1x and 2x,
// the tools, the commands, the palette and OK / Cancel. It draws the core's picture editor and
// forwards the mouse and keys to it; the editing itself happens there.
class CDlgPictureEditor : public QDialog {
  Q_OBJECT

 public:
  explicit CDlgPictureEditor(const imagekit::Picture& picture, QWidget* parent = nullptr);

  // The edited working picture (24 bits with alpha) once OK was pressed; nothing before that or
  // after Cancel.
  const std::optional<imagekit::Picture>& Result() const { return m_result; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Command {
    const char* name;
    QString text;
    QList<QKeySequence> keys;
    std::function<void()> run;
  };

  void BuildControls();
  // The tools and the commands that move pixels down the left side; the edit commands and the
  // zoom along the top.
  QToolBar* BuildToolsBar();
  QToolBar* BuildCommandBar();
  QWidget* BuildCanvasArea();
  QWidget* BuildPreviews();
  QAction* AddCommand(QToolBar& bar, const Command& command);
  std::vector<Command> EditCommands();
  std::vector<Command> TransformCommands();
  void ConnectCanvas();

  // Runs an operation of the core and draws the result.
  void Edit(const std::function<void(PictureEditor&)>& operation);
  void Refresh();
  void OnZoomChosen(int index);
  void OnZoomStepped(int steps);
  void ApplyZoom();
  void CopySelection();
  void PasteFromClipboard();
  void OnOK();

  PictureEditor m_editor;
  std::optional<imagekit::Picture> m_result;
  bool m_fit = true;
  int m_zoom = 8;

  PictureEditCanvas* m_canvas = nullptr;
  QScrollArea* m_scroll = nullptr;
  QComboBox* m_zoomChoice = nullptr;
  PicturePreview* m_actualSize = nullptr;
  PicturePreview* m_doubleSize = nullptr;
  PictureColourPalette* m_palette = nullptr;
  std::map<PictureTool, QAction*> m_toolActions;
  std::map<std::string, QAction*> m_commands;
};

}  // namespace morvane
