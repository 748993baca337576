#pragma once
// The beam's material list for the spreadsheet (the list and its file are
// the suite's, common/xlsx/material_list.h): per material whose section
// shape the material grid shows, its number, name, grade and the grid's
// section rows, with the picture of the shape from the section library.

#include <string>
#include <vector>

#include "beam/document/beam_model.h"
#include "common/sections/section_library.h"
#include "common/xlsx/material_list.h"
#include "platform/core/flex_grid_model.h"

namespace beam {

// The header: the output comment is empty while the title still holds its
// placeholder ("タイトルを").
std::vector<xlsx::ListLine> BeamMaterialListHeader(const std::string& fileName, const std::string& title,
                                                   const std::string& dateTime);

// The bitmap of a section shape: the first library entry of that name (the
// library's folders, the one in use first), its file name with "bmp" in
// place of its last three characters, a "ZN3D" prefix (in any case) turned
// into "Znt_"; empty when there is no such entry or bitmap.
std::string BeamSectionPicture(const sections::SectionLibrary& library, const std::vector<std::string>& folders,
                               const std::string& shape);

// The nine lines of every material 1 to 200 whose section shape (row 1 of
// the material grid GridZairyo, one column a material) is not empty: the
// grid's row 0, the name (empty while it holds the placeholder "ここに材料名称を")
// and the grade, then the grid's rows 1 to 6, each with its caption from
// column 0.
std::vector<xlsx::MaterialListEntry> BeamMaterialListEntries(const BeamModel& model,
                                                             const platform::FlexGridModel& materialGrid,
                                                             const sections::SectionLibrary& library,
                                                             const std::vector<std::string>& folders);

}  // namespace beam
