#pragma once
// The trim of the shape editor: the picked line, circle or arc loses the
// piece between the two crossings with the other elements around the
// click. A line or an arc that crosses nothing goes whole; a circle that
// crosses nothing, or only once, stays.

#include <string>

#include "section/editor/edit_steps.h"

namespace section {

struct TrimPick {
  std::string Kind;  // "L", "C", "A" or "" for nothing under the pointer
  int Index = 0;
  double FootX = 0, FootY = 0;  // a line: the pointer's foot on it
  double PointerAngle = 0;      // a circle or an arc: the pointer's direction from the centre
};

// What the pointer at (x, y) mm picks for a trim: lines first, then circles,
// then arcs, each within 2 x pickTol.
TrimPick PickForTrim(const ShapeElemTable& s, double x, double y, double pickTol);

// Trims the picked element (EditKeijo for "Trim"). False, with nothing
// changed and no undo step, when no piece lies around the click.
bool TrimElement(SectionModel& model, EditRecorder& record, const TrimPick& pick, const EditorSteps& steps);

}  // namespace section
