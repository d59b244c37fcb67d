#pragma once

#include <QApplication>

namespace morvane {

// The program: settings, the recent files, the temp folder, then the main window until it closes.
class CMorvaneApp : public QApplication {
  Q_OBJECT

 public:
  CMorvaneApp(int& argc, char** argv);

  // Runs the whole program; the exit code.
  int InitInstance();
};

}  // namespace morvane
