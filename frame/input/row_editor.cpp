/*
 * Passes the shared row editor's change notices and undo entries on to the frame's model and
 * session.
 */
#include "frame/input/row_editor.h"

#include "frame/document/frame_model.h"
#include "frame/document/frame_session.h"
#include "frame/files/model_files.h"

namespace frame {

void FrameEditTarget::MarkChanged(StaleScope scope) {
  // Pattern 0 makes ClrCalcFlag clear every pattern; any scope other than AllPatterns reaches just
  // the current one.
  const std::int16_t pattern = scope == StaleScope::AllPatterns ? std::int16_t{0} : model_.Model.Patterns.Current;
  ClrCalcFlag(model_, pattern);
  session_.DataChanged = true;
  session_.ResultShown = false;
}

void FrameEditTarget::RecordUndo(std::int16_t kind, std::int16_t index, const std::string& oldText,
                                 const std::string& newText) {
  // The fields of the grids' rows carry their kinds by number.
  AddUndoLog(model_, session_, static_cast<UndoKind>(kind), index, oldText, newText);
}

}  // namespace frame
