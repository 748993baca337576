#pragma once
// The display-group entries of the picture's popup menu: 0 defines the
// group in its dialog, 1 switches it on, 2 off (the membership stays); each
// change is followed by the refresh of every view that lists nodes or
// members: joints bring their other node into the group, the node lists,
// the input grids and the picture are refilled, and while results are
// shown the result lists and grids too.

namespace frame {

class Zenk3D12;

void RunDisplayGroupCommand(Zenk3D12& window, int index);
// The refresh after a change of the group.
void RefreshDisplayGroup(Zenk3D12& window);

}  // namespace frame
