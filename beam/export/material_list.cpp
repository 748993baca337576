/*
 * Builds the header and the entries of the spreadsheet's material list. BeamMaterialListEntries
 * joins the grid's texts with the model's name and grade by one number m, so grid column m and
 * Materials.Rec[m] must be the same material. It asks BeamSectionPicture for each picture, where a
 * failed lookup yields an empty path and the entry stays in the list.
 */
#include "beam/export/material_list.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace beam {

std::vector<xlsx::ListLine> BeamMaterialListHeader(const std::string& fileName, const std::string& title,
                                                   const std::string& dateTime) {
  return xlsx::MaterialListHeader(fileName, title, "タイトルを", dateTime);
}

std::string BeamSectionPicture(const sections::SectionLibrary& library, const std::vector<std::string>& folders,
                               const std::string& shape) {
  if (shape.empty()) return {};
  const auto& entries = library.Entries;
  const auto entry = std::find_if(entries.begin(), entries.end(),
                                  [&](const sections::SectionListEntry& e) { return !e.Name.empty() && e.Name == shape; });
  // The next line cuts three characters off; on a shorter name the unsigned subtraction would
  // wrap.
  if (entry == entries.end() || entry->File.size() < 3) return {};
  std::string name = entry->File.substr(0, entry->File.size() - 3) + "bmp";
  std::string head = name.substr(0, 4);
  std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  // Five characters go, the prefix and the one behind it: "zn3d_a.bmp" becomes "Znt_a.bmp".
  if (head == "ZN3D") name = "Znt_" + (name.size() > 5 ? name.substr(5) : std::string());
  int folder = 0;
  try {
    folder = entry->Folder.empty() ? 0 : std::stoi(entry->Folder);
  } catch (const std::exception&) {
    // std::stoi throws on text without a leading number and on one too large for int; both mean no
    // picture.
    return {};
  }
  if (folder < 0 || folder >= static_cast<int>(folders.size())) return {};
  const std::string picture = (std::filesystem::path(folders[static_cast<std::size_t>(folder)]) / name).string();
  std::error_code error;
  // With the error code a path that cannot be examined gives false instead of an exception.
  return std::filesystem::is_regular_file(picture, error) ? picture : std::string();
}

std::vector<xlsx::MaterialListEntry> BeamMaterialListEntries(const BeamModel& model,
                                                             const platform::FlexGridModel& grid,
                                                             const sections::SectionLibrary& library,
                                                             const std::vector<std::string>& folders) {
  std::vector<xlsx::MaterialListEntry> list;
  // Rows 0 to 6 are read below, so seven are needed.
  if (grid.Rows() < 7) return list;
  // Column 0 holds the captions; a narrower grid ends the loop early.
  for (int m = 1; m <= kMaxMaterials && m < grid.Cols(); ++m) {
    const std::string shape = grid.TextMatrix(1, m);
    if (shape.empty()) continue;
    const BeamMaterial& mat = model.Materials.Rec[m];
    const bool placeholder = mat.Name.find("ここに材料名称を") != std::string::npos;
    std::vector<xlsx::ListLine> lines;
    lines.emplace_back(grid.TextMatrix(0, 0), grid.TextMatrix(0, m));
    lines.emplace_back("材料名称", placeholder ? std::string() : mat.Name);
    lines.emplace_back("材質", mat.Grade);
    for (int r = 1; r <= 6; ++r) lines.emplace_back(grid.TextMatrix(r, 0), grid.TextMatrix(r, m));
    list.push_back({std::move(lines), BeamSectionPicture(library, folders, shape)});
  }
  return list;
}

}  // namespace beam
