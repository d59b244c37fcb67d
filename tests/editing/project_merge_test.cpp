/*
 * Runs Generate on small projects and checks the bytes it leaves: the script with its toolbar
 * block replaced or inserted, the header with new symbols, the bitmap strip and its _TC, _GR and
 * _HT variants, and the .old backups. A test scans or starts a toolbar, changes its entries, calls
 * GenerateToolbar, then compares files, snapshots of the project folder and the messages shown.
 * The failure tests share one rule: when Generate returns false, the project folder must equal the
 * snapshot taken just before.
 */
#include "editing/project_merge.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/fault_injecting_file_system.h"
#include "base/file_error.h"
#include "base/temp_folder.h"
#include "base/transaction_journal.h"
#include "bitmaps/hot_image.h"
#include "bitmaps/strip_saving.h"
#include "editing/new_toolbar.h"
#include "file_faults.h"
#include "imagekit/bmp_writer.h"
#include "imagekit/colour_reduction.h"
#include "imagekit/file_bytes.h"
#include "imagekit/picture_loading.h"
#include "model/toolbar_edits.h"
#include "project_fixture.h"
#include "rcread/toolbar_parser.h"
#include "rcwrite/temp_output.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;
using imagekit::Picture;
using imagekit::Rgb;
using test::FileSnapshot;
using test::kBlue;
using test::kGreen;
using test::kRed;
using test::ProjectFixture;
using test::ReadBytes;
using test::Snapshot;
using Shown = ScriptedUi::Shown;

// The output background that transparent pixels take in a strip written without alpha.
const imagekit::Rgb kGrey = kDefaultBackground;

// The script expected after a merge: everything from BEGIN through the END line gives way to the
// given block, and the rest stays byte for byte. The 5 is the length of "END\r\n", so the block
// must bring its own line ending.
std::string WithBlock(const std::string& block) {
  std::string script = test::kProjectScript;
  const auto begin = script.find("BEGIN\r\n    BUTTON");
  const auto end = script.find("END\r\n", begin) + 5;
  return script.replace(begin, end - begin, block);
}

std::vector<Shown> Merged() {
  return {{MessageKind::Information, kMergedMessage}};
}

// A file that cannot be loaded gives a default Picture, so no empty optional is dereferenced.
Picture Load(const std::string& path) {
  const auto picture = imagekit::LoadPicture(path);
  return picture ? *picture : Picture();
}

// ProjectFixture is the first base, so the project is on disk before SetUp scans it. The tests
// start with a scanned toolbar of two buttons and a separator plus one new button, which makes the
// toolbar differ from the script.
struct Generate : ProjectFixture, testing::Test {
  void SetUp() override {
    Scan();
    test::AppendEntry(editor, NewButton("ID_TOOL_PEN", kBlue));
  }
  std::string TrueColourPath() const { return project.File("res/toolbar_TC.bmp"); }
};

TEST_F(Generate, ReplacesScriptAndHeaderAfterBackupsAndWritesTheStrip) {
  ASSERT_TRUE(GenerateToolbar(editor));
  EXPECT_EQ(ui.shown, Merged());
  // The whole block is rewritten with tabs, the old buttons included, while the text around it is
  // unchanged.
  EXPECT_EQ(ReadBytes(script),
            WithBlock("BEGIN\r\n\tBUTTON\tID_FILE_NEW\r\n\tSEPARATOR\r\n\tBUTTON\tID_FILE_OPEN\r\n"
                      "\tBUTTON\tID_TOOL_PEN\r\nEND\r\n"));
  EXPECT_EQ(ReadBytes(script + ".old"), test::kProjectScript);
  EXPECT_EQ(ReadBytes(header + ".old"), test::kProjectHeader);
  // ID_TOOL_PEN takes the next command value, 32771, and the counter moves on to 32772. No
  // resource symbol is added, so 129 stays. The two file commands are already defined in afxres.h
  // and are not repeated here.
  EXPECT_EQ(ReadBytes(header),
            "#define IDR_MAINFRAME                   128\r\n"
            "#define ID_TOOL_PEN        32771\r\n"
            "\r\n"
            "// Next default values for new objects\r\n"
            "// \r\n"
            "#ifdef APSTUDIO_INVOKED\r\n"
            "#define _APS_NEXT_RESOURCE_VALUE        129\r\n"
            "#define _APS_NEXT_COMMAND_VALUE         32772\r\n"
            "#endif\r\n");
  const Picture written = Load(strip);
  ASSERT_EQ(written.Width(), 12) << "one cell per button";
  EXPECT_EQ(written.BitsPerPixel(), 24) << "the depth the 24-bit strip had";
  // The cells are 4 pixels wide, so x = 1, 5 and 9 are the second pixels of cells 0, 1 and 2. The
  // first pixel of a cell carries the mask colour and would not show the button's own colour.
  EXPECT_EQ(written.PixelColour(1, 1), kRed);
  EXPECT_EQ(written.PixelColour(5, 1), kGreen);
  EXPECT_EQ(written.PixelColour(9, 1), kBlue);
  EXPECT_EQ(written.PixelColour(0, 0), kGrey) << "the mask colour shows the output background";
  EXPECT_EQ(Load(TrueColourPath()).BitsPerPixel(), 24);
}

