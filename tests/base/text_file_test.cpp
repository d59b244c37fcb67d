/*
 * Checks reading, writing and editing of text files byte for byte. Bytes are split into lines plus
 * a format, and writing those lines with that format, or splicing edits into the original bytes,
 * must leave untouched text exactly as it was. Opening is covered too: which paths are refused,
 * and which failures reach the user through the scripted Ui.
 */
#include "base/text_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "base/file_error.h"
#include "base/reported_reading.h"
#include "base/scripted_ui.h"
#include "base/text_lines.h"
#include "base/unicode.h"
#include "temp_dir.h"

namespace morvane {
namespace {

using test::ReadBytes;
using test::TempDir;

// Lines of a file with a mark are expected as UTF-8 without the mark; without one, the bytes pass
// through unconverted, even where they are not valid UTF-8, as with the single byte E9.
struct RoundTripCase {
  const char* name;
  std::string bytes;
  std::vector<std::string> lines;
  TextEncoding encoding;
  LineEnd lineEnd;
};

class TextRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(TextRoundTrip, ReadsLinesAndWritesTheSameBytes) {
  const RoundTripCase& c = GetParam();
  TempDir dir;
  const std::string path = dir.Write("in.txt", c.bytes);
  std::vector<std::string> lines;
  TextFormat format;
  ASSERT_TRUE(ReadTextLines(path, lines, &format));
  EXPECT_EQ(lines, c.lines);
  EXPECT_EQ(format.encoding, c.encoding);
  EXPECT_EQ(format.lineEnd, c.lineEnd);

  // The reader's format is handed on whole, since it carries more than the two fields checked
  // above: for "one\r\ntwo" two WriteLine calls must give back only one line end.
  TextWriter writer;
  ASSERT_TRUE(writer.Open(dir.File("out.txt"), format));
  for (const auto& line : lines) writer.WriteLine(line);
  writer.Close();
  EXPECT_EQ(ReadBytes(dir.File("out.txt")), c.bytes);
}

// The lengths are given because the text holds zero bytes, which would otherwise end the string
// early. The 12 bytes are six UTF-16 units: A, CR, LF, U+00E9, CR, LF; U+00E9 is read as the UTF-8
// bytes C3 A9.
const std::string kUtf16 =
    std::string("\xFF\xFE", 2) + std::string("A\0\r\0\n\0\xE9\0\r\0\n\0", 12);

INSTANTIATE_TEST_SUITE_P(
    Encodings, TextRoundTrip,
    ::testing::Values(
        RoundTripCase{
            "crlf", "a b\r\n\r\nc\r\n", {"a b", "", "c"}, TextEncoding::Bytes, LineEnd::CrLf},
        RoundTripCase{"lf", "one\ntwo\n", {"one", "two"}, TextEncoding::Bytes, LineEnd::Lf},
        RoundTripCase{
            "no final end", "one\r\ntwo", {"one", "two"}, TextEncoding::Bytes, LineEnd::CrLf},
        RoundTripCase{
            "8-bit bytes", "caf\xE9\r\n", {"caf\xE9"}, TextEncoding::Bytes, LineEnd::CrLf},
        RoundTripCase{"utf-8 mark",
                      "\xEF\xBB\xBFx\xC3\xA9\n",
                      {"x\xC3\xA9"},
                      TextEncoding::Utf8Bom,
                      LineEnd::Lf},
        RoundTripCase{
            "utf-16le mark", kUtf16, {"A", "\xC3\xA9"}, TextEncoding::Utf16LeBom, LineEnd::CrLf}),
    [](const auto& info) {
      std::string name = info.param.name;
      // GoogleTest takes only letters, digits and underscores in these names, so "utf-8 mark"
      // becomes "utf_8_mark"; two cases must not end up with the same name.
      for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      }
      return name;
    });

TEST(TextFile, NewFilesEndLinesWithCrLf) {
  TempDir dir;
  TextWriter writer;
  // No format is passed here, so the writer's default decides the line end.
  ASSERT_TRUE(writer.Open(dir.File("new.txt")));
  writer.WriteLine("x");
  writer.WriteLine("y");
  writer.Close();
  EXPECT_EQ(ReadBytes(dir.File("new.txt")), "x\r\ny\r\n");
}

TEST(TextFile, MissingFileDoesNotOpen) {
  TempDir dir;
  TextReader reader;
  EXPECT_FALSE(reader.Open(dir.File("absent.txt")));
  TextWriter writer;
  EXPECT_FALSE(writer.Open(dir.File("no-folder/x.txt")));
}

// A FIFO would keep a read waiting for a writer, a device fill the memory: what is not a regular
// file is refused at once, before a byte is read.
TEST(TextFile, WhatIsNotARegularFileIsRefusedAtOnce) {
  TempDir dir;
  const std::string fifo = dir.File("fifo.rc");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string zeros = dir.File("zeros.rc");
  // The link shows that the check looks at what a path leads to, while the error still names the
  // path that was asked for.
  std::filesystem::create_symlink("/dev/zero", zeros);
  for (const std::string& path : {dir.Folder(), fifo, zeros}) {
    // Filled beforehand to show that a refused read leaves the caller's buffer alone rather than
    // emptying it.
    std::string bytes = "as it was";
    try {
      ReadFileBytes(path, bytes);
      ADD_FAILURE() << path << " was read";
    } catch (const FileError& error) {
      EXPECT_EQ(error.Path(), path);
      EXPECT_EQ(std::string(error.what()), path + " is not a regular file.");
    }
    EXPECT_EQ(bytes, "as it was") << path;
  }
}

}  // namespace
}  // namespace morvane

