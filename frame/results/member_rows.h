#pragma once
// The cell texts of one row of the member-force tables (the member-force
// grid, the material-wise grid and the member view of the detail page): a
// member's start, the start of each further segment, its end, and the two
// rows of a truss member. Cell column k (1..36) is shown in grid column
// k + 2 of the member-force grids:
//
//   1 MyB  2 σyB  3 SF  4 MzB  5 σzB  6 SF  7 MxB  8 τxB  9 SF
//  10 FyB 11 τyB 12 SF 13 FzB 14 τzB 15 SF 16 FxB 17 σxB 18 SF
//  19 member length  20 buckling load  21 buckling safety
//  22 MyE 23 σyE 24 SF 25 MzE 26 σzE 27 SF 28 MxE 29 τxE 30 SF
//  31 σsC 32 SF 33 σcC 34 SF 35 τC 36 SF

#include <array>
#include <cstdint>
#include <string>

#include "frame/results/member_buckling.h"
#include "frame/results/result_source.h"

namespace frame {

inline constexpr int kMemberCellColumns = 36;
using MemberRowCells = std::array<std::string, kMemberCellColumns + 1>;  // index 0 unused

enum class MemberRowKind {
  First,       // end 1 of the first segment: every group, torsion, length and buckling
  Segment,     // end 1 of a further segment: no torsion, length or buckling
  End,         // end 2 of the last segment, bending and shear signed as an end 1
  TrussStart,  // end 1 of a truss, brace or switched-off member: the axial group only
  TrussEnd,    // the second row of such a member: no value
};

enum class EndRowAxial { Empty, FromEnd1 };

struct MemberRowInput {
  std::int32_t Elem = 0;  // analysis element of the row
  MemberRowKind Kind = MemberRowKind::First;
  // End rows: the member-force grid with two rows per member repeats the
  // axial group of end 1 there; the other tables leave it empty.
  EndRowAxial Axial = EndRowAxial::Empty;
  // First and truss start rows: the member's whole length and, when the
  // material has one, its buckling values.
  double MemberLength = 0;
  const MemberBuckling* Buckling = nullptr;
};

// The texts of cell columns 1..36 of a row: numbers through the program's
// significant-digit format, safety factors of 999999 or more "*****".
MemberRowCells MemberRowTexts(const ResultSource& src, const MemberRowInput& in);

// The node cell of a row: the start or end node (the attention flag before
// it when shown) for first, end and truss rows; "[" + node + "]" for a
// segment row. Numbers are those before renumbering.
std::string MemberRowNodeText(const ResultSource& src, std::int32_t elem, MemberRowKind kind, bool showFlags);

// The buckling values of member `member` (material `section`) whose first
// element is `elem`; none when the material has no radius of gyration.
std::optional<MemberBuckling> BucklingOfMember(const ResultSource& src, int member, std::int32_t section,
                                               std::int32_t elem);

}  // namespace frame