// The folders in the temp folder whose names start so.
std::vector<std::string> FoldersIn(const fs::path& temp, const std::string& start) {
  std::vector<std::string> folders;
  for (const auto& entry : fs::directory_iterator(temp)) {
    const std::string name = entry.path().filename().string();
    // Joining an empty name adds a trailing separator to the folder, so the tests can append a
    // file name directly.
    if (entry.is_directory() && name.starts_with(start))
      folders.push_back((entry.path() / "").string());
  }
  return folders;
}

// With "replaceof" off the project stays as it was, strips too (else they would no longer match the
// script's block), and what Generate made outlives the editor in a folder of the temp folder.
TEST(GenerateWithoutReplacing, LeavesTheProjectAndKeepsTheFilesInATempFolder) {
  // Declared outside the inner block so that it outlives the fixture and its editor; the kept
  // folder is looked at again after both are gone.
  test::TempDir temp;
  {
    ProjectFixture f;
    // Set before Scan, so that what the editor puts in its temp folder lands where this test
    // looks.
    f.editor.Paths().tempFolder = temp.Folder();
    f.Scan();
    test::AppendEntry(f.editor, f.NewButton("ID_TOOL_PEN", kBlue));
    f.editor.Options().replaceOriginal = false;
    const FileSnapshot before = Snapshot(f.project.Path());
    ASSERT_TRUE(GenerateToolbar(f.editor));
    EXPECT_EQ(test::Differing(Snapshot(f.project.Path()), before), "");
    const std::vector<std::string> kept = FoldersIn(temp.Path(), "morvane-generate-");
    ASSERT_EQ(kept.size(), 1u);
    const std::string folder = kept[0];
    EXPECT_EQ(f.ui.shown,
              (std::vector<Shown>{
                  {MessageKind::Information,
                   "The project's files were not replaced: the files Generate made are in " +
                       folder + ":\ntmp_res.txt for " + f.script + "\nresource.h for " + f.header +
                       "\ntoolbar.bmp for " + f.strip + "\ntoolbar_TC.bmp for " +
                       f.project.File("res/toolbar_TC.bmp")}}));
    EXPECT_NE(ReadBytes(folder + "tmp_res.txt").find("\tBUTTON\tID_TOOL_PEN"), std::string::npos);
    EXPECT_NE(ReadBytes(folder + "resource.h").find("#define ID_TOOL_PEN        32771"),
              std::string::npos);
    EXPECT_EQ(Load(folder + "toolbar.bmp").Width(), 12);
    EXPECT_EQ(Load(folder + "toolbar_TC.bmp").PixelColour(9, 1), kBlue);
  }
  ClearTempFolderAt(temp.Folder());
  // The prefix is shorter than the one above, so it would match the editor's work folder as well
  // as the kept one; exactly one match means only one of them is left.
  const std::vector<std::string> left = FoldersIn(temp.Path(), "morvane-");
  ASSERT_EQ(left.size(), 1u) << "the editor's work folder goes, the kept one stays";
  EXPECT_TRUE(fs::exists(left[0] + "toolbar.bmp"));
}

TEST_F(Generate, WritesTheCheckedVariantsOnly) {
  struct Case {
    bool trueColour, grayed, hot;
  };
  for (const Case c : {Case{false, false, false}, Case{true, false, false},
                       Case{false, true, false}, Case{false, false, true}}) {
    // Variants from the previous round are removed, so a file that exists afterwards was written
    // in this round. Removing a file that is not there is no error.
    for (const char* suffix : {"_TC", "_GR", "_HT"})
      fs::remove(project.File(std::string("res/toolbar") + suffix + ".bmp"));
    editor.Window().trueColour = c.trueColour;
    editor.Window().grayed = c.grayed;
    editor.Window().hot = c.hot;
    editor.Window().contrast = 40;
    ASSERT_TRUE(GenerateToolbar(editor));
    EXPECT_EQ(fs::exists(TrueColourPath()), c.trueColour);
    EXPECT_EQ(fs::exists(project.File("res/toolbar_GR.bmp")), c.grayed);
    EXPECT_EQ(fs::exists(project.File("res/toolbar_HT.bmp")), c.hot);
  }
  // `hot` is still on from the last case, so all three variants are now written together. The hot
  // one must equal a hot image made from the true-colour variant at the same contrast.
  editor.Window().trueColour = editor.Window().grayed = true;
  ASSERT_TRUE(GenerateToolbar(editor));
  EXPECT_EQ(Load(project.File("res/toolbar_HT.bmp")), MakeHotImage(Load(TrueColourPath()), 40));
  EXPECT_EQ(Load(project.File("res/toolbar_GR.bmp")).BitsPerPixel(), 8);
}

