#pragma once
// A node put on a member at a distance, or at an X, Y or Z dimension,
// measured from one of its ends, and the member split there.

#include <array>
#include <optional>
#include <string>

#include "frame/document/frame_settings.h"
#include "frame/document/model_tables.h"

namespace frame {

// The member's ends and the absolute differences of their coordinates.
struct InsertMember {
  int Member = 0;
  int Start = 0, End = 0;
  double DX = 0, DY = 0, DZ = 0, L = 0;
};
InsertMember InsertMemberOf(const ModelTables& model, int member);

// The length types: 0 distance along the member, 1 X, 2 Y, 3 Z dimension.
double Divisor(const InsertMember& m, int lengthType);

// The point at value v of lengthType from the start (fromEnd false) or the
// end node towards the other; coordinates below 0.001 * snapUnit in
// magnitude become 0.
std::array<double, 3> InsertPosition(const ModelTables& model, const InsertMember& m, bool fromEnd, int lengthType,
                                     double v, double snapUnit);

// A node must lie strictly inside the member: 0 < v < the divisor of the
// length type. The message that refuses anything else, none when it passes.
std::optional<std::string> CheckInsertValue(const InsertMember& m, int lengthType, double v);

// Adds node count + 1 at xyz, free and unloaded, and splits the member
// there: it ends at the new node, and a new member right after it runs from
// the new node to its old end with its material, angle and distributed
// loads; later members move up one place with everything they carry. Both
// join the display group. Refused at the table bounds, for a member that
// does not exist or has no length; the model is then unchanged.
std::optional<std::string> InsertNodeOnMember(ModelTables& model, ViewState& view, int member,
                                              const std::array<double, 3>& xyz);

}  // namespace frame
