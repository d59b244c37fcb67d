// Each editor writes into a work folder of its own inside the temp folder, removed at its end; the
// start-up clearing removes the ones that runs which ended without removing them left there, and
// never one in use or anything the program did not make.
#include "base/work_folder.h"

#include <gtest/gtest.h>

#ifndef _WIN32

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "base/paths.h"
#include "base/temp_folder.h"
#include "temp_dir.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::TempDir;

// Another run of the program, with a work folder in the temp folder, that ends when told as a
// crash ends it: the folder stays.
class OtherRun {
 public:
  explicit OtherRun(const std::string& tempFolder) {
    int toChild[2], fromChild[2];
    if (::pipe(toChild) != 0 || ::pipe(fromChild) != 0) return;
    m_child = ::fork();
    if (m_child == 0) RunChild(tempFolder, fromChild[1], toChild[0]);
    m_toChild = toChild[1];
    m_fromChild = fromChild[0];
    for (char c; ::read(m_fromChild, &c, 1) == 1 && c != '\n';) m_folder += c;
  }
  ~OtherRun() {
    Crash();
    ::close(m_toChild);
    ::close(m_fromChild);
  }

  const std::string& Folder() const { return m_folder; }
  void Crash() {
    if (m_child <= 0) return;
    if (::write(m_toChild, "x", 1) == 1) ::waitpid(m_child, nullptr, 0);
    m_child = 0;
  }

 private:
  [[noreturn]] static void RunChild(const std::string& tempFolder, int out, int in) {
    std::string line;
    try {
      line = (new WorkFolder(tempFolder))->Folder() + "\n";  // never removed
    } catch (const std::exception&) {
      ::_exit(1);
    }
    char go;
    const bool told = ::write(out, line.data(), line.size()) > 0 && ::read(in, &go, 1) == 1;
    ::_exit(told ? 0 : 1);
  }

  pid_t m_child = -1;
  int m_toChild = -1;
  int m_fromChild = -1;
  std::string m_folder;
};

TEST(WorkFolder, EachEditorHasItsOwnInTheTempFolderUntilItEnds) {
  TempDir temp;
  std::string first;
  {
    WorkFolders one;
    WorkFolders other;
    first = one.In(temp.Folder());
    EXPECT_EQ(FolderOfFile(fs::path(first).parent_path().string()), temp.Folder());
    EXPECT_EQ(one.In(temp.Folder()), first) << "made once";
    EXPECT_NE(other.In(temp.Folder()), first);
    std::ofstream(first + "ID_OPEN.bmp") << "a picture";
    TempDir elsewhere;
    EXPECT_EQ(FolderOfFile(fs::path(one.In(elsewhere.Folder())).parent_path().string()),
              elsewhere.Folder())
        << "a temp folder changed in the options gets one too";
  }
  EXPECT_FALSE(fs::exists(first)) << "removed with its files";
}

TEST(WorkFolder, OneThatCannotBeMadeIsAFolderThatIsNotThere) {
  TempDir temp;
  WorkFolders folders;
  const std::string missing = temp.Folder() + "missing" + PathSeparator();
  const std::string folder = folders.In(missing);
  EXPECT_EQ(FolderOfFile(fs::path(folder).parent_path().string()), missing);
  EXPECT_FALSE(fs::exists(folder));
}

TEST(ClearTempFolder, RemovesTheWorkFoldersOfEndedRunsOnly) {
  TempDir temp;
  OtherRun ended(temp.Folder());
  OtherRun running(temp.Folder());
  ASSERT_FALSE(ended.Folder().empty());
  ASSERT_FALSE(running.Folder().empty());
  std::ofstream(ended.Folder() + "ID_OPEN.bmp") << "left by a crash";
  std::ofstream(running.Folder() + "ID_OPEN.bmp") << "in use";
  ended.Crash();
  const WorkFolder mine(temp.Folder());
  // The person's own: a file, a folder named like a work folder, one that even holds a lock file.
  temp.Write("notes.txt", "mine");
  for (const char* name : {"morvane-1", "morvane-2"}) fs::create_directory(temp.Path() / name);
  temp.Write("morvane-1/ID_OPEN.bmp", "mine");
  temp.Write("morvane-2/.morvane-lock", "");

  ASSERT_TRUE(ClearTempFolderAt(temp.Folder()));
  EXPECT_FALSE(fs::exists(ended.Folder()));
  EXPECT_EQ(ReadBytes(running.Folder() + "ID_OPEN.bmp"), "in use");
  EXPECT_TRUE(fs::exists(mine.Folder()));
  EXPECT_EQ(ReadBytes(temp.File("notes.txt")), "mine");
  EXPECT_EQ(ReadBytes(temp.File("morvane-1/ID_OPEN.bmp")), "mine");
  EXPECT_TRUE(fs::exists(temp.File("morvane-2/.morvane-lock")));

  running.Crash();
  ASSERT_TRUE(ClearTempFolderAt(temp.Folder()));
  EXPECT_FALSE(fs::exists(running.Folder())) << "one that was in use is removed once it ended";
  EXPECT_TRUE(fs::exists(mine.Folder()));
}

}  // namespace
}  // namespace morvane

#endif