TEST_F(Generate, ARefusedReplacementStopsBeforeAnyProjectFileChanges) {
  // Without write permission the script counts as one that must not be replaced, and the refusal
  // has to come before the header, the strip or a backup is touched.
  fs::permissions(script, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const FileSnapshot before = Snapshot(project.Path());
  EXPECT_FALSE(GenerateToolbar(editor));
  EXPECT_EQ(ui.shown,
            (std::vector<Shown>{
                {MessageKind::Error,
                 FileError(script, std::make_error_code(std::errc::permission_denied)).what()},
                {MessageKind::Warning, kCantUpdateMessage}}));
  EXPECT_EQ(test::Differing(Snapshot(project.Path()), before), "")
      << "no backup, no strip, no header alone";
}

TEST_F(Generate, KeepsWhatEveryFileReplacedAsOldUnlessReplaceIsOff) {
  editor.Window().grayed = true;
  const std::string stripBytes = ReadBytes(strip);
  ASSERT_TRUE(GenerateToolbar(editor));
  EXPECT_EQ(ReadBytes(strip + ".old"), stripBytes);
  EXPECT_FALSE(fs::exists(TrueColourPath() + ".old")) << "a new file replaces nothing";
  const std::string grayedBytes = ReadBytes(project.File("res/toolbar_GR.bmp"));

  // The last entry, the new button, is removed so that the second Generate would give a different
  // strip. Unchanged bytes then prove that nothing was written, not just that the same picture was
  // written again.
  ToolbarEdits(editor.Document()).Remove(static_cast<int>(editor.Document().Entries().size()) - 1);
  editor.Options().replaceOriginal = false;
  ASSERT_TRUE(GenerateToolbar(editor));
  EXPECT_EQ(ReadBytes(strip + ".old"), stripBytes) << "with replaceof off no backup is made";
  EXPECT_EQ(ReadBytes(project.File("res/toolbar_GR.bmp")), grayedBytes) << "nor a strip written";
  // The first Generate created this file and so had nothing to back up, and the second one
  // replaced nothing.
  EXPECT_FALSE(fs::exists(project.File("res/toolbar_GR.bmp.old")));
}

// Whatever file cannot be written, nothing is, and the person is told which with the message of
// its step.
TEST(GenerateFailure, NamesTheFileThatCouldNotBeWrittenAndWritesNothing) {
  // A folder at a file's path makes writing that file fail. Blocking an .old path stops the backup
  // step, and blocking a variant's path stops the saving of that variant.
  struct Case {
    const char* blocked;  // a folder stands where this file goes
    Shown told;
  };
  const Case cases[] = {
      {"app.rc.old", {MessageKind::Warning, kBackupFailedMessage}},
      {"resource.h.old", {MessageKind::Warning, kBackupFailedMessage}},
      {"res/toolbar.bmp.old", {MessageKind::Warning, kBackupFailedMessage}},
      {"res/toolbar_GR.bmp", {MessageKind::Information, "Can't save grayed bitmap"}},
      {"res/toolbar_TC.bmp", {MessageKind::Information, "Can't save true color bitmap"}},
      {"res/toolbar_HT.bmp", {MessageKind::Information, "Can't save \"hot\" bitmap"}},
  };
  for (const Case& c : cases) {
    ProjectFixture f;
    f.Scan();
    test::AppendEntry(f.editor, f.NewButton("ID_TOOL_PEN", kBlue));
    f.editor.Window().grayed = f.editor.Window().hot = true;
    fs::create_directory(f.project.File(c.blocked));
    // Taken after the blocking folder is made, so that folder is part of the state that must be
    // kept.
    const FileSnapshot before = Snapshot(f.project.Path());
    EXPECT_FALSE(GenerateToolbar(f.editor)) << c.blocked;
    // Two messages are expected in this order: the error that names the blocked path, then the
    // message of the step that failed.
    ASSERT_EQ(f.ui.shown.size(), 2u) << c.blocked;
    EXPECT_EQ(f.ui.shown[0],
              (Shown{MessageKind::Error, FolderInTheWayText(f.project.File(c.blocked))}));
    EXPECT_EQ(f.ui.shown[1], c.told) << c.blocked;
    EXPECT_EQ(test::Differing(Snapshot(f.project.Path()), before), "") << c.blocked;
  }
}

TEST_F(Generate, AFailedStripLeavesTheWholeProjectAsItWas) {
  // The folder "gone" does not exist, so the strip cannot be written, although the script and
  // header could be.
  editor.Paths().bitmapPath = project.File("gone/toolbar.bmp");
  const FileSnapshot before = Snapshot(project.Path());
  EXPECT_FALSE(GenerateToolbar(editor));
  ASSERT_EQ(ui.shown.size(), 2u);
  EXPECT_EQ(ui.shown[0].kind, MessageKind::Error);
  EXPECT_EQ(ui.shown[1], (Shown{MessageKind::Information, "Can't save bitmap"}));
  EXPECT_EQ(test::Differing(Snapshot(project.Path()), before), "");
}

// A failure at any step of putting the files in (a full disk, a refused rename, a failed sync,
// permission refused) leaves the project byte for byte as it was, or, in the clean-up after every
// file is in, the project as a Generate leaves it.
TEST(GenerateFailure, AtAnyStepLeavesTheProjectAsItWasOrMerged) {
  // The same scan, new button and variants for the reference run and the faulty ones, so a
  // finished run can be compared with `merged` byte for byte.
  const auto generate = [](ProjectFixture& f, FileSystem& files) {
    f.Scan();
    test::AppendEntry(f.editor, f.NewButton("ID_TOOL_PEN", kBlue));
    f.editor.Window().grayed = f.editor.Window().hot = true;
    return GenerateToolbarWith(f.editor, files);
  };
  FileSnapshot merged;
  {
    ProjectFixture f;
    ASSERT_TRUE(generate(f, SystemFileSystem()));
    merged = Snapshot(f.project.Path());
  }
  int failed = 0;
  // Each round uses a fresh project and lets one step fail, the first in round 1, the second in
  // round 2 and so on. If a whole run takes N steps, round N + 1 ends with fewer steps than asked
  // for, so no fault took place and the loop stops.
  for (int step = 1;; ++step) {
    ProjectFixture f;
    const FileSnapshot before = Snapshot(f.project.Path());
    test::UnsyncedFiles files;
    FaultInjectingFileSystem faulty(files, step, test::UsualError);
    const bool done = generate(f, faulty);
    if (faulty.Steps() < step) break;
    const std::string where = "step " + std::to_string(step);
    // Success despite the fault means that the files were already in. The script must open again,
    // and after that the folder must match the reference.
    if (done) {
      EXPECT_TRUE(OpenDocument(f.editor, f.script));
      EXPECT_EQ(test::Differing(Snapshot(f.project.Path()), merged), "") << where;
      continue;
    }
    ++failed;
    EXPECT_EQ(test::Differing(Snapshot(f.project.Path()), before), "") << where;
    ASSERT_FALSE(f.ui.shown.empty());
    EXPECT_EQ(f.ui.shown[0].kind, MessageKind::Error) << where;
    // Files are put in place under working names with these suffixes. An error that showed one
    // would name a file the person does not know.
    for (const char* working : {kStagedSuffix, kUndoSuffix}) {
      EXPECT_EQ(f.ui.shown[0].text.find(working), std::string::npos)
          << where << ": the project file is named, not " << f.ui.shown[0].text;
    }
    EXPECT_NE(f.ui.shown.back().text, kMergedMessage) << where;
  }
  // Guards the loop itself: if the fault never reached the steps that write, the loop would end
  // early and the checks above would prove little.
  EXPECT_GT(failed, 30);
}

TEST_F(Generate, FailsForAMissingBlockAndInImageListMode) {
  const std::vector<ButtonEntry> entries = editor.Document().Entries();
  // First a toolbar id that the script has no block for. The id is then put right, so the second
  // refusal comes from the image list mode alone.
  test::SetToolbar(editor, 4, 3, entries, "IDR_GONE", "IDR_MAINFRAME");
  EXPECT_FALSE(GenerateToolbar(editor));
  test::SetToolbar(editor, 4, 3, entries, "IDR_MAINFRAME", "IDR_MAINFRAME");
  editor.SetMode(OpenMode::ImageList);
  EXPECT_FALSE(GenerateToolbar(editor));
  EXPECT_EQ(ui.shown, (std::vector<Shown>{{MessageKind::Warning, kCantUpdateMessage},
                                          {MessageKind::Warning, kCantUpdateMessage}}));
  EXPECT_EQ(ReadBytes(script), test::kProjectScript);
}

// A BUTTON line without a symbol would not compile, nor scan again.
TEST_F(Generate, RefusesAButtonWithoutASymbolNamingItsRow) {
  std::vector<ButtonEntry> entries = editor.Document().Entries();
  // Takes the place of the separator at index 1; the message counts rows from 1, hence row 2.
  entries[1] = ButtonEntry{"", EntryKind::Button, "", -1, true};
  test::SetEntries(editor, entries);
  const auto before = test::Snapshot(project.Path());
  EXPECT_FALSE(GenerateToolbar(editor));
  EXPECT_EQ(ui.shown, (std::vector<Shown>{{MessageKind::Error,
                                           "The button in row 2 has no symbol: every button needs "
                                           "one.\nNothing was written."}}));
  EXPECT_EQ(test::Snapshot(project.Path()), before);
}

// The lines inside the fixture's block without BEGIN and END, so that a test can put its own
// delimiters around them.
const std::string kOldBody =
    "    BUTTON      ID_FILE_NEW\r\n    SEPARATOR\r\n    BUTTON      ID_FILE_OPEN\r\n";
// The block as Generate writes it, with the new button last.
const std::string kNewBlock =
    "BEGIN\r\n\tBUTTON\tID_FILE_NEW\r\n\tSEPARATOR\r\n\tBUTTON\tID_FILE_OPEN\r\n"
    "\tBUTTON\tID_TOOL_PEN\r\nEND\r\n";

// Generate over a script of our own: the fixture's, its toolbar block given.
struct GenerateBlocks : ProjectFixture, testing::Test {
  // The script's bytes.
  std::string Prepare(const std::string& block) {
    const std::string written = WithBlock(block);
    // Overwrites the fixture's script before Scan, so the editor reads the given block. The
    // returned bytes let a test check that a refused Generate left the script alone.
    project.Write("app.rc", written);
    Scan();
    test::AppendEntry(editor, NewButton("ID_TOOL_PEN", kBlue));
    return written;
  }
};

TEST_F(GenerateBlocks, ABlockInBracesLeavesTheNextToolbarAlone) {
  const std::string next = "\r\nIDR_NEXT TOOLBAR 4, 3\r\nBEGIN\r\n    BUTTON ID_NEXT\r\nEND\r\n";
  // The old block closes with a brace. A search for the next END would run on into IDR_NEXT and
  // swallow it, so the expected script holds that toolbar unchanged after the new block.
  Prepare("{\r\n" + kOldBody + "}\r\n" + next);
  ASSERT_TRUE(GenerateToolbar(editor));
  EXPECT_EQ(ReadBytes(script), WithBlock(kNewBlock + next));
}

TEST_F(GenerateBlocks, BlocksThatDifferAreLeftAloneUnlessThePersonAgrees) {
  const std::string french =
      "\r\nLANGUAGE 12, 1\r\nIDR_MAINFRAME TOOLBAR 4, 3\r\nBEGIN\r\n"
      "    BUTTON      ID_FILE_NEW\r\nEND\r\n";
  // Two blocks with the same id but different buttons: the second has ID_FILE_NEW only, so one
  // cannot stand for the other.
  const std::string before = Prepare("BEGIN\r\n" + kOldBody + "END\r\n" + french);
  const std::string headerBefore = ReadBytes(header);
  const Shown question{MessageKind::Question,
                       "The resource file holds 2 different blocks of toolbar IDR_MAINFRAME.\n"
                       "Write the toolbar into the first one only?"};
  // No answer is queued for the question, which here has the effect of a no.
  EXPECT_FALSE(GenerateToolbar(editor));
  EXPECT_EQ(ui.shown, (std::vector<Shown>{question, {MessageKind::Warning, kCantUpdateMessage}}));
  EXPECT_EQ(ReadBytes(script), before);
  EXPECT_EQ(ReadBytes(header), headerBefore);

  ui.shown.clear();
  // One yes for the one question: only the first block is rewritten, and the French one stays as
  // it was.
  ui.answers = {true};
  ASSERT_TRUE(GenerateToolbar(editor));
  EXPECT_EQ(ui.shown, (std::vector<Shown>{question, {MessageKind::Information, kMergedMessage}}));
  EXPECT_EQ(ReadBytes(script), WithBlock(kNewBlock + french));
}

Rgb Grey(int level) {
  const auto v = static_cast<std::uint8_t>(level);
  return {v, v, v};
}

// A strip of three 4-pixel cells (the toolbar's two buttons and one beyond them), `rows` high:
// every pixel a colour of its own when many colours are asked for, else the cell's colour with
// greys 200 and 204 (one octree leaf at 16 colours) and 194 (next to the background). The left
// pixels of each cell's bottom and top rows, and of the bottom row the buttons keep, are
// transparent: alpha 0 over black with alpha, else the mask colour, which the strip's bottom-left
// pixel gives.
Picture SourceStrip(int rows, bool manyColours, bool alpha) {
  Picture strip(12, rows, 24);
  const Rgb cells[] = {kRed, kGreen, kBlue};
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < 12; ++x) {
      // With x up to 11 and y up to 3 the levels reach 220 and 180, within a byte, and each x and
      // y pair gives a different colour.
      const auto level = static_cast<std::uint8_t>(x * 20);
      strip.SetPixelColour(
          x, y, manyColours ? Rgb{level, static_cast<std::uint8_t>(y * 60), 100} : cells[x / 4]);
    }
  }
  if (!manyColours) {
    // Rows count from the bottom, so rows - 1 is the top row.
    strip.SetPixelColour(1, rows - 1, Grey(200));
    strip.SetPixelColour(2, rows - 1, Grey(204));
    strip.SetPixelColour(5, rows - 1, Grey(194));
  }
  for (int x = 0; x < 12; x += 4) {
    // With 3 rows, rows - 3 is row 0 again; with 4 rows it is row 1, which becomes the bottom row
    // once the strip is cut to the button height.
    for (const int y : {0, rows - 3, rows - 1}) {
      strip.SetPixelColour(x, y, alpha ? Rgb{} : test::kCorner);
      if (alpha) strip.SetPixelAlpha(x, y, 0);
    }
  }
  // A partly transparent pixel, to show that alpha values between 0 and 255 survive too.
  if (alpha) strip.SetPixelAlpha(3, rows - 1, 90);
  return strip;
}

