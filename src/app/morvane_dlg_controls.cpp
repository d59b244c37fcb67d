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
#include <QToolBar>
#include <QVBoxLayout>

#include "app/buttons_list_view.h"
#include "app/colour_button.h"
#include "app/command_ids.h"
#include "app/control_names.h"
#include "app/dialog_units.h"
#include "app/library_list_view.h"
#include "app/morvane_dlg.h"
#include "app/my_toolbar_ctrl.h"
#include "app/up_down_control.h"

namespace morvane {

namespace {

template <typename Widget>
Widget* Sized(Widget* widget, int width, int height) {
  widget->setFixedSize(DialogUnits(*widget, width, height));
  return widget;
}

}  // namespace

QPushButton* CMorvaneDlg::CommandButton(const QString& text, int number) {
  auto* button = Numbered(new QPushButton(text, this), number);
  button->setAutoDefault(false);
  connect(button, &QPushButton::clicked, this, [this, number] { Dispatch(number); });
  return button;
}

void CMorvaneDlg::BuildControls() {
  auto* body = new QGridLayout;
  body->addWidget(BuildPreviewArea(), 0, 0);
  body->addWidget(Sized(CommandButton("Refresh", kControlRefresh), 30, 14), 0, 1,
                  Qt::AlignTop | Qt::AlignHCenter);
  AddButtonListArea(*body);
  body->addWidget(BuildToolbarIdArea(), 2, 0, 1, 2);
  body->addWidget(BuildBitmapOutputArea(), 3, 0, 1, 2);
  body->addWidget(BuildToolbarOutputArea(), 4, 0, 1, 2);
  AddLibraryArea(*body);
  body->setRowStretch(1, 1);

  auto* layout = new QVBoxLayout(this);
  layout->setMenuBar(m_menuMain);
  layout->addWidget(m_mainToolbar);
  layout->addLayout(body);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

QWidget* CMorvaneDlg::BuildPreviewArea() {
  auto* group = new QGroupBox("Toolbar preview ", this);
  auto* previewPlace = Numbered(new QLabel(group), kControlPreviewPlace);
  previewPlace->setFixedSize(DialogUnits(*this, 295, 26));
  QSizePolicy keepPlace = previewPlace->sizePolicy();
  keepPlace.setRetainSizeWhenHidden(true);
  previewPlace->setSizePolicy(keepPlace);
  previewPlace->hide();
  m_previewToolbar = new CMyToolBarCtrl(group);
  m_previewToolbar->setFixedSize(previewPlace->size());
  auto* layout = new QGridLayout(group);
  layout->addWidget(previewPlace, 0, 0);
  layout->addWidget(m_previewToolbar, 0, 0);
  return group;
}

void CMorvaneDlg::AddButtonListArea(QGridLayout& body) {
  m_listButtons = Numbered(new ButtonsListView(this), kControlButtonList);
  m_listButtons->setFixedSize(DialogUnits(*this, 305, 126));
  m_listButtons->SetUpColumns();
  auto* moves = new QVBoxLayout;
  moves->addStretch();
  for (const auto& [text, number] :
       {std::pair{"TOP", kControlTop}, std::pair{"UP", kControlUp}, std::pair{"DWN", kControlDown},
        std::pair{"BTM", kControlBottom}}) {
    moves->addWidget(Sized(CommandButton(text, number), 22, 14));
  }
  moves->addStretch();
  body.addWidget(m_listButtons, 1, 0, Qt::AlignLeft);
  body.addLayout(moves, 1, 1, Qt::AlignHCenter);
}

QWidget* CMorvaneDlg::BuildToolbarIdArea() {
  auto* area = new QWidget(this);
  m_comboToolbarId = Numbered(new QComboBox(area), kControlToolbarId);
  m_comboToolbarId->setEditable(true);
  m_comboToolbarId->setInsertPolicy(QComboBox::NoInsert);
  auto* completer = new QCompleter(m_comboToolbarId->model(), m_comboToolbarId);
  completer->setCaseSensitivity(Qt::CaseInsensitive);
  completer->setFilterMode(Qt::MatchStartsWith);
  m_comboToolbarId->setCompleter(completer);
  m_comboToolbarId->setFixedWidth(DialogUnits(*this, 147, 0).width());
  m_editRx = Sized(Numbered(new QLineEdit(area), kControlRx), 18, 12);
  m_editRy = Sized(Numbered(new QLineEdit(area), kControlRy), 18, 12);
  m_buttonScan = Sized(CommandButton("Scan", kControlScan), 34, 14);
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
  m_checkUseCorner = Numbered(new QCheckBox("Use top left corner", background), kControlUseCorner);
  m_checkUseColor = Numbered(new QCheckBox("Use this color", background), kControlUseColor);
  m_colorImportBack = Numbered(new ColourButton(background), kControlImportBack);
  m_colorImportBack->setFixedSize(DialogUnits(*this, 34, 14));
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
  m_colorOutputBack = Numbered(new ColourButton(group), kControlOutputBack);
  m_colorOutputBack->setFixedSize(DialogUnits(*this, 50, 14));
  m_comboDepth = Numbered(new QComboBox(group), kControlDepth);
  m_comboDepth->addItems({"16", "256", "True Color"});
  m_comboDepth->setFixedWidth(DialogUnits(*this, 77, 0).width());
  m_bitmapPreview = Numbered(new QLabel(group), kControlBitmapPreview);
  m_bitmapPreview->setMinimumSize(DialogUnits(*this, 15, 13));
  m_bitmapPreview->setFrameShape(QFrame::StyledPanel);
  m_editBitmapFile = Numbered(new QLineEdit(group), kControlBitmapFile);
  auto* layout = new QGridLayout(group);
  layout->addWidget(new QLabel("Background color", group), 0, 0);
  layout->addWidget(m_colorOutputBack, 0, 1, Qt::AlignLeft);
  layout->addWidget(new QLabel("Color Depth", group), 0, 2, Qt::AlignRight);
  layout->addWidget(m_comboDepth, 0, 3, 1, 2);
  layout->addWidget(new QLabel("Bitmap preview", group), 1, 0);
  layout->addWidget(m_bitmapPreview, 1, 1, 1, 3, Qt::AlignLeft);
  layout->addWidget(new QLabel("File name", group), 2, 0);
  layout->addWidget(m_editBitmapFile, 2, 1, 1, 3);
  layout->addWidget(Sized(CommandButton("...", kControlBitmapFileBrowse), 13, 14), 2, 4);
  layout->addWidget(Sized(CommandButton("Save", kControlSave), 50, 14), 3, 3, 1, 2, Qt::AlignRight);
  layout->setColumnStretch(2, 1);
  return group;
}

QWidget* CMorvaneDlg::BuildToolbarOutputArea() {
  auto* group = new QGroupBox("Toolbar output", this);
  m_checkTrueColor =
      Numbered(new QCheckBox("Generate true color bitmap", group), kControlTrueColor);
  m_checkHot = Numbered(new QCheckBox("Generate hot bitmap", group), kControlHot);
  m_checkGrayed = Numbered(new QCheckBox("Generate grayed bitmap", group), kControlGrayed);
  auto* contrastLabel = Numbered(new QLabel("75", group), kControlContrastLabel);
  m_spinContrast = Sized(Numbered(new UpDownControl(group), kControlContrast), 11, 14);
  m_spinContrast->SetBuddy(contrastLabel);
  auto* contrast = new QHBoxLayout;
  contrast->addWidget(new QLabel("constrast:", group));
  contrast->addWidget(contrastLabel);
  contrast->addWidget(m_spinContrast);
  auto* layout = new QGridLayout(group);
  layout->addWidget(m_checkTrueColor, 0, 0);
  layout->addWidget(Sized(CommandButton("...", kControlTrueColorBrowse), 13, 13), 0, 1);
  layout->addWidget(m_checkHot, 1, 0);
  layout->addWidget(Sized(CommandButton("...", kControlHotBrowse), 13, 13), 1, 1);
  layout->addLayout(contrast, 1, 2, Qt::AlignLeft);
  layout->addWidget(m_checkGrayed, 2, 0);
  layout->addWidget(Sized(CommandButton("...", kControlGrayedBrowse), 13, 13), 2, 1);
  layout->addWidget(Sized(CommandButton("Generate", kControlGenerate), 50, 14), 1, 3,
                    Qt::AlignRight);
  layout->setColumnStretch(2, 1);
  return group;
}

void CMorvaneDlg::AddLibraryArea(QGridLayout& body) {
  auto* refresh = CommandButton("refresh library", kControlRefreshLibrary);
  refresh->setFlat(true);
  auto* test = CommandButton("Test", kControlTest);
  test->setEnabled(false);
  test->hide();
  m_listLibrary = Numbered(new LibraryListView(this), kControlLibraryList);
  const int width = DialogUnits(*this, 94, 0).width();
  m_listLibrary->setFixedWidth(width);
  m_listLibrary->SetUpColumn();
  m_libraryFilter = new QLineEdit(this);
  m_libraryFilter->setObjectName("libraryFilter");
  m_libraryFilter->setPlaceholderText("Filter by name");
  m_libraryFilter->setAccessibleName("Filter the library by name");
  m_libraryFilter->setClearButtonEnabled(true);
  m_libraryFilter->setFixedWidth(width);
  m_libraryStatus = new QLabel(this);
  m_libraryStatus->setObjectName("libraryStatus");
  m_libraryStatus->setFixedWidth(width);
  m_libraryStatus->setWordWrap(true);
  auto* header = new QVBoxLayout;
  header->addStretch();
  header->addWidget(test);
  header->addWidget(refresh);
  header->addWidget(m_libraryFilter);
  auto* list = new QVBoxLayout;
  list->addWidget(m_listLibrary, 1);
  list->addWidget(m_libraryStatus);
  body.addLayout(header, 0, 2);
  body.addLayout(list, 1, 2, 4, 1);
}

}  // namespace morvane
