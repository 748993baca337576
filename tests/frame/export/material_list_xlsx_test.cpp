// The material list for the spreadsheet: the blocks taken from the
// material grid as shown, the header's comment line, the section picture
// found beside the size table, and the .xlsx file read back by an
// independent reader (openpyxl, Debian's python3-openpyxl, which
// scripts/install-deps installs) with the expected cells and pictures.

#include "frame/export/material_list_xlsx.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/textfile/text_file.h"
#include "frame/document/frame_doc.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"

namespace frame {
namespace {

namespace fs = std::filesystem;

// A 2 x 2 pixel, 24-bit bitmap.
std::string SmallBitmap() {
  // Writes the low `bytes` bytes of v, least significant first, as the bitmap format stores its
  // numbers: le(70, 4) gives 46 00 00 00 in hexadecimal.
  auto le = [](std::uint32_t v, int bytes) {
    std::string s;
    for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
    return s;
  };
  const std::string pixels(16, '\x7f');  // two rows of 2 pixels, padded to 8 bytes
  // The file header takes 14 bytes and the info header 40, so the pixels start at byte 54 and the
  // file is 54 + 16 = 70 bytes long. These numbers must change together with the picture size.
  std::string bmp = "BM" + le(54 + 16, 4) + le(0, 4) + le(54, 4);
  bmp += le(40, 4) + le(2, 4) + le(2, 4) + le(1, 2) + le(24, 2) + le(0, 4) + le(16, 4) + le(2835, 4) +
         le(2835, 4) + le(0, 4) + le(0, 4);
  return bmp + pixels;
}

// What the reader script reports. The type is 's' for a text and 'n' for a number, and a picture
// is given by the cell it is anchored to, such as "D5".
struct ReadBack {
  std::map<std::string, std::pair<char, std::string>> cells;  // cell -> (type, value)
  std::vector<std::string> pictures;
};

// Runs the script on the file and splits its output at the tabs, one line for each cell (name,
// type, value) or picture ("picture", anchor). The checks inside are EXPECT because gtest's ASSERT
// macros return without a value and cannot be used in a function that returns one; after a failure
// the caller gets whatever was read.
ReadBack ReadWithOpenpyxl(const std::string& path) {
  QProcess reader;
  const std::string script = testsupport::SourceDir() + "/tests/common/xlsx/xlsx_cells.py";
  reader.start("/usr/bin/python3", {QString::fromStdString(script), QString::fromStdString(path)});
  EXPECT_TRUE(reader.waitForFinished(60000));
  EXPECT_EQ(reader.exitCode(), 0) << "is python3-openpyxl installed? "
                                  << reader.readAllStandardError().toStdString();
  std::istringstream out(reader.readAllStandardOutput().toStdString());
  ReadBack read;
  std::string line;
  while (std::getline(out, line)) {
    const std::size_t tab = line.find('\t');
    if (tab == std::string::npos) continue;
    const std::string cell = line.substr(0, tab);
    if (cell == "picture") {
      read.pictures.push_back(line.substr(tab + 1));
      continue;
    }
    const std::size_t tab2 = line.find('\t', tab + 1);
    // The type is the single character after the first tab. The value is the rest of the line
    // after the second tab, so a tab within a value is kept.
    read.cells[cell] = {line[tab + 1], line.substr(tab2 + 1)};
  }
  return read;
}

class MaterialListTest : public ::testing::Test {
 protected:
  // Builds a grid with sections for materials 2 and 5 only. The gaps show that a block takes its
  // number from the grid's column and not from its place in the list.
  MaterialListTest() : folder_("material_list") {
    // The grid as the refill shows it: captions in column 0, materials 1 to 200.
    platform::FlexGridModel& grid = doc_->View.Grids.GridZairyo;
    grid.SetRows(12);
    // One column more than there are materials, since column 0 holds the captions and material m
    // stands in column m.
    grid.SetCols(kMaxMaterials + 1);
    const char* captions[] = {"材料No",    "断面形状",   "サイズ", "断面積(mm2)", "IyB(mm4)",  "IzB(mm4)",
                              "IxB'(mm4)", "ie(mm)",     "ZyB(mm3)", "ZzB(mm3)", "ZxB'(mm3)", "トラス部材"};
    for (int r = 0; r < 12; ++r) grid.SetTextMatrix(r, 0, captions[r]);
    for (int c = 1; c <= kMaxMaterials; ++c) grid.SetTextMatrix(0, c, std::to_string(c));
    Section(2, "H形鋼", "H-200x200x8x12", "適用はここをクリック");
    Section(5, "角形鋼管", "□-100x100x3.2", "ブレース材(圧縮無効)");
    // Name and grade are not rows of the grid, so the list has to take them from the model's
    // records. Material 5 is given no grade.
    doc_->Model.Model.Materials.Rec[2].Name = "柱";
    doc_->Model.Model.Materials.Rec[2].Grade = "SS400";
    doc_->Model.Model.Materials.Rec[5].Name = "ブレース";
    doc_->Model.Model.Materials.Rec[5].SectionName = "角形鋼管";
    doc_->Model.Model.Materials.Rec[2].SectionName = "H形鋼";
    // The library: H-shapes have a picture beside their size table,
    // square tubes none.
    const fs::path library = folder_.Path() / "sections";
    fs::create_directories(library);
    doc_->Session.Zairyo.ZairyoDirs = {library.string()};
    // The picture is looked up by the size table's name: H_SHAPE.csv leads to H_SHAPE.bmp in the
    // same folder. BOX.csv gets no bitmap, which gives the case without a picture.
    doc_->Session.SecLib.Entries = {{"H形鋼", "0", "H_SHAPE.csv"}, {"角形鋼管", "0", "BOX.csv"}};
    textfile::WriteFileAtomic((library / "H_SHAPE.bmp").string(), SmallBitmap());
  }
  // Fills column m below its number: shape, size, area, seven section values in rows 4 to 10 and
  // the member kind in row 11. The numbers carry a leading blank, which the list keeps and the
  // spreadsheet cells must lose.
  void Section(int m, const char* name, const char* size, const char* kind) {
    platform::FlexGridModel& grid = doc_->View.Grids.GridZairyo;
    grid.SetTextMatrix(1, m, name);
    grid.SetTextMatrix(2, m, size);
    grid.SetTextMatrix(3, m, " 6353");
    for (int r = 4; r <= 10; ++r) grid.SetTextMatrix(r, m, " 1.5E+07");
    grid.SetTextMatrix(11, m, kind);
  }

