#pragma once
// The members of the structure handed over as both vibration programs'
// beam element takes them: each member's values in SI, and the members the
// element cannot take, found before anything is assembled and named with
// their fault, so that both programs refuse the same structure with the
// same words.

#include <string>
#include <vector>

#include "vibration/beam_element/beam_values.h"
#include "vibration/exchange/vib_struct_tables.h"

namespace vibration {

// Member e's values in SI (N, m, kg): its length, E, ν, A and second moments
// (0 for a truss member, which carries no bending here) and its mass
// density by the programs' whole-number rule. Its material must be one of
// the tables'.
MemberValues MemberValuesOf(const VibStructTables& t, int e);

// What a member without a material is to a program: the mode program takes
// it as no element, the response program refuses it (its row of zeros
// would leave its nodes without mass).
enum class MembersWithoutMaterial { Pass, Refuse };

// One text per member the element cannot take, naming the member (and its
// material where the material is at fault): coincident or far too short
// end nodes, a material the tables do not hold, an area or E not above 0, a
// Poisson ratio of −1 or less, values beyond the numbers' range.
std::vector<std::string> MemberProblems(const VibStructTables& t, MembersWithoutMaterial withoutMaterial);

// The same with the file's line of the row at fault: the material's for a
// fault of its values, the member's for the others (0 for tables not read
// from a file). A value too small for the numbers is named with its text.
struct MemberProblem {
  std::string Text;
  int Line = 0;
};
std::vector<MemberProblem> FindMemberProblems(const VibStructTables& t, MembersWithoutMaterial withoutMaterial);

// The first `most` problems as a refusal shows them, one a line, each at
// the line of the file the structure was read from ("file (30行目): 部材1
// ..."; the text alone without a file), and how many more there are.
std::string MemberProblemsText(const std::vector<MemberProblem>& problems, const std::string& file, std::size_t most = 10);

}  // namespace vibration
