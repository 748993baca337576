/*
 * Lays out label-value lines on a single worksheet and saves it through WriteWorkbookAtomic. The
 * header lines fill the rows from 1 on, and each block starts at the row MaterialBlockRow gives;
 * WriteLine puts every line into columns A and B.
 */
#include "common/xlsx/material_list.h"

#include <cstddef>
#include <stdexcept>

#include "common/xlsx/sheet_book.h"
#include "common/xlsx/xlsx_file.h"

namespace xlsx {

std::vector<ListLine> MaterialListHeader(const std::string& fileName, const std::string& title,
                                         const std::string& placeholder, const std::string& dateTime) {
  // An empty placeholder would be found in every title and blank them all, so it is ruled out
  // first.
  const bool isPlaceholder = !placeholder.empty() && title.find(placeholder) != std::string::npos;
  return {{"ファイル名", fileName}, {"出力コメント", isPlaceholder ? std::string() : title}, {"出力日時", dateTime}};
}

namespace {

void WriteLine(lxw_worksheet* sheet, int row, const ListLine& line) {
  // Rows are counted from 1 here and from 0 in the library.
  const auto r = static_cast<lxw_row_t>(row - 1);
  CheckXlsx(worksheet_write_string(sheet, r, 0, line.first.c_str(), nullptr), "項目名");
  double number = 0;
  // Text that reads as a number goes in as one; an empty value leaves column B without a cell.
  if (SheetNumber(line.second, number)) {
    CheckXlsx(worksheet_write_number(sheet, r, 1, number, nullptr), "値");
  } else if (!line.second.empty()) {
    CheckXlsx(worksheet_write_string(sheet, r, 1, line.second.c_str(), nullptr), "値");
  }
}

}  // namespace

std::string MaterialListDateTime(const std::tm& now) {
  char text[32];
  // strftime returns the length without the closing zero, here 19, which fits the buffer.
  return std::string(text, std::strftime(text, sizeof text, "%Y/%m/%d %H:%M:%S", &now));
}

std::string MaterialListPath(const std::string& workDir, const std::tm& now) {
  char stamp[32];
  const std::size_t n = std::strftime(stamp, sizeof stamp, "%Y%m%d_%H%M%S", &now);
  return workDir + "/材料一覧表_" + std::string(stamp, n) + ".xlsx";
}

void WriteMaterialListXlsx(const std::string& path, const std::vector<ListLine>& header,
                           const std::vector<MaterialListEntry>& blocks) {
  WriteWorkbookAtomic(path, [&](lxw_workbook* book) {
    lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
    if (sheet == nullptr) throw std::runtime_error("シートを作成できません");
    for (std::size_t i = 0; i < header.size(); ++i) WriteLine(sheet, static_cast<int>(i) + 1, header[i]);
    for (std::size_t b = 0; b < blocks.size(); ++b) {
      // Block 1 starts at row 20, so block 0 has rows 5 to 19: more than 15 lines would run into
      // the next block, and more than 4 header lines into the first.
      const int row = MaterialBlockRow(static_cast<int>(b));
      for (std::size_t i = 0; i < blocks[b].Lines.size(); ++i) {
        WriteLine(sheet, row + static_cast<int>(i), blocks[b].Lines[i]);
      }
      // A picture the library cannot read leaves the block without one.
      if (!blocks[b].Picture.empty()) {
        worksheet_insert_image(sheet, static_cast<lxw_row_t>(row - 1), 3, blocks[b].Picture.c_str());
      }
    }
  });
}

}  // namespace xlsx
