#pragma once
// The model picture as an editor: the mouse on Pic1 (press, move, release),
// Esc, and the option buttons and menu entries that choose the picture
// modes. A move finds what is under the pointer and draws the feedback on
// the picture's overlay (frame/picking/hover.h); a press acts only on what
// the last move found; a release ends with a redraw. View drags change the
// view and redraw; edits of the model take one undo snapshot first.
//
// It reads and sets the controls it works with (the picture, the option
// buttons of the node, member and joint pages, the boxes of the drawing
// region, the grids whose rows a pick opens) by their names on the form,
// and asks the window through its host for what other parts do.

#include <QObject>
#include <optional>
#include <string_view>

#include "frame/files/undo_files.h"
#include "frame/files/undo_replay.h"
#include "frame/picking/hover.h"
#include "frame/picking/picture_modes.h"
#include "frame/ui/number_box_keys.h"

class QPoint;
class QTabWidget;

namespace platform {
class FormKit;
class FlexGrid;
class PictureBox;
}  // namespace platform

namespace frame {

struct FrameDoc;
enum class PassStatus;

// What the picture's mouse asks of the window.
class PictureMouseHost {
 public:
  // The one redraw of the model picture.
  virtual PassStatus Dsp_Pic() = 0;
  // Refills every input grid from the model.
  virtual void Dsp_Grid_All() = 0;
  // Ends the picture modes: none is recorded, and options 0 to
  // optionCount - 1 of OptImgMode are switched off.
  virtual void ClearPictureModes(int optionCount) = 0;
  // Back to the model view from a full-extent diagram picture; false when
  // none is shown.
  virtual bool LeaveDiagramPicture() = 0;
  // A row editor of an input grid (the pages' Set_Txt_*): -1 opens it on
  // the grid's current row, 0 writes it back and hides it.
  virtual void SetRowEditor(RowEditor editor, int mode) = 0;
  // The record the row editor is open on; none while it is closed.
  virtual std::optional<int> RowEditorKey(RowEditor editor) = 0;
  // The row editors of the input page shown write back and hide; true when
  // one of them was open.
  virtual bool Close_Get_Data_Box() = 0;
  // The result pages' rows picked on the picture: the member's row of the
  // member force grid or of the per-material grid, and the clicks of the
  // node result and joint force grids on their current rows.
  virtual void SelGridForceRow(int member) = 0;
  virtual void SelGridForce3Row(int member) = 0;
  virtual void GridNode_Click() = 0;
  virtual void GridSetuLoad_Click() = 0;
  // The picture's popup menu (mnuPopup3) at a point of the screen, its
  // entries as their commands' rules say now.
  virtual void PopupPictureMenu(const QPoint& at) = 0;
  // A node inserted on a member through the node insertion dialog, opened
  // with its corner at `corner` (screen coordinates).
  virtual void InsertNodeOnMember(int member, const QPoint& corner) = 0;
  // Runs a command of the window's table through its registry.
  virtual void RunCommand(std::string_view id) = 0;

 protected:
  ~PictureMouseHost() = default;
};

class PictureMouse : public QObject {
 public:
  PictureMouse(platform::FormKit& kit, FrameDoc& doc, PictureMouseHost& host);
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

  // The page a tab of the form shows.
  int PageShown(const char* tab) const;
  // The controls of the form by their names.
  template <class W>
  W* Get(const char* name) const;
  platform::PictureBox* Pic1() const;
  // The row of a grid that shows `number` in column `col` (or `col2`)
  // made current; false when no row does.
  bool SelectGridRow(const char* grid, int col, int number, int col2 = -1);
  // Whether the row editor is open on the record `number`.
  bool EditorOpenOn(RowEditor editor, int number);

  platform::FormKit& kit_;
  FrameDoc& doc_;
  PictureMouseHost& host_;
  NumberBoxKeys* regionKeys_ = nullptr;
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