// For 4 and 8 bits the strip must have few enough colours for an exact palette, since the result
// is dereferenced unchecked. The 16-colour strip has at most 7. The 256-colour one, 3 rows high,
// has at most 31: 36 pixels less 6 transparent ones, plus the mask colour.
std::vector<std::uint8_t> StripFile(const Picture& strip, int bits) {
  if (bits == 32) return imagekit::EncodeBmp32(strip);
  if (bits == 24) return imagekit::EncodeBmp(strip);
  return imagekit::EncodeBmp(
      imagekit::ReduceColours(strip, bits, *imagekit::ExactPalette(strip, bits), false));
}

// Every pixel of the written strip against its source: the top three rows, the cells beyond the
// buttons too; transparent pixels in the output background, or with alpha 0 in a strip with alpha.
void ExpectKept(const Picture& written, const Picture& source, bool alpha, Rgb background) {
  ASSERT_EQ(written.Width(), 12);
  ASSERT_EQ(written.Height(), 3);
  // A source 4 rows high gives 1, so written rows 0 to 2 are compared with source rows 1 to 3 and
  // the bottom source row is left out.
  const int below = source.Height() - 3;
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 12; ++x) {
      SCOPED_TRACE(testing::Message() << x << "," << y);
      const bool transparent = alpha ? source.PixelAlpha(x, y + below) == 0
                                     : source.PixelColour(x, y + below) == test::kCorner;
      // In a strip with alpha a transparent pixel is not filled with the background; it goes to
      // the other branch, where its colour and its alpha 0 must both match the source.
      if (transparent && !alpha) {
        EXPECT_EQ(written.PixelColour(x, y), background);
      } else {
        EXPECT_EQ(written.PixelColour(x, y), source.PixelColour(x, y + below));
        EXPECT_EQ(written.PixelAlpha(x, y), source.PixelAlpha(x, y + below));
      }
    }
  }
}

