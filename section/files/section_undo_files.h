#pragma once
// The file side of the section program's undo: snapshots are data files of
// the ".ct$" kind in the work folder under this process's prefix
// ("VESNOR12TMP_" and the process id), written before every change of the
// shape, grid or mesh (kind 90) and of the dimension lines (kind 91). An
// undo of a kind-91 step puts back the dimension lines alone; of a kind-90
// step the whole section. The reset deletes this process's snapshots and
// those of instances that no longer run, never those of a running one.

#include <string>

#include "common/undo/undo_log.h"
#include "section/document/section_model.h"
#include "section/document/section_session.h"
#include "section/document/section_view.h"
#include "section/files/section_files.h"
#include "section/files/undo_kinds.h"

namespace section {

inline constexpr char kSectionTempPrefix[] = "VESNOR12TMP_";

undo::UndoFiles SectionUndoFiles(const SectionSession& session);
// Writes the whole section as a snapshot; the document's file names stay.
undo::SnapshotWriter SectionSnapshotWriter(const SectionModel& model);
// Reads a snapshot back for the step the session's undo log stands at: the
// dimension lines alone for a kind-91 step, else the whole section through
// AdoptSectionFile. A snapshot that cannot be read whole changes nothing.
undo::SnapshotReader SectionSnapshotReader(SectionModel& model, SectionSession& session, SectionViewState& view,
                                           const AdoptSteps& steps);

// Records a change about to be made (a snapshot kind, or a text change of a
// box with its old and new text) in the session's undo log: the snapshot
// holds the model as it is now. Nothing is recorded while recording is off
// (false). Throws textfile::FileError, leaving the history as it was, when
// the snapshot cannot be written.
bool RecordSectionChange(const SectionModel& model, SectionSession& session, UndoKind kind,
                         const std::string& oldText = "0", const std::string& newText = "1");

// One step back ("U") or forward (any other direction). The caller replays
// the text kinds by the returned step and then calls undo::FinishUndoRedo.
undo::UndoReplay SectionUndoRedo(SectionModel& model, SectionSession& session, SectionViewState& view,
                                 const std::string& direction, const AdoptSteps& steps);

// The reset at start-up, for a new section and a built-up one.
undo::UndoButtons InitSectionUndo(SectionSession& session);

}  // namespace section
