#pragma once
// The grid and mesh edits on the picture: a grid line moved between its
// neighbours or deleted, one mesh element refined into four or five, a
// mesh node dragged with the validity of the elements around it. Grid and
// node coordinates are whole internal units (kIntScale to the millimetre).

#include <cstdint>
#include <string>

#include "section/editor/edit_steps.h"

namespace section {

// The refinement of element e that a pick at (px, py) mm asks for (the
// pointer tracking's part): with exactly one edge of two consecutive
// boundary nodes and the pointer nearer to that edge than to the opposite
// one, the edge split (four elements, two new nodes on the edge); else the
// interior split (an inner element at half size and four around it). The
// corners, the split and the points 0..9 go into the edit state.
void RefinePick(ShapeEditState& edit, const SectionMesh& mesh, int e, double px, double py);

// Commits the refinement of edit.HitGridLine picked last: 4 nodes added,
// element e replaced by the inner one and 4 (interior) or 3 (edge) appended,
// each with its centre. Nothing, and no undo step, while the mesh has more
// than 7995 nodes or 2995 elements or e is no element; false then.
bool RefineElement(SectionModel& model, const ShapeEditState& edit, EditRecorder& record);

enum class GridAxis { X, Y };  // X: a vertical line, Y: a horizontal one

// Moves inner grid line i (1..count-1) to pos mm when that lies strictly
// between its neighbours; a line released outside them, or a line that is
// no inner line, stays and leaves no undo step. False when nothing moved.
bool MoveGridLine(SectionModel& model, EditRecorder& record, GridAxis axis, int i, double pos);
// Deletes inner grid line i; false (and no undo step) for any other index.
bool DeleteGridLine(SectionModel& model, EditRecorder& record, GridAxis axis, int i);

// Every element with the node among its corners keeps its corners in
// counter-clockwise order without crossing sides (the feedback "OK").
bool NodeElementsValid(const SectionMesh& mesh, int node);

// A node drag (the edit state's Drag): Begin records the undo step and
// remembers where the node was; Move puts the node at the pointer, clamped to the
// shape's extent before it becomes whole internal units (a pointer far
// outside cannot overflow them), and tells whether the elements stay valid;
// End keeps the place when valid (the centres of its elements follow) and
// otherwise puts the node back and takes the undo step back. Each is false
// without a drag.
bool BeginNodeDrag(const SectionMesh& mesh, NodeDrag& drag, EditRecorder& record, int node);
bool MoveDraggedNode(SectionModel& model, const NodeDrag& drag, double x, double y);
bool EndNodeDrag(SectionModel& model, NodeDrag& drag, EditRecorder& record);

// The area of element e of the mesh (shoelace of its corners, in internal
// units squared; positive for counter-clockwise corners).
double ElementArea(const SectionMesh& mesh, int e);

}  // namespace section