  testsupport::TempFolder folder_;
  // Both members are initialised before the constructor's body runs, so the body can use the
  // folder and the document although they are declared down here.
  std::unique_ptr<FrameDoc> doc_ = std::make_unique<FrameDoc>();
};

TEST_F(MaterialListTest, BlocksComeFromTheGridForMaterialsWithASectionWithTheirPicture) {
  const std::vector<MaterialListEntry> list = MaterialListEntries(doc_->Model, doc_->Session, doc_->View.Grids.GridZairyo);
  ASSERT_EQ(list.size(), 2u);
  ASSERT_EQ(list[0].Lines.size(), 14u);
  EXPECT_EQ(list[0].Lines[0], (ListLine{"材料No", "2"}));
  EXPECT_EQ(list[0].Lines[1], (ListLine{"材料名称", "柱"}));
  EXPECT_EQ(list[0].Lines[2], (ListLine{"材質", "SS400"}));
  EXPECT_EQ(list[0].Lines[3], (ListLine{"断面形状", "H形鋼"}));
  EXPECT_EQ(list[0].Lines[12], (ListLine{"ZxB'(mm3)", " 1.5E+07"}));
  // Row 11 is not copied: its caption and text are replaced by a description of the member kind.
  // The grid's prompt to click, shown for material 2, stands for a member with rigid ends.
  EXPECT_EQ(list[0].Lines[13], (ListLine{"部材種別", "ラーメン部材（両端剛接合)"}));
  EXPECT_EQ(list[1].Lines[13], (ListLine{"部材種別", "ブレース材(圧縮無効:両端ピン)"}));
  EXPECT_EQ(fs::path(list[0].Picture).filename(), "H_SHAPE.bmp");
  EXPECT_EQ(list[1].Picture, "") << "no bitmap for the kind";

  // The truss wording is tested on the block function directly, with no captions and a blank
  // record, since the kind depends on the text of row 11.
  std::vector<std::string> truss(12);
  truss[11] = "トラス部材とする";
  EXPECT_EQ(MaterialListBlock({}, truss, MaterialRecord{})[13].second, "トラス部材（両端ピン接合)");
}

TEST_F(MaterialListTest, TheCommentLineHoldsTheTitleUnlessItIsThePlaceholder) {
  struct Case {
    const char* title;
    const char* comment;
  };
  // Only the exact prompt for a comment is turned into an empty line. The third title differs from
  // it in one word and is kept as an ordinary title.
  const Case cases[] = {{"事務所棟 架構", "事務所棟 架構"},
                        {"ここに出力コメントを入力して下さい", ""},
                        {"ここに出力タイトルを入力して下さい", "ここに出力タイトルを入力して下さい"},
                        {"", ""}};
  for (const Case& c : cases) {
    const std::vector<ListLine> header = MaterialListHeader("a.ZS12", c.title, "2026/12/17 09:05:03");
    ASSERT_EQ(header.size(), 3u);
    EXPECT_EQ(header[0], (ListLine{"ファイル名", "a.ZS12"}));
    EXPECT_EQ(header[1], (ListLine{"出力コメント", c.comment})) << c.title;
    EXPECT_EQ(header[2], (ListLine{"出力日時", "2026/12/17 09:05:03"}));
  }
  // std::tm counts years from 1900 and months from 0, so 126 and 11 mean December 2026. The
  // one-digit day, hour, minute and second show the padding to two digits. The file name uses
  // digits and underscores, without the slashes and colons of the displayed time.
  std::tm t{};
  t.tm_year = 126;
  t.tm_mon = 11;
  t.tm_mday = 7;
  t.tm_hour = 9;
  t.tm_min = 5;
  t.tm_sec = 3;
  EXPECT_EQ(MaterialListDateTime(t), "2026/12/07 09:05:03");
  EXPECT_EQ(MaterialListPath("/w", t), "/w/材料一覧表_20261207_090503.xlsx");
}

TEST_F(MaterialListTest, ASpreadsheetReaderFindsTheHeaderTheBlocksAndThePicture) {
  const std::string path = (folder_.Path() / "材料一覧表.xlsx").string();
  WriteMaterialListXlsx(path, MaterialListHeader("a.ZS12", "架構", "2026/12/17 09:05:03"),
                        MaterialListEntries(doc_->Model, doc_->Session, doc_->View.Grids.GridZairyo));
  const ReadBack read = ReadWithOpenpyxl(path);
  using Cell = std::pair<char, std::string>;
  // The header fills rows 1 to 3 and the first block rows 5 to 18, its 14 lines. The second starts
  // after one blank row at 5 + 15 = 20, so its shape is in row 23 and its kind in row 33. Numeric
  // texts must arrive as numbers: " 6353" as 6353 and " 1.5E+07" as 15000000.
  const std::map<std::string, Cell> expected = {
      {"A1", {'s', "ファイル名"}},  {"B1", {'s', "a.ZS12"}},
      {"A2", {'s', "出力コメント"}}, {"B2", {'s', "架構"}},
      {"A3", {'s', "出力日時"}},    {"B3", {'s', "2026/12/17 09:05:03"}},
      {"A5", {'s', "材料No"}},      {"B5", {'n', "2"}},
      {"A6", {'s', "材料名称"}},    {"B6", {'s', "柱"}},
      {"A7", {'s', "材質"}},        {"B7", {'s', "SS400"}},
      {"A8", {'s', "断面形状"}},    {"B8", {'s', "H形鋼"}},
      {"B9", {'s', "H-200x200x8x12"}}, {"B10", {'n', "6353"}},
      {"A17", {'s', "ZxB'(mm3)"}},  {"B17", {'n', "15000000"}},
      {"A18", {'s', "部材種別"}},   {"B18", {'s', "ラーメン部材（両端剛接合)"}},
      {"A20", {'s', "材料No"}},     {"B20", {'n', "5"}},
      {"B23", {'s', "角形鋼管"}},   {"B33", {'s', "ブレース材(圧縮無効:両端ピン)"}},
  };
  for (const auto& [cell, value] : expected) {
    const auto found = read.cells.find(cell);
    // Ends the test when the cell is missing, as the next line dereferences the iterator.
    ASSERT_NE(found, read.cells.end()) << cell;
    EXPECT_EQ(found->second, value) << cell;
  }
  EXPECT_EQ(read.cells.count("A4"), 0u);
  EXPECT_EQ(read.cells.count("A19"), 0u) << "the next block starts 15 rows lower";
  EXPECT_EQ(read.cells.count("A34"), 0u);
  // The anchor is column D in the first row of the block the picture belongs to.
  EXPECT_EQ(read.pictures, std::vector<std::string>{"D5"}) << "only the kind with a bitmap";
}

TEST_F(MaterialListTest, AModelWithoutSectionsGivesOnlyTheHeaderAndAFailedWriteLeavesNoFile) {
  // Clears the shape row of the grid while the model's records keep their section names. The list
  // must still come out empty, so the grid decides which materials are listed.
  for (int c = 1; c <= kMaxMaterials; ++c) doc_->View.Grids.GridZairyo.SetTextMatrix(1, c, "");
  const std::string path = (folder_.Path() / "empty.xlsx").string();
  WriteMaterialListXlsx(path, MaterialListHeader("a.ZS12", "", "now"),
                        MaterialListEntries(doc_->Model, doc_->Session, doc_->View.Grids.GridZairyo));
  const ReadBack read = ReadWithOpenpyxl(path);
  EXPECT_EQ(read.cells.size(), 5u) << "three labels and two values; the empty comment writes no cell";
  EXPECT_TRUE(read.pictures.empty());

  // The folder "missing" is never created, so the file cannot be opened for writing. The writer
  // must report this by an exception.
  const std::string nowhere = (folder_.Path() / "missing" / "list.xlsx").string();
  EXPECT_THROW(WriteMaterialListXlsx(nowhere, {}, {}), std::exception);
  EXPECT_FALSE(fs::exists(nowhere));
}

}  // namespace
}  // namespace frame
