#pragma once
// The model picture as an editor: the mouse on Pic1 (press, move, release),
// Esc, and the option buttons and menu entries that choose the picture
// modes. A move finds what is under the pointer and draws the feedback on
// the picture's overlay (frame/picking/hover.h); a press acts only on what
// the last move found; a release ends with a redraw. View drags change the
// view and redraw; edits of the model take one undo snapshot first.

#include <QObject>
#include <optional>

#include "frame/files/undo_files.h"
#include "frame/picking/hover.h"
#include "frame/picking/picture_modes.h"
#include "frame/ui/number_box_keys.h"

namespace frame {

class Zenk3D12;

class PictureMouse : public QObject {
 public:
  explicit PictureMouse(Zenk3D12& window);
  ~PictureMouse() override;

  void Pic1_MouseDown(int Button, int Shift, double X, double Y);
  void Pic1_MouseMove(int Button, int Shift, double X, double Y);
  void Pic1_MouseUp(int Button, int Shift, double X, double Y);
  // Esc on the picture: the drag and dimension modes end; node, element
  // and selection modes stay.
  void EscapePressed();

  // The option buttons (after the pages' own handlers have recorded the
  // choice) and the dimension menu entries 0 to 3.
  void OptImgMode_Click(int Index);
  void OptNodeImg_Click(int Index);
  void OptElemImg_Click(int Index);
  void StartDimMode(int mode);
  // The selection items of the picture's menu: a node or member selection
  // starts, new or added to the last one.
  void mnuSelectCmd_Click(int Index);
  // The working plane 0 XY, 1 XZ, 2 YZ; a node mode in force starts again
  // on the new plane.
  void OptSagyoPlane_Click(int Index);
  // The drawing region's boxes: a change ends a node mode in force, the
  // record takes the boxes' values and the picture is drawn again.
  void RegionBox_Change();
  // The snap pitch one step down (0) or up (1) in the 1-2-5 sequence.
  void BtnSnapPit_Click(int Index);
  // The region shown (1) or hidden (0).
  void OptRyoikiDsp_Click(int Index);
  // Every mode ends and every open in-cell editor is committed.
  void ResetImgMode();

  PictureModes& Modes() { return modes_; }

  // The popup's multiple selection of nodes (or, with elements, of
  // members) is offered on the input pages that edit them.
  bool MultiSelectOffered(bool elements);

 private:
  // The current view goes on the view history before every drag and
  // middle-button pan, so that the previous-view button undoes it.
  void Push_View_Rireki();
  // Every change of the dimension lines is recorded on their own history.
  void PushDimHistory();

  // Branches of the press.
  bool DimensionClick(int Button);
  bool MultiSelectClick(int Button);
  bool GroupPickClick(int Button);
  bool LatticePickClick(int Button);
  bool ResultLinkClick(int Button);
  // The result pages' links as their check boxes show them.
  ResultLinks ResultLinksShown();
  bool NodeModeClick(int Button);
  bool JointAddClick(int Button);
  bool ElementModeClick(int Button);
  void PlainClick();
  void ContextMenu(double X, double Y);

  void DragStart(int Button, double X, double Y);
  // A change of the model made on the picture: one undo snapshot, recording
  // off until EndEdit.
  void BeginEdit();
  void EndEdit();
  // After a change of the members: the current pattern is not solved, the
  // grids and the picture show the new tables.
  void RefreshAfterEdit();
  bool NodeModeAllowed();
  // The node mode as the node page knows it: off while the joints page's
  // joint add holds the shared mode.
  int NodePageMode() const;
  bool ElementModeAllowed();
  void SetTooltip();
  // The pointer over the picture: a picture of PicIcon (1, 2 pan; 3, 4
  // rotation; 5 picking; 8 zoom window), or the default for 0.
  void SetPointer(int icon);

  NumberBoxKeys* regionKeys_ = nullptr;
  Zenk3D12& w_;
  PictureModes modes_;
  // Recording stays off while an edit on the picture is half done; any exit
  // from the mode restores it.
  std::optional<undo::CommandRecordingOff> recordingOff_;
  bool dragging_ = false;
  int pointer_ = 0;
  // A drag mode being chosen turns the node and element modes off without
  // their handlers ending the drag mode again.
  bool choosingDragMode_ = false;
};

}  // namespace frame
