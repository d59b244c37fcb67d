// The main window's controls and their arrangement.
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <tuple>
#include <vector>

#include "app/buttons_list_view.h"
#include "app/colour_button.h"
#include "app/command_ids.h"
#include "app/dialog_units.h"
#include "app/library_list_view.h"
#include "app/morvane_dlg.h"
#include "app/named_widget.h"
#include "app/preview_toolbar.h"
#include "app/sideways_scroller.h"
#include "app/up_down_control.h"

namespace morvane {

namespace {

// A least size in dialog units; the widget's text may ask for more.
template <typename Widget>
Widget* Sized(Widget* widget, int width, int height) {
  widget->setMinimumSize(DialogUnits(*widget, width, height));
  return widget;
}

// A small button as wide as its text needs, at least the given dialog units.
QPushButton* Narrow(QPushButton* button, int width, int height) {
  // The given size is a floor, not the final size. If the units come to 26 pixels, and the text
  // needs 20 plus two margins of 4, the button is fixed at 28 pixels wide.
  const QSize least = DialogUnits(*button, width, height);
  const int textWidth = button->fontMetrics().horizontalAdvance(button->text()) +
                        2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin);
  button->setFixedSize(std::max(least.width(), textWidth),
                       std::max(least.height(), button->sizeHint().height()));
  return button;
}

}  // namespace

// The visible text is the same "..." on all these buttons, so the spoken name is what tells one
// from another for a screen reader.
QPushButton* CMorvaneDlg::Browse(int number, const char* name, const QString& spokenName) {
  QPushButton* button = Narrow(CommandButton("...", number, name), 13, 13);
  button->setAccessibleName(spokenName);
  return button;
}

// Makes a button that holds no logic of its own: a click sends its number to Dispatch, which finds
// the handler in the command table. The button is a child of the window until a layout places it.
QPushButton* CMorvaneDlg::CommandButton(const QString& text, int number, const char* name) {
  auto* button = Named(new QPushButton(text, this), name);
  // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in a text field
  // would then press one of them.
  button->setAutoDefault(false);
  connect(button, &QPushButton::clicked, this, [this, number] { Dispatch(number); });
  return button;
}

// The buttons list and the library list take the room the window gains, the list three parts
// of the width to the library's one; the previews take the width they need up to all there is.
void CMorvaneDlg::BuildControls() {
  // Column 0 holds the previews, the list and the output areas, column 1 the narrow buttons, and
  // column 2 the library. The three areas below the list span columns 0 and 1.
  auto* body = new QGridLayout;
  body->addWidget(BuildPreviewArea(), 0, 0);
  body->addWidget(Narrow(CommandButton("Refresh", kControlRefresh, "refreshButton"), 30, 14), 0, 1,
                  Qt::AlignTop | Qt::AlignHCenter);
  AddButtonListArea(*body);
  body->addWidget(BuildToolbarIdArea(), 2, 0, 1, 2);
  body->addWidget(BuildBitmapOutputArea(), 3, 0, 1, 2);
  body->addWidget(BuildToolbarOutputArea(), 4, 0, 1, 2);
  AddLibraryArea(*body);
  body->setRowStretch(1, 1);
  body->setColumnStretch(0, 3);
  body->setColumnStretch(2, 1);

  auto* layout = new QVBoxLayout(this);
  // The menu bar and the main toolbar are only placed here, so BuildMenus and BuildMainToolbar
  // must have made them before this runs.
  layout->setMenuBar(m_menuMain);
  layout->addWidget(m_mainToolbar);
  layout->addLayout(body, 1);
}

QWidget* CMorvaneDlg::BuildPreviewArea() {
  auto* group = new QGroupBox("Toolbar preview ", this);
  m_previewToolbar = Named(new PreviewToolbar(group), "toolbarPreview");
  m_previewToolbar->setAccessibleName("Toolbar preview");
  // The scroller is given a height of 26 dialog units, worked out from this window's font.
  // DrawViews tells it through ContentChanged whenever the preview has been drawn again.
  m_previewScroller =
      new SidewaysScroller(m_previewToolbar, DialogUnits(*this, 0, 26).height(), group);
  auto* layout = new QVBoxLayout(group);
  layout->addWidget(m_previewScroller);
  return group;
}

