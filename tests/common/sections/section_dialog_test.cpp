/*
 * Exercises the helpers behind a section dialog: kinds are filtered by folder, a kind is traced
 * back to its folder, box texts become digits and colours, and the final choice becomes a name and
 * size. Most tests work on values in memory; the picture search needs real files in a temporary
 * folder.
 */
#include "common/sections/section_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/temp_folder.h"

namespace sections {
namespace {

// Both programs' section dialogs list a folder's kinds and find a kind's
// folder through these; a folder number is decimal text in the library.
TEST(SectionDialogLists, KindsOfAFolderAndTheFolderOfAKind) {
  // Folders 0 and 1 alternate, so a correct filter must keep library order while picking entries
  // that are not adjacent.
  const SectionLibrary lib{{{"H形鋼", "0", "H.csv"}, {"溝形鋼", "1", "C.csv"}, {"角形鋼管", "0", "P.csv"},
                            {"任意", "1", ""}}};
  const FolderKinds first = KindsOfFolder(lib, 0);
  EXPECT_EQ(first.Names, (std::vector<std::string>{"H形鋼", "角形鋼管"}));
  EXPECT_EQ(first.Files, (std::vector<std::string>{"H.csv", "P.csv"}));
  EXPECT_EQ(KindsOfFolder(lib, 1).Names, (std::vector<std::string>{"溝形鋼", "任意"}));
  EXPECT_TRUE(KindsOfFolder(lib, 2).Names.empty());

  // The last argument is the number of folders listed: folder 1 is valid with 2 but not with 1.
  EXPECT_EQ(FolderOfKind(lib, "溝形鋼", 2), 1);
  EXPECT_EQ(FolderOfKind(lib, "溝形鋼", 1), -1);  // its folder is no longer listed
  EXPECT_EQ(FolderOfKind(lib, "山形鋼", 2), -1);

  // An absent name gives -1, and ItemAt turns -1 or an index past the end into an empty text, so
  // the two can be chained without a check.
  EXPECT_EQ(IndexOf(first.Names, "角形鋼管"), 1);
  EXPECT_EQ(IndexOf(first.Names, "山形鋼"), -1);
  EXPECT_EQ(ItemAt(first.Names, 1), "角形鋼管");
  EXPECT_EQ(ItemAt(first.Names, 2), "");
  EXPECT_EQ(ItemAt(first.Names, -1), "");
}

TEST(SectionDialogLists, BoxesDigitsColoursAndTitle) {
  // Digits are held to 3..15: 2 rises to 3, 16 falls to 15, and an empty box counts as 3. The
  // colour text is cut at 255 for 300, yet 1e400 stays as typed.
  struct Case {
    const char* Text;
    int Digits;
    const char* Colour;
  } cases[] = {{"4", 4, "4"}, {"2", 3, "2"}, {"16", 15, "16"}, {"300", 15, "255"}, {"", 3, ""}, {"1e400", 15, "1e400"}};
  for (const Case& c : cases) {
    EXPECT_EQ(SigDigitsOf(c.Text), c.Digits) << c.Text;
    EXPECT_EQ(ColourBoxText(c.Text), c.Colour) << c.Text;
  }
  // Values are rounded and then held to 0..255: 12.6 gives 13, -4 gives 0.
  EXPECT_EQ(ColourOfBoxes({"12.6", "-4", "999"}), (std::array<std::int16_t, 3>{13, 0, 255}));
  EXPECT_EQ(SectionFileStem("H-SHAPE.csv"), "H-SHAPE");
  EXPECT_EQ(SectionFileStem("abc"), "");
  EXPECT_EQ(SectionDialogTitle(12), "断面形状 12 選択");
}

// OK's name and size by the kind and the size chosen.
TEST(SectionDialogLists, ChosenNameAndSize) {
  // Used just where the size is "任意": a pipe joins both as φ100xt5, a round bar takes the first
  // alone. The kind "任意" takes the free name and size instead.
  const std::array<std::string, 2> dims{"100", "5"};
  struct Case {
    const char* kind;
    const char* size;
    ChosenSection chosen;
  } cases[] = {
      {"任意", "", {"自由形", "300x150"}},
      {"Ｈ形鋼", "H-100x100", {"Ｈ形鋼", "H-100x100"}},
      {"鋼管", "φ101.6xt3.2", {"鋼管", "φ101.6xt3.2"}},
      {"鋼管", "任意", {"鋼管", "φ100xt5"}},
      {"丸鋼", "任意", {"丸鋼", "φ100"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChosenSectionOf(c.kind, c.size, "自由形", "300x150", dims), c.chosen) << c.kind << " " << c.size;
  }
}

TEST(SectionDialogLists, PicturesAreTheFirstFoundWhateverTheLetterCase) {
  const testsupport::TempFolder dir("section_dialog");
  // The temporary stream closes at the end of the statement, so the file exists before the search.
  std::ofstream(dir.Path() / "h.bmp") << "x";
  std::ofstream(dir.Path() / "ZNT_H-100.bmp") << "x";
  const std::string folder = dir.Path().string();
  // ZNT_H.bmp does not exist, so the second candidate is tried and matches h.bmp; the result
  // carries the spelling on disk. In the next call both candidates exist and the earlier one wins.
  EXPECT_EQ(std::filesystem::path(FirstFoundInFolder({"ZNT_H.bmp", "H.bmp"}, folder)).filename(), "h.bmp");
  EXPECT_EQ(std::filesystem::path(FirstFoundInFolder({"ZNT_H-100.bmp", "H.bmp"}, folder)).filename(), "ZNT_H-100.bmp");
  // An empty candidate must match nothing, not the folder itself.
  EXPECT_EQ(FirstFoundInFolder({"Z.bmp", ""}, folder), "");
}

}  // namespace
}  // namespace sections
