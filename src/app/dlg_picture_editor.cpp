/*
 * Drives a PictureEditor from tools, commands, the canvas and the clipboard, and shows its state
 * after each step. Changes go through Edit, which runs one operation and then Refresh, so images,
 * colours, the checked tool and the enabled commands are taken from the editor anew. Zoom is kept
 * apart: m_fit and m_zoom hold the choice, and ApplyZoom passes it to the canvas. BuildControls
 * must come first in the constructor, since the later steps use the widgets and action maps it
 * fills. OnOK keeps the finished picture in m_result.
 */
#include "app/dlg_picture_editor.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

#include "app/picture_colour_palette.h"
#include "app/picture_edit_canvas.h"
#include "app/picture_preview.h"
#include "app/qt_image_picture.h"
#include "app/qt_picture.h"
#include "editing/picture_zoom.h"

namespace morvane {

namespace {

struct ToolDescription {
  PictureTool tool;
  const char* name;  // object name of its action
  const char* text;
  char key;
};

// Refresh looks up the editor's tool in a map built from this table, so a tool without a row here
// would make at() throw. The letters must also differ from the H, V and T of the transform
// commands: Qt triggers neither of two enabled actions that share a key in one window.
constexpr ToolDescription kTools[] = {
    {PictureTool::Pencil, "toolPencil", "Pencil", 'P'},
    {PictureTool::Line, "toolLine", "Line", 'L'},
    {PictureTool::Rectangle, "toolRectangle", "Rectangle", 'R'},
    {PictureTool::FilledRectangle, "toolFilledRectangle", "Filled rectangle", 'F'},
    {PictureTool::FloodFill, "toolFloodFill", "Flood fill", 'G'},
    {PictureTool::ColourPicker, "toolColourPicker", "Colour picker", 'I'},
    {PictureTool::Eraser, "toolEraser", "Eraser", 'E'},
    {PictureTool::Select, "toolSelect", "Select", 'S'},
};

// Room around the fitted picture inside the scroll area.
constexpr int kFitMargin = 8;
constexpr int kMinimumViewSide = 320;

QString WithShortcut(const QString& text, const QKeySequence& key) {
  return QString("%1 (%2)").arg(text, key.toString(QKeySequence::NativeText));
}

}  // namespace

CDlgPictureEditor::CDlgPictureEditor(const imagekit::Picture& picture, QWidget* parent)
    : QDialog(parent), m_editor(picture) {
  setWindowTitle("Edit Picture");
  setModal(true);
  BuildControls();
  ConnectCanvas();
  Refresh();
  // The viewport has not got its final size yet; while m_fit is set, the event filter fits the
  // picture again when the size arrives.
  ApplyZoom();
  m_canvas->setFocus();
}

void CDlgPictureEditor::BuildControls() {
  auto* body = new QHBoxLayout;
  body->addWidget(BuildToolsBar());
  body->addWidget(BuildCanvasArea(), 1);
  body->addWidget(BuildPreviews());

  m_palette = new PictureColourPalette(this);
  m_palette->setObjectName("palette");
  connect(m_palette, &PictureColourPalette::ColourChosen, this,
          [this](PaintButton button, imagekit::Ink ink) {
            // Capturing by reference is enough here, because Edit runs the operation before it
            // returns.
            Edit([&](PictureEditor& editor) { editor.SetColour(button, ink); });
          });
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &CDlgPictureEditor::OnOK);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(m_palette);
  bottom->addStretch();
  bottom->addWidget(buttons);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(BuildCommandBar());
  layout->addLayout(body, 1);
  layout->addLayout(bottom);
}

QToolBar* CDlgPictureEditor::BuildToolsBar() {
  auto* bar = new QToolBar(this);
  bar->setOrientation(Qt::Vertical);
  bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  // An action group is exclusive by default, so checking one tool unchecks the one before.
  auto* group = new QActionGroup(this);
  for (const ToolDescription& tool : kTools) {
    auto* action = new QAction(tool.text, this);
    const QKeySequence key(QString(QChar(tool.key)));
    action->setObjectName(tool.name);
    action->setCheckable(true);
    action->setShortcut(key);
    action->setToolTip(WithShortcut(tool.text, key));
    // The outer lambda runs long after the loop has ended and so takes the tool by value.
    const PictureTool chosen = tool.tool;
    connect(action, &QAction::triggered, this,
            [this, chosen] { Edit([&](PictureEditor& editor) { editor.SetTool(chosen); }); });
    group->addAction(action);
    bar->addAction(action);
    // Added to the dialog as well as to the bar, so that the shortcut belongs to the window and
    // does not depend on the bar being visible.
    addAction(action);
    m_toolActions[tool.tool] = action;
  }
  bar->addSeparator();
  for (const Command& command : TransformCommands()) AddCommand(*bar, command);
  return bar;
}