// Generate without edits writes the strip back at the depth it had, pixel for pixel.
TEST(GenerateUnchanged, WritesTheStripBackAsItWas) {
  struct Case {
    const char* name;
    int bits;
    int rows;
    bool manyColours;
    int writtenBits;  // as decoded: 32-bit files give 24 bits and alpha
  };
  for (const Case& c : {Case{"16 colours that the octree would merge", 4, 3, false, 4},
                        Case{"256 colours", 8, 3, true, 8},
                        Case{"true colour, a row taller than the buttons", 24, 4, false, 24},
                        Case{"32 bits with alpha", 32, 3, false, 24}}) {
    SCOPED_TRACE(c.name);
    ProjectFixture f;
    const bool alpha = c.bits == 32;
    const Picture source = SourceStrip(c.rows, c.manyColours, alpha);
    ASSERT_TRUE(imagekit::WriteFileBytes(f.strip, StripFile(source, c.bits)));
    const std::string trueColour = f.project.File("res/toolbar_TC.bmp");
    // The second round loads the "_TC" file the first one wrote.
    for (int round = 0; round < 2; ++round) {
      SCOPED_TRACE(round);
      // The second scan reads what the first Generate wrote, yet the comparison is still with the
      // first source, so even a small loss in either round would show.
      f.Scan();
      ASSERT_TRUE(GenerateToolbar(f.editor));
      const Picture written = Load(f.strip);
      EXPECT_EQ(written.BitsPerPixel(), c.writtenBits);
      EXPECT_EQ(written.HasAlpha(), alpha);
      ExpectKept(written, source, alpha, kGrey);
      const Picture variant = Load(trueColour);
      EXPECT_EQ(variant.HasAlpha(), alpha);
      ExpectKept(variant, source, alpha, kGrey);
    }
  }
}

