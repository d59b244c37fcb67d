#pragma once

#include <QDialog>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "app/library_list_filler.h"
#include "app/menu_layout.h"
#include "build_settings.h"
#include "editing/editor.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QToolBar;

namespace morvane {

class ButtonsListView;
class ColourButton;
class LibraryListView;
class LibraryWindow;
class PreviewToolbar;
class ReportListView;
class SidewaysScroller;
class UpDownControl;

// The main window: draws the editor's state and sends what the person does, as command and
// control numbers, through one dispatch table to the editor's operations.
class CMorvaneDlg : public QDialog {
  Q_OBJECT

 public:
  CMorvaneDlg(Ui& ui, SettingsStore& settings, RecentFileList& recentFiles, std::string dataFolder,
              QWidget* parent = nullptr);

  // The set-up that runs before the window shows: recent files, settings, the first run, the
  // size and place of the last run.
  void OnInitDialog();
  // OnInitDialog, then the window runs until Exit, Escape or the close box, opening the file
  // given (when one is) once it shows; its size and place are kept for the next run.
  int DoModal(const std::string& path = {}, const std::string& toolbarId = {});
  // The file named on the command line, opened as Open opens a chosen one; a toolbar ID given
  // with a script is then scanned.
  void OpenStartFile(const std::string& path, const std::string& toolbarId);

  // Runs the handler of a command or control number; numbers without one do nothing.
  void Dispatch(int number);

  Editor& GetEditor() { return m_editor; }
  // The update file the checks ask; empty (the build's default) means no check at all.
  void SetUpdateUrl(std::string url) { m_updateUrl = std::move(url); }

 protected:
  // Every modal dialog of the window runs through here.
  virtual int RunModal(QDialog& dialog);
  // Escape and the close box end the window as Exit does.
  void reject() override;

 private:
  using Handler = std::function<void()>;

  void BuildControls();
  QWidget* BuildPreviewArea();
  void AddButtonListArea(QGridLayout& body);
  QWidget* BuildToolbarIdArea();
  QWidget* BuildBitmapOutputArea();
  QWidget* BuildToolbarOutputArea();
  void AddLibraryArea(QGridLayout& body);
  // A button that dispatches number, named name after what it shows.
  QPushButton* CommandButton(const QString& text, int number, const char* name);
  // A "..." button that chooses a file; the spoken name says which.
  QPushButton* Browse(int number, const char* name, const QString& spokenName);

  void BuildMenus();
  QAction* CommandAction(const MenuEntry& entry, QObject* parent);
  void FillMenu(QMenu& menu, const std::vector<MenuEntry>& entries);
  void BuildMainToolbar();
  QString MenuItemText(int command) const;
  void InstallAccelerators();
  void RebuildRecentFileMenu();
  void ShowContextMenu(const QPoint& globalPosition);

  void BindControls();
  // Draws the controls, the lists and the previews from the editor.
  void DrawState();
  void DrawToolbarIds();

  std::map<int, Handler> CommandTable();
  void AddToolbarCommands(std::map<int, Handler>& table);
  void AddHistoryCommands(std::map<int, Handler>& table);
  // Undo and Redo can be chosen only when there is a step to take.
  void DrawHistoryCommands();
  // Before the toolbar is replaced or the window ends: an open cell edit is taken, and a modified
  // toolbar is generated or given up as the person chooses. False when they cancel.
  bool MayLeaveToolbar();
  void OnExit();
  // The pixel editor on an entry's picture; OK applies it as one step of the history.
  void OnEditPicture(int entry);
  // How a command ends a cell editor that is still open: a command that rebuilds the rows drops
  // the edit, any other takes it first.
  enum class OpenEdit { Commit, Discard };
  // A handler that runs an editor operation and draws the window again.
  Handler Edit(std::function<void(Editor&)> operation, OpenEdit openEdit = OpenEdit::Commit);
  void ConnectLists();
  void ConnectLibraryFill();
  // Any list that reports list drags passing over it and dropped on it.
  template <typename List>
  void ConnectDropTarget(List& list, ListControl control);
  void ConnectListDrags(ReportListView& list, ListControl control);
  void StartListDrag(ReportListView& list, ListControl control, int row);
  void DrawDropHighlights();
  void OnDeleteEntry();
  void OnCopyToClipboard();
  void DrawViews();
  // The library list, its status line and the library window's folder, from the editor.
  void DrawLibrary();
  void OnOpen();
  // Open with the file given, or a chosen one when none is; true when a script was opened.
  bool OpenFile(const std::string& path);
  void OnBitmapOpened();
  void OnNew();
  void OnCheckForUpdates();
  void RunUpdateCheck();
  void CreateLibraryWindow();
  void OnShowLibraryWindow();
  void OnRecentFile(int slot);
  void OnOptions();
  void OnHelp();
  void OnAbout();
  void OnDeleteKey();
  void OnUseCorner();
  void OnUseColor();

  Editor m_editor;
  std::string m_updateUrl = build::UpdateFileUrl;
  LibraryListFiller m_libraryFiller{m_editor};  // before the editor goes, its fill ends
  std::map<int, Handler> m_commands;

  QMenuBar* m_menuMain = nullptr;
  QMenu* m_menuContext = nullptr;
  QMenu* m_menuRecent = nullptr;
  QLineEdit* m_editBitmapFile = nullptr;
  QLineEdit* m_editRx = nullptr;
  QLineEdit* m_editRy = nullptr;
  QLabel* m_bitmapPreview = nullptr;
  SidewaysScroller* m_bitmapPreviewScroller = nullptr;
  SidewaysScroller* m_previewScroller = nullptr;
  QCheckBox* m_checkTrueColor = nullptr;
  QCheckBox* m_checkGrayed = nullptr;
  QCheckBox* m_checkHot = nullptr;
  QCheckBox* m_checkUseCorner = nullptr;
  QCheckBox* m_checkUseColor = nullptr;
  UpDownControl* m_spinContrast = nullptr;
  QComboBox* m_comboDepth = nullptr;
  QComboBox* m_comboToolbarId = nullptr;
  ButtonsListView* m_listButtons = nullptr;
  LibraryListView* m_listLibrary = nullptr;
  QLineEdit* m_libraryFilter = nullptr;
  QLabel* m_libraryStatus = nullptr;
  PreviewToolbar* m_previewToolbar = nullptr;
  LibraryWindow* m_libraryDialog = nullptr;
  ColourButton* m_colorOutputBack = nullptr;
  ColourButton* m_colorImportBack = nullptr;
  QToolBar* m_mainToolbar = nullptr;
  QPushButton* m_buttonScan = nullptr;
};

}  // namespace morvane
