#pragma once
// The pointer tracking of the shape editor without a window: on every move
// of the pointer over the picture it finds what the next click acts on (the
// snap point, the element, the dimension, the grid line, the mesh element
// or node under the pointer), fills the coordinate boxes of the generation
// panel, words the prompt of the current step, and in the view branch moves
// the view while a button is held in real-time mode. Drawing the previews
// is the picture's; what is found is left in the edit state for the click.

#include <string>

#include "section/editor/element_generation.h"
#include "section/editor/element_trim.h"
#include "section/editor/radius_change.h"
#include "section/editor/shape_editor.h"

namespace section {

struct TrackOutcome {
  std::string Prompt;       // the tooltip: the prompt of the step and its read-out
  bool SnapFound = false;   // a snap point lies within the pick tolerance
  bool BoxesChanged = false;
  TypedCoordinates Boxes;   // the coordinate boxes when BoxesChanged
  bool ViewChanged = false; // the real-time pan or zoom moved the view
  RadiusPick Radius;        // what a click of the radius change acts on
  TrimPick Trim;            // what a click of the trim acts on
  PointerFind Find;         // what MouseDown takes at this place
  int ProbeNode = 0;        // the result probe's solver node (0 none); its text is the prompt
};

// Pic1_MouseMove with button 0 (none), 1 (left), 2 (right) or 4 (middle)
// at (x, y) mm. What is found goes into the view's edit state, the real-time
// pan and zoom into its view state; a node dragged moves in the model's
// mesh. snapDisplay is the snap display option (OptSnapDsp): 0 the pointer
// snaps to the snap lattice, whose dots are shown, 1 to the outline's own
// points. boxes are the generation panel's texts before the move;
// onResultPage tells that the picture shows the calculation's pages (the
// main tab at index 2 or above), where the result probe names the solver
// node under the pointer and its shear stress.
TrackOutcome TrackPointer(SectionModel& model, SectionView& view, std::int16_t snapDisplay, int button, double x,
                          double y, const TypedCoordinates& boxes, bool onResultPage = false);

// The nearest of the points within tol (a point at exactly tol is not
// taken; of two at the same distance the first); 0 when none.
int NearestPoint(const PointList& points, double x, double y, double tol);

}  // namespace section
