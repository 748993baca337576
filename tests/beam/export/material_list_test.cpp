// The beam's material list for the spreadsheet: the blocks of the materials
// whose section shape the grid shows, 15 rows apart, the placeholders left
// out, the section picture found in the library by its shape (a "ZN3D"
// drawing's picture under "Znt_"), read back by an independent reader
// (openpyxl).

#include "beam/export/material_list.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>
#include <cstdint>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "common/textfile/text_file.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"

namespace beam {
namespace {

namespace fs = std::filesystem;

// A 2 x 2 pixel, 24-bit bitmap.
std::string TinyBitmap() {
  // Writes the low byte first, as the bitmap format wants its numbers: le(70, 4) gives the bytes
  // 46 00 00 00 in hex.
  auto le = [](std::uint32_t v, int bytes) {
    std::string s;
    for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
    return s;
  };
  // The pixels start at 54, behind the 14-byte file header and the 40-byte info header; with 16
  // bytes of pixels the whole file has 70.
  std::string bmp = "BM" + le(54 + 16, 4) + le(0, 4) + le(54, 4);
  bmp += le(40, 4) + le(2, 4) + le(2, 4) + le(1, 2) + le(24, 2) + le(0, 4) + le(16, 4) + le(2835, 4) +
         le(2835, 4) + le(0, 4) + le(0, 4);
  // A row of two 3-byte pixels takes 6 bytes and is padded to a multiple of 4, so 8; two rows make
  // 16.
  return bmp + std::string(16, '\x40');
}

struct SheetRead {
  // Keyed by cell address such as "B5"; the pair is the type letter ('s' text, 'n' number) and the
  // value as printed.
  std::map<std::string, std::pair<char, std::string>> cells;
  std::vector<std::string> pictures;
};

SheetRead ReadBack(const std::string& path) {
  QProcess reader;
  reader.start("/usr/bin/python3", {QString::fromStdString(testsupport::SourceDir() + "/tests/common/xlsx/xlsx_cells.py"),
                                    QString::fromStdString(path)});
  EXPECT_TRUE(reader.waitForFinished(60000));
  EXPECT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
  std::istringstream out(reader.readAllStandardOutput().toStdString());
  SheetRead read;
  // A cell comes as address, tab, type letter, tab, value; a picture as the word "picture", tab,
  // anchor cell. Lines without a tab are passed over.
  for (std::string line; std::getline(out, line);) {
    const std::size_t tab = line.find('\t');
    if (tab == std::string::npos) continue;
    if (line.substr(0, tab) == "picture") {
      read.pictures.push_back(line.substr(tab + 1));
      continue;
    }
    const std::size_t tab2 = line.find('\t', tab + 1);
    read.cells[line.substr(0, tab)] = {line[tab + 1], line.substr(tab2 + 1)};
  }
  return read;
}

TEST(BeamMaterialList, BlocksOfTheShapedMaterialsWithTheirPicturesReadBack) {
  testsupport::TempFolder folder("beam_material_list");
  const fs::path library = folder.Path() / "shapes";
  fs::create_directories(library);
  // The library gets a picture for the H shape alone, so the channel's block must come out without
  // one.
  textfile::WriteFileAtomic((library / "Znt_H.bmp").string(), TinyBitmap());
  sections::SectionLibrary lib;
  lib.Entries = {{"", "0", "EMPTY.csv"}, {"H形鋼", "0", "ZN3D_H.csv"}, {"H形鋼", "0", "OTHER.csv"}, {"溝形鋼", "0", "C.csv"}};

  platform::FlexGridModel grid("GridZairyo");
  grid.SetRows(7);
  // Column 0 holds the captions, so material m stands in column m.
  grid.SetCols(kMaxMaterials + 1);
  const char* captions[] = {"材料No", "断面形状", "サイズ", "向き", "断面積(mm2)", "断面２次ﾓｰﾒﾝﾄ(mm4)", "断面係数Z(mm3)"};
  for (int r = 0; r < 7; ++r) grid.SetTextMatrix(r, 0, captions[r]);
  for (int c = 1; c <= kMaxMaterials; ++c) grid.SetTextMatrix(0, c, std::to_string(c));
  const auto shape = [&](int m, const char* name) {
    grid.SetTextMatrix(1, m, name);
    grid.SetTextMatrix(2, m, "200x100");
    grid.SetTextMatrix(3, m, "Ｘ");
    grid.SetTextMatrix(4, m, " 2667");
    grid.SetTextMatrix(5, m, " 1.8E+07");
    grid.SetTextMatrix(6, m, " 181000");
  };
  // Only columns 3 and 7 get a shape in row 1; the other materials must leave neither a block nor
  // a gap.
  shape(3, "H形鋼");
  shape(7, "溝形鋼");
  BeamModel model;
  model.Materials.Rec[3].Name = "ここに材料名称を入力";
  model.Materials.Rec[3].Grade = "SS400 一般構造用";
  // A name that looks like a formula must come back as text, type 's'.
  model.Materials.Rec[7].Name = "=SUM(A1)";
  const std::string path = (folder.Path() / "list.xlsx").string();
  xlsx::WriteMaterialListXlsx(path, BeamMaterialListHeader("beam1.ZB12", "ここに出力タイトルを入力して下さい", "2026/7/5 10:00:00"),
                              BeamMaterialListEntries(model, grid, lib, {library.string()}));
  const SheetRead read = ReadBack(path);
  using Cell = std::pair<char, std::string>;
  // Blocks start at row 5 + 15k, here 5 and 20, whatever the material number. Grid row 4 of
  // material 3 lands in B11, and " 1.8E+07" is read back as the number 18000000.
  const std::map<std::string, Cell> expected = {
      {"A1", {'s', "ファイル名"}},   {"B1", {'s', "beam1.ZB12"}},   {"A2", {'s', "出力コメント"}},
      {"A3", {'s', "出力日時"}},     {"A5", {'s', "材料No"}},       {"B5", {'n', "3"}},
      {"A6", {'s', "材料名称"}},     {"A7", {'s', "材質"}},         {"B7", {'s', "SS400 一般構造用"}},
      {"A8", {'s', "断面形状"}},     {"B8", {'s', "H形鋼"}},        {"B10", {'s', "Ｘ"}},
      {"B11", {'n', "2667"}},        {"B12", {'n', "18000000"}},    {"A13", {'s', "断面係数Z(mm3)"}},
      {"A20", {'s', "材料No"}},      {"B20", {'n', "7"}},           {"B21", {'s', "=SUM(A1)"}},
      {"B23", {'s', "溝形鋼"}},
  };
  for (const auto& [cell, value] : expected) {
    const auto found = read.cells.find(cell);
    // Stops the test before a missing cell's end iterator is dereferenced below.
    ASSERT_NE(found, read.cells.end()) << cell;
    EXPECT_EQ(found->second, value) << cell;
  }
  // The placeholders give empty values; nothing beyond the two blocks.
  EXPECT_EQ(read.cells.count("B2"), 0u);
  EXPECT_EQ(read.cells.count("B6"), 0u);
  // The first block ends at row 13, and a third would begin at 20 + 15 = 35.
  EXPECT_EQ(read.cells.count("A14"), 0u);
  EXPECT_EQ(read.cells.count("A35"), 0u);
  EXPECT_EQ(read.pictures, std::vector<std::string>{"D5"}) << "the channel's picture is missing";

  // No picture is found for a shape without a bitmap, for an empty shape although the library has
  // an entry with an empty name, or with no folder to search.
  EXPECT_EQ(BeamSectionPicture(lib, {library.string()}, "溝形鋼"), "");
  EXPECT_EQ(BeamSectionPicture(lib, {library.string()}, ""), "");
  EXPECT_EQ(BeamSectionPicture(lib, {}, "H形鋼"), "");
}

}  // namespace
}  // namespace beam
