/*
 * Checks the rows behind the library list: sorting, the name filter, and the two numbers by which
 * a view notices a change. LibraryRows holds all rows but hands out only those that match the
 * filter, so Items, IsRow and sorting are seen through the filter while AllCount is not. Assign
 * replaces the rows and Append adds one, and both respect the filter already set.
 */
#include "library/library_rows.h"

#include <gtest/gtest.h>

#include "library/library_folder.h"

namespace morvane {
namespace {

std::vector<std::string> Shown(const LibraryRows& rows) {
  std::vector<std::string> names;
  for (const LibraryItem& item : rows.Items()) names.push_back(item.name);
  return names;
}

TEST(LibraryRows, AHeaderClickSortsAndASecondReverses) {
  LibraryRows rows;
  // The starting order is neither ascending nor descending, so both clicks have to move rows.
  for (const char* name : {"b.bmp", "c.bmp", "a.bmp"}) rows.Append(LibraryItem{name, 0});
  rows.SortByHeaderClick();
  EXPECT_EQ(rows.Items()[0].name, "a.bmp");
  EXPECT_EQ(rows.Items()[2].name, "c.bmp");
  rows.SortByHeaderClick();
  EXPECT_EQ(rows.Items()[0].name, "c.bmp");
  EXPECT_EQ(rows.Items()[2].name, "a.bmp");
}

TEST(MatchesNameFilter, HoldsTheTextInAnyCase) {
  struct Case {
    const char* name;
    const char* filter;
    bool matches;
  };
  // The filter may stand anywhere in the name. An empty filter matches every name, even an empty
  // one, and a filter longer than the name cannot match.
  const Case cases[] = {
      {"Open.PNG", "open", true},     {"icon_save.png", "SAVE", true},
      {"save.bmp", "", true},         {"", "", true},
      {"save.bmp", "xyz", false},     {"ab", "abc", false},
      {"save.bmp", "save.bmp", true}, {"save.bmp", ".png", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MatchesNameFilter(c.name, c.filter), c.matches) << c.name << " / " << c.filter;
  }
}

TEST(LibraryRows, TheFilterNarrowsTheRowsAndTheirNumbers) {
  LibraryRows rows;
  rows.Assign({{"open.png", 0}, {"save.bmp", 1}, {"Save As.bmp", 2}, {"print.png", 3}});
  rows.SetFilter("save");
  EXPECT_EQ(Shown(rows), (std::vector<std::string>{"save.bmp", "Save As.bmp"}));
  EXPECT_EQ(rows.AllCount(), 4);
  // Save As.bmp is now row 1 but still has thumbnail 2, so a row number must not be used to find a
  // picture.
  EXPECT_EQ(rows.Items()[1].thumbnail, 2) << "a row keeps its thumbnail";
  EXPECT_TRUE(rows.IsRow(1));
  EXPECT_FALSE(rows.IsRow(2)) << "row numbers count the rows shown";

  rows.SortByHeaderClick();
  EXPECT_EQ(Shown(rows), (std::vector<std::string>{"Save As.bmp", "save.bmp"}));
  // An added row goes to the end even after a sort; by name, autosave.png would come first.
  rows.Append({"autosave.png", 4});
  EXPECT_EQ(Shown(rows).back(), "autosave.png");
  rows.Append({"new.png", 5});
  EXPECT_EQ(rows.Items().size(), 3u) << "an added row that does not match stays hidden";

  // Four assigned rows and two appended ones, including new.png, which was kept while hidden.
  rows.SetFilter("");
  EXPECT_EQ(rows.Items().size(), 6u);
  rows.SetFilter("PNG");
  rows.Assign({{"a.bmp", 0}, {"b.png", 1}});
  EXPECT_EQ(Shown(rows), (std::vector<std::string>{"b.png"})) << "a new fill keeps the filter";
}

// Views skip drawing rows whose revision they have drawn, and rebuild their thumbnails only for
// a new generation.
TEST(LibraryRows, RevisionAndGenerationTellWhatChanged) {
  LibraryRows rows;
  rows.Assign({{"b.png", 0}, {"a.png", 1}});
  const auto revision = rows.Revision();
  const auto generation = rows.Generation();
  // Only a.png contains an "a", so the rows shown really change here.
  rows.SetFilter("a");
  EXPECT_NE(rows.Revision(), revision);
  rows.SortByHeaderClick();
  EXPECT_EQ(rows.Generation(), generation) << "sorting and filtering keep the thumbnails";
  const auto sorted = rows.Revision();
  rows.SetFilter("a");
  EXPECT_EQ(rows.Revision(), sorted) << "the same filter again changes nothing";
  // A new row brings a thumbnail of its own, so views have to rebuild theirs.
  rows.Append({"c.png", 2});
  EXPECT_NE(rows.Generation(), generation);

  // Both objects have had exactly one Append. Counters starting afresh in each object would be
  // equal here, and a view going from one to the other would take the new rows as already drawn.
  LibraryRows other;
  other.Append({"c.png", 2});
  LibraryRows third;
  third.Append({"d.png", 0});
  EXPECT_NE(other.Revision(), third.Revision()) << "two sets of rows never share a revision";
  EXPECT_NE(other.Generation(), third.Generation());
}

}  // namespace
}  // namespace morvane
