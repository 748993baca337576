#pragma once
// The window's side of one row editor of the frame's input grids: the
// suite's editor (common/ui/grid_edit/grid_row_editor.h) on the frame's
// document and window. It redraws the model picture, follows the option
// that makes Enter on the last row go back to the first, and, on the grids
// whose records carry the masses (PressDropsCentreOfGravity), makes the
// centre-of-gravity result stale at a press of either button on a row it
// edits (a press on the centre-of-gravity row does nothing at all).
//
// A page plugs a grid in with the grid's GridRows, one control per field
// with its left edge over the grid, and, where Enter on the last row
// appends, the add command:
//
//   NodeRows rows_{doc, doc.Settings};
//   GridRowEditor editor_{kit, doc, host, GridSetten, rows_,
//                         {{TxtPos[0], 580}, {TxtPos[1], 1590}, {TxtPos[2], 2590}, {ComboSup, 3500}}, this};
//   editor_.Append = [this] { BtnNodeCmd_Click(0); };
//   void NodePage::Set_Txt_Setten(int Mode) { editor_.Set(Mode); }
//
// The signal policy of the controls is that of frame/ui/input/input_pages.h.

#include <vector>

#include "common/ui/grid_edit/grid_row_editor.h"
#include "frame/input/row_editor.h"

namespace frame {

class InputHost;
struct FrameDoc;

class GridRowEditor : private FrameEditTarget, public grid_edit::GridRowEditor {
 public:
  GridRowEditor(platform::FormKit& kit, FrameDoc& doc, InputHost& host, platform::FlexGrid* grid, GridRows& rows,
                std::vector<Control> controls, QObject* parent, bool wireGrid = true);

  bool PressDropsCentreOfGravity = false;
};

}  // namespace frame
