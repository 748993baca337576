/*
 * Adapts the shared grid row editor to the frame document by filling in its callbacks.
 */
#include "frame/ui/input/grid_row_editor.h"

#include "frame/document/frame_doc.h"
#include "frame/ui/input/input_host.h"

namespace frame {

// FrameEditTarget is the first base, so it is complete before the shared editor receives a
// reference to it.
GridRowEditor::GridRowEditor(platform::FormKit& kit, FrameDoc& doc, InputHost& host, platform::FlexGrid* grid,
                             GridRows& rows, std::vector<Control> controls, QObject* parent, bool wireGrid)
    : FrameEditTarget(doc.Model, doc.Session),
      grid_edit::GridRowEditor(kit, static_cast<FrameEditTarget&>(*this), grid, rows, std::move(controls), parent,
                               wireGrid) {
  Redraw = [&host] { host.Dsp_Pic(); };
  EnterWrapsToFirstRow = [&doc] { return doc.Session.Settings.OptionSet.ChkEnterMode != 0; };
  Pressed = [this, &doc](bool editableRow) {
    // The flag is read at each press, so a page can set it after construction.
    if (!PressDropsCentreOfGravity) return true;
    if (!editableRow) return false;
    doc.Model.Juusin.Valid = 0;
    return true;
  };
}

}  // namespace frame
