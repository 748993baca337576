#pragma once
// The data checks of the tool menu: members defined twice between the same
// two nodes, members shorter than one millimetre, and node coordinates whose
// stored value differs from the value the tables show. The finders only
// read the model; the repairs change it and say how much they changed.
// Nothing here asks, records undo, clears results or redraws.

#include <string>
#include <vector>

#include "frame/document/frame_settings.h"
#include "frame/document/model_tables.h"

namespace frame {

// Two members First < Second joining the same two nodes, in either
// direction; material, angle and loads play no part.
struct DuplicatePair {
  int First = 0, Second = 0;
  bool operator==(const DuplicatePair&) const = default;
};

// Every duplicate pair, ordered by First, then Second: three members on the
// same two nodes give three pairs.
std::vector<DuplicatePair> DuplicatePairs(const ModelTables& model);

// Removes every member that repeats an earlier member's two nodes, so that
// the lowest-numbered member of each set survives with its material, angle
// and loads. Members, their loads in every pattern and the working copy,
// joint reference frames and the display-group membership are renumbered as
// DelElem does. Returns the number of members removed.
int RemoveDuplicateMembers(ModelTables& model, ViewState& view);

struct TinyMember {
  int Member = 0;
  double Length = 0;
  bool operator==(const TinyMember&) const = default;
};

// The members shorter than one millimetre of the model's length unit (a
// member whose ends are the same node has length 0), in member order.
std::vector<TinyMember> TinyMembers(const ModelTables& model);

// A coordinate that the tables show other than it is stored.
struct RoundedCoordinate {
  int Node = 0;
  int Axis = 0;               // 0 X, 1 Y, 2 Z
  std::string Displayed;      // as the tables show it, with its leading blank
  std::string Exact;          // to 12 decimals
  double DisplayedValue = 0;  // the value of the displayed text
  bool operator==(const RoundedCoordinate&) const = default;
};

// The coordinates whose displayed text reads as another number than the
// stored one, in node order and X, Y, Z within a node. A magnitude below
// 1e-8 shows as 0 and reads as 0 both ways: it is never a finding.
std::vector<RoundedCoordinate> RoundedCoordinates(const ModelTables& model);

// Sets every such coordinate to the value it is shown with, and every
// coordinate of magnitude below 1e-8 to exactly 0. Returns the number of
// coordinates of the first kind.
int CorrectRoundedCoordinates(ModelTables& model);

}  // namespace frame