// The names serve as keys: Refresh finds undo, redo, copy, cut and delete by them, so a renamed
// command has to be renamed there too, or at() throws.
std::vector<CDlgPictureEditor::Command> CDlgPictureEditor::EditCommands() {
  return {
      {"commandUndo", "Undo", {QKeySequence::Undo}, [this] { Edit(&PictureEditor::Undo); }},
      {"commandRedo",
       "Redo",
       {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)},
       [this] { Edit(&PictureEditor::Redo); }},
      {"commandCopy", "Copy", {QKeySequence::Copy}, [this] { CopySelection(); }},
      {"commandCut",
       "Cut",
       {QKeySequence::Cut},
       [this] {
         // The copy has to come first, while the selection and its pixels are still there.
         CopySelection();
         Edit(&PictureEditor::DeleteSelection);
       }},
      {"commandPaste", "Paste", {QKeySequence::Paste}, [this] { PasteFromClipboard(); }},
      {"commandDelete",
       "Delete",
       {QKeySequence::Delete},
       [this] { Edit(&PictureEditor::DeleteSelection); }},
      {"commandSelectAll",
       "Select all",
       {QKeySequence::SelectAll},
       [this] { Edit(&PictureEditor::SelectAll); }},
  };
}

std::vector<CDlgPictureEditor::Command> CDlgPictureEditor::TransformCommands() {
  // Makes one handler for each direction. The handler outlives this function, so it holds the
  // direction by value.
  const auto shift = [this](ShiftDirection direction) {
    return [this, direction] { Edit([&](PictureEditor& editor) { editor.Shift(direction); }); };
  };
  return {
      {"commandFlipHorizontally",
       "Flip horizontally",
       {QKeySequence(Qt::Key_H)},
       [this] { Edit(&PictureEditor::FlipHorizontally); }},
      {"commandFlipVertically",
       "Flip vertically",
       {QKeySequence(Qt::Key_V)},
       [this] { Edit(&PictureEditor::FlipVertically); }},
      {"commandRotate",
       "Rotate 90\u00b0",
       {QKeySequence(Qt::Key_T)},
       [this] { Edit(&PictureEditor::Rotate); }},
      {"commandShiftLeft",
       "Shift \u2190",
       {QKeySequence(Qt::CTRL | Qt::Key_Left)},
       shift(ShiftDirection::Left)},
      {"commandShiftRight",
       "Shift \u2192",
       {QKeySequence(Qt::CTRL | Qt::Key_Right)},
       shift(ShiftDirection::Right)},
      {"commandShiftUp",
       "Shift \u2191",
       {QKeySequence(Qt::CTRL | Qt::Key_Up)},
       shift(ShiftDirection::Up)},
      {"commandShiftDown",
       "Shift \u2193",
       {QKeySequence(Qt::CTRL | Qt::Key_Down)},
       shift(ShiftDirection::Down)},
  };
}

QAction* CDlgPictureEditor::AddCommand(QToolBar& bar, const Command& command) {
  auto* action = new QAction(command.text, this);
  action->setObjectName(command.name);
  action->setShortcuts(command.keys);
  // The tooltip names only the first key, as with Ctrl+Shift+Z for Redo, which also answers to
  // Ctrl+Y. The list of keys must not be empty, since front() needs an element.
  action->setToolTip(WithShortcut(command.text, command.keys.front()));
  // connect stores a copy of run, so the command itself may be a temporary that dies after the
  // caller's loop.
  connect(action, &QAction::triggered, this, command.run);
  bar.addAction(action);
  addAction(action);
  m_commands[command.name] = action;
  return action;
}

