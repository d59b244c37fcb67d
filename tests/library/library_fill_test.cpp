/*
 * Checks the caches, the threads and the cancelling behind the two library fills, FillLibraryList
 * and FillLibraryBrowser. The cache tests fill once, replace a file's content while controlling
 * its size and time, and fill again with the same cache: the old colour means the kept item was
 * used, the new one that the file was read. Other tests compare the order of the results and the
 * progress reports with the folder's listing, or cancel a fill midway. The last one tests
 * ForEachInParallel on its own.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <stdexcept>

#include "library/library_browser.h"
#include "library/library_folder.h"
#include "library/library_list_fill.h"
#include "base/parallel_work.h"
#include "picture_fixture.h"
#include "temp_dir.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;
using imagekit::Picture;
using imagekit::Rgb;
using test::kBlue;
using test::kGreen;
using test::kRed;
using test::SavePicture;
using test::TempDir;

// Centre() reads pixel (8, 8), which is the middle only for thumbnails of this size.
constexpr ThumbnailSize kSize{16, 16};

// One colour but for the origin pixel, whose colour becomes transparent.
Picture Filled(Rgb colour, int width = 8, int height = 8) {
  return test::MakeStrip(width, height, {colour}, test::kCorner);
}

std::vector<std::string> Names(const LibraryListContent& content) {
  std::vector<std::string> names;
  for (const LibraryItem& item : content.items) names.push_back(item.name);
  return names;
}

// The centre colour of the thumbnail of the named item.
std::optional<Rgb> Centre(const LibraryListContent& content, const std::string& name) {
  // An item refers to its thumbnail by index, so the picture has to come from the same content. A
  // name that is not listed gives nullopt, which compares unequal to every colour.
  for (const LibraryItem& item : content.items) {
    if (item.name == name) return content.thumbnails.Draw(item.thumbnail).PixelColour(8, 8);
  }
  return std::nullopt;
}

// A file changed behind the fill's back: its bytes always change, its stamp as the case says.
struct ChangeCase {
  // Doubles as the test's name, so it may hold only letters, digits and underscores.
  const char* what;
  bool sameSize;
  bool sameTime;
  bool otherThumbnailSize;
  // The expected result: blue if the second fill reads the file, red if it uses the kept
  // thumbnail.
  bool readAgain;
  friend void PrintTo(const ChangeCase& c, std::ostream* out) { *out << c.what; }
};

class ThumbnailCacheTest : public testing::TestWithParam<ChangeCase> {};

TEST_P(ThumbnailCacheTest, ReadsAFileAgainOnlyWhenItsStampOrTheSizeChanged) {
  const ChangeCase& c = GetParam();
  TempDir library;
  const std::string path = SavePicture(Filled(kRed), library.File("p.bmp"));
  ThumbnailCache cache;
  ASSERT_EQ(Centre(FillLibraryList(library.Folder(), kSize, cache), "p.bmp"), kRed);

  // Taken before the file is overwritten, because saving sets a new time and the old one must be
  // put back for the cases with the same time.
  const fs::file_time_type time = fs::last_write_time(path);
  // Pictures of 8 x 8 in the same format give files of equal length, so only the bytes differ. 9 x
  // 9 makes the file longer.
  SavePicture(c.sameSize ? Filled(kBlue) : Filled(kBlue, 9, 9), path);
  // Five seconds are enough to show even on file systems that store times coarsely.
  fs::last_write_time(path, c.sameTime ? time : time + std::chrono::seconds(5));
  const ThumbnailSize size = c.otherThumbnailSize ? ThumbnailSize{20, 20} : kSize;
  const LibraryListContent again = FillLibraryList(library.Folder(), size, cache);
  const int centre = size.width / 2;
  ASSERT_EQ(again.items.size(), 1u);
  EXPECT_EQ(again.thumbnails.Draw(again.items[0].thumbnail).PixelColour(centre, centre),
            c.readAgain ? kBlue : kRed);
}

// In the last case the file's size and time are unchanged and still it is read, so a thumbnail
// kept for 16 x 16 must not be used for 20 x 20.
INSTANTIATE_TEST_SUITE_P(Changes, ThumbnailCacheTest,
                         testing::Values(ChangeCase{"Unchanged", true, true, false, false},
                                         ChangeCase{"NewTime", true, false, false, true},
                                         ChangeCase{"NewSize", false, true, false, true},
                                         ChangeCase{"OtherThumbnailSize", true, true, true, true}),
                         [](const testing::TestParamInfo<ChangeCase>& info) {
                           return info.param.what;
                         });

// A failed read is remembered like a thumbnail. The junk has the same length as a real picture, so
// once the time is restored, the repaired file looks unchanged and stays unlisted. Only the new
// time makes the fill try it again.
TEST(ThumbnailCache, AnUnchangedUnreadableFileIsNotReadAgain) {
  TempDir library;
  TempDir elsewhere;
  // Made in a second folder so that the library holds nothing but broken.bmp.
  const std::string picture = test::ReadBytes(SavePicture(Filled(kGreen), elsewhere.File("g.bmp")));
  const std::string path = library.Write("broken.bmp", std::string(picture.size(), 'x'));
  ThumbnailCache cache;
  EXPECT_TRUE(FillLibraryList(library.Folder(), kSize, cache).items.empty());
  const fs::file_time_type time = fs::last_write_time(path);
  library.Write("broken.bmp", picture);
  fs::last_write_time(path, time);
  EXPECT_TRUE(FillLibraryList(library.Folder(), kSize, cache).items.empty());
  fs::last_write_time(path, time + std::chrono::seconds(5));
  EXPECT_EQ(Names(FillLibraryList(library.Folder(), kSize, cache)),
            (std::vector<std::string>{"broken.bmp"}));
}

TEST(FillLibraryList, KeepsTheListingsOrderAndCountsEveryPictureFile) {
  TempDir library;
  for (int i = 0; i < 40; ++i) {
    // The digits first: GCC 12 at -O3 raises a false -Wrestrict alarm on "p" + std::to_string(i).
    const std::string digits = std::to_string(i);
    SavePicture(Filled(i % 2 ? kRed : kGreen), library.File("p" + digits + ".bmp"));
  }
  library.Write("text.png", "not a picture");
  library.Write("notes.txt", "not a picture file");
  std::vector<std::pair<int, int>> reports;
  FillControl control;
  // The vector has no lock, so this relies on the fill never running two progress calls at once.
  control.progress = [&](int done, int total) { reports.emplace_back(done, total); };
  ThumbnailCache cache;
  const LibraryListContent content = FillLibraryList(library.Folder(), kSize, cache, control);

  std::vector<std::string> listed = ListLibraryFolder(library.Folder())->pictures;
  // The listing goes by file name and includes text.png, but a file that cannot be read gives no
  // item.
  std::erase(listed, "text.png");
  EXPECT_EQ(Names(content), listed) << "the threads' thumbnails are put back in order";
  for (std::size_t i = 0; i < content.items.size(); ++i) {
    EXPECT_EQ(content.items[i].thumbnail, static_cast<int>(i));
    // std::stoi stops at the dot, so "p17.bmp" gives 17. Odd numbers were saved in red, which ties
    // each thumbnail to its name.
    const bool odd = std::stoi(content.items[i].name.substr(1)) % 2 != 0;
    EXPECT_EQ(content.thumbnails.Draw(static_cast<int>(i)).PixelColour(8, 8), odd ? kRed : kGreen)
        << content.items[i].name;
  }
  EXPECT_TRUE(content.complete);
  // 40 pictures and text.png make 41. The file notes.txt does not count, as its extension is not a
  // picture's.
  ASSERT_EQ(reports.size(), 41u) << "one report per picture file, readable or not";
  for (std::size_t i = 0; i < reports.size(); ++i) {
    EXPECT_EQ(reports[i], std::make_pair(static_cast<int>(i) + 1, 41));
  }
}

TEST(FillLibraryList, ACancelledFillEndsWithNothing) {
  TempDir library;
  for (int i = 0; i < 20; ++i) SavePicture(Filled(kRed), library.File(std::to_string(i) + ".bmp"));
  std::atomic<bool> cancel{false};
  int reports = 0;
  // The fill gets a pointer to cancel, so the flag must outlive it. The third report sets the flag
  // from within the fill.
  FillControl control{&cancel, [&](int, int) {
                        if (++reports == 3) cancel = true;
                      }};
  ThumbnailCache cache;
  const LibraryListContent content = FillLibraryList(library.Folder(), kSize, cache, control);
  EXPECT_FALSE(content.complete);
  EXPECT_TRUE(content.items.empty());
  // The exact number is left open because other threads may still finish the file they are on.
  EXPECT_LT(reports, 20) << "the threads stop at their next file";

  BrowserItemCache browserCache;
  // The flag is still set, so this fill is cancelled from the start and must not even return the
  // parent folder.
  EXPECT_TRUE(FillLibraryBrowser(library.Folder(), {}, browserCache, control).empty());
}

TEST(FillLibraryBrowser, KeepsItemsByIconSizeAndTheirSizesForTheFilter) {
  TempDir library;
  const std::string path = SavePicture(Filled(kRed, 16, 16), library.File("p.bmp"));
  BrowserItemCache cache;
  const auto centre = [&](const BrowserOptions& options) {
    const auto items = FillLibraryBrowser(library.Folder(), options, cache);
    // Folders come first in the list, so the last item is the picture. The callers that expect
    // nullopt switch off the parent entry, as otherwise ".." would be the last item.
    return items.empty() ? std::nullopt
                         : std::optional(items.back().icon.PixelColour(options.iconWidth / 2,
                                                                       options.iconHeight / 2));
  };
  ASSERT_EQ(centre({32, 32}), kRed);
  const fs::file_time_type time = fs::last_write_time(path);
  SavePicture(Filled(kBlue, 16, 16), path);
  // With size and time as before, only the options decide whether the kept item can be used.
  fs::last_write_time(path, time);
  EXPECT_EQ(centre({32, 32}), kRed) << "not read again";
  // The picture is 16 x 16, so a filter for 32 x 32 must drop it. This needs the picture's own
  // size, which is kept along with the 32 x 32 icon.
  EXPECT_EQ(centre({32, 32, false, true, false}), std::nullopt)
      << "the size filter works on kept items";
  EXPECT_EQ(centre({16, 16, false, true, false}), kBlue) << "another icon size is read anew";
  // The icon size equals that of the first fill, so scaled and actual-size icons must be kept
  // apart.
  EXPECT_EQ(centre({32, 32, true}), kBlue) << "as are actual-size icons";
}

TEST(ForEachInParallel, RunsEachIndexOnceAndPassesAFailureOn) {
  // 0 must return without running anything, and 1000 gives the threads enough indexes to compete
  // for.
  for (const int count : {0, 1, 3, 1000}) {
    std::vector<std::atomic<int>> runs(static_cast<std::size_t>(count));
    ForEachInParallel(count, [&](int i) { ++runs[static_cast<std::size_t>(i)]; });
    for (int i = 0; i < count; ++i) ASSERT_EQ(runs[static_cast<std::size_t>(i)], 1) << i;
  }
  // An exception that leaves a thread's function ends the program, so it has to be caught there
  // and thrown again in the calling thread.
  EXPECT_THROW(ForEachInParallel(1000,
                                 [](int i) {
                                   if (i == 5) throw std::runtime_error("unreadable");
                                 }),
               std::runtime_error);
}

}  // namespace
}  // namespace morvane
