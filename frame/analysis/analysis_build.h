#pragma once
// The first steps of an analysis run: the run's sign factors, the counts and
// sizing of the analysis arrays, the analysis nodes and the member segments.
//
// Analysis nodes come in four blocks: the input nodes under their own
// numbers, the inner nodes of cut members (divisions - 1 per member, in
// member order, from start to end), six link nodes per effective joint, one
// link node per pin support. Analysis elements: the segments of the input
// members in member order, then twelve link elements per effective joint,
// then one per pin support (the link elements are built by a later step).

#include <string>

#include "frame/document/analysis_tables.h"
#include "frame/analysis/calc_run.h"
#include "frame/analysis/run_state.h"
#include "frame/document/model_tables.h"

namespace frame {

// A member is cut into `divisions` segments when it has a material, that
// material is a beam (truss kind 0) and the all-truss switch is off.
bool IsSubdividedMember(const ModelTables& m, int e);

// A joint owns link nodes unless it is free in every translation and every
// rotation.
bool IsEffectiveJoint(const JointRecord& joint);

// First node number of each block after the segment nodes, and the first
// link element, for the run sized by SizeAnalysisModel.
int FirstJointLinkNode(const ModelTables& m, const CalcRun& state);
int FirstPinLinkNode(const ModelTables& m, const CalcRun& state);
int FirstLinkElem(const ModelTables& m, const CalcRun& state);

// Where an analysis node (numbered before renumbering) lies in the input
// model: an input node; point Segment of Segments along a cut member from
// its start node; a link node of a joint (Node: the joint's first node) or
// of the pin support at Node. All zero for a number outside the run.
struct AnalysisNodePlace {
  int Node = 0;
  int Member = 0, Segment = 0, Segments = 0;
  int Joint = 0;
  bool PinLink = false;
};
AnalysisNodePlace NodePlaceOf(const ModelTables& m, const CalcInputs& in, const CalcRun& state, int node);

// The input node that an analysis node (numbered before renumbering) stands
// for, so that a message can name a node the user knows: an input node is
// itself, a node inside a cut member the nearer end of that member (the
// start at the middle), a link node of a joint the joint's first node, the
// link node of a pin support the supported node. 0 for a number outside
// the run.
int InputNodeOf(const ModelTables& m, const CalcInputs& in, const CalcRun& state, int node);

// Step 1: the sign factors of the axial force, its colouring and the two
// bending moments, -1 where the user's switch is 1.
void SetRunSigns(const SignSwitches& signs, CalcRun& state, AnalysisRunState& run);

// Step 2: counts the segment nodes, the effective joints and the pin list,
// sets the node and element counts and re-creates the arrays, all zero.
void SizeAnalysisModel(const ModelTables& m, const CalcInputs& in, CalcRun& state, AnalysisModel& an);

// Step 3: the input nodes with their nodal loads; adds the node masses (kg)
// to massSum.
void BuildInputNodes(const ModelTables& m, const AnalysisRunState& run, AnalysisModel& an, double& massSum);

// Step 4: the six link nodes of every effective joint, at the link offset
// along +x', +y', +z', -x', -y', -z' of the joint's frame.
void BuildJointLinkNodes(const ModelTables& m, const CalcInputs& in, const CalcRun& state, AnalysisModel& an);

// Step 5: one link node per pin support, diagonally off the node by the
// link offset in each global direction.
void BuildPinLinkNodes(const ModelTables& m, const CalcInputs& in, const CalcRun& state, AnalysisModel& an);

// Step 7: the member segments with their inner nodes, the member loads
// lumped onto them; converts massSum to grams first and adds the member
// masses.
void BuildMemberSegments(const ModelTables& m, const CalcInputs& in, const CalcRun& state,
                         const AnalysisRunState& run, AnalysisModel& an, double& massSum);

// Steps 1 to 9 in order. Returns false when the run must end: the model has
// no support (run.runState 5). The model is read only: a half-width pin
// support name is taken as "ピン支持" here and written back by the caller
// (NormalizePinSupportNames).
bool BuildAnalysisModel(const ModelTables& m, const CalcInputs& in, CalcRun& state, AnalysisModel& an,
                        AnalysisRunState& run);

}  // namespace frame
