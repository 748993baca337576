#pragma once
// Editing members on the picture: a node inserted into a member (at its
// middle or at a given point), a node where two members cross, a joint
// added at a node, and a grid wall deleted with the nodes it leaves free.
// Each works on the model tables only; the caller takes the undo snapshot
// before and refreshes the pages after. Refusals leave the model unchanged
// and return the message to show.

#include <optional>
#include <string>

#include "frame/document/frame_settings.h"
#include "frame/document/model_tables.h"
#include "frame/document/picture_view.h"

namespace frame {

// A refusal: the message and the title to show it under.
struct EditRefusal {
  std::string Message, Title;
  bool operator==(const EditRefusal&) const = default;
};

// Appends a node at p that starts free and unloaded in every field, in the
// active display group. The caller has checked the node limit.
int AppendFreeNode(ModelTables& model, ViewState& view, const ModelPoint& p);

// Splits member m at node n: members above m move up one number with their
// loads in every pattern, group membership and the joints that use their
// axes; m keeps its start and ends at n, m + 1 starts at n and keeps the old
// end, both with m's material, angle and loads. The caller has checked the
// member limit.
void SplitElement(ModelTables& model, ViewState& view, int m, int n);

// Checks the limits of an insert into a member; none when it may go ahead.
std::optional<EditRefusal> CheckInsertLimits(const ModelTables& model);
// The middle of member m.
ModelPoint ElementMiddle(const ModelTables& model, int m);
// A new node at p split into member m; returns the new node.
int InsertNodeOnElement(ModelTables& model, ViewState& view, int m, const ModelPoint& p);

// Where members a and b cross away from their ends (within 0.001), or none.
std::optional<ModelPoint> ElementCrossing(const ModelTables& model, int a, int b);
std::optional<EditRefusal> CheckCrossLimits(const ModelTables& model);
// A node at the crossing point p split into both members; returns it.
int AddCrossNode(ModelTables& model, ViewState& view, int a, int b, const ModelPoint& p);

// Joint add at node p: a new node at p's place and a joint of p with it,
// fully constrained in the global frame. Refuses the 1000th node or joint.
std::optional<EditRefusal> CheckJointAddLimits(const ModelTables& model);
int AddJointAtNode(ModelTables& model, ViewState& view, int p);

// A member of a grid wall: its material name holds "格子". The key of the
// wall is that word and the two characters after it.
std::optional<std::string> GridWallKey(const ModelTables& model, int m);
// Deletes every member of the wall of member m, then those nodes of the wall
// that no member uses any more and nothing else names, and heals each frame
// member the wall had split: two members meeting only at a removed wall
// node, of the same material and angle and in one straight line, become one
// again. Nodes outside the wall are never removed; display-group membership
// follows the renumbering. Returns false (nothing changed) when m is not a
// grid-wall member.
bool DeleteGridWall(ModelTables& model, ViewState& view, int m);

}  // namespace frame
