#pragma once
// The model check of floating and isolated nodes: a floating node lies on
// the span of a member without being one of its ends, an isolated node is
// used by no member. The report mode asks about each one; the repair mode
// splits the members at their floating nodes and removes duplicate
// members, writing a log line for each change.

#include <optional>
#include <string>
#include <vector>

#include "frame/document/model_tables.h"

namespace frame {

// The check tolerance in the model's length unit: the level (in mm, as the
// list shows it) times the length factor; a level that reads as 0 counts
// as 0.001 mm.
double ElemCheckTolerance(const std::string& levelText, std::int16_t lengthCode);

// True when node s lies on member elem within tol: off the line by at most
// tol and nearer to each end than the member is long. An end of the member
// is never on it.
bool NodeOnElement(const ModelTables& m, int elem, int s, double tol);

struct FloatingNode {
  int Elem = 0;
  int Node = 0;
};

// The next floating node in scan order (members in order, for each the
// nodes in order) after the pair given; {1, 0} starts at the beginning.
std::optional<FloatingNode> NextFloatingNode(const ModelTables& m, double tol, FloatingNode after = {1, 0});

// Nodes that no member uses, ascending.
std::vector<int> IsolatedNodes(const ModelTables& m);

// Deletes the nodes (in descending order, so the others keep the numbers
// the user confirmed) and renumbers every reference to later nodes: member
// ends, joints, spring, column-base and forced-displacement entries with
// their per-node values, the node loads and trapezoid sets of every pattern
// and of the working loads. What names a deleted node (its joints, trapezoid
// sets and support entries) goes with it. The nodes must be used by no
// member.
void DeleteNodes(ModelTables& m, std::vector<int> nodes);

// Joints whose reference frame names member oldNo are pointed at newNo
// (0 for a deleted member, which the data check of the Calculate command
// then refuses until the user chooses another reference).
void RenumJointElemRef(ModelTables& m, int oldNo, int newNo);

// Log headers and lines of the repair.
std::string FloatingRepairHeader(const std::string& levelText);
std::string DuplicateRepairHeader();

struct SplitResult {
  int Splits = 0;
  bool TableFull = false;  // a split was needed but the member table holds 999
};

// Splits members at their floating nodes until a full pass finds none;
// appends one log line per split.
SplitResult SplitFloatingNodes(ModelTables& m, double tol, std::vector<std::string>& log);

// Removes the later member of each pair joining the same two nodes (in
// either direction) until a full pass finds none; appends one log line per
// removed member. Returns the number removed.
int RemoveDuplicateElements(ModelTables& m, std::vector<std::string>& log);

}  // namespace frame
