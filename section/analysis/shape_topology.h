#pragma once
// What every change of the outline runs: the shape table's derived fields
// brought up to date (arc angles normalised with their end points and
// lengths, circle lengths, the marks of the elements that take no part),
// the extent and view fit, the outline check with the area and the
// equivalent-rectangle and shear-strip values of the scan record, and the
// mesh and results discarded. And the snap lattice of the editor.

#include <cstdint>
#include <vector>

#include "section/analysis/outline_loops.h"
#include "section/document/section_model.h"
#include "section/document/section_session.h"

namespace section {

struct TopologyOutcome {
  bool ran = false;           // false for an empty shape: nothing changed
  TraceResult trace;          // the outline check and the loops
  // The check failed on a shape that was valid before (the state passed
  // in was 0): the warning is to be shown.
  bool warn = false;
};

// The pass over model.Shape. shapeErrState is the session's shape-invalid
// state (ShapeErrState), read only to decide whether to warn; the caller
// copies Scan.ShapeCheckErr into it afterwards.
TopologyOutcome RunTopologyPass(SectionModel& model, std::int16_t shapeErrState, std::int32_t accuracy = 3);

// An arc counter-clockwise from a start in [0, 360) to an end above it,
// its end points and length from centre, radius and angles.
void NormaliseArc(ShapeArc& arc);

// The shape's extent (KeijoXMin .. KeijoYMax: line ends, arc ends and the
// quadrant points the arcs pass, circles) with its centre and FitHalf, as
// the pass writes it into the table.
ShapeExtent ShapeExtentOf(const ShapeElemTable& shape);

// The pass as a read of a file or snapshot, the open command and the DXF
// import run it: afterwards the session's shape-invalid state is the
// check's, and the finite-element method is unavailable while the outline
// is invalid (only the line-integral method is offered). The warning is due
// (warn) when a valid outline became invalid.
TopologyOutcome RefreshOutline(SectionModel& model, SectionSession& session, std::int32_t accuracy = 3);

enum class SnapStatus : std::uint8_t {
  Kept,     // no shape: the table stays as it was
  Empty,    // a pitch of 0 or a shape without size: no points
  TooMany,  // more than 1 000 000 points: no points, the warning is due
  Built,
};

struct SnapLattice {
  std::vector<double> x, y;  // point i at (x[i], y[i])
};

// The lattice of snap points through the base point at the pitches over the
// shape's extent (widened by half the larger extent on every side while an
// element is being generated), one pitch and more beyond it.
SnapStatus BuildSnapLattice(const ShapeElemTable& shape, double orgX, double orgY, double pitchX, double pitchY,
                            bool generating, SnapLattice& out);

}  // namespace section
