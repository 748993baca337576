#pragma once
// Selecting several nodes or members on the picture: the picture's menu
// starts a selection, each left click on an item toggles it, another
// button ends it. While a selection runs the input grids list only the
// selected rows.

#include "frame/document/frame_settings.h"
#include "frame/document/generator_params.h"
#include "frame/document/pick_state.h"

namespace frame {

// The entries of the picture menu's selection items (2 is a separator).
enum MultiSelectCommand : int {
  kSelectNodesNew = 0,
  kSelectNodesAdd = 1,
  kSelectElemsNew = 3,
  kSelectElemsAdd = 4,
};

// Starts a selection. A new node selection clears the node flags and flags
// every member so the member grid keeps listing all of them (and the other
// way round for members); an added selection keeps the flags and counts
// them. The flags run over the current counts. False for an index that is
// no selection item.
bool StartMultiSelect(MultiSelection& s, int index, int nodeCount, int elemCount);

// Which selection a press acts on: members before nodes, and neither while
// a view drag mode is chosen.
enum class SelectKind { None, Nodes, Elements };
SelectKind ActiveSelection(const MultiSelection& s, int picMode);
// Whether the picture takes the two nodes of a display group now: after
// the dialog's node-pick button, and not in a view drag mode.
bool GroupPickActive(const ViewState& view, int picMode);

// The lattice corners picked on the picture: the lattice dialog's pick
// button starts at corner 1; each left click on a node takes the corner the
// pick is at, and after the fourth (LatticePickMode 5) the lattice dialog
// opens again with the four nodes. Any other button ends the pick.
bool LatticePickActive(const GeneratorState& gen);
void StartLatticePick(GeneratorState& gen);
// Takes node as the current corner; true when it was the fourth.
bool TakeLatticeCorner(GeneratorState& gen, int node);
void EndLatticePick(GeneratorState& gen);

// Ends the selection of that kind: its count -1 and the grid filter off.
void EndMultiSelect(MultiSelection& s, SelectKind kind);

// Toggles item `no` of the selection and keeps its count.
void ToggleSelected(MultiSelection& s, SelectKind kind, int no);

}  // namespace frame