// True-colour pictures added to a 16-colour toolbar: the background stays exactly the chosen
// grey, which the framework replaces with the button face, and no picture's grey takes it.
TEST_F(Generate, TheSixteenColourStripKeepsTheBackgroundExactly) {
  // The nine computed colours and grey 190 come on top of the toolbar's own colours, too many for
  // 16 palette entries, so some have to be merged. Greys 190 and 194 are there to tempt the
  // reduction into using the background's entry.
  Picture many(4, 3, 24);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 4; ++x) {
      many.SetPixelColour(
          x, y, Rgb{static_cast<std::uint8_t>(x * 60), static_cast<std::uint8_t>(y * 90), 40});
    }
  }
  many.SetPixelColour(0, 0, test::kCorner);
  many.SetPixelColour(1, 0, Grey(194));
  many.SetPixelColour(2, 0, Grey(190));
  ButtonEntry entry = NewButton("ID_TOOL_MANY", kBlue);
  // Saved over the one-colour picture that NewButton made; the entry keeps its path.
  test::SavePicture(many, entry.ImageFile);
  imagekit::WriteFileBytes(strip, StripFile(SourceStrip(3, false, false), 4));
  Scan();
  test::AppendEntry(editor, entry);
  ASSERT_TRUE(GenerateToolbar(editor));
  const Picture written = Load(strip);
  ASSERT_EQ(written.BitsPerPixel(), 4);
  // Four cells: the two buttons' cells, the cell beyond them that the strip already had, and the
  // new picture.
  ASSERT_EQ(written.Width(), 16);
  const Picture shown = editor.Preview().strip;
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 16; ++x) {
      // Checked both ways against the preview: a background pixel must not drift to a nearby grey,
      // and a drawn grey must not become background.
      EXPECT_EQ(written.PixelColour(x, y) == kGrey, shown.PixelColour(x, y) == kGrey)
          << x << "," << y;
    }
  }
  // The first pixel of the fourth cell, which holds the mask colour in the new picture.
  EXPECT_EQ(written.PixelColour(12, 0), kGrey);
}