QToolBar* CDlgPictureEditor::BuildCommandBar() {
  auto* bar = new QToolBar(this);
  for (const Command& command : EditCommands()) AddCommand(*bar, command);
  // The arrow keys move the selection; they have no button.
  const std::pair<Qt::Key, imagekit::PixelPoint> arrows[] = {{Qt::Key_Left, {-1, 0}},
                                                             {Qt::Key_Right, {1, 0}},
                                                             {Qt::Key_Up, {0, 1}},
                                                             {Qt::Key_Down, {0, -1}}};
  // Pixel rows count upwards: Up passes (0, 1) and Down (0, -1), so a selection at (3, 4) is asked
  // to move to (3, 5) by Up.
  for (const auto& [key, step] : arrows) {
    auto* action = new QAction(this);
    action->setShortcut(QKeySequence(key));
    // A copy by name: clang 14 cannot capture a structured binding.
    const imagekit::PixelPoint move = step;
    connect(action, &QAction::triggered, this, [this, move] {
      Edit([&](PictureEditor& editor) { editor.MoveSelection(move.x, move.y); });
    });
    addAction(action);
  }
  bar->addSeparator();
  m_zoomChoice = new QComboBox(this);
  m_zoomChoice->setObjectName("zoom");
  m_zoomChoice->setFocusPolicy(Qt::NoFocus);  // letters and arrows stay the editor's
  m_zoomChoice->setToolTip("Zoom (Ctrl+wheel)");
  m_zoomChoice->addItem("Fit");
  // Fit is item 0, so the level at place n of the table becomes item n + 1. OnZoomChosen and
  // OnZoomStepped both count on this shift.
  for (const int level : kZoomLevels) m_zoomChoice->addItem(QString("%1x").arg(level));
  // activated reports only choices made by the user, so setting the index in OnZoomStepped does
  // not lead back into OnZoomChosen.
  connect(m_zoomChoice, &QComboBox::activated, this, &CDlgPictureEditor::OnZoomChosen);
  bar->addWidget(m_zoomChoice);
  return bar;
}

QWidget* CDlgPictureEditor::BuildCanvasArea() {
  // Made without a parent, because setWidget below hands it to the scroll area, which then owns
  // it.
  m_canvas = new PictureEditCanvas;
  m_canvas->setObjectName("canvas");
  m_scroll = new QScrollArea(this);
  m_scroll->setAlignment(Qt::AlignCenter);
  m_scroll->setMinimumSize(kMinimumViewSide, kMinimumViewSide);
  m_scroll->setWidget(m_canvas);
  // The viewport's resize events do not reach the dialog by themselves. The filter uses m_scroll,
  // so that must be set by now.
  m_scroll->viewport()->installEventFilter(this);
  return m_scroll;
}

QWidget* CDlgPictureEditor::BuildPreviews() {
  auto* panel = new QWidget(this);
  auto* layout = new QVBoxLayout(panel);
  m_actualSize = new PicturePreview(1, panel);
  m_actualSize->setObjectName("preview1x");
  m_doubleSize = new PicturePreview(2, panel);
  m_doubleSize->setObjectName("preview2x");
  layout->addWidget(new QLabel("1x", panel));
  layout->addWidget(m_actualSize);
  layout->addWidget(new QLabel("2x", panel));
  layout->addWidget(m_doubleSize);
  layout->addStretch();
  return panel;
}

// The canvas reports picture pixels and the button; what a press, drag or release does is left to
// the editor, which knows the current tool.
void CDlgPictureEditor::ConnectCanvas() {
  connect(m_canvas, &PictureEditCanvas::Pressed, this,
          [this](PaintButton button, imagekit::PixelPoint pixel) {
            Edit([&](PictureEditor& editor) { editor.Press(button, pixel); });
          });
  connect(m_canvas, &PictureEditCanvas::Dragged, this, [this](imagekit::PixelPoint pixel) {
    Edit([&](PictureEditor& editor) { editor.Drag(pixel); });
  });
  connect(m_canvas, &PictureEditCanvas::Released, this, [this](imagekit::PixelPoint pixel) {
    Edit([&](PictureEditor& editor) { editor.Release(pixel); });
  });
  connect(m_canvas, &PictureEditCanvas::ZoomStepped, this, &CDlgPictureEditor::OnZoomStepped);
}

// Refreshes whether or not the operation changed anything. Methods of PictureEditor that need no
// argument can be passed directly, as std::function calls them on the editor it is given.
void CDlgPictureEditor::Edit(const std::function<void(PictureEditor&)>& operation) {
  operation(m_editor);
  Refresh();
}

