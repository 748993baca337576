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

// Switches the one mass unit of nodes and moving conditions, converting
// every node and condition mass by 9.80665 at full precision, so that
// switching back returns the values (to round-off). Nothing when the unit
// is already the one asked for.
void SwitchMassUnit(BeamModel& model, MassUnit unit);

}  // namespace beam