namespace morvane {
namespace {

TEST(OpenReported, TellsOpenedMissingAndUnreadableFilesApart) {
  test::TempDir dir;
  const std::string file = dir.Write("a.txt", "x\r\n");
  struct Case {
    std::string path;
    OpenResult result;
    std::size_t messages;
  };
  for (const Case& c :
       {Case{file, OpenResult::Opened, 0}, Case{dir.File("absent"), OpenResult::NotOpened, 0},
        Case{dir.Folder(), OpenResult::Failed, 1}}) {
    // A new Ui for each case, so the message count belongs to that case alone. A missing file is
    // left to the caller without a message; a folder at the path is reported once.
    ScriptedUi ui;
    TextReader reader;
    EXPECT_EQ(OpenReported(reader, c.path, ui), c.result) << c.path;
    // Must stop the test on a mismatch, because shown[0] is read next.
    ASSERT_EQ(ui.shown.size(), c.messages) << c.path;
    if (c.messages) {
      EXPECT_EQ(ui.shown[0].kind, MessageKind::Error);
    }
  }
}

}  // namespace
}  // namespace morvane

namespace morvane {
namespace {

TEST(SpliceLines, ChangesOnlyTheEditedLinesBytes) {
  // An edit gives the zero-based line it starts at, how many lines it takes out and the lines put
  // in. A count of 0 inserts before that line, and a start equal to the number of lines appends.
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<LineEdit> edits;
    std::string expected;
  };
  const std::string bom = "\xFF\xFE";
  const Case cases[] = {
      {"lines replaced in the middle end as the line before them",
       "a\r\nb\nc\r\nd\r\n",
       {{2, 1, {"x", "y"}}},
       "a\r\nb\nx\ny\nd\r\n"},
      {"two edits; the first, on the first line, takes the file's first line end",
       "a\nb\r\nc\nd\r\n",
       {{0, 1, {"x"}}, {2, 0, {"y"}}},
       "x\nb\r\ny\r\nc\nd\r\n"},
      {"inserted after an open last line, the file stays open",
       "a\r\nb",
       {{2, 0, {"c"}}},
       "a\r\nb\r\nc"},
      {"an open last line replaced stays open", "a\nb", {{1, 1, {"x", "y"}}}, "a\nx\ny"},
      {"inserted first, the lines take the file's first line end",
       "a\nb\r\n",
       {{0, 0, {"z"}}},
       "z\na\nb\r\n"},
      {"an empty file gets CR LF", "", {{0, 0, {"a"}}}, "a\r\n"},
      {"UTF-16: an odd final byte stays last",
       bom + std::string("a\0\r\0\n\0\x00\xD8", 8) + "!",
       {{1, 0, {"b"}}},
       bom + std::string("a\0\r\0\n\0b\0\r\0\n\0\x00\xD8", 14) + "!"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SpliceLines(c.bytes, SplitText(c.bytes), c.edits), c.expected) << c.what;
  }
}

}  // namespace
}  // namespace morvane

namespace morvane {
namespace {

TEST(ViewText, GivesTheLinesAndSpansSplitTextGivesAndViewLinesTheLines) {
  const std::string bom16 = "\xFF\xFE";
  // A short string may keep its characters inside the object itself, so a view of it breaks if the
  // object moves; a string of 40 characters usually has them on the heap, where a move leaves
  // them. The UTF-16 case needs converted text, so it tries both kinds, and also ends in an
  // unpaired surrogate and an odd byte.
  const std::string cases[] = {
      "a\r\nb\nc",
      "\xEF\xBB\xBF"
      "caf\xC3\xA9\r\n\r\n",
      "",
      // A short line and one too long to be kept inside its string: both views stay valid.
      bom16 + Utf8ToUtf16Le("x\r\n" + std::string(40, 'y') + "\r\n") + std::string("\x00\xD8!", 3),
  };
  for (const std::string& bytes : cases) {
    const TextLines split = SplitText(bytes);
    const ViewedText viewed = ViewText(bytes);
    // The views are copied into strings so that they can be compared with the lines SplitText
    // owns.
    EXPECT_EQ(std::vector<std::string>(viewed.lines.begin(), viewed.lines.end()), split.lines);
    // Equal sizes are required before the loop indexes both lists.
    ASSERT_EQ(viewed.text.spans.size(), split.spans.size());
    for (std::size_t i = 0; i < split.spans.size(); ++i) {
      EXPECT_EQ(viewed.text.spans[i].begin, split.spans[i].begin);
      EXPECT_EQ(viewed.text.spans[i].next, split.spans[i].next);
    }
    const ViewedText looked = ViewLines(bytes);
    EXPECT_EQ(std::vector<std::string>(looked.lines.begin(), looked.lines.end()), split.lines);
    // ViewLines gives the lines without their places in the bytes; code that needs spans has to
    // use ViewText or SplitText.
    EXPECT_TRUE(looked.text.spans.empty());
    EXPECT_EQ(viewed.text.format.encoding, split.format.encoding);
    EXPECT_EQ(viewed.text.format.endsWithLineEnd, split.format.endsWithLineEnd);
  }
}

}  // namespace
}  // namespace morvane
