#pragma once
// What the commands that rewrite the whole model (the sorts and the data
// repairs) do before and after: one undo snapshot taken first, and after the
// change the stale results dropped, the grids refilled, the picture redrawn
// and the data marked as changed.

#include <functional>
#include <string>

#include "frame/document/frame_doc.h"
#include "frame/files/model_files.h"
#include "frame/files/undo_files.h"

namespace frame {

class InputHost;
enum class LoadTable;

// Records the snapshot undo step. When the snapshot cannot be written the
// user is told under title that the command stops, and false is returned.
bool TakeUndoSnapshot(FrameDoc& doc, const std::string& title);

// The start of a command over a whole table: with the table empty the
// error emptyText is shown; otherwise the question is asked (OK and Cancel)
// and, after OK, the undo snapshot taken. True when the command goes on.
bool ConfirmModelRewrite(FrameDoc& doc, const std::string& title, bool tableEmpty, const std::string& emptyText,
                         const std::string& question);

// After the change: the solved flags of every pattern cleared, the picture
// back to the model, the grids refilled, the picture redrawn and the data
// marked as changed (after the refill, which clears the mark). Host is the
// window as the calling page or command sees it.
template <class Host>
void AfterModelRewrite(FrameDoc& doc, Host& host) {
  ClrCalcFlag(doc.Model, 0);
  doc.Session.ResultShown = false;
  host.Dsp_Grid_All();
  host.Dsp_Pic();
  doc.Session.DataChanged = true;
}

// A load table of the current pattern (or the masses and flags) cleared
// after its question: OK clears it as one undo step, refills the grids and
// redraws; a snapshot that cannot be written is reported. True when the
// table was cleared.
bool AskAndClearLoadTable(FrameDoc& doc, InputHost& host, LoadTable table);

// A command that changes a whole input table at once (springs, forced
// displacements, joints): the snapshot first, undo recording off while the
// tables change, and the steps after a rewrite. A snapshot that cannot be
// written is reported under title and nothing runs.
template <class Host>
void RunTableCommand(FrameDoc& doc, Host& host, const std::string& title, const std::function<void()>& change) {
  if (!TakeUndoSnapshot(doc, title)) return;
  const undo::CommandRecordingOff off(doc.Session.Undo);
  change();
  AfterModelRewrite(doc, host);
}

}  // namespace frame
