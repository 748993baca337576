#pragma once
// The commands of the bulk generators: each shows its dialog, takes one
// undo snapshot, changes the model through its builder (which refuses
// without changing anything), and refreshes the window: results dropped,
// grids refilled, picture redrawn, data marked as changed.

class QPoint;
class QWidget;

namespace frame {

struct FrameDoc;
class InputHost;

// 構造作成ウィザード. The caller has committed the node grid's editor.
void RunStructureWizard(FrameDoc& doc, InputHost& host, QWidget* parent);

// 通りｺﾋﾟｰ (0) and 通り移動 (1). The caller has committed the member grid's
// editor. Nothing happens in a model without members.
void RunGridCopyMove(FrameDoc& doc, InputHost& host, int index, QWidget* parent);

// 格子壁･床作成: a lattice of flat bars over a rectangular panel. The
// caller has committed the member grid's editor.
void RunLatticeWall(FrameDoc& doc, InputHost& host, QWidget* parent);

// 構造追加: the structure of another data file or of the display group,
// placed, turned and merged. The caller has committed the member grid's
// editor. The display group is off afterwards, confirmed or not.
void RunStructureAddition(FrameDoc& doc, InputHost& host, QWidget* parent);

// A node inserted on member: at its midpoint, or (askPosition) where the
// insertion dialog puts it, its top-left corner at `corner` when given.
// True when the model changed.
bool RunNodeInsertion(FrameDoc& doc, InputHost& host, int member, bool askPosition, QWidget* parent,
                      const QPoint* corner = nullptr);

// ＤＸＦデータの取込: the points or lines of a drawing the user chooses
// become nodes or members. The caller has ended the picture's pick modes
// and committed the grids' editors.
void RunDxfImport(FrameDoc& doc, InputHost& host, QWidget* parent);

}  // namespace frame
