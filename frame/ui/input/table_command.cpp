/*
 * Wraps a whole-table change in one undo step: the snapshot comes first, and if it fails the
 * change never runs.
 */
#include "frame/ui/input/table_command.h"

#include <exception>

#include "frame/document/frame_doc.h"
#include "frame/files/model_files.h"
#include "frame/ui/input/input_host.h"
#include "platform/core/message_box.h"
#include "platform/core/system_error_text.h"

namespace frame {

void RunTableCommand(FrameDoc& doc, InputHost& host, const char* title, const std::function<void()>& change) {
  try {
    AddUndoLog(doc, 90, 0, "0", "1");
  } catch (const std::exception& e) {
    platform::MsgBox(platform::ErrorText(e), platform::MsgButtons::Ok, platform::MsgIcon::Warning, title);
    return;
  }
  doc.Undo.UndoSwitches[1] = false;
  try {
    change();
  } catch (...) {
    // An exception skips the refresh below, but recording must resume or later edits would go
    // unrecorded.
    doc.Undo.UndoSwitches[1] = true;
    throw;
  }
  ClrCalcFlag(doc, 0);
  doc.ResultShown = false;
  host.Dsp_Grid_All();
  host.Dsp_Pic();
  doc.DataChanged = true;
  // Recording resumes only after the grids are refilled.
  doc.Undo.UndoSwitches[1] = true;
  host.SetUndoRedoBtn();
}

}  // namespace frame
