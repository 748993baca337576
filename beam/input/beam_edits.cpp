#include "beam/input/beam_edits.h"

#include "beam/document/beam_model_ops.h"
#include "beam/files/beam_undo_files.h"
#include "common/undo/undo_log.h"

namespace beam {

undo::UndoButtons AddBeamUndo(const BeamModel& model, BeamSession& session, UndoKind kind, std::int16_t index,
                              const std::string& oldText, const std::string& newText) {
  return undo::AddUndoLog(session.Undo, KindNumber(kind), index, oldText, newText, BeamUndoFiles(session),
                   BeamSnapshotWriter(model, session));
}

undo::UndoButtons AddBeamSnapshot(const BeamModel& model, BeamSession& session, UndoKind kind) {
  return AddBeamUndo(model, session, kind, 0, "0", "1");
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
  // The fields of the grids' rows carry their kinds by number.
  AddBeamUndo(model_, session_, static_cast<UndoKind>(kind), index, oldText, newText);
}

}  // namespace beam
