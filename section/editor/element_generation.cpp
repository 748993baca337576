/*
 * Creates outline elements from coordinate texts relative to the snap base point. BoxesOfPicks
 * subtracts that point from two picks and BtnElemGen adds it back, so picked and typed input share
 * one path. BtnElemGen makes its checks before it records the undo step, so rejected input leaves
 * the model untouched.
 */
#include "section/editor/element_generation.h"

#include <cmath>

#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"

namespace section {

GenerationOutcome BtnElemGen(SectionModel& model, ShapeEditState& e, EditRecorder& record,
                             const TypedCoordinates& boxes, const EditorSteps& steps) {
  GenerationOutcome out;
  out.Boxes = boxes;
  const std::string kind = e.GenKind;
  if (kind != "R" && kind != "L" && kind != "C") return out;
  if (boxes.X0.empty() || boxes.Y0.empty() || boxes.X1.empty()) return out;
  const double x1 = basic::Val(boxes.X0), y1 = basic::Val(boxes.Y0);
  const double x2 = basic::Val(boxes.X1), y2 = basic::Val(boxes.Y1);
  if (std::hypot(x2 - x1, y2 - y1) == 0) return out;
  if (kind == "C" && !(x2 > 0)) {
    out.Refusal = kRadiusRefusal;
    return out;
  }
  // A rectangle takes four line rows at once, so LineCount may be at most kMaxShapeElems - 4;
  // otherwise nothing is added, not even some of its sides.
  const int room = kMaxShapeElems - (kind == "R" ? 4 : 1);
  if ((kind == "C" ? model.Shape.CircleCount : model.Shape.LineCount) > room) return out;

  record.RecordOutlineStep();
  const double ox = e.OriginX, oy = e.OriginY;
  ShapeElemTable& s = model.Shape;
  if (kind == "R") {
    s.AddLine(ox + x1, oy + y1, ox + x2, oy + y1);
    s.AddLine(ox + x2, oy + y1, ox + x2, oy + y2);
    s.AddLine(ox + x2, oy + y2, ox + x1, oy + y2);
    s.AddLine(ox + x1, oy + y2, ox + x1, oy + y1);
    e.LastRectX1 = x1;
    e.LastRectY1 = y1;
    e.LastRectX2 = x2;
    e.LastRectY2 = y2;
    e.PickStep = 0;
  } else if (kind == "L") {
    s.AddLine(ox + x1, oy + y1, ox + x2, oy + y2);
    // The boxes stay relative to the base point, whereas PickX and PickY take the same end with
    // the origin added.
    out.Boxes.X0 = boxes.X1;
    out.Boxes.Y0 = boxes.Y1;
    out.StartBoxesEnabled = false;
    e.PickStep = 1;
    e.PickX[1] = ox + x2;
    e.PickY[1] = oy + y2;
  } else {
    s.AddCircle(ox + x1, oy + y1, x2);
    e.PickStep = 0;
  }
  out.Made = true;
  OutlineEdited(model, record, steps);
  // The counts are read after the append, so 4 or 1 means that the table held no lines before.
  if (steps.SetSnapPitch && ((kind == "R" && s.LineCount == 4) || (kind == "L" && s.LineCount == 1))) {
    steps.SetSnapPitch(s, e);
  }
  return out;
}

TypedCoordinates BoxesOfPicks(const ShapeEditState& edit, double x1, double y1, double x2, double y2) {
  auto text = [](double v) { return basic::CStr(v); };
  TypedCoordinates b{text(x1 - edit.OriginX), text(y1 - edit.OriginY), text(x2 - edit.OriginX), text(y2 - edit.OriginY)};
  if (edit.GenKind == "C") {
    // A length does not depend on the base point, so no origin is subtracted: picks (1, 1) and (4,
    // 5) give 5.
    b.X1 = text(std::hypot(x2 - x1, y2 - y1));
    b.Y1 = "0";
  }
  return b;
}

}  // namespace section
