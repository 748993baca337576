#pragma once
// The display group: a subset of nodes and members that the picture, the
// input grids and lists and the result lists show while the group is on.
// The group dialog builds it from up to three criteria (the direction of a
// member, a box spanned by two nodes, the material); switching the group
// off keeps the membership, so switching it on again shows the same subset.
// Nothing here asks, draws or refills: the window does that after each
// change.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "frame/document/frame_settings.h"
#include "frame/document/model_tables.h"

namespace frame {

// The group dialog's refusal of a group without any node.
inline constexpr char kNoGroupNodes[] = "表示する節点がありません．";

// The direction list, choice 1..6 in list order.
const std::vector<std::string>& GroupDirectionItems();
// The material list: the three member kinds (choices 1..3), then materials
// 1..200 (choices 4..203) as their number right-aligned in three
// characters, a blank and the name.
std::vector<std::string> GroupMaterialItems(const MatTable& materials);

// What the dialog shows and what its OK takes.
struct DisplayGroupChoices {
  bool ByDirection = false, ByNodes = false, ByZai = false;
  bool Fade = false;  // members outside the group drawn faintly
  int Direction = 0;  // 1..6, 0 none
  int Node1 = 0, Node2 = 0;  // node numbers, 0 none
  int ZaiChoice = 0;  // 1..203, 0 none
  bool operator==(const DisplayGroupChoices&) const = default;
};

// The dialog on opening: the saved choices, or the two nodes just picked on
// the picture with the two-node criterion ticked.
DisplayGroupChoices OpeningGroupChoices(const ViewState& view);

struct DisplayGroupMembers {
  std::array<std::int16_t, 1000> Nodes{}, Elems{};  // 1 member, by number
  // Member nodes, or member elements when the direction or material
  // criterion is on (the nodes are then the ends of the member elements).
  int Count = 0;
};
// The members the choices select in the model. A two-node criterion
// without both nodes cannot span a box: it is switched off in choices.
DisplayGroupMembers SelectDisplayGroup(const ModelTables& model, DisplayGroupChoices& choices);

// The dialog's OK: the group the choices select becomes the active group
// and the choices are kept for the next opening; the node picking ends.
// False, with nothing changed, when the group would show no node.
bool ConfirmDisplayGroup(ViewState& view, const ModelTables& model, DisplayGroupChoices choices);
// 無効: the group is switched off; membership and choices stay.
void SwitchOffDisplayGroup(ViewState& view);
// The node-pick button: the picture takes the next two node clicks.
void StartGroupNodePick(ViewState& view);
// A node clicked on the picture while picking: true after the second,
// when the dialog opens again with both (the two-node criterion is then
// on). Cancelling the pick clears both nodes.
bool TakeGroupNodePick(ViewState& view, int node);
void CancelGroupNodePick(ViewState& view);

// The menu's 有効 / 無効: the flag only, the membership stays.
void SetDisplayGroupOn(ViewState& view, bool on);

// Before the views are refilled: in table order, a joint whose first node
// is a member brings its second node in, then one whose second node is a
// member brings its first node in (one pass).
void PropagateGroupThroughJoints(ViewState& view, const SetugouTable& joints);

// The material number the material criterion chose (0 for none or for a
// member kind), on which the material-wise result list is positioned.
int GroupMaterialNumber(const ViewState& view);

// The distinct materials above 0 of the members the lists show (all, or
// only members while the group is on), in the order they first occur.
std::vector<int> ListedMaterials(const ViewState& view, const ModelTables& model);

}  // namespace frame
