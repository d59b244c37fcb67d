/*
 * Turns drags that carry local files into one signal, by seeing the drag events of the watched
 * widgets before they do.
 */
#include "app/file_drop_filter.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace morvane {

namespace {

QStringList LocalFiles(const QMimeData* data) {
  QStringList paths;
  if (!data || !data->hasUrls()) return paths;
  for (const QUrl& url : data->urls()) {
    if (url.isLocalFile()) paths.append(url.toLocalFile());
  }
  return paths;
}

}  // namespace

FileDropFilter::FileDropFilter(QObject* parent) : QObject(parent) {}

void FileDropFilter::InstallOn(QWidget* window) {
  window->setAcceptDrops(true);
  window->installEventFilter(this);
  // A child that accepts drops gets the drag events itself, so a filter on the window alone would
  // miss them.
  for (QWidget* child : window->findChildren<QWidget*>()) child->installEventFilter(this);
}

bool FileDropFilter::eventFilter(QObject*, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) return false;
  // Enter and move events derive from QDropEvent, so one cast serves all three types.
  auto* drop = static_cast<QDropEvent*>(event);
  const QStringList paths = LocalFiles(drop->mimeData());
  if (paths.isEmpty()) return false;
  drop->acceptProposedAction();
  if (type == QEvent::Drop) emit filesDropped(paths);
  return true;
}

}  // namespace morvane
