#pragma once
// The load steps of an analysis run: the loads of the current pattern (the
// working copy PLoadWork), the node masses and the member self weight under
// the run accelerations, turned into six nodal load components per analysis
// node. Member loads, self weight and trapezoid sets are lumped onto nodes;
// the solver never sees a member load and no fixed-end moments are formed.
//
// The mass sum runs through the steps in the units the steps add in: node
// masses in kg, then (from the first member on) grams, then the total in kg.

#include <vector>

#include "frame/document/analysis_tables.h"
#include "frame/analysis/calc_run.h"
#include "frame/analysis/run_state.h"
#include "frame/document/model_tables.h"

namespace frame {

// Mass of input node i in kg: the stored value, or the stored weight in N
// divided by 9.80665 when masses are held in N.
double NodeMassKg(const ModelTables& m, int i);

// Mass of input member e in grams from its material row: the section area
// times the density over the true length, plus the added mass per metre;
// halved for a lattice material (name containing "(格子"). 0 for material 0.
double MemberMassGrams(const ModelTables& m, int e);

// Sets the nodal loads of input node i: its mass under the run
// accelerations plus the point loads, and the moment loads. Adds the node
// mass (kg) to massSum.
void AddNodeLoads(const ModelTables& m, int i, const AnalysisRunState& run, AnalysisModel& an,
                  double& massSum);

// Lumps the distributed load and the self weight of input member e onto the
// nodes of its chain (start node, inner segment nodes in order, end node):
// each end takes W / 2n, each inner node W / n of the total W of each
// component. A member of material 0 takes no load and adds no mass. Adds the
// member mass (grams) to massSum.
void LumpMemberLoads(const ModelTables& m, int e, const std::vector<int>& chain,
                     const AnalysisRunState& run, AnalysisModel& an, double& massSum);

// Step 8: the total mass in kg from the mass sum in grams.
void SetTotalMass(double massSumGrams, CalcRun& state);

// Step 9: every trapezoid set of PLoadWork lumped onto its two end nodes and
// the input and segment nodes that lie on the line between them, each node
// taking the load on the halves of its neighbouring stretches.
void AddTrapezoidLoads(const ModelTables& m, const CalcRun& state, AnalysisModel& an);

}  // namespace frame
