#include "app/morvane_app.h"

int main(int argc, char** argv) {
  morvane::CMorvaneApp app(argc, argv);
  return app.InitInstance();
}
