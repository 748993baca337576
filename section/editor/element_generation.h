#pragma once
// The create command of the shape editor: a rectangle, one segment of a
// polyline or a circle from the four coordinate boxes, taken from the snap
// base point (the radius is a length). The typed road and the road of two
// picks on the picture end here.

#include <string>

#include "section/editor/edit_steps.h"

namespace section {

// The texts of the coordinate boxes X0, Y0 (first corner, start or centre)
// and X1, Y1 (second corner, end, or the radius in X1).
struct TypedCoordinates {
  std::string X0, Y0, X1, Y1;
  bool operator==(const TypedCoordinates&) const = default;
};

struct GenerationOutcome {
  bool Made = false;       // elements were added
  std::string Refusal;     // the message of a refused input; empty otherwise
  // What the boxes hold afterwards: after a polyline segment, X0, Y0 are
  // the segment's end and stay disabled, so the next segment starts there.
  TypedCoordinates Boxes;
  bool StartBoxesEnabled = true;
};

inline constexpr char kRadiusRefusal[] = "円の半径は０より大きい値を入力して下さい．";

// BtnElemGen_Click for the kind of edit.GenKind ("R", "L", "C"). Nothing
// happens (and no undo step is left) when X0, Y0 or X1 is empty, when the
// two points coincide, or for a radius of 0 or below, which is refused
// with kRadiusRefusal. Otherwise the undo step is recorded, the elements
// appended, the outline marked as edited and, for the first rectangle or
// the first line, the snap pitch set from the extent.
GenerationOutcome BtnElemGen(SectionModel& model, ShapeEditState& edit, EditRecorder& record,
                             const TypedCoordinates& boxes, const EditorSteps& steps);

// The boxes that two picks fill, relative to the snap base point: for "R"
// and "L" the two points, for "C" the centre and the distance to the
// second point as the radius.
TypedCoordinates BoxesOfPicks(const ShapeEditState& edit, double x1, double y1, double x2, double y2);

}  // namespace section
