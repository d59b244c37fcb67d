/*
 * Checks which BMP files CheckCompilableBmp accepts, using files built in memory that consist of
 * little more than headers. Headers writes the fields, Truncated cuts a file short, and each
 * BmpCase pairs the bytes with either the expected size or a part of the reason for refusal. One
 * parameterized test runs through them all.
 */
#include "lint/compilable_bmp.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace morvane::lint {
namespace {

// Writes the lowest bytes of the value first, as BMP files store numbers: 54 in 4 bytes becomes 36
// 00 00 00 in hex. The vector must already reach to at + size, as nothing is grown here.
void Put(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// The headers of a BMP file with a bitmap header of the given size; pixels do not matter here.
std::vector<std::uint8_t> Headers(std::uint32_t headerSize, std::int32_t width, std::int32_t height,
                                  int bits, std::uint32_t compression) {
  // The last field written ends at byte 34, so at least 14 + 20 bytes are needed. A 12-byte header
  // alone would give 26, and the later writes would run past the end.
  std::vector<std::uint8_t> bytes(14 + std::max<std::uint32_t>(headerSize, 20), 0);
  bytes[0] = 'B';
  bytes[1] = 'M';
  Put(bytes, 10, 14 + headerSize, 4);
  Put(bytes, 14, headerSize, 4);
  Put(bytes, 18, static_cast<std::uint32_t>(width), 4);
  // The cast keeps the bits of a negative height, which marks a top-down picture: -15 is stored as
  // F1 FF FF FF.
  Put(bytes, 22, static_cast<std::uint32_t>(height), 4);
  Put(bytes, 26, 1, 2);
  Put(bytes, 28, static_cast<std::uint32_t>(bits), 2);
  Put(bytes, 30, compression, 4);
  return bytes;
}

// Works on its own copy, so the caller's bytes keep their length.
std::vector<std::uint8_t> Truncated(std::vector<std::uint8_t> bytes, std::size_t size) {
  bytes.resize(size);
  return bytes;
}

struct BmpCase {
  const char* name;
  std::vector<std::uint8_t> file;
  int width;  // of an accepted file; 0 when refused
  int height;
  std::string problem;  // part of the reason a file is refused
};

// GoogleTest finds this by the argument's type and prints the case name instead of the raw bytes.
void PrintTo(const BmpCase& c, std::ostream* os) {
  *os << c.name;
}

class CompilableBmp : public ::testing::TestWithParam<BmpCase> {};

TEST_P(CompilableBmp, TakesWhatTheResourceCompilerTakes) {
  const BmpCase& c = GetParam();
  const BmpCheck check = CheckCompilableBmp(c.file);
  // A width of 0 marks a refusal, which is unambiguous because a file that is 0 wide is refused
  // too. The reason need only contain the expected words, so the rest of its wording is free.
  if (c.width == 0) {
    EXPECT_FALSE(check.layout);
    EXPECT_NE(check.problem.find(c.problem), std::string::npos) << check.problem;
    return;
  }
  ASSERT_TRUE(check.layout) << check.problem;
  EXPECT_EQ(check.layout->width, c.width);
  // The height comes back without its sign: the top-down file of -15 rows gives 15.
  EXPECT_EQ(check.layout->height, c.height);
}

// The compression has to fit the depth: 1 goes with 8 bits, 2 with 4, and 3 with 16 or 32, and
// neither run-length form may be top-down. The cut file keeps 30 of 54 bytes, ending just before
// the compression field.
INSTANTIATE_TEST_SUITE_P(
    Files, CompilableBmp,
    ::testing::Values(
        BmpCase{"info header", Headers(40, 48, 15, 24, 0), 48, 15, ""},
        BmpCase{"V4 header", Headers(108, 48, 15, 8, 0), 48, 15, ""},
        BmpCase{"V5 header top-down", Headers(124, 48, -15, 32, 0), 48, 15, ""},
        BmpCase{"RLE8", Headers(40, 16, 15, 8, 1), 16, 15, ""},
        BmpCase{"RLE4", Headers(40, 16, 15, 4, 2), 16, 15, ""},
        BmpCase{"bit fields of 16 bits", Headers(40, 16, 15, 16, 3), 16, 15, ""},
        BmpCase{"bit fields of 32 bits", Headers(124, 16, 15, 32, 3), 16, 15, ""},
        BmpCase{"OS/2 header", Headers(12, 16, 15, 4, 0), 0, 0, "OS/2"},
        BmpCase{"V3 header", Headers(56, 16, 15, 4, 0), 0, 0, "56 bytes"},
        BmpCase{"RLE8 of 4 bits", Headers(40, 16, 15, 4, 1), 0, 0, "does not fit 4 bits"},
        BmpCase{"bit fields of 24 bits", Headers(40, 16, 15, 24, 3), 0, 0, "does not fit 24"},
        BmpCase{"RLE top-down", Headers(40, 16, -15, 4, 2), 0, 0, "top-down"},
        BmpCase{"JPEG inside", Headers(40, 16, 15, 24, 4), 0, 0, "JPEG data"},
        BmpCase{"PNG inside", Headers(40, 16, 15, 32, 5), 0, 0, "PNG data"},
        BmpCase{"alpha bit fields", Headers(40, 16, 15, 32, 6), 0, 0, "compression 6"},
        BmpCase{"depth of 7 bits", Headers(40, 16, 15, 7, 0), 0, 0, "7 bits"},
        BmpCase{"width of 0", Headers(40, 0, 15, 24, 0), 0, 0, "not usable"},
        BmpCase{"headers cut short", Truncated(Headers(40, 16, 15, 24, 0), 30), 0, 0, "cut short"},
        BmpCase{"PNG file",
                {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'},
                0,
                0,
                "but PNG data"},
        BmpCase{"text", {'h', 'e', 'l', 'l', 'o'}, 0, 0, "no BMP file"}),
    [](const ::testing::TestParamInfo<BmpCase>& info) {
      std::string name;
      // Test names may hold only letters, digits and underscores, so "RLE top-down" becomes
      // RLE_top_down.
      for (const char c : std::string(info.param.name)) name += std::isalnum(c) ? c : '_';
      return name;
    });

}  // namespace
}  // namespace morvane::lint
