#pragma once
// The buckling columns of a member's first row, shared by the member-force
// grid and the material-wise grid: the load of a pinned column of the
// member's whole length (Rankine up to the elastic slenderness limit of
// mild steel, Euler above it) and its safety factor against the member's compression.

#include <optional>
#include <string>

#include "frame/document/model_tables.h"

namespace frame {

struct MemberBuckling {
  double Load = 0;         // in the force unit of the results
  std::string LoadText;    // the grid text of the load
  std::string SafetyText;  // the grid text of the safety factor
};

// No value when the material has no radius of gyration (ie <= 0) or the
// member has no length. memberLength is in the results' length unit,
// lengthFactor and forceFactor are those units per mm and per kgf;
// compression is the end-1 axial force times the axial sign factor
// (positive in compression).
std::optional<MemberBuckling> CalcMemberBuckling(const MaterialRecord& material, double memberLength,
                                                 double lengthFactor, double forceFactor, double compression,
                                                 int sigDigits);

}  // namespace frame