void CMorvaneDlg::AddButtonListArea(QGridLayout& body) {
  m_listButtons = Named(new ButtonsListView(this), "buttonsList");
  m_listButtons->setAccessibleName("Buttons");
  m_listButtons->setMinimumSize(DialogUnits(*this, 305, 50));
  // The layout decides the final size later. This gives the list a size already when SetUpColumns
  // runs.
  m_listButtons->resize(DialogUnits(*this, 305, 126));
  m_listButtons->SetUpColumns();
  auto* moves = new QVBoxLayout;
  // The stretch here and the matching one after the buttons keep the group centred against the
  // height of the list.
  moves->addStretch();
  std::vector<QPushButton*> buttons;
  for (const auto& [text, number, name, spokenName] :
       {std::tuple{"TOP", kControlTop, "moveToTopButton", "Move to the top"},
        std::tuple{"UP", kControlUp, "moveUpButton", "Move up"},
        std::tuple{"DWN", kControlDown, "moveDownButton", "Move down"},
        std::tuple{"BTM", kControlBottom, "moveToBottomButton", "Move to the bottom"}}) {
    // Narrow fixes each button to the width of its own text, so the four can differ until they are
    // made equal below.
    buttons.push_back(Narrow(CommandButton(text, number, name), 22, 14));
    buttons.back()->setAccessibleName(spokenName);
    moves->addWidget(buttons.back());
  }
  moves->addStretch();
  // Finds the widest button and gives its width to all: widths of 30, 22, 34 and 32 pixels all
  // become 34. The vector is never empty here, so the iterator can be dereferenced.
  const auto widest = std::max_element(buttons.begin(), buttons.end(),
                                       [](auto* a, auto* b) { return a->width() < b->width(); });
  for (QPushButton* button : buttons) button->setFixedWidth((*widest)->width());
  body.addWidget(m_listButtons, 1, 0);
  body.addLayout(moves, 1, 1, Qt::AlignHCenter);
}

// Builds the row with the toolbar ID, the button size and the import background. The widgets other
// methods need are kept in members; the area itself is returned for the caller to place.
QWidget* CMorvaneDlg::BuildToolbarIdArea() {
  auto* area = new QWidget(this);
  m_comboToolbarId = Named(new QComboBox(area), "toolbarIdCombo");
  m_comboToolbarId->setEditable(true);
  // Text typed and confirmed with Enter stays in the field but is not added to the list of IDs.
  m_comboToolbarId->setInsertPolicy(QComboBox::NoInsert);
  // The completer reads the combo box's own model, so its suggestions follow the items without a
  // second list to maintain. It matches from the start of an ID and ignores case.
  auto* completer = new QCompleter(m_comboToolbarId->model(), m_comboToolbarId);
  completer->setCaseSensitivity(Qt::CaseInsensitive);
  completer->setFilterMode(Qt::MatchStartsWith);
  m_comboToolbarId->setCompleter(completer);
  m_comboToolbarId->setMinimumWidth(DialogUnits(*this, 147, 0).width());
  m_comboToolbarId->setAccessibleName("Toolbar ID");
  // The focus of an editable combo box is in its inner line edit, so that needs the name as well.
  m_comboToolbarId->lineEdit()->setAccessibleName("Toolbar ID");
  m_editRx = Named(new QLineEdit(area), "buttonWidthEdit");
  m_editRy = Named(new QLineEdit(area), "buttonHeightEdit");
  for (QLineEdit* edit : {m_editRx, m_editRy})
    edit->setFixedWidth(DialogUnits(*this, 18, 0).width());
  m_editRx->setAccessibleName("Button width");
  m_editRy->setAccessibleName("Button height");
  m_buttonScan = Narrow(CommandButton("Scan", kControlScan, "scanButton"), 34, 14);
  auto* sizeRow = new QHBoxLayout;
  sizeRow->addWidget(new QLabel("rx", area));
  sizeRow->addWidget(m_editRx);
  sizeRow->addWidget(new QLabel("ry", area));
  sizeRow->addWidget(m_editRy);
  sizeRow->addStretch();
  sizeRow->addWidget(m_buttonScan);
  auto* toolbarId = new QVBoxLayout;
  toolbarId->addWidget(m_comboToolbarId);
  toolbarId->addLayout(sizeRow);

  auto* background = new QGroupBox("Background color", area);
  m_checkUseCorner = Named(new QCheckBox("Use top left corner", background), "useCornerCheck");
  m_checkUseColor = Named(new QCheckBox("Use this color", background), "useColorCheck");
  m_colorImportBack = Named(new ColourButton(background), "importBackgroundButton");
  m_colorImportBack->setFixedSize(DialogUnits(*this, 34, 14));
  m_colorImportBack->setAccessibleName("Background color of imported pictures");
  // The clicked signal comes only from the user's action, not from setChecked. Drawing the boxes
  // from the editor's state therefore does not dispatch the command again, as toggled would.
  connect(m_checkUseCorner, &QCheckBox::clicked, this, [this] { Dispatch(kControlUseCorner); });
  connect(m_checkUseColor, &QCheckBox::clicked, this, [this] { Dispatch(kControlUseColor); });
  auto* backgroundLayout = new QGridLayout(background);
  backgroundLayout->addWidget(m_checkUseCorner, 0, 0);
  backgroundLayout->addWidget(m_checkUseColor, 1, 0);
  backgroundLayout->addWidget(m_colorImportBack, 1, 1);

  auto* layout = new QHBoxLayout(area);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(toolbarId);
  layout->addStretch();
  layout->addWidget(background);
  return area;
}

