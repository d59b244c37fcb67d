/*
 * Checks the record of file names that RecordTempFile and RecordTempFiles keep inside each temp
 * folder. A case is a list of steps that Folders applies in order to two fresh folders, mixing the
 * program's own calls with changes made behind its back; the bytes of both records are then
 * compared. A last test compares a long run of calls with a simple model built from a set.
 */
#include "base/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "base/settings_keys.h"
#include "temp_dir.h"

namespace morvane {
namespace {

using test::ReadBytes;
using test::TempDir;

// The tests read and overwrite the record directly, so this has to be the name the recording
// functions write to.
constexpr char kRecordName[] = ".morvane-files";

// What happens to a temp folder: the program records a name, or someone else changes the record.
struct Step {
  enum Kind {
    Record,
    RecordMany,  // the names of text, split at each blank
    Clear,
    OtherRunRecords,
    RemoveRecord,
    ReplaceRecord,
    RemoveFolder,
    MakeFolder
  } kind;
  std::string text;  // the name recorded, or the record's new bytes
  // Defaults to the first folder, so a step names a folder only when it uses the second.
  int folder = 0;
};

struct Case {
  const char* name;
  std::vector<Step> steps;
  // An empty text also stands for a folder in which no record was ever written.
  std::string record0;  // the records of the two folders afterwards
  std::string record1;
};

// Two blanks in a row give an empty name: "a  d" becomes "a", "", "d". The batch case needs this
// to show that an empty name is not recorded.
std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> names{""};
  for (const char c : text) {
    if (c == ' ') {
      names.emplace_back();
    } else {
      names.back() += c;
    }
  }
  return names;
}

class Folders {
 public:
  std::string Folder(int i) const { return m_dirs[i].Folder(); }
  std::string Record(int i) const { return m_dirs[i].File(kRecordName); }

  void Apply(const Step& step) {
    switch (step.kind) {
      case Step::Record:
        RecordTempFile(Folder(step.folder), step.text);
        break;
      case Step::RecordMany:
        RecordTempFiles(Folder(step.folder), Split(step.text));
        break;
      case Step::Clear: {
        MemorySettingsStore store;
        store.WriteString(settings::kConfig, settings::kTempFolder, Folder(step.folder));
        // A failed assertion here returns from Apply only; the case's remaining steps still run.
        ASSERT_TRUE(ClearTempFolder(store));
        break;
      }
      case Step::OtherRunRecords:
        // Appends past the recording functions, as another process would, so whatever they
        // remember about the file is out of date.
        std::ofstream(Record(step.folder), std::ios::app) << step.text << '\n';
        break;
      case Step::RemoveRecord:
        std::filesystem::remove(Record(step.folder));
        break;
      case Step::ReplaceRecord:
        m_dirs[step.folder].Write(kRecordName, step.text);
        break;
      case Step::RemoveFolder:
        std::filesystem::remove_all(m_dirs[step.folder].Path());
        break;
      case Step::MakeFolder:
        std::filesystem::create_directory(m_dirs[step.folder].Path());
        break;
    }
  }

 private:
  TempDir m_dirs[2];
};

TEST(RecordTempFile, RecordsEachNameOnceAndSeesWhatOthersDidToTheRecord) {
  const Step::Kind R = Step::Record;
  // In the batch case, "b" is on record when "a b c a  d" arrives, so a, c and d are added; "b d"
  // then adds nothing. In the case started afresh, the new record holds only "c", so "a" is
  // written again although this process had recorded it before.
  const std::vector<Case> cases{
      {"repeats once, in first-recorded order",
       {{R, "a"}, {R, "b"}, {R, "a"}, {R, "c"}, {R, "b"}},
       "a\nb\nc\n",
       ""},
      {"each folder its own record",
       {{R, "a"}, {R, "a", 1}, {R, "b", 1}, {R, "b"}},
       "a\nb\n",
       "a\nb\n"},
      {"after a clear, names are recorded again",
       {{R, "a"}, {R, "b"}, {Step::Clear, ""}, {R, "b"}, {R, "a"}},
       "b\na\n",
       ""},
      {"a record removed by hand is started again",
       {{R, "a"}, {Step::RemoveRecord, ""}, {R, "a"}},
       "a\n",
       ""},
      {"a name another run recorded is not repeated",
       {{R, "a"}, {Step::OtherRunRecords, "c"}, {R, "c"}, {R, "b"}, {R, "a"}},
       "a\nc\nb\n",
       ""},
      {"a record another run started afresh is followed",
       {{R, "a"}, {R, "b"}, {Step::ReplaceRecord, "c\n"}, {R, "c"}, {R, "a"}},
       "c\na\n",
       ""},
      {"a batch adds its new names once each, in its order; an empty one is no name",
       {{R, "b"}, {Step::RecordMany, "a b c a  d"}, {Step::RecordMany, "b d"}},
       "b\na\nc\nd\n",
       ""},
      {"a name that could not be recorded is recorded once it can be",
       {{Step::RemoveFolder, ""}, {R, "a"}, {Step::MakeFolder, ""}, {R, "a"}, {R, "a"}},
       "a\n",
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Folders folders;
    for (const Step& step : c.steps) folders.Apply(step);
    EXPECT_EQ(ReadBytes(folders.Record(0)), c.record0);
    EXPECT_EQ(ReadBytes(folders.Record(1)), c.record1);
  }
}

TEST(RecordTempFile, ManyRecordsGiveTheRecordWrittenOneByOne) {
  TempDir dir;
  std::set<std::string> seen;
  std::string expected;
  for (int i = 0; i < 3000; ++i) {
    // 1009 is prime and 7 is not a multiple of it, so the first 1009 calls give different names
    // and the other 1991 repeat them in the same order.
    const std::string name = "ID_" + std::to_string(i * 7 % 1009) + ".bmp";
    RecordTempFile(dir.Folder(), name);
    if (seen.insert(name).second) expected += name + "\n";
  }
  EXPECT_EQ(ReadBytes(dir.File(kRecordName)), expected);
}

}  // namespace
}  // namespace morvane
