#pragma once
// The analysis model of one calculation (BuildCalcModel): the calculation
// rows, which are the input nodes with a row inserted wherever a moving
// condition stands between two nodes and the conditions' supports, loads
// and masses merged in, and the plane frame that FemEngine solves, with
// every span between two rows cut into equal elements, the supports turned
// into restraints, the springs into extra elements and the point loads,
// moments, distributed loads, masses, self weight and added mass into
// nodal loads.

#include <string>
#include <vector>

#include "beam/analysis/fem_engine.h"
#include "beam/document/beam_model.h"

namespace beam {

struct CalcBuildSettings {
  int Divisions = 4;           // elements per span, at least 2
  bool UseShearArea = false;   // shear stresses on the effective shear area As, else on A
  double GV = 1;               // the current pattern's gravity factor (TxtGV)
  double ForceFactor = 9.80665;  // current force units per kgf
  double LengthFactor = 1;       // current length units per mm
};

// Where a moving condition stands: its base point's X plus its distance.
double MoveNodePosition(const MoveNodeTable& move, int condition);

// A condition acts unless it is free and carries no load, moment or mass.
bool MoveNodeActive(const MoveNode& condition);

// The start and end X of a distributed load (the X of its start and end
// nodes) with the intensities at them, in increasing X: a load entered from
// its right node to its left one is the same load, and is taken so. Empty
// when a node number lies outside the beam.
struct TrapSpan {
  double StartX = 0, EndX = 0;
  double StartValue = 0, EndValue = 0;
};
bool TrapSpanOf(const BeamNodeTable& nodes, const BeamTrapLoad& load, TrapSpan& span);

// The calculation rows of the model with the current pattern's working
// loads (steps 1 to 7): written to results.Rows and results.RowCount.
// A moving condition's point load, moment and mass add to those of the
// row it stands on; an inserted row carries its condition's alone.
void BuildCalcRows(const BeamModel& model, BeamResultTables& results);

// The whole model: the calculation rows, then `fem` sized (RedimFemArrays,
// which may give up the results of every pattern with their flags) and
// filled for the solve, its counts including the springs. Also sets the
// results' divisions and total mass (kg). The materials are read only: a
// material without an effective shear area while the setting is off has its
// elements take A, and keeps its own As.
void BuildCalcModel(BeamModel& model, FemModel& fem, const CalcBuildSettings& settings);

}  // namespace beam
