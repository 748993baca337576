#pragma once
// The material list for the spreadsheet: the header lines, then one block
// per material with a section, 15 rows apart, labels in column A and
// values in column B, the section picture at column D of the block's first
// row; and the .xlsx file that holds it. Number texts become numbers, as
// they do when pasted into a spreadsheet.

#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "frame/document/model_tables.h"
#include "platform/core/flex_grid_model.h"

namespace frame {

struct FrameModel;
struct FrameSession;

// One label-value line of the material list.
using ListLine = std::pair<std::string, std::string>;

// The header of the material list: file name, the output comment (the
// title, empty while it is the placeholder) and the date and time given.
std::vector<ListLine> MaterialListHeader(const std::string& fileName, const std::string& title,
                                         const std::string& dateTime);

// The 14 lines of one material's block from the material grid's texts:
// captions (column 0) and the material's column of rows 0 to 11, the
// material's name and grade. The member-kind texts are spelled out.
std::vector<ListLine> MaterialListBlock(const std::vector<std::string>& captions, const std::vector<std::string>& column,
                                        const MaterialRecord& m);

// The picture of a section kind: the bitmap beside the size table of the
// first library entry named sectionName (its file name ending in "bmp"
// instead of its last three characters); empty when there is no such
// entry or bitmap.
std::string SectionPicturePath(const FrameSession& session, const std::string& sectionName);

// One block of the material list: its lines and the section picture.
struct MaterialListEntry {
  std::vector<ListLine> Lines;
  std::string Picture;  // empty: none
};
// The blocks of every material 1 to 200 whose section name in the
// material grid (GridZairyo) is not empty, from the grid's texts as shown.
std::vector<MaterialListEntry> MaterialListEntries(const FrameModel& model, const FrameSession& session,
                                                   const platform::FlexGridModel& materialGrid);

// Writes the list to path as a whole (the file appears complete or not at
// all). Throws std::runtime_error when the workbook cannot be made or
// written; a picture that cannot be placed leaves its block without one.
void WriteMaterialListXlsx(const std::string& path, const std::vector<ListLine>& header,
                           const std::vector<MaterialListEntry>& blocks);

// The date and time of the header ("2026/12/17 09:05:03").
std::string MaterialListDateTime(const std::tm& now);
// The file of a list made at now, in the work folder; each list gets a file
// of its own, so that a list still open in the spreadsheet is not in the way.
std::string MaterialListPath(const std::string& workDir, const std::tm& now);

// The row (1-based) of block i's first line: 5, 20, 35, ...
constexpr int MaterialBlockRow(int i) { return 5 + 15 * i; }

}  // namespace frame
