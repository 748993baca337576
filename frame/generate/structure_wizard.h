#pragma once
// The structure wizard's grid: node levels along X, Y and Z at equal
// pitches from a base point, with members along the axes and crossed
// diagonal pairs in the XY, XZ and YZ planes. A new (or update) creation
// takes the place of every node and member; an added creation goes behind
// them, merges new nodes into old ones at the same point, cuts members at
// the nodes that lie on them and drops duplicate members.
//
// Nothing indexed by a node or member number may end up on another node or
// member: a creation that replaces the structure clears every node- and
// member-indexed table (loads of every pattern, springs, forced
// displacements, joints, masses and flags), whatever the load option says;
// new nodes and members start free and unloaded.

#include <array>
#include <optional>
#include <string>

#include "frame/document/generator_params.h"
#include "frame/document/model_tables.h"

namespace frame {

enum class WizardMode { Replace = 1, Add = 2 };

// The whole-number level counts (the texts' numbers rounded, a half to the
// even neighbour; texts beyond the 16-bit range saturate).
std::array<int, 3> WizardLevels(const WizardParams& p);

// Members the conditions create: X, Y and Z members and the diagonal pairs
// of each plane.
int WizardMemberCount(const WizardParams& p);

// The checks of the dialog's OK, in its order, against the model as it
// stands; the message to show, none when the conditions pass. adding: the
// added creation, whose nodes come on top of the existing ones.
std::optional<std::string> CheckWizardParams(const WizardParams& p, const ModelTables& model, bool adding);

// Builds the grid into model. lengthFactor: length units per mm, for the
// 0.001 mm tolerance of cutting members at nodes; defaultAcc: the
// accelerations GX, GY, GZ the patterns take when the loads are cleared.
// On a refusal (an added creation whose cuts would pass a table bound) the
// message is returned and the model is left as it was.
std::optional<std::string> BuildWizardStructure(ModelTables& model, const WizardParams& p, WizardMode mode,
                                                double lengthFactor, const std::array<double, 3>& defaultAcc);

// True when writing the groups' material names would replace a non-empty
// name by a different one (the question before the names are written).
bool WizardNamesReplaceExisting(const ModelTables& model, const WizardParams& p);
// Writes the name of every chosen group to its material, in the order YZ,
// XZ, XY diagonals, Z, Y, X members, so that the X members' name wins
// where two groups share a material. Materials outside 1..200 are passed
// over.
void WriteWizardNames(ModelTables& model, const WizardParams& p);

}  // namespace frame
