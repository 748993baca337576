#pragma once
// The radius change of the shape editor: a circle's radius, an arc's radius
// between its two tangent lines, a fillet made in the corner where two
// lines meet, and a fillet taken back to its corner by the radius 0. The
// pick is found under the pointer (circles first, then arcs of less than a
// half turn, then the corner of the first two lines within reach); the new
// radius comes from the caller's radius dialog.

#include <functional>
#include <optional>
#include <string>

#include "section/editor/edit_steps.h"

namespace section {

// The element a radius change works on. Kind "C" or "A" and its row; a
// corner is an arc record of radius 0 whose row is one past the arcs (the
// arc the fillet will add), its centre the corner, its angles those of the
// fillet and its end points 1 mm from the corner along the two lines.
struct RadiusPick {
  std::string Kind;
  int Index = 0;
  ShapeCircle Circle;
  ShapeArc Arc;
  double PointerAngle = 0;
};

// What the pointer at (x, y) mm picks, with the pick tolerance of the
// picture (an element is within reach at 2 x pickTol).
RadiusPick PickForRadius(const SectionModel& model, double x, double y, double pickTol);

// Changes the picked element's radius (EditKeijo for "ModR"). Nothing
// changes, and no undo step is left, when the dialog is cancelled, when it
// gives a radius outside what the ask allows (a circle's above 0 and below
// the limit, an arc's from 0 up to the limit), or when an arc has no
// tangent line at either end and no quarter turn. The tangent lines and the
// arc are made anew as the last rows of their tables.
bool ChangeRadius(SectionModel& model, EditRecorder& record, const RadiusPick& pick, const RadiusDialog& dialog,
                  const EditorSteps& steps);

// A length rounded to ten coincidence tolerances (0.01 mm with the default).
double RoundToTol(double value, double sameTol);

}  // namespace section
