#include "frame/export/material_list_xlsx.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "common/textfile/text_file.h"
#include "common/xlsx/sheet_book.h"
#include "common/xlsx/xlsx_file.h"
#include "frame/document/frame_model.h"
#include "frame/document/frame_session.h"
#include "frame/files/undo_replay.h"

namespace frame {

std::vector<ListLine> MaterialListHeader(const std::string& fileName, const std::string& title,
                                         const std::string& dateTime) {
  const bool placeholder = title.find("ここに出力コメントを") != std::string::npos;
  return {{"ファイル名", fileName}, {"出力コメント", placeholder ? std::string() : title}, {"出力日時", dateTime}};
}

std::vector<ListLine> MaterialListBlock(const std::vector<std::string>& captions, const std::vector<std::string>& column,
                                        const MaterialRecord& m) {
  const auto at = [](const std::vector<std::string>& texts, std::size_t row) {
    return row < texts.size() ? texts[row] : std::string();
  };
  std::vector<ListLine> lines;
  lines.emplace_back(at(captions, 0), at(column, 0));
  lines.emplace_back("材料名称", m.Name);
  lines.emplace_back("材質", m.Grade);
  for (std::size_t row = 1; row <= 10; ++row) lines.emplace_back(at(captions, row), at(column, row));
  std::string kind = at(column, 11);
  if (kind == TrussKindCaption(0)) kind = "ラーメン部材（両端剛接合)";
  if (kind == TrussKindCaption(1)) kind = "トラス部材（両端ピン接合)";
  if (kind == TrussKindCaption(2)) kind = "ブレース材(圧縮無効:両端ピン)";
  lines.emplace_back("部材種別", kind);
  return lines;
}

std::string SectionPicturePath(const FrameSession& session, const std::string& sectionName) {
  const auto& entries = session.SecLib.Entries;
  const auto entry = std::find_if(entries.begin(), entries.end(),
                                  [&](const sections::SectionListEntry& e) { return e.Name == sectionName; });
  if (entry == entries.end() || entry->File.size() < 3) return {};
  const auto& folders = session.Zairyo.ZairyoDirs;
  int folder = -1;
  try {
    folder = std::stoi(entry->Folder);
  } catch (const std::exception&) {
    return {};
  }
  if (folder < 0 || folder >= static_cast<int>(folders.size())) return {};
  const std::string picture =
      folders[static_cast<std::size_t>(folder)] + "/" + entry->File.substr(0, entry->File.size() - 3) + "bmp";
  std::error_code error;
  return std::filesystem::is_regular_file(picture, error) ? picture : std::string();
}

std::vector<MaterialListEntry> MaterialListEntries(const FrameModel& model, const FrameSession& session,
                                                   const platform::FlexGridModel& materialGrid) {
  const platform::FlexGridModel& grid = materialGrid;
  const int rows = std::min(grid.Rows(), 12);
  std::vector<std::string> captions;
  for (int r = 0; r < rows; ++r) captions.push_back(grid.TextMatrix(r, 0));
  std::vector<MaterialListEntry> list;
  for (int m = 1; m <= kMaxMaterials && m < grid.Cols(); ++m) {
    if (rows < 2 || grid.TextMatrix(1, m).empty()) continue;
    std::vector<std::string> column;
    for (int r = 0; r < rows; ++r) column.push_back(grid.TextMatrix(r, m));
    const MaterialRecord& mat = model.Model.Materials.Rec[m];
    list.push_back({MaterialListBlock(captions, column, mat), SectionPicturePath(session, mat.SectionName)});
  }
  return list;
}

namespace {

void WriteLine(lxw_worksheet* sheet, int row, const ListLine& line) {
  const auto r = static_cast<lxw_row_t>(row - 1);
  xlsx::CheckXlsx(worksheet_write_string(sheet, r, 0, line.first.c_str(), nullptr), "項目名");
  double number = 0;
  if (xlsx::SheetNumber(line.second, number)) {
    xlsx::CheckXlsx(worksheet_write_number(sheet, r, 1, number, nullptr), "値");
  } else if (!line.second.empty()) {
    xlsx::CheckXlsx(worksheet_write_string(sheet, r, 1, line.second.c_str(), nullptr), "値");
  }
}

}  // namespace

std::string MaterialListDateTime(const std::tm& now) {
  char text[32];
  return std::string(text, std::strftime(text, sizeof text, "%Y/%m/%d %H:%M:%S", &now));
}

std::string MaterialListPath(const std::string& workDir, const std::tm& now) {
  char stamp[32];
  const std::size_t n = std::strftime(stamp, sizeof stamp, "%Y%m%d_%H%M%S", &now);
  return workDir + "/材料一覧表_" + std::string(stamp, n) + ".xlsx";
}

void WriteMaterialListXlsx(const std::string& path, const std::vector<ListLine>& header,
                           const std::vector<MaterialListEntry>& blocks) {
  xlsx::WriteWorkbookAtomic(path, [&](lxw_workbook* book) {
    lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
    if (sheet == nullptr) throw std::runtime_error("シートを作成できません");
    for (std::size_t i = 0; i < header.size(); ++i) WriteLine(sheet, static_cast<int>(i) + 1, header[i]);
    for (std::size_t b = 0; b < blocks.size(); ++b) {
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

}  // namespace frame
