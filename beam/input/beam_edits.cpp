/*
 * Records input edits in the undo log and marks calculated results as stale. Single edits and
 * whole-model snapshots both go through AddBeamUndo, which supplies the file places and the
 * snapshot writer. AddRowCommandSnapshot rebuilds the model as it stood before a row's latest
 * edits in a copy, and snapshots that copy in their place.
 */
#include "beam/input/beam_edits.h"

#include "beam/document/beam_model_ops.h"
#include "beam/files/beam_undo_files.h"
#include "common/basic/string_functions.h"
#include "common/undo/undo_log.h"

namespace beam {

void AddBeamUndo(const BeamModel& model, BeamSession& session, std::int16_t kind, std::int16_t index,
                 const std::string& oldText, const std::string& newText) {
  undo::AddUndoLog(session.Undo, kind, index, oldText, newText, BeamUndoFiles(session),
                   BeamSnapshotWriter(model, session));
}

void AddBeamSnapshot(const BeamModel& model, BeamSession& session, std::int16_t kind) {
  // The texts only have to differ, since an entry with equal texts is not recorded.
  AddBeamUndo(model, session, kind, 0, "0", "1");
}

namespace {

// The field of the rows whose change an undo entry records for record key;
// -1 for an entry of anything else.
int FieldOf(const grid_edit::GridRows& rows, const undo::UndoEntry& e, int key) {
  if (e.Index != std::to_string(rows.UndoIndex(key - 1, key))) return -1;
  const std::vector<grid_edit::EditorField>& fields = rows.Fields();
  for (std::size_t f = 0; f < fields.size(); ++f) {
    // A field with UndoKind 0 matches no entry.
    if (fields[f].UndoKind != 0 && e.Kind == std::to_string(fields[f].UndoKind)) return static_cast<int>(f);
  }
  return -1;
}

}  // namespace

void AddRowCommandSnapshot(BeamModel& model, BeamSession& session, int key, const RowsOver& rowsOver,
                           std::int16_t kind) {
  undo::UndoLog& log = session.Undo;
  const bool recording = log.UndoSwitches[0] && log.UndoSwitches[1];
  // The model without its results, which no snapshot keeps.
  BeamResultTables results = std::move(model.Results);
  BeamModel before = model;
  model.Results = std::move(results);
  const std::unique_ptr<grid_edit::GridRows> rows = rowsOver(before);
  // Ends as the position the history falls back to. With UndoPos 7, entries 7 and 6 editing this
  // row and 5 something else, the loop stops at 5 and two edits are folded in.
  int first = log.UndoPos;
  if (recording && key >= 1) {
    for (; first >= 1; --first) {
      const undo::UndoEntry& e = log.UndoEntries[static_cast<std::size_t>(first)];
      const int field = FieldOf(*rows, e, key);
      if (field < 0) break;
      // Newest first, as the undo would put them back.
      rows->Store(key, field, basic::Trim(e.OldText));
    }
  }
  // Nothing was folded in: recording is off, key is below 1, or the newest entry is not an edit of
  // this row.
  if (first == log.UndoPos) {
    AddBeamSnapshot(model, session, kind);
    return;
  }
  const std::int16_t pos = log.UndoPos;
  // Withdrawn first, so that the snapshot follows the entries that remain.
  undo::WithdrawUndo(log, {static_cast<std::int16_t>(first), log.UndoFileCount});
  try {
    AddBeamSnapshot(before, session, kind);
  } catch (...) {
    // The withdrawn entries are still in the list: the history as it was.
    log.UndoPos = pos;
    throw;
  }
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
