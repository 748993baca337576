#include "beam/input/beam_edits.h"

#include "beam/document/beam_doc.h"
#include "beam/document/beam_model_ops.h"
#include "beam/files/beam_undo_files.h"
#include "common/undo/undo_log.h"

namespace beam {

void AddBeamUndo(BeamDoc& doc, std::int16_t kind, std::int16_t index, const std::string& oldText,
                 const std::string& newText) {
  undo::AddUndoLog(doc.Undo, kind, index, oldText, newText, BeamUndoFiles(doc), BeamSnapshotWriter(doc));
}

void AddBeamSnapshot(BeamDoc& doc, std::int16_t kind) { AddBeamUndo(doc, kind, 0, "0", "1"); }

void MarkModelChanged(BeamDoc& doc, int pattern) {
  doc.DataChanged = true;
  doc.ResultShown = false;
  if (pattern >= 0) ClearClcFlag(doc, pattern);
}

void BeamEditTarget::MarkChanged(grid_edit::StaleScope scope) {
  MarkModelChanged(doc_, scope == grid_edit::StaleScope::AllPatterns ? 0 : doc_.Patterns.Current);
}

void BeamEditTarget::RecordUndo(std::int16_t kind, std::int16_t index, const std::string& oldText,
                                const std::string& newText) {
  AddBeamUndo(doc_, kind, index, oldText, newText);
}

}  // namespace beam