void CDlgPictureEditor::Refresh() {
  // Composed once and shown in all three places, so the canvas and the previews agree.
  const QImage image = ToQImage(m_editor.Composed());
  m_canvas->Show(image, m_editor.SelectionRect());
  m_actualSize->Show(image);
  m_doubleSize->Show(image);
  m_palette->SetColours(m_editor.Colour(PaintButton::Left), m_editor.Colour(PaintButton::Right));
  // setChecked does not emit triggered, so this does not call SetTool and come back here.
  m_toolActions.at(m_editor.Tool())->setChecked(true);
  // Without a selection, copy, cut and delete are disabled; paste and select all stay available.
  const bool selected = m_editor.SelectionRect().has_value();
  m_commands.at("commandUndo")->setEnabled(m_editor.CanUndo());
  m_commands.at("commandRedo")->setEnabled(m_editor.CanRedo());
  m_commands.at("commandRotate")->setEnabled(m_editor.CanRotate());
  for (const char* name : {"commandCopy", "commandCut", "commandDelete"}) {
    m_commands.at(name)->setEnabled(selected);
  }
}

void CDlgPictureEditor::OnZoomChosen(int index) {
  m_fit = index == 0;
  // Takes off the item for Fit: index 2 gives the level at place 1. When Fit is chosen, m_zoom
  // keeps its old value unused.
  if (!m_fit) m_zoom = kZoomLevels[static_cast<std::size_t>(index - 1)];
  ApplyZoom();
}

void CDlgPictureEditor::OnZoomStepped(int steps) {
  // Steps from the zoom the canvas really has, because m_zoom does not follow while the picture is
  // fitted. A picture fitted at 6 is stepped from 6, whatever was chosen before.
  m_zoom = SteppedZoom(m_canvas->Zoom(), steps);
  m_fit = false;
  const auto level = std::find(kZoomLevels.begin(), kZoomLevels.end(), m_zoom);
  if (level != kZoomLevels.end()) {
    // Adds the item for Fit back: a level at place 2 selects item 3.
    m_zoomChoice->setCurrentIndex(static_cast<int>(level - kZoomLevels.begin()) + 1);
  }
  ApplyZoom();
}

void CDlgPictureEditor::ApplyZoom() {
  if (!m_fit) {
    m_canvas->SetZoom(m_zoom);
    return;
  }
  // The margin is taken off once for both sides together, so a viewport 320 wide leaves 312 for
  // the picture.
  const QSize view = m_scroll->viewport()->size() - QSize(kFitMargin, kFitMargin);
  m_canvas->SetZoom(FitZoom(m_editor.Width(), m_editor.Height(), view.width(), view.height()));
}

bool CDlgPictureEditor::eventFilter(QObject* watched, QEvent* event) {
  // A chosen zoom does not depend on the room available, so only a fitted picture reacts to a
  // resize. The event is still passed on below.
  if (watched == m_scroll->viewport() && event->type() == QEvent::Resize && m_fit) ApplyZoom();
  return QDialog::eventFilter(watched, event);
}

void CDlgPictureEditor::keyPressEvent(QKeyEvent* event) {
  // Escape first lets go of a selection; only without one does it cancel the window.
  if (event->key() == Qt::Key_Escape && m_editor.SelectionRect()) {
    Edit(&PictureEditor::Deselect);
    return;
  }
  QDialog::keyPressEvent(event);
}

void CDlgPictureEditor::CopySelection() {
  const std::optional<imagekit::Picture> copied = m_editor.CopySelection();
  // When the editor has nothing to copy, the clipboard keeps what it held.
  if (copied) QApplication::clipboard()->setImage(ToQImage(*copied));
}

void CDlgPictureEditor::PasteFromClipboard() {
  const QImage image = QApplication::clipboard()->image();
  // The image is null when the clipboard holds no picture, and then the editor is left alone.
  if (image.isNull()) return;
  const imagekit::Picture picture = FromQImage(image);
  Edit([&](PictureEditor& editor) { editor.Paste(picture); });
}

void CDlgPictureEditor::OnOK() {
  // Taken from the same call that Refresh draws from, and stored before accept so that it is there
  // when the caller goes on. Cancel does not come through here.
  m_result = m_editor.Composed();
  accept();
}

}  // namespace morvane
