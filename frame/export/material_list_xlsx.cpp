/*
 * Turns the texts of the material grid and the material records into the blocks the spreadsheet
 * writer takes. MaterialListEntries reads the caption column once, then pairs it with each used
 * material column: MaterialListBlock sets that column out as lines, and SectionPicturePath looks
 * up the bitmap to go with it. Model, session and grid are only read.
 */
#include "frame/export/material_list_xlsx.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "common/textfile/text_file.h"
#include "frame/document/frame_model.h"
#include "frame/document/frame_session.h"
#include "frame/files/undo_replay.h"

namespace frame {

std::vector<ListLine> MaterialListHeader(const std::string& fileName, const std::string& title,
                                         const std::string& dateTime) {
  return xlsx::MaterialListHeader(fileName, title, "ここに出力コメントを", dateTime);
}

std::vector<ListLine> MaterialListBlock(const std::vector<std::string>& captions, const std::vector<std::string>& column,
                                        const MaterialRecord& m) {
  // A row the grid doesn't have reads as empty text, so a short grid still gives a block of full
  // length and later rows keep their place.
  const auto at = [](const std::vector<std::string>& texts, std::size_t row) {
    return row < texts.size() ? texts[row] : std::string();
  };
  std::vector<ListLine> lines;
  lines.emplace_back(at(captions, 0), at(column, 0));
  lines.emplace_back("材料名称", m.Name);
  lines.emplace_back("材質", m.Grade);
  for (std::size_t row = 1; row <= 10; ++row) lines.emplace_back(at(captions, row), at(column, row));
  // A text equal to none of the three captions goes out as the grid shows it.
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
  // The length test keeps size() - 3 below from wrapping round; "abc.txt" becomes "abc.bmp".
  if (entry == entries.end() || entry->File.size() < 3) return {};
  const auto& folders = session.Zairyo.ZairyoDirs;
  int folder = -1;
  try {
    // stoi throws when the text doesn't start with a number or the number doesn't fit an int;
    // either way there is no picture.
    folder = std::stoi(entry->Folder);
  } catch (const std::exception&) {
    return {};
  }
  if (folder < 0 || folder >= static_cast<int>(folders.size())) return {};
  const std::string picture =
      folders[static_cast<std::size_t>(folder)] + "/" + entry->File.substr(0, entry->File.size() - 3) + "bmp";
  std::error_code error;
  // With the error code, a failing file query counts as no bitmap instead of throwing.
  return std::filesystem::is_regular_file(picture, error) ? picture : std::string();
}

std::vector<MaterialListEntry> MaterialListEntries(const FrameModel& model, const FrameSession& session,
                                                   const platform::FlexGridModel& materialGrid) {
  const platform::FlexGridModel& grid = materialGrid;
  const int rows = std::min(grid.Rows(), 12);
  std::vector<std::string> captions;
  for (int r = 0; r < rows; ++r) captions.push_back(grid.TextMatrix(r, 0));
  std::vector<MaterialListEntry> list;
  // Column 0 holds the captions, so material m stands in column m; a grid of 5 columns gives
  // materials 1 to 4 at most.
  for (int m = 1; m <= kMaxMaterials && m < grid.Cols(); ++m) {
    // An unused material is skipped, not taken as the end, as later columns may be filled.
    if (rows < 2 || grid.TextMatrix(1, m).empty()) continue;
    std::vector<std::string> column;
    for (int r = 0; r < rows; ++r) column.push_back(grid.TextMatrix(r, m));
    const MaterialRecord& mat = model.Model.Materials.Rec[m];
    list.push_back({MaterialListBlock(captions, column, mat), SectionPicturePath(session, mat.SectionName)});
  }
  return list;
}

}  // namespace frame