QWidget* CMorvaneDlg::BuildBitmapOutputArea() {
  auto* group = new QGroupBox("Bitmap output", this);
  m_colorOutputBack = Named(new ColourButton(group), "bitmapBackgroundButton");
  m_colorOutputBack->setFixedSize(DialogUnits(*this, 50, 14));
  m_colorOutputBack->setAccessibleName("Background color of the bitmap");
  m_comboDepth = Named(new QComboBox(group), "colorDepthCombo");
  m_comboDepth->addItems({"16", "256", "True Color"});
  m_comboDepth->setMinimumWidth(DialogUnits(*this, 77, 0).width());
  m_comboDepth->setAccessibleName("Color Depth");
  m_bitmapPreview = Named(new QLabel(group), "bitmapPreview");
  // This minimum is used twice more: as the scroller's height just below, and in DrawViews as the
  // label's size when there is no strip to show. It has to be set before the scroller is made.
  m_bitmapPreview->setMinimumSize(DialogUnits(*this, 15, 13));
  m_bitmapPreview->setFrameShape(QFrame::StyledPanel);
  m_bitmapPreview->setAccessibleName("Bitmap preview");
  m_bitmapPreviewScroller =
      new SidewaysScroller(m_bitmapPreview, m_bitmapPreview->minimumHeight(), group);
  m_editBitmapFile = Named(new QLineEdit(group), "bitmapFileEdit");
  m_editBitmapFile->setAccessibleName("Bitmap file name");
  auto* layout = new QGridLayout(group);
  layout->addWidget(new QLabel("Background color", group), 0, 0);
  layout->addWidget(m_colorOutputBack, 0, 1, Qt::AlignLeft);
  auto* depthLabel = new QLabel("Color Depth", group);
  // The buddy ties the label to the combo box, so that assistive tools can relate the two.
  depthLabel->setBuddy(m_comboDepth);
  layout->addWidget(depthLabel, 0, 2, Qt::AlignRight);
  layout->addWidget(m_comboDepth, 0, 3, 1, 2);
  layout->addWidget(new QLabel("Bitmap preview", group), 1, 0);
  // The preview spans columns 1 and 2, and column 2 is the one that stretches. A wider window
  // therefore gives its extra room to the strip, not to the labels or buttons.
  layout->addWidget(m_bitmapPreviewScroller, 1, 1, 1, 2);
  layout->addWidget(Sized(CommandButton("Save", kControlSave, "saveBitmapButton"), 50, 14), 1, 3, 1,
                    2, Qt::AlignRight);
  layout->addWidget(new QLabel("File name", group), 2, 0);
  layout->addWidget(m_editBitmapFile, 2, 1, 1, 3);
  layout->addWidget(
      Browse(kControlBitmapFileBrowse, "chooseBitmapFileButton", "Choose the bitmap file"), 2, 4);
  layout->setColumnStretch(2, 1);
  return group;
}

