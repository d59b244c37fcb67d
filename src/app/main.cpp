/*
 * Answers command lines that ask only for text with a QCoreApplication, which needs no display;
 * all others start the windowed application.
 */
#include <QCoreApplication>

#include "app/command_line.h"
#include "app/morvane_app.h"
#include "base/allocation_policy.h"

int main(int argc, char** argv) {
  morvane::KeepFreedMemoryForReuse();
  if (morvane::AsksOnlyForText(argc, argv)) {
    const QCoreApplication app(argc, argv);
    return morvane::PrintCommandLineText(morvane::ParseCommandLine(QCoreApplication::arguments()));
  }
  morvane::CMorvaneApp app(argc, argv);
  return app.InitInstance();
}
