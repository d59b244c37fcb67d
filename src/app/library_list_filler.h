#pragma once

#include <QObject>
#include <QString>
#include <string>

#include "app/background_fill.h"
#include "editing/editor.h"
#include "library/library_index.h"
#include "library/library_list_fill.h"

namespace morvane {

// Fills the editor's library list on a thread of its own, so that the window stays responsive
// while the pictures are read. The editor's rows change only when a fill has ended, on the
// window's thread, and not while a drag from the list runs (its item numbers name those rows);
// a fill started while another runs replaces it.
class LibraryListFiller : public QObject {
  Q_OBJECT

 public:
  explicit LibraryListFiller(Editor& editor, QObject* parent = nullptr);

  // Reads the editor's library folder at the loaded toolbar's thumbnail size.
  void Start();
  // Fills again when the editor's library folder or the loaded toolbar's thumbnail size differ
  // from the last fill's; nothing before the first fill.
  void FollowEditor();
  bool IsFilling() const { return m_fill.IsRunning(); }
  // What the status line says: how far the fill has come, or how many pictures are shown.
  QString StatusText() const;

 signals:
  // The status text changed.
  void statusChanged();
  // The editor holds the rows of a finished fill.
  void filled();

 private:
  void OnDone(std::optional<LibraryListContent> content);
  void ShowWhenNoDrag();

  Editor& m_editor;
  BackgroundFill<LibraryListContent> m_fill;
  bool m_started = false;
  std::string m_folder;
  ThumbnailSize m_size;
  QString m_progress;                           // while a fill runs
  std::optional<LibraryListContent> m_waiting;  // made while a drag ran
};

}  // namespace morvane
