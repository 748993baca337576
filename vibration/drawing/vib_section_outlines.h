#pragma once
// The section outlines of the vibration pictures: the outline drawing of
// each material found in the section library by its section name, read in
// strict (code, value) pairs, its sizes for the display mode, and the
// outlines drawn at the members' middles in the members' cross-section
// planes, the rotation reversal applied as everywhere else.

#include <array>
#include <string>
#include <vector>

#include "common/drawing/projection.h"
#include "common/drawing/section_outline.h"
#include "common/sections/section_library.h"
#include "platform/core/canvas.h"
#include "vibration/exchange/vib_struct_tables.h"

namespace vibration::picture {

// The outlines of materials 0..200 (0 never has one), kept between drawings.
struct VibOutlines {
  std::array<std::string, kMaxVibMaterials + 1> File;
  std::array<std::vector<sections::OutlineSegment>, kMaxVibMaterials + 1> Segments;
  // The largest IyB or IzB of the materials the members use.
  double InertiaMax = 0;
  // The files are read again at the next refresh.
  bool ToRead = true;
};

// When ToRead: for every material with a section name, the library entries
// of that name give the drawing's name (the last entry read stays), read
// from the first folder that holds it when the material has no outline yet
// or the display mode shows outlines. A drawing that cannot be read leaves
// its material without an outline and the others are read on; the messages
// are returned, each once, and ToRead is cleared all the same, so that a bad
// drawing does not fail every redraw. Then InertiaMax.
std::vector<std::string> RefreshOutlines(VibOutlines& outlines, const VibStructTables& s,
                                         const sections::SectionLibrary& library,
                                         const std::vector<std::string>& folders, int displayMode);

// The sizes of materials 0..200 at the base 2·unit·(size setting)/5 for the
// display mode: what +1 of the outline's horizontal (A, for IzB) and
// vertical (B, for IyB) coordinate stands for. Every size is the base when
// the mode shows no outlines or InertiaMax is 0.
std::array<drawing::OutlineSize, kMaxVibMaterials + 1> OutlineSizes(const VibOutlines& outlines,
                                                                   const VibStructTables& s, int displayMode,
                                                                   double unit, double sizeSetting);

// The outline of every member whose end nodes are nodes at its middle: the
// horizontal coordinate along the member's negative local y axis (the code
// angle − 90°), the vertical one along its local z axis (the code angle),
// pen width 1, in colour.
void DrawSectionOutlines(platform::Canvas& pic, const VibStructTables& s, const drawing::ViewTerms& terms,
                         const VibOutlines& outlines,
                         const std::array<drawing::OutlineSize, kMaxVibMaterials + 1>& sizes,
                         platform::VbColor colour);

}  // namespace vibration::picture