// Puts each extra bitmap on a row of its own, with its check box first and the button that chooses
// its file next to it. The contrast controls share the row of the hot bitmap.
QWidget* CMorvaneDlg::BuildToolbarOutputArea() {
  auto* group = new QGroupBox("Toolbar output", this);
  m_checkTrueColor = Named(new QCheckBox("Generate true color bitmap", group), "trueColorCheck");
  m_checkHot = Named(new QCheckBox("Generate hot bitmap", group), "hotCheck");
  m_checkGrayed = Named(new QCheckBox("Generate grayed bitmap", group), "grayedCheck");
  auto* contrastLabel = Named(new QLabel("75", group), "contrastLabel");
  m_spinContrast = Named(new UpDownControl(group), "contrastUpDown");
  m_spinContrast->setFixedSize(DialogUnits(*this, 11, 14));
  // The up-down control is handed the label that stands beside it, so the label has to exist
  // first.
  m_spinContrast->SetBuddy(contrastLabel);
  m_spinContrast->SetAccessibleNames("contrast");
  auto* contrast = new QHBoxLayout;
  contrast->addWidget(new QLabel("contrast:", group));
  contrast->addWidget(contrastLabel);
  contrast->addWidget(m_spinContrast);
  auto* layout = new QGridLayout(group);
  layout->addWidget(m_checkTrueColor, 0, 0);
  layout->addWidget(Browse(kControlTrueColorBrowse, "chooseTrueColorFileButton",
                           "Choose the true color bitmap file"),
                    0, 1);
  layout->addWidget(m_checkHot, 1, 0);
  layout->addWidget(Browse(kControlHotBrowse, "chooseHotFileButton", "Choose the hot bitmap file"),
                    1, 1);
  layout->addLayout(contrast, 1, 2, Qt::AlignLeft);
  layout->addWidget(m_checkGrayed, 2, 0);
  layout->addWidget(
      Browse(kControlGrayedBrowse, "chooseGrayedFileButton", "Choose the grayed bitmap file"), 2,
      1);
  layout->addWidget(Sized(CommandButton("Generate", kControlGenerate, "generateButton"), 50, 14), 1,
                    3, Qt::AlignRight);
  // Column 2 takes the spare width, which keeps the check boxes together on the left and the
  // Generate button at the right edge.
  layout->setColumnStretch(2, 1);
  return group;
}

// Fills column 2 of the body grid with two layouts: the refresh button and filter beside the
// preview, and the list with its status below them.
void CMorvaneDlg::AddLibraryArea(QGridLayout& body) {
  auto* refresh = CommandButton("refresh library", kControlRefreshLibrary, "refreshLibraryButton");
  refresh->setFlat(true);
  auto* showLibrary = CommandButton("Test", kControlLibraryWindow, "libraryWindowButton");
  showLibrary->setEnabled(false);
  showLibrary->hide();
  m_listLibrary = Named(new LibraryListView(this), "libraryList");
  m_listLibrary->setAccessibleName("Image library");
  m_listLibrary->setMinimumWidth(DialogUnits(*this, 94, 0).width());
  m_listLibrary->resize(DialogUnits(*this, 94, 333));
  m_listLibrary->SetUpColumn();
  m_libraryFilter = Named(new QLineEdit(this), "libraryFilter");
  m_libraryFilter->setPlaceholderText("Filter by name");
  m_libraryFilter->setAccessibleName("Filter the library by name");
  m_libraryFilter->setClearButtonEnabled(true);
  m_libraryStatus = Named(new QLabel(this), "libraryStatus");
  // A long status text wraps onto more lines instead of forcing the library column wider.
  m_libraryStatus->setWordWrap(true);
  auto* header = new QVBoxLayout;
  // The stretch pushes the controls to the bottom of the row, so that the filter sits directly
  // above the list it narrows.
  header->addStretch();
  header->addWidget(showLibrary);
  header->addWidget(refresh);
  header->addWidget(m_libraryFilter);
  auto* list = new QVBoxLayout;
  // Only the list has a stretch factor, so it takes the spare height and the status keeps just the
  // lines it needs.
  list->addWidget(m_listLibrary, 1);
  list->addWidget(m_libraryStatus);
  body.addLayout(header, 0, 2);
  // Starts at row 1 and covers four rows, 1 to 4, so the list runs beside the buttons list and all
  // three areas under it.
  body.addLayout(list, 1, 2, 4, 1);
}

}  // namespace morvane
