#pragma once
// The operations on the model tables that several commands, the readers and
// the calculation share: a new beam, the working copy of the current
// pattern's loads, the calculated flags and the mass unit.

#include "beam/document/beam_model.h"

namespace beam {

// A new beam (InitBolkData): no nodes and no moving conditions, every node
// and condition slot at its defaults, base points at 0 with no steps, the
// mass unit kg, every pattern empty (no name, comments, loads, long-term,
// GV gv, not calculated), pattern 1 current and the working copy empty.
// Unless keepMaterials, every material becomes defaultMaterial (the
// caller's first grade of the grade list with its values in the current
// units, no name, no section). Title, comment, unit codes, the material
// group, the current material and the result arrays stay.
void InitBolkData(BeamModel& model, bool keepMaterials, double gv, const BeamMaterial& defaultMaterial);

// The working copy of the loads written into the current pattern, and the
// current pattern's loads taken into the working copy. Both do nothing
// while no pattern is current (0, while a file is read).
void StoreLoadWork(BeamModel& model);
void LoadLoadWork(BeamModel& model);

// Marks load patterns not calculated (ClearClcFlag): 0 all 50, 1..50 that
// one pattern (another number: none).
void ClearClcFlag(BeamModel& model, int pattern);

// The current pattern holds results of the model as it stands: it is
// calculated (every change of the input clears the flag of each pattern it
// touches) and the calculation rows of its run are there.
bool CurrentPatternCalculated(const BeamModel& model);

// Switches the one mass unit of nodes and moving conditions, converting
// every node and condition mass by 9.80665 at full precision, so that
// switching back returns the values (to round-off). Nothing when the unit
// is already the one asked for.
void SwitchMassUnit(BeamModel& model, MassUnit unit);

}  // namespace beam

namespace beam {

// Nodes added, removed and moved one at a time, by every command that does
// it (the node page's commands and the picture's mouse editing). What
// belongs to a node moves with it in every load pattern and the working
// copy alike, so that no pattern keeps a load at a node it no longer has:
// the point load and the moment of the node, and the node numbers of the
// trapezoidal loads that start or end at it.

// Inserts node at number k (1..Count + 1); nodes k.. move up one number with
// their values and loads. The new node has no loads; its span is the part
// of the span it splits, and keeps that span's material (before the first
// node: the first span's). Refused (std::out_of_range) when the table is
// full or k is outside 1..Count + 1.
void InsertNode(BeamModel& model, int k, const BeamNode& node);

// Removes node i (1..Count); the nodes after it move down one number with
// their values and loads. A trapezoidal load that starts or ends at node i
// loses its end and is removed from its pattern. Refused (std::out_of_range)
// for i outside 1..Count.
void DeleteNode(BeamModel& model, int i);

// Moves node i (1..Count) to x; the trapezoidal loads that start or end at
// it take the new X as their end's X in every pattern.
void SetNodeX(BeamModel& model, int i, double x);

}  // namespace beam
