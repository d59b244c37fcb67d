// The main window's menus, main toolbar and keyboard shortcuts; all of them send command numbers.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "app/accelerator_table.h"
#include "app/command_icons.h"
#include "app/command_ids.h"
#include "app/morvane_dlg.h"
#include "app/tool_tips.h"
#include "base/paths.h"

namespace morvane {

namespace {

// The current folder shortens the recent files' names; none when it cannot be read or is too long
// for the platform's paths.
std::optional<std::string> CurrentFolder() {
  // The limit itself is already too long: a folder of 259 characters is used, one of 260 is not.
  constexpr std::size_t kMaxPath = 260;
  // With an error code, current_path reports a failure here instead of throwing, for instance when
  // the folder has been removed.
  std::error_code error;
  const std::string folder = std::filesystem::current_path(error).string();
  if (error || folder.size() >= kMaxPath) return std::nullopt;
  return FolderPath(folder);
}

// Qt reads a single ampersand in a menu text as the mark of a mnemonic. A file named "R&D.rc"
// becomes "R&&D.rc" and is shown with its one ampersand.
QString MenuText(const std::string& text) {
  return QString::fromStdString(text).replace("&", "&&");
}

}  // namespace

QAction* CMorvaneDlg::CommandAction(const MenuEntry& entry, QObject* parent) {
  auto* action =
      new QAction(CommandIcon(entry.command, *style()), QString::fromStdString(entry.text), parent);
  // The number in the action's data is how other methods find it again: DrawHistoryCommands,
  // MenuItemText and InstallAccelerators all search by it.
  action->setData(entry.command);
  action->setEnabled(!entry.greyed);
  // The lambda keeps a copy of the number, because the entry is only a reference and need not live
  // as long as the action.
  const int command = entry.command;
  connect(action, &QAction::triggered, this, [this, command] { Dispatch(command); });
  return action;
}

void CMorvaneDlg::FillMenu(QMenu& menu, const std::vector<MenuEntry>& entries) {
  for (const MenuEntry& entry : entries) {
    if (entry.IsSeparator()) {
      menu.addSeparator();
    } else if (entry.IsSubMenu()) {
      // Submenus are filled by the same method, so entries may be nested to any depth.
      FillMenu(*menu.addMenu(QString::fromStdString(entry.text)), entry.items);
    } else {
      menu.addAction(CommandAction(entry, &menu));
    }
  }
}

void CMorvaneDlg::BuildMenus() {
  m_menuMain = new QMenuBar(this);
  for (const MenuEntry& entry : MainMenu()) {
    FillMenu(*m_menuMain->addMenu(QString::fromStdString(entry.text)), entry.items);
  }
  m_menuContext = new QMenu("popup", this);
  m_menuContext->setObjectName("menuContext");
  FillMenu(*m_menuContext, ContextMenu());
  // This menu starts empty and outside the menu bar; RebuildRecentFileMenu fills it and puts it
  // into the first menu.
  m_menuRecent = new QMenu(kRecentFileMenuText, this);
  m_menuRecent->setObjectName("menuRecent");
}

void CMorvaneDlg::BuildMainToolbar() {
  m_mainToolbar = new QToolBar(this);
  m_mainToolbar->setObjectName("mainToolbar");
  m_mainToolbar->setIconSize({16, 16});
  for (const int command : MainToolbarCommands()) {
    // In this list the number 0 stands for a separator.
    if (command == 0) {
      m_mainToolbar->addSeparator();
      continue;
    }
    auto* action = new QAction(CommandIcon(command, *style()), QString(), m_mainToolbar);
    action->setData(command);
    action->setToolTip(QString::fromStdString(ToolTipText(command)));
    connect(action, &QAction::triggered, this, [this, command] { Dispatch(command); });
    m_mainToolbar->addAction(action);
    // The button exists only once the action has been added. Its name is taken from the menus, so
    // BuildMenus must run before this method.
    m_mainToolbar->widgetForAction(action)->setAccessibleName(MenuItemText(command));
  }
}

// What the menus call a command, without its mnemonic; also a toolbar button's spoken name.
QString CMorvaneDlg::MenuItemText(int command) const {
  for (const QAction* action : m_menuMain->findChildren<QAction*>()) {
    if (action->data().toInt() == command) return QString(action->text()).remove('&');
  }
  return {};
}

// A key goes to the menu item of its command, so that the menu shows it, else to an action of
// the window. Text fields claim their own editing keys (cut, delete) before these shortcuts.
void CMorvaneDlg::InstallAccelerators() {
  const QList<QAction*> menuActions = m_menuMain->findChildren<QAction*>();
  for (const Accelerator& accelerator : Accelerators()) {
    const auto found = std::find_if(menuActions.begin(), menuActions.end(), [&](QAction* action) {
      return action->data().toInt() == accelerator.command;
    });
    QAction* action = found != menuActions.end() ? *found : nullptr;
    if (!action) {
      action = new QAction(this);
      action->setData(accelerator.command);
      const int command = accelerator.command;
      connect(action, &QAction::triggered, this, [this, command] { Dispatch(command); });
    }
    // Adding to the shortcuts already there lets one command have several keys; setting only the
    // new key would drop the earlier ones.
    action->setShortcuts(action->shortcuts() << accelerator.key);
    addAction(action);
  }
}

void CMorvaneDlg::RebuildRecentFileMenu() {
  const std::optional<std::string> folder = CurrentFolder();
  // Without a usable folder the menu stays as it was.
  if (!folder) return;
  m_menuRecent->clear();
  const RecentFileList& recent = m_editor.m_recentFiles;
  for (int slot = 0; slot < recent.Slots(); ++slot) {
    const std::string name = recent.DisplayName(slot, *folder);
    if (name.empty()) continue;
    // The number follows the slot, not the position in the menu. With slot 1 empty, the second
    // item shown is slot 2 and still opens the right file.
    const int command = kCommandRecentFirst + slot;
    QAction* action = m_menuRecent->addAction(MenuText(name));
    action->setData(command);
    connect(action, &QAction::triggered, this, [this, command] { Dispatch(command); });
  }
  QMenu* fileMenu = m_menuMain->actions().first()->menu();
  // The menu is inserted only the first time; later calls just refill it. The first menu must
  // already have an action at kRecentFileMenuPosition.
  if (!fileMenu->actions().contains(m_menuRecent->menuAction())) {
    fileMenu->insertMenu(fileMenu->actions().at(kRecentFileMenuPosition), m_menuRecent);
  }
}

void CMorvaneDlg::ShowContextMenu(const QPoint& globalPosition) {
  m_menuContext->exec(globalPosition);
}

}  // namespace morvane
