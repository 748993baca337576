#pragma once
// What every change of the beam's input does besides the change itself:
// the undo entry it leaves, the calculated flags it clears, the data-changed
// mark and the results shown, which go, so that the picture and the
// outputs never show results of another model than the one on screen.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "beam/document/beam_model.h"
#include "beam/document/beam_session.h"
#include "common/grid_edit/row_editor.h"

namespace beam {

// Undo kinds of whole-model snapshots: the commands' (90) and the merge's.
inline constexpr std::int16_t kUndoSnapshot = 90;
inline constexpr std::int16_t kUndoMergeSnapshot = 91;

// One undo entry of the input (kind, index, the texts before and after);
// kinds of 90 and above take a snapshot of the model first. Recorded only
// while undo recording is on and the trimmed texts differ. Throws
// textfile::FileError, recording nothing, when the snapshot cannot be
// written or the history is full.
void AddBeamUndo(const BeamModel& model, BeamSession& session, std::int16_t kind, std::int16_t index,
                 const std::string& oldText, const std::string& newText);
// The snapshot a command takes before it changes the model.
void AddBeamSnapshot(const BeamModel& model, BeamSession& session, std::int16_t kind = kUndoSnapshot);

// The snapshot of a command that commits the open row of its grid and then
// changes the model as a whole (the node and moving-condition commands:
// the update sorts the nodes by X). The row's edits and the command are one
// undo step: the entries recorded last that edit the row's record `key`
// through its fields are taken back into the snapshot, which holds the
// model as it stood before them. One UNDO then gives back the table as it
// was before the row was edited, one REDO the table the command left; no
// UNDO or REDO shows the half-way table of an X typed and not yet sorted.
// rowsOver gives the grid's rows over another model (a copy the edits are
// taken back in, through the fields that made them). Without such entries
// it is AddBeamSnapshot. Throws as AddBeamUndo does, the history as it was.
using RowsOver = std::function<std::unique_ptr<grid_edit::GridRows>(BeamModel&)>;
void AddRowCommandSnapshot(BeamModel& model, BeamSession& session, int key, const RowsOver& rowsOver,
                           std::int16_t kind = kUndoSnapshot);

// A real change of the model: the data-changed mark set, the results shown
// gone, and the calculated flags of pattern cleared (0 every pattern, 1..50
// that one, -1 none).
void MarkModelChanged(BeamModel& model, BeamSession& session, int pattern);

// The beam's model and session as the row editors' target: a real change
// of a grid for the whole beam clears every pattern's calculated flag, one
// of a load grid the current pattern's.
class BeamEditTarget : public grid_edit::EditTarget {
 public:
  BeamEditTarget(BeamModel& model, BeamSession& session) : model_(model), session_(session) {}
  void MarkChanged(grid_edit::StaleScope scope) override;
  void RecordUndo(std::int16_t kind, std::int16_t index, const std::string& oldText,
                  const std::string& newText) override;

 private:
  BeamModel& model_;
  BeamSession& session_;
};

}  // namespace beam
