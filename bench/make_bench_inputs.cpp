// Writes the inputs scripts/bench.sh measures with into one folder:
//   script-200000/  a 200,000-line script with a toolbar of 1,000 buttons
//   buttons-N/  short scripts with toolbars of N = 1,000, 2,000 and 10,000 buttons
//   photo/  a toolbar of 60 buttons of 256 x 256 (the largest button) whose strip is a
//           15360 x 256 photo-like picture, near the pixels of 2048 x 2048 and within
//           ImageMagick's default width limit
//   icons/  2,000 PNG icons
//   stub/afxres.h  for the resource compiler
#include <exception>
#include <iostream>

#include "bench_inputs.h"

namespace fs = std::filesystem;
using namespace morvane::bench;

namespace {

void WriteToolbarProject(const fs::path& folder, const ProjectShape& shape) {
  WriteProject(folder, shape, ButtonStrip(shape.buttons, shape.buttonWidth, shape.buttonHeight));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_bench_inputs FOLDER\n";
    return 2;
  }
  const fs::path root = argv[1];
  try {
    WriteToolbarProject(root / "script-200000", ProjectShape{200000, 1000});
    for (const int buttons : {1000, 2000, 10000}) {
      WriteToolbarProject(root / ("buttons-" + std::to_string(buttons)), ProjectShape{0, buttons});
    }
    WriteProject(root / "photo", ProjectShape{0, 60, 256, 256}, PhotoPicture(15360, 256));
    WriteIconFolder(root / "icons", 2000);
    WriteResourceCompilerStub(root / "stub");
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
    return 1;
  }
  return 0;
}
