/*
 * Ties the shared undo log and the history copies to the ZB12 data layout. The snapshot writer and
 * reader handed to the log save and load a whole model, and clone transfer files use the same
 * layout with another first line. Both readers parse completely before they touch the live model
 * or delete a file.
 */
#include "beam/files/beam_undo_files.h"

#include <filesystem>
#include <system_error>

#include "beam/files/beam_data_file.h"
#include "common/env/data_file_path.h"
#include "common/textfile/text_file.h"
#include "common/undo/history_copy.h"

namespace beam {

SectionCaptions SessionSectionCaptions(const BeamSession& session) { return SectionCaptionsOf(session.SectionUnit); }

undo::UndoFiles BeamUndoFiles(const BeamSession& session) {
  return {session.Paths.WorkDir, session.Process.TempPrefix, session.Process.ProcessPrefix,
          session.Process.ProcessId};
}

undo::SnapshotWriter BeamSnapshotWriter(const BeamModel& model, const BeamSession& session) {
  // The lambda keeps references, so model and session must outlive the writer; the captions are
  // looked up at each write.
  return [&model, &session](const std::string& path) {
    WriteZB12Data(model, SessionSectionCaptions(session), path);
  };
}

undo::SnapshotReader BeamSnapshotReader(BeamModel& model, BeamSession& session, BeamView& view,
                                        const BeamReadOptions& options) {
  // Only options is copied in; model, session and view must outlive the reader.
  return [&model, &session, &view, options](const std::string& path) {
    BeamFileRead read;
    read.Format = BeamFileFormat::ZB12;
    read.Model = ReadZB12Data(path);
    AdoptBeamFile(model, session, view, std::move(read), options);
  };
}

undo::UndoButtons DeleteCtFiles(BeamSession& session) { return undo::InitUndo(session.Undo, BeamUndoFiles(session)); }

std::optional<std::string> AutoSaveClcData(const BeamModel& model, const BeamSession& session, const std::tm& now) {
  if (session.BatchRunning) return std::nullopt;
  const std::string name = undo::CalcHistoryName(kBeamProgramPrefix, session.Paths.DataFileName, now);
  WriteZB12Data(model, SessionSectionCaptions(session), env::DataFilePath(session.Paths.WorkDir, name));
  return name;
}

void WriteCloneTransferFile(const BeamModel& model, const SectionCaptions& section, const std::string& path) {
  ZB12Text(model, section, kCloneTransferHeader).SaveAs(path);
}

bool HasCloneTransferMarker(const std::string& path) {
  try {
    const std::vector<std::string> lines = textfile::ReadLines(path);
    return !lines.empty() && lines.front() == kCloneTransferHeader;
  } catch (const std::exception&) {
    // A file that cannot be read counts as unmarked.
    return false;
  }
}

CloneTransferRead ReadCloneTransferFile(const std::string& path) {
  CloneTransferRead result;
  result.Read.Format = BeamFileFormat::ZB12;
  LineSource in = OpenBeamDataFile(path);
  const bool marked = !in.Eof() && in.Next() == kCloneTransferHeader;
  // The marker test took the first line, which the parser needs too.
  in.Rewind(0);
  result.Read.Model = ParseZB12Data(in);
  if (marked) {
    std::error_code ec;
    // The error_code overload does not throw: if removal fails, the model is still returned, with
    // Deleted false.
    result.Deleted = std::filesystem::remove(path, ec);
  }
  return result;
}

}  // namespace beam
