/*
 * Binds the shared undo log to the section: the session supplies folder, prefixes and process id,
 * and two callables write the model to a snapshot file and read it back. Recording hands over the
 * writer alone, a replay both. The callables hold references, so the model, session and view must
 * outlive them.
 */
#include "section/files/section_undo_files.h"

#include "common/basic/number_text.h"
#include "section/files/section_data_file.h"

namespace section {

undo::UndoFiles SectionUndoFiles(const SectionSession& session) {
  return {session.Paths.WorkDir, session.Process.TempPrefix, session.Process.ProcessPrefix,
          session.Process.ProcessId};
}

undo::SnapshotWriter SectionSnapshotWriter(const SectionModel& model) {
  // ContentOf runs when the writer is called, so the snapshot shows the model at that moment.
  return [&model](const std::string& path) { WriteSectionFile(ContentOf(model), path); };
}

undo::SnapshotReader SectionSnapshotReader(SectionModel& model, SectionSession& session, SectionViewState& view,
                                           const AdoptSteps& steps) {
  return [&model, &session, &view, steps](const std::string& path) {
    // Looked up at call time, so UndoPos must already stand at the step being replayed; at()
    // throws for a position outside the list, a negative one included.
    const undo::UndoEntry& entry = session.Undo.UndoEntries.at(static_cast<std::size_t>(session.Undo.UndoPos));
    if (basic::Val(entry.Kind) == KindNumber(UndoKind::Dims)) {
      model.Dims = ReadDimData(path);
      return;
    }
    AdoptSectionFile(model, session, view, ReadSectionFile(path), steps);
  };
}

bool RecordSectionChange(const SectionModel& model, SectionSession& session, UndoKind kind,
                         const std::string& oldText, const std::string& newText) {
  const undo::UndoMark before = undo::MarkUndo(session.Undo);
  undo::AddUndoLog(session.Undo, KindNumber(kind), 0, oldText, newText, SectionUndoFiles(session), SectionSnapshotWriter(model));
  const undo::UndoMark after = undo::MarkUndo(session.Undo);
  // A moved position is the sign that an entry was recorded.
  return after.Pos != before.Pos;
}

undo::UndoReplay SectionUndoRedo(SectionModel& model, SectionSession& session, SectionViewState& view,
                                 const std::string& direction, const AdoptSteps& steps) {
  undo::SnapshotSwap swap;
  swap.Write = SectionSnapshotWriter(model);
  swap.Read = SectionSnapshotReader(model, session, view, steps);
  return undo::ExecUndoRedo(session.Undo, direction, SectionUndoFiles(session), swap);
}

undo::UndoButtons InitSectionUndo(SectionSession& session) {
  return undo::InitUndo(session.Undo, SectionUndoFiles(session));
}

}  // namespace section
