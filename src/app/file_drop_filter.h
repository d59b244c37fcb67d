#pragma once

#include <QObject>
#include <QStringList>

class QWidget;

namespace morvane {

// Takes files dragged from a file manager over a window, whichever of its controls the pointer
// is on, and reports them; other drags pass on to the controls.
class FileDropFilter : public QObject {
  Q_OBJECT

 public:
  explicit FileDropFilter(QObject* parent = nullptr);

  // Filters the window and every control it holds now; the window accepts drops.
  void InstallOn(QWidget* window);

 signals:
  void filesDropped(const QStringList& localPaths);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace morvane
