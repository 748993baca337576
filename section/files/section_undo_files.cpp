#include "section/files/section_undo_files.h"

#include "common/basic/number_text.h"
#include "section/files/section_data_file.h"

namespace section {

undo::UndoFiles SectionUndoFiles(const SectionSession& session) {
  return {session.Paths.WorkDir, session.Process.TempPrefix, session.Process.ProcessPrefix,
          session.Process.ProcessId};
}

undo::SnapshotWriter SectionSnapshotWriter(const SectionDoc& doc) {
  return [&doc](const std::string& path) { WriteSectionFile(ContentOf(doc), path); };
}

undo::SnapshotReader SectionSnapshotReader(SectionDoc& doc, const AdoptSteps& steps) {
  return [&doc, steps](const std::string& path) {
    const undo::UndoEntry& entry = doc.Undo.UndoEntries.at(static_cast<std::size_t>(doc.Undo.UndoPos));
    if (basic::Val(entry.Kind) == kUndoDims) {
      doc.Dims = ReadDimData(path);
      return;
    }
    AdoptSectionFile(doc, ReadSectionFile(path), steps);
  };
}

bool RecordSectionChange(SectionDoc& doc, std::int16_t kind, const std::string& oldText, const std::string& newText) {
  const undo::UndoMark before = undo::MarkUndo(doc.Undo);
  undo::AddUndoLog(doc.Undo, kind, 0, oldText, newText, SectionUndoFiles(doc), SectionSnapshotWriter(doc));
  const undo::UndoMark after = undo::MarkUndo(doc.Undo);
  return after.Pos != before.Pos;
}

undo::UndoReplay SectionUndoRedo(SectionDoc& doc, const std::string& direction, const AdoptSteps& steps) {
  undo::SnapshotSwap swap;
  swap.Write = SectionSnapshotWriter(doc);
  swap.Read = SectionSnapshotReader(doc, steps);
  return undo::ExecUndoRedo(doc.Undo, direction, SectionUndoFiles(doc), swap);
}

undo::UndoButtons InitSectionUndo(SectionDoc& doc) { return undo::InitUndo(doc.Undo, SectionUndoFiles(doc)); }

}  // namespace section