// Starts a 4 x 3 toolbar that the script does not hold yet. There is no Scan, so the entries of
// IDR_MAINFRAME play no part.
struct NewToolbarGenerate : ProjectFixture, testing::Test {
  void SetUp() override {
    ASSERT_TRUE(OpenDocument(editor, script));
    ASSERT_TRUE(BeginNewToolbar(editor));
    ASSERT_TRUE(StartNewToolbar(editor, ReadNewToolbarFields("IDR_Tools", "4", "3", 0)));
  }
  std::vector<ButtonEntry> Parsed() {
    ToolbarResource resource;
    // Reads the block back from the script on disk. EXPECT is used because the ASSERT macros need
    // a function that returns void.
    EXPECT_TRUE(ParseToolbarResource(script, "IDR_Tools", resource, ui));
    return resource.entries;
  }
};

TEST_F(NewToolbarGenerate, ASecondGenerateReplacesTheInsertedBlock) {
  test::SetEntries(editor, {NewButton("ID_TOOL_A", kRed)});
  ASSERT_TRUE(GenerateToolbar(editor));
  EXPECT_FALSE(editor.Document().IsNew()) << "its block is replaced from now on";
  EXPECT_EQ(editor.Document().ToolbarId(), "IDR_Tools");
  // The BITMAP line and the block go right under the section's heading, ahead of IDR_MAINFRAME.
  // The strip's file name is the id in lower case.
  EXPECT_NE(ReadBytes(script).find(
                "// Toolbar\r\n//\r\nIDR_Tools\tBITMAP\t\"res\\\\idr_tools.bmp\"\r\n\r\n"
                "IDR_Tools\tTOOLBAR\t4,3\r\nBEGIN\r\n\tBUTTON\tID_TOOL_A\r\nEND\r\n\r\n\r\n"
                "IDR_MAINFRAME TOOLBAR"),
            std::string::npos);
  EXPECT_EQ(Load(project.File("res/idr_tools.bmp")).Width(), 4);

  test::AppendEntry(editor, ButtonEntry::Separator());
  test::AppendEntry(editor, NewButton("ID_TOOL_B", kGreen));
  ASSERT_TRUE(GenerateToolbar(editor));
  const std::string written = ReadBytes(script);
  // The first and the last match are at the same place when there is one block only; the parse
  // below shows that it is there.
  EXPECT_EQ(written.find("IDR_Tools\tTOOLBAR"), written.rfind("IDR_Tools\tTOOLBAR"))
      << "one block only";
  EXPECT_EQ(Parsed(),
            (std::vector<ButtonEntry>{ButtonEntry::Button("ID_TOOL_A"), ButtonEntry::Separator(),
                                      ButtonEntry::Button("ID_TOOL_B")}));
  const std::string symbols = ReadBytes(header);
  EXPECT_EQ(symbols.find("#define IDR_Tools"), symbols.rfind("#define IDR_Tools"));
  // The id takes the next resource value, 129. ID_TOOL_A keeps 32771 from the first Generate, and
  // ID_TOOL_B gets 32772 from the advanced counter.
  EXPECT_NE(symbols.find("#define IDR_Tools        129\r\n#define ID_TOOL_A        32771\r\n"
                         "#define ID_TOOL_B        32772\r\n"),
            std::string::npos);
}

TEST_F(NewToolbarGenerate, StaysNewWhileTheScriptIsNotReplaced) {
  editor.Options().replaceOriginal = false;
  test::SetEntries(editor, {NewButton("ID_TOOL_A", kRed)});
  ASSERT_TRUE(GenerateToolbar(editor));
  EXPECT_TRUE(editor.Document().IsNew()) << "no block of it to replace";
  EXPECT_EQ(ReadBytes(script), test::kProjectScript);
}

