#pragma once
// The moving conditions' commands without the window (BtnMvNodeCmd: add,
// insert, delete; BtnMvNodeClr) and the merge
// of the conditions into the nodes (BtnMarge).

#include <optional>
#include <string>

#include "beam/document/beam_model.h"
#include "platform/core/message_box.h"

namespace beam {

// What a moving condition takes from the edit row.
struct MoveValues {
  std::int16_t BaseNo = 1;
  double Distance = 0;
  std::string SupportKind = kSupportFree;
  double SpringK = 0, P = 0, M = 0, Mass = 0;
  bool operator==(const MoveValues&) const = default;
};
MoveValues MoveValuesOf(const MoveNode& condition);

// Add: a condition at the end holding the values; refused when nodes and
// conditions together number 99 ("可動支持条件追加").
std::optional<platform::MsgShown> AddMoveNode(BeamModel& model, const MoveValues& values);
// Insert before condition c: a copy of condition c halfway between the
// distances of c - 1 and c (c's own distance for c = 1); refused at the
// limit as a node insert is ("節点挿入"). Nothing for a c outside.
std::optional<platform::MsgShown> InsertMoveNode(BeamModel& model, int c);
bool DeleteMoveNode(BeamModel& model, int c);
// Every condition slot cleared (base point 1, distance 0, "自由", no spring,
// loads or mass), no conditions, every base point at 0 with no step.
void ClearMoveNodes(BeamModel& model);

// The merge: the calculation rows of the last calculation (the nodes with
// the conditions placed among them) become the nodes, with their supports,
// springs, materials, masses (converted from kg into the node table's
// unit) and flags, and the rows' point loads and moments (the conditions'
// loads added to the nodes') become the current pattern's; the loads of
// every other pattern stay at their X, and the conditions are dropped (the
// base points stay). Refused, with nothing changed, when the current
// pattern has no results or the rows are beyond the node table.
bool MergeMoveNodes(BeamModel& model);

}  // namespace beam
