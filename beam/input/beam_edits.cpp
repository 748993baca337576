#include "beam/input/beam_edits.h"

#include "beam/document/beam_model_ops.h"
#include "beam/files/beam_undo_files.h"
#include "common/undo/undo_log.h"

namespace beam {

void AddBeamUndo(const BeamModel& model, BeamSession& session, std::int16_t kind, std::int16_t index,
                 const std::string& oldText, const std::string& newText) {
  undo::AddUndoLog(session.Undo, kind, index, oldText, newText, BeamUndoFiles(session),
                   BeamSnapshotWriter(model, session));
}

void AddBeamSnapshot(const BeamModel& model, BeamSession& session, std::int16_t kind) {
  AddBeamUndo(model, session, kind, 0, "0", "1");
}

void MarkModelChanged(BeamModel& model, BeamSession& session, int pattern) {
  session.DataChanged = true;
  session.ResultShown = false;
  if (pattern >= 0) ClearClcFlag(model, pattern);
}

void BeamEditTarget::MarkChanged(grid_edit::StaleScope scope) {
  MarkModelChanged(model_, session_, scope == grid_edit::StaleScope::AllPatterns ? 0 : model_.Patterns.Current);
}

void BeamEditTarget::RecordUndo(std::int16_t kind, std::int16_t index, const std::string& oldText,
                                const std::string& newText) {
  AddBeamUndo(model_, session_, kind, index, oldText, newText);
}

}  // namespace beam
