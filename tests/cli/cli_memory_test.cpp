// A command that runs short of memory says so, ends with status 1 and leaves the project as it
// was; a strip no toolbar could write back is refused before memory goes on it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "allocation_cap.h"
#include "cli_project.h"
#include "file_faults.h"
#include "imagekit/bmp_writer.h"

namespace morvane {
namespace {

using test::CliProject;
using test::RunTool;

constexpr std::size_t kKiB = 1024;

// A 74-byte RLE8 BMP that declares 16,777,216 x 4 pixels: a few runs, then the end of the picture.
std::string HugeRleStrip() {
  std::string bytes = "BM";
  const auto put32 = [&bytes](std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(value >> shift);
  };
  const auto put16 = [&bytes](std::uint16_t value) {
    bytes += static_cast<char>(value);
    bytes += static_cast<char>(value >> 8);
  };
  const std::string table("\0\0\0\0\xFF\xFF\xFF\0", 8);
  const std::string runs("\xFF\x01\xFF\x01\0\0\x10\x01\0\0\0\x01", 12);
  put32(74);
  put32(0);
  put32(14 + 40 + 8);
  put32(40);
  put32(16777216);  // width
  put32(4);         // height
  put16(1);
  put16(8);
  put32(1);  // RLE8
  put32(static_cast<std::uint32_t>(runs.size()));
  put32(0);
  put32(0);
  put32(2);  // colours used
  put32(0);
  return bytes + table + runs;
}

// A 16-colour strip of 16,000 x 15 pixels, 120 KB as a file and 720 KB in 24 bits.
std::string WideStrip() {
  imagekit::Picture strip(16000, 15, 4);
  strip.SetColourTable({{255, 0, 255}, {0, 128, 0}});
  for (int x = 0; x < strip.Width(); ++x) strip.SetPixelIndex(x, 7, x % 2);
  const std::vector<std::uint8_t> bmp = imagekit::EncodeBmp(strip);
  return std::string(bmp.begin(), bmp.end());
}

struct MemoryCase {
  const char* name;
  const char* command;
  std::string strip;  // the bytes of the project's strip file
  std::size_t cap;    // the largest allocation the run gets
  std::string message;
};

TEST(CliMemory, ACommandShortOfMemorySaysSoAndWritesNothing) {
  const std::string tooLarge =
      "error: The bitmap {strip} is too large: 16777216 pixels wide, with buttons 15 pixels high "
      "it makes a strip of more than 67108864 pixels.";
  const std::vector<MemoryCase> cases{
      {"a huge declared size, shown", "show", HugeRleStrip(), 64 * kKiB * kKiB, tooLarge},
      {"a huge declared size, generated", "generate", HugeRleStrip(), 64 * kKiB * kKiB, tooLarge},
      {"no memory for the strip's bytes", "show", WideStrip(), 64 * kKiB,
       "error: Not enough memory to load {strip}."},
      {"no memory for the true-colour variant", "generate", WideStrip(), 256 * kKiB,
       "error: Not enough memory to generate the toolbar."},
  };
  for (const MemoryCase& c : cases) {
    CliProject project;
    const std::string strip = project.dir.Write("res/toolbar.bmp", c.strip);
    const test::FileSnapshot before = test::Snapshot(project.dir.Path());
    test::CliRun run;
    {
      const test::AllocationCap cap(c.cap);
      run = RunTool({c.command, project.script, "IDR_MAINFRAME"});
    }
    std::string message = c.message;
    if (const auto at = message.find("{strip}"); at != std::string::npos) {
      message.replace(at, 7, strip);
    }
    EXPECT_EQ(run.status, 1) << c.name;
    EXPECT_NE(run.err.find(message + "\n"), std::string::npos) << c.name << ": " << run.err;
    EXPECT_EQ(test::Differing(test::Snapshot(project.dir.Path()), before), "") << c.name;
  }
}

}  // namespace
}  // namespace morvane