// A BITMAP line for a strip of no cells would name a file no one writes, which the resource
// compiler cannot open; a block without buttons over an old strip would not match it.
TEST(GenerateWithoutButtons, IsRefusedAndWritesNothing) {
  struct Case {
    const char* name;
    bool isNew;
    std::vector<ButtonEntry> entries;
  };
  for (const Case& c : {Case{"a new toolbar", true, {}},
                        Case{"a new toolbar of separators", true, {ButtonEntry::Separator()}},
                        Case{"a toolbar whose entries are all deleted", false, {}},
                        Case{"a toolbar of separators only", false, {ButtonEntry::Separator()}}}) {
    SCOPED_TRACE(c.name);
    ProjectFixture f;
    f.Scan();
    // The other two cases keep the scanned IDR_MAINFRAME, whose block and strip already exist and
    // must not be emptied.
    if (c.isNew) {
      ASSERT_TRUE(BeginNewToolbar(f.editor));
      ASSERT_TRUE(StartNewToolbar(f.editor, ReadNewToolbarFields("IDR_Tools", "4", "3", 0)));
    }
    test::SetEntries(f.editor, c.entries);
    // Drops the messages from starting the toolbar, so the one compared below is Generate's own.
    f.ui.shown.clear();
    const FileSnapshot before = Snapshot(f.project.Path());
    EXPECT_FALSE(GenerateToolbar(f.editor));
    EXPECT_EQ(f.ui.shown,
              (std::vector<Shown>{
                  {MessageKind::Error, "The toolbar has no buttons.\nNothing was written."}}));
    EXPECT_EQ(test::Differing(Snapshot(f.project.Path()), before), "");
  }
}

TEST_F(NewToolbarGenerate, AScriptWithoutToolbarSectionGetsOne) {
  // Rewritten after SetUp opened the script, so the result also shows that Generate works from the
  // bytes now on disk.
  project.Write("app.rc", "#include \"resource.h\"\r\nIDI_APP ICON \"app.ico\"\r\n");
  test::SetEntries(editor, {NewButton("ID_TOOL_A", kRed)});
  ASSERT_TRUE(GenerateToolbar(editor));
  // The heading and the new block are added at the end, after a blank line, and the existing lines
  // stay as they were.
  EXPECT_EQ(ReadBytes(script),
            "#include \"resource.h\"\r\nIDI_APP ICON \"app.ico\"\r\n\r\n" + std::string(77, '/') +
                "\r\n//\r\n// Toolbar\r\n//\r\n\r\nIDR_Tools\tBITMAP\t\"res\\\\idr_tools.bmp\"\r\n"
                "\r\nIDR_Tools\tTOOLBAR\t4,3\r\nBEGIN\r\n\tBUTTON\tID_TOOL_A\r\nEND\r\n\r\n");
}

TEST(ImageListToolbar, IsInsertedLikeANewToolbar) {
  ProjectFixture f;
  ASSERT_TRUE(OpenDocument(f.editor, f.strip));
  // Opening a bitmap names no script, so the script to insert into comes from the file dialog,
  // answered here in advance.
  f.ui.choices = {f.script};
  ASSERT_TRUE(
      StartImageListToolbar(f.editor, f.strip, ReadNewToolbarFields("IDR_Cells", "4", "3", 0)));
  ASSERT_TRUE(GenerateToolbar(f.editor));
  EXPECT_NE(
      ReadBytes(f.script).find("IDR_Cells\tTOOLBAR\t4,3\r\nBEGIN\r\n\tBUTTON\tIDR_BUTTON_0\r\n"
                               "\tBUTTON\tIDR_BUTTON_1\r\nEND\r\n"),
      std::string::npos);
  EXPECT_NE(ReadBytes(f.header).find(
                "#define IDR_Cells        129\r\n#define IDR_BUTTON_0        32771\r\n"
                "#define IDR_BUTTON_1        32772\r\n"),
            std::string::npos);
  const Picture written = Load(f.project.File("res/idr_cells.bmp"));
  // The strip's 8 pixels make two cells of 4, hence two buttons with numbered symbols, and both
  // cells keep their colours.
  ASSERT_EQ(written.Width(), 8);
  EXPECT_EQ(written.PixelColour(1, 1), kRed);
  EXPECT_EQ(written.PixelColour(5, 1), kGreen);
}

TEST(MergeIds, WritesTheTempHeaderOnly) {
  ProjectFixture f;
  f.Scan();
  test::AppendEntry(f.editor, f.NewButton("ID_TOOL_PEN", kBlue));
  ASSERT_TRUE(MergeIds(f.editor));
  EXPECT_TRUE(f.ui.shown.empty());
  // The merged symbols go to the copy in the work folder only; the project's header is read but
  // not changed.
  EXPECT_EQ(ReadBytes(f.header), test::kProjectHeader);
  EXPECT_NE(ReadBytes(f.WorkFile("resource.h")).find("#define ID_TOOL_PEN        32771"),
            std::string::npos);
  // Without a header there is nothing to merge into, so the call fails with the general warning.
  fs::remove(f.header);
  EXPECT_FALSE(MergeIds(f.editor));
  EXPECT_EQ(f.ui.shown.back(), (Shown{MessageKind::Warning, kCantUpdateMessage}));
}

}  // namespace
}  // namespace morvane
