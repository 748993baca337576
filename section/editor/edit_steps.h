#pragma once
// What every edit of the section outline shares: the modes of the shape
// editor and their reset, the steps another library runs after a change
// (the outline pass, the grid placement, the snap pitch), and the
// bookkeeping of a change: its undo step recorded first, then, once the
// tables have changed, no mesh, a grid to be placed anew, no shown results
// and the data-changed mark.

#include <functional>
#include <optional>
#include <string_view>

#include "section/document/section_doc.h"

namespace section {

// The radius dialog: the largest radius allowed, the current one and
// whether the largest itself is allowed (an arc's) or only below it (a
// circle's); nullopt for Cancel.
struct RadiusAsk {
  double Limit = 0;
  double Current = 0;
  bool Inclusive = false;
};
using RadiusDialog = std::function<std::optional<double>(const RadiusAsk&)>;

// The steps of the topology, grid and snap passes, which live with the
// analysis and the picture, and the radius dialog of the window; any may be
// empty.
struct EditorSteps {
  std::function<void(SectionModel&)> OutlinePass;  // the topology pass after a change of the outline
  std::function<void(SectionModel&)> PlaceGrid;    // the grid placed anew
  std::function<void(SectionDoc&)> SetSnapPitch;   // the snap pitch from the extent
  RadiusDialog AskRadius;                          // the radius change's dialog
};

// Ends every mode but the one named ("ALL" ends all of them; "ImgMode",
// "ElemGen", "ElemMod", "Dim", "GMod", "MeshEdit", "Sanmen" keep the
// picture mode only for "ImgMode"): no generation, modification or mesh
// edit kind, no dimension mode, no picks pending.
void SetEditMode(ShapeEditState& edit, std::string_view name);

// Removes every dimension line (their texts "0") and ends every mode.
void ClrModeFlags(DimTable& dims, ShapeEditState& edit);

// Records the undo step of a change about to be made to the outline (kind
// 90) or to the dimension lines (kind 91); false when recording is off or
// the snapshot could not be written (the change then still goes ahead, as
// a change the user asked for).
bool RecordOutlineStep(SectionDoc& doc);
bool RecordDimStep(SectionDoc& doc);

// After the tables of the outline have changed: the mesh discarded, the
// grid to be placed anew, no results shown, the data-changed mark set, and
// the outline pass run.
void OutlineEdited(SectionDoc& doc, const EditorSteps& steps);

}  // namespace section
