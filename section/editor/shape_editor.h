#pragma once
// The shape editor's clicks on the picture as a state machine without a
// window: a button going down or up at a point of the section plane, with
// what the pointer tracking found under the pointer, moves the picks of the
// running operation on and commits it into the outline, the dimension lines
// or the view. Each mode's sequence:
//
//   rectangle, circle   pick 1, then pick 2 creates (back to 0)
//   polyline            pick 1, then every pick creates a segment from the last end
//   element delete      a pick on an element removes it
//   length, parallel    point 1, point 2, the place of the dimension line
//   angle               vertex, point on the first leg, on the second, the place of the text
//   dimension delete    a pick on a dimension removes it
//   stretch             two window corners, base point, target point
//   base point          the next pick sets the snap base point
//   radius change, trim a pick on the element the tracking found
//   grid line move, delete  the line the tracking found, at the release
//   refine              the element the tracking found, at the release
//   node move           the drag from the press to the release, taken back
//                       when it leaves an element turned over
//
// A right click ends the running mode; Esc takes back the last pick, or
// with none pending ends a dimension or modification mode. A pick sequence
// that reaches a limit (the 30 dimensions, the elements' room) starts
// again, so that no pick lands past its list.

#include <cstdint>
#include <string>

#include "section/editor/edit_steps.h"
#include "section/editor/element_generation.h"
#include "section/editor/element_trim.h"
#include "section/editor/radius_change.h"

namespace section {

enum class MouseButton { Left = 1, Right = 2, Middle = 4 };

// What the pointer tracking left for the click: the snap point under the
// pointer (SnapHit > 0; 0 or -1 none; in the dimension modes the index of
// the dimension whose end was taken, or in the delete mode the dimension
// under the pointer) and the shape element under it.
struct PointerFind {
  std::int16_t SnapHit = 0;
  double SnapX = 0, SnapY = 0;
  std::string HitKind;  // "L", "A", "C" or ""
  std::int16_t HitIndex = 0;
  RadiusPick Radius;  // the radius change's pick
  TrimPick Trim;      // the trim's pick
};

// What a click did, for the window to show.
struct ClickOutcome {
  bool ShapeChanged = false;  // the outline tables changed
  bool DimsChanged = false;
  bool ViewChanged = false;
  bool ModeEnded = false;     // every mode was ended (right click)
  bool DimDeleteEmptied = false;  // the last dimension was deleted: the delete option goes off
  bool BasePointSet = false;
  std::string Message;        // a refusal or limit to show (the prompt), empty otherwise
  GenerationOutcome Generation;  // what the create command did on the second generation pick
};

inline constexpr char kDimLimitMessage[] = "これ以上の寸法線は記入できません";

// Pic1_MouseDown at (x, y) in mm: the picks go into the view's edit state,
// the commits into the model, the pan and zoom into the view state, and a
// change's undo step and data-changed mark to the recorder.
ClickOutcome MouseDown(SectionModel& model, SectionView& view, EditRecorder& record, MouseButton button, double x,
                       double y, const PointerFind& find, const EditorSteps& steps);
// Pic1_MouseUp at (x, y): the grid and mesh commits, then the pan or zoom
// of a drag in click mode.
ClickOutcome MouseUp(SectionModel& model, SectionView& view, EditRecorder& record, MouseButton button, double x,
                     double y);
// Esc on the picture.
ClickOutcome KeyEscape(ShapeEditState& edit);

// The work points of a dimension being placed with the pointer at (x, y),
// as the tracking leaves them for the click: a length or parallel
// dimension at pick 2 (work points 0, 1 the picks, 4, 5 the ends of the
// dimension line; a length dimension turns horizontal or vertical by where
// the pointer is), an angle dimension at pick 3 (work points 1, 2 on the
// legs at the pointer's distance, 6 the place of the text, work X 5 the
// sweep). False when an angle's legs coincide: the second leg is picked
// again.
bool TrackDimension(ShapeEditState& edit, double x, double y);

// Moves what lies inside the window of picks 1 and 2 by the vector from
// pick 3 to pick 4: line ends one by one, arcs and dimension points whole
// only when inside, circles by their centre; the length dimensions' texts
// follow.
void StretchInWindow(SectionModel& model, const ShapeEditState& edit);

}  // namespace section
