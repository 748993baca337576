#pragma once
// The option buttons of the shape editor as logic: each ends every other
// mode and sets its own, and says what the window shows for it (the
// generation panel's labels and boxes, a refusal).

#include <array>
#include <string>

#include "section/document/section_model.h"
#include "section/document/section_view.h"
#include "section/editor/element_generation.h"

namespace section {

struct OptionOutcome {
  std::string Refusal;       // a message to show; the option goes off again
  std::string RefusalTitle;  // the title of its message box
  bool ShowGenPanel = false; // the coordinate panel "座標入力（スナップ基点が原点）"
  bool ShowSecondY = true;   // the second row's Y box (hidden for a circle)
  std::array<std::string, 2> Labels;  // the panel's row labels
  bool BoxesSet = false;     // the boxes take Boxes
  TypedCoordinates Boxes;
};

inline constexpr char kStretchNeedsSnap[] = "スナップが未設定です．ストレッチ作業にはスナップの設定が必須です．";
inline constexpr char kStretchNeedsSnapTitle[] = "図形編集：スナップ";

// OptElemGen_Click: 0 rectangle (the boxes get the last typed rectangle),
// 1 polyline, 2 circle, 3 element delete.
OptionOutcome SelectGeneration(ShapeEditState& edit, int index);
// OptElemMod_Click: 3 radius change, 5 stretch (refused while there is no
// snap grid), 7 trim.
OptionOutcome SelectModification(ShapeEditState& edit, const PointList& snapGrid, int index);
// OptDim_Click: 2 length, 3 parallel, 4 angle, 5 delete; the dimensions are
// shown.
OptionOutcome SelectDimension(ShapeEditState& edit, SectionViewState& view, int index);
// OptGMod_Click: 0 move a grid line, 1 delete one, 2 end; the mesh is
// discarded and no results are shown.
OptionOutcome SelectGridEdit(ShapeEditState& edit, SectionModel& model, int index);
// OptMeshEdit_Click: 0 refine, 1 move a node, 2 end.
OptionOutcome SelectMeshEdit(ShapeEditState& edit, int index);
// OptImgMode_Click: 0 pan, 1 zoom window.
OptionOutcome SelectPictureMode(ShapeEditState& edit, int index);
// BtnGetPbase_Click: the next pick sets the snap base point; a pick count
// pending stays.
OptionOutcome SelectBasePoint(ShapeEditState& edit);

}  // namespace section
