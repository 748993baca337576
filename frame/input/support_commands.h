#pragma once
// The table-wide commands of the joint, spring, column-base spring and
// forced-displacement tables, without the window: the joint conditions of
// every shown joint set at once, the first shown entry's values given to
// every other shown entry, and a joint dissolved by merging its second node
// into its first. Nothing here records undo, clears results, refills a grid
// or redraws: the commands do that around it.

#include "frame/document/frame_settings.h"
#include "frame/document/model_tables.h"

namespace frame {

enum class JointPreset { Pin, Rigid, Ineffective };

// Every joint whose first node is shown gets the preset's position and
// rotation constraints; reference frames stay. Returns how many changed.
int SetShownJoints(ModelTables& model, const ViewState& view, JointPreset preset);

// The entry of the first shown node gives its constants (kx, ky, kz or the
// three rotation constants) to every other shown entry. Returns false when
// no entry is shown.
bool CopyFirstSpringToAll(SpringTable& springs, const ViewState& view);
// The same for the six forced-displacement texts.
bool CopyFirstKyouseiToAll(KyouseiTable& kyousei, const ViewState& view);

// Dissolves joint j (1 to the joint count): its second node B is merged
// into its first node A. Every reference to B names A instead (member ends,
// other joints, trapezoid sets of every pattern and of the working copy,
// spring, column-base and forced-displacement entries, where A has none of
// its own), joints left with one node are dropped, and node B is removed
// with the nodes above it moving down. Returns false, changing nothing, for
// a j outside the table or a joint without two different existing nodes.
bool MergeJointNodes(ModelTables& model, ViewState& view, int joint);

}  // namespace frame
