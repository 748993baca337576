#pragma once
// The trapezoidal loads of the load patterns kept on their nodes, and the
// commands of the distributed-load grid.
//
// Each load remembers the X of its two nodes. Whenever the nodes change
// (an insert, a delete, a sort, a merge, a node moved by its X: the
// document's SetNodeX) the loads
// of every pattern are found again on the nodes at those X (DspGridLoadTD
// for every pattern), so that each load stays where it is on the beam, and
// a load whose X no longer carries a node goes. Where two nodes share the
// X an end stays on the node it was on. A load without one of its
// nodes, on one node only or with both values 0 is dropped; one whose end
// node lies before its start node is turned round (its ends and values
// exchanged), the same load on the beam, so that no load is silently left
// out of the calculation.

#include <optional>

#include "beam/document/beam_model.h"
#include "platform/core/message_box.h"

namespace beam {

// X within which a load's end lies on a node.
inline constexpr double kAnchorTolerance = 1e-8;

// The loads of one set found again on the nodes, cleaned and turned round
// as above; true when anything of the set changed.
bool RebuildTrapLoads(BeamLoadSet& loads, const BeamNodeTable& nodes);

// DspGridLoadTD: the working copy's loads rebuilt, then the working copy's
// point loads and moments of the nodes and its trapezoidal loads written
// into the current pattern.
void DspGridLoadTD(BeamModel& model);

// The loads of the working copy and of every pattern rebuilt on the nodes
// as they now are; the current pattern takes the working copy's.
void RebuildEveryPattern(BeamModel& model);

// BtnLoadTDCmd: the distributed-load commands of the current pattern, in
// the working copy and the pattern alike. Each returns the message that
// refuses it, having changed nothing: a load beyond 100, or a beam without
// nodes.
//
// Add: a load that continues the one being edited: from its end node (0
// when none) with its end value at both ends, its end node still to be
// chosen.
std::optional<platform::MsgShown> AddTrapLoad(BeamModel& model, int fromNode, double value);
// Insert before load c (1 to the count): a copy of load c. Nothing for a c
// outside the loads.
std::optional<platform::MsgShown> InsertTrapLoad(BeamModel& model, int c);
// Delete load c; false for a c outside the loads.
bool DeleteTrapLoad(BeamModel& model, int c);

// BtnLoadClr: every point load and moment (of node positions 1 to 100), or
// every trapezoidal load, of the current pattern, in the working copy and
// the pattern alike.
void ClearPointLoads(BeamModel& model);
void ClearTrapLoads(BeamModel& model);

}  // namespace beam
