#pragma once
// The frame's material list for the spreadsheet (the list and its file are
// the suite's, common/xlsx/material_list.h): the blocks of the frame's
// material grid and the section picture beside the size table.

#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "common/xlsx/material_list.h"
#include "frame/document/model_tables.h"
#include "platform/core/flex_grid_model.h"

namespace frame {

struct FrameModel;
struct FrameSession;

using xlsx::ListLine;
using xlsx::MaterialBlockRow;
using xlsx::MaterialListDateTime;
using xlsx::MaterialListEntry;
using xlsx::MaterialListPath;
using xlsx::WriteMaterialListXlsx;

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

// The blocks of every material 1 to 200 whose section name in the
// material grid (GridZairyo) is not empty, from the grid's texts as shown.
std::vector<MaterialListEntry> MaterialListEntries(const FrameModel& model, const FrameSession& session,
                                                   const platform::FlexGridModel& materialGrid);

}  // namespace frame
