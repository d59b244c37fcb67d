#include <QCoreApplication>
#include <new>

#include "app/command_line.h"
#include "app/morvane_app.h"
#include "app/qt_ui.h"
#include "base/allocation_policy.h"
#include "editing/memory_shortage.h"

namespace {

// Qt lets no exception through its event loop, and every command runs from an event: one that
// runs out of memory is stopped there and the person told. Generate writes into the project only
// in its commit, last, so that a Generate stopped before it leaves the project as it was.
class GuardedApp : public morvane::CMorvaneApp {
 public:
  using CMorvaneApp::CMorvaneApp;

  bool notify(QObject* receiver, QEvent* event) override {
    try {
      return CMorvaneApp::notify(receiver, event);
    } catch (const std::bad_alloc&) {
      morvane::QtUi().Message(morvane::MessageKind::Error,
                              morvane::NotEnoughMemoryMessage("carry out the command"));
      return true;
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  morvane::KeepFreedMemoryForReuse();
  if (morvane::AsksOnlyForText(argc, argv)) {
    const QCoreApplication app(argc, argv);
    return morvane::PrintCommandLineText(morvane::ParseCommandLine(QCoreApplication::arguments()));
  }
  GuardedApp app(argc, argv);
  return app.InitInstance();
}
