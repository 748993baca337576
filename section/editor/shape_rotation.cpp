/*
 * Turns the whole outline by a typed angle in degrees about the point held in the result as ZusinX
 * and ZusinY; text that is not a number, or an angle of 0, changes nothing and leaves no undo
 * step.
 */
#include "section/editor/shape_rotation.h"

#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
#include "section/geometry/section_geometry.h"

namespace section {

bool RotateShape(SectionModel& model, ShapeEditState& edit, EditRecorder& record, const std::string& angleText,
                 const EditorSteps& steps) {
  if (!basic::IsNumeric(angleText)) return false;
  const double a = basic::Val(angleText);
  if (a == 0) return false;
  record.RecordOutlineStep();
  ClrModeFlags(model.Dims, edit);
  // Copied before the edit, so that every point turns about the same centre.
  const double cx = model.Result.ZusinX, cy = model.Result.ZusinY;
  auto turn = [&](double& x, double& y) {
    const PlanePoint p = RotatePoint(x, y, cx, cy, a);
    x = p.x;
    y = p.y;
  };
  ShapeElemTable& s = model.Shape;
  for (int i = 1; i <= s.LineCount; ++i) {
    turn(s.Lines[i].x1, s.Lines[i].y1);
    turn(s.Lines[i].x2, s.Lines[i].y2);
  }
  for (int i = 1; i <= s.ArcCount; ++i) {
    ShapeArc& arc = s.Arcs[i];
    turn(arc.cx, arc.cy);
    turn(arc.x1, arc.y1);
    turn(arc.x2, arc.y2);
    // Angles are not brought back below 360: 350 turned by 20 is stored as 370.
    arc.ang1 += a;
    arc.ang2 += a;
  }
  for (int i = 1; i <= s.CircleCount; ++i) turn(s.Circles[i].cx, s.Circles[i].cy);
  OutlineEdited(model, record, steps);
  // Optional step, run once the turned outline is complete.
  if (steps.PlaceGrid) steps.PlaceGrid(model);
  return true;
}

}  // namespace section
