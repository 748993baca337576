/*
 * Writes small CSV section libraries into temporary folders and checks the list read from them:
 * which files are offered, in what order, and which are reported as skipped. A file can be left
 * out silently, when its shape has no usable values, or be left out and named in the skipped list,
 * when it cannot be read through its first size row. The last test covers the choice of a current
 * folder and needs no files.
 */
#include "common/sections/section_library_lists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/textfile/text_file.h"
#include "tests/support/temp_folder.h"

namespace sections {
namespace {

namespace fs = std::filesystem;

// Nine captions to match the nine fields of a size row; the last two head the torsion values that
// decide whether a shape is offered.
const char kCaptions[] = "H,B,t1,t2,r,A,I,Ix',Zx'";

// A library file: the shape name line, the captions and a first size row
// whose fields 8 and 9 are torsion8 and torsion9.
void WriteShape(const fs::path& folder, const std::string& file, const std::string& nameLine,
                const std::string& torsion8, const std::string& torsion9) {
  // Lets a test name a new folder without creating it first; an existing folder is left as it is.
  fs::create_directories(folder);
  textfile::WriteLines((folder / file).string(),
                       {nameLine, kCaptions, "100,50,5,7,8,11.85,187," + torsion8 + "," + torsion9});
}

// Flattens each entry to "name|folder|file", so one vector comparison checks content and order
// together and a failure prints readably.
std::vector<std::string> Names(const SectionLibrary& lib) {
  std::vector<std::string> names;
  for (const SectionListEntry& e : lib.Entries) names.push_back(e.Name + "|" + e.Folder + "|" + e.File);
  return names;
}

// GoogleTest builds a new fixture for each test, so the folder and the skipped list start empty
// every time.
class SectionListsTest : public ::testing::Test {
 protected:
  // Only joins the path and creates nothing, which lets a test pass a folder that does not exist.
  fs::path Folder(const char* name) const { return dir_.Path() / name; }
  testsupport::TempFolder dir_{"section_lists"};
  std::vector<std::string> skipped_;
};

// Names sort within their folder, and folder order comes first. A prefix such as "01:" serves as
// the sort key and is removed from the name, so Zzz precedes Aaa. Ignoring case puts abc before
// ABD, where byte order would reverse them. Equal names fall back to the file name: p1.csv comes
// before p2.csv although it was written later.
TEST_F(SectionListsTest, FolderByFolderSortedWithoutCaseAndTheArbitraryEntryLast) {
  const fs::path a = Folder("a"), b = Folder("b");
  WriteShape(a, "h.csv", "\"H形鋼\",JIS", "1.5", "2");
  WriteShape(a, "k1.csv", "02:Aaa", "1", "1");  // the key, not the name, orders these two
  WriteShape(a, "k2.csv", "01:Zzz", "1", "1");
  WriteShape(a, "c.CSV", "abc", "1", "1");
  WriteShape(a, "d.csv", "ABD", "1", "1");
  WriteShape(a, "p2.csv", "角形鋼管", "", "");  // built-in shapes need no torsion values
  WriteShape(a, "p1.csv", "角形鋼管", "0", "0");
  WriteShape(a, "r.csv", "丸鋼", "", "");
  WriteShape(a, "f.csv", "平鋼", "abc", "");
  WriteShape(a, "lead.csv", "L形", "3mm", " 4");  // leading numeric text counts
  WriteShape(b, "x.csv", "X形", "1", "1");
  WriteShape(b, "note.txt", "T形", "1", "1");  // not a CSV file
  fs::create_directories(b / "dir.csv");

  // Folder "c" was never created: it adds no files and no error, but still counts, so the closing
  // "任意" entry carries the last folder's number, 2. The directory dir.csv is passed over without a
  // report.
  const SectionLibrary lib = ReadZaiCsvList({a.string(), b.string(), Folder("c").string()}, skipped_);
  EXPECT_EQ(Names(lib), (std::vector<std::string>{
                            "Zzz|0|k2.csv", "Aaa|0|k1.csv", "abc|0|c.CSV", "ABD|0|d.csv", "H形鋼|0|h.csv",
                            "L形|0|lead.csv", "丸鋼|0|r.csv", "平鋼|0|f.csv", "角形鋼管|0|p1.csv",
                            "角形鋼管|0|p2.csv", "X形|1|x.csv", "任意|2|"}));
  EXPECT_TRUE(skipped_.empty());
}

// Both torsion fields must be above 0 for shapes that are not built in; one bad field is enough to
// drop the file. These files can be read, so none of them is reported as skipped.
TEST_F(SectionListsTest, ShapesWithoutPositiveTorsionValuesAreNotOffered) {
  const fs::path a = Folder("a");
  WriteShape(a, "zero8.csv", "H形鋼", "0", "5");
  WriteShape(a, "empty9.csv", "H形鋼", "5", "");
  WriteShape(a, "neg.csv", "H形鋼", "-1", "5");
  WriteShape(a, "text.csv", "H形鋼", "x1", "5");
  textfile::WriteLines((a / "blank3.csv").string(), {"I形鋼", kCaptions, ""});
  // All its numbers are valid, so the blank shape name alone keeps it out.
  textfile::WriteLines((a / "blank1.csv").string(), {"", kCaptions, "1,1,1,1,1,1,1,1,1"});
  // Creates a file of no bytes. Unlike short.csv in the next test, which has lines but ends too
  // early, it is left out without being reported.
  std::ofstream(a / "empty.csv").flush();
  const SectionLibrary lib = ReadZaiCsvList({a.string()}, skipped_);
  EXPECT_EQ(Names(lib), std::vector<std::string>{"任意|0|"});
  EXPECT_TRUE(skipped_.empty());
}

// Even a built-in shape, which needs no torsion values, must have a first size row. One faulty
// file does not stop the rest of the folder from being read.
TEST_F(SectionListsTest, FileEndingBeforeItsFirstSizeRowIsSkippedAndNamed) {
  const fs::path a = Folder("a");
  fs::create_directories(a);
  textfile::WriteLines((a / "short.csv").string(), {"鋼管", kCaptions});
  WriteShape(a, "ok.csv", "鋼管", "", "");
  const SectionLibrary lib = ReadZaiCsvList({a.string()}, skipped_);
  EXPECT_EQ(Names(lib), (std::vector<std::string>{"鋼管|0|ok.csv", "任意|0|"}));
  EXPECT_EQ(skipped_, std::vector<std::string>{(a / "short.csv").string()});
}

TEST_F(SectionListsTest, FilesThatCannotBeReadAreSkippedAndNamed) {
  const fs::path a = Folder("a");
  WriteShape(a, "huge.csv", "H形鋼", "1E999", "1");  // beyond the range of a number
  // Works on Linux only: reading starts at address 0 of the process, which is not mapped, so the
  // read fails after a successful open.
  fs::create_symlink("/proc/self/mem", a / "mem.csv");  // opens, but cannot be read
  WriteShape(a, "ok.csv", "H形鋼", "1", "1");
  const SectionLibrary lib = ReadZaiCsvList({a.string()}, skipped_);
  EXPECT_EQ(Names(lib), (std::vector<std::string>{"H形鋼|0|ok.csv", "任意|0|"}));
  // Sorted because the test does not fix the order in which skipped files are reported.
  std::sort(skipped_.begin(), skipped_.end());
  EXPECT_EQ(skipped_, (std::vector<std::string>{(a / "huge.csv").string(), (a / "mem.csv").string()}));
}

// Without a folder even the "任意" entry is missing, as there is no folder number to give it.
TEST_F(SectionListsTest, NoFolderGivesAnEmptyList) {
  EXPECT_TRUE(ReadZaiCsvList({}, skipped_).Entries.empty());
}

TEST_F(SectionListsTest, AtMost1901FileEntriesThenTheArbitraryEntry) {
  // Plain writes keep this fast: 1900 files in the first folder, three in
  // the second, of which only the first in list order still fits.
  const auto write = [](const fs::path& folder, const std::string& name) {
    std::ofstream(folder / (name + ".csv")) << name << "\r\nH\r\n1,1,1,1,1,1,1,1,1\r\n";
  };
  const fs::path a = Folder("a"), b = Folder("b");
  // An ofstream does not create folders, and the lambda does not check for failure, so both must
  // exist before the writes.
  fs::create_directories(a);
  fs::create_directories(b);
  for (int i = 0; i < 1900; ++i) {
    char name[16];
    // Four padded digits make text order equal number order, as the checks on entries 0 and 1899
    // require.
    std::snprintf(name, sizeof name, "S%04d", i);
    write(a, name);
  }
  // Written out of order, so T1 can take the last place only through sorting.
  for (const char* name : {"T3", "T1", "T2"}) write(b, name);
  const SectionLibrary lib = ReadZaiCsvList({a.string(), b.string()}, skipped_);
  // 1900 files of the first folder, T1 as number 1901, and the "任意" entry on top of the limit.
  ASSERT_EQ(lib.Entries.size(), 1902u);
  EXPECT_EQ(lib.Entries[0].Name, "S0000");
  EXPECT_EQ(lib.Entries[1899].Name, "S1899");
  EXPECT_EQ(lib.Entries[1900], (SectionListEntry{"T1", "1", "T1.csv"}));
  EXPECT_EQ(lib.Entries[1901], (SectionListEntry{"任意", "1", ""}));
}

TEST(SectionFolderChoice, CurrentFolderElseTheFirstAndASingleFolderIsFixed) {
  struct Case {
    std::vector<std::string> folders;
    std::string current;
    SectionFolderChoice choice;
  };
  // The first number is the index chosen, -1 without folders; the second is false just for a
  // single folder. With "/b" listed twice the first match, 1, is taken.
  const std::vector<Case> cases = {
      {{"/a", "/b", "/b"}, "/b", {1, true}},
      {{"/a", "/b"}, "/c", {0, true}},
      {{"/a", "/b"}, "/B", {0, true}},  // folders compare exactly
      {{"/a"}, "/a", {0, false}},
      {{"/a"}, "", {0, false}},
      {{}, "/a", {-1, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.current);
    EXPECT_EQ(SelectSectionFolder(c.folders, c.current), c.choice);
  }
}

}  // namespace
}  // namespace sections
