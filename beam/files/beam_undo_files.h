#pragma once
// The file side of undo, history copies and the clone start of the beam
// program. Every such file is a data file of the current layout with the
// extension ".ct$": undo and redo snapshots under the process's prefix in
// the work folder, history copies "Bolk12_" + date and time + "_" + data
// name, and the clone transfer file in the data folder, which alone carries
// a marker on its first line: only a file with that marker is deleted once
// it has been read, so that a history copy or a snapshot opened from the
// command line stays.

#include <ctime>
#include <optional>
#include <string>

#include "beam/document/beam_model.h"
#include "beam/document/beam_session.h"
#include "beam/document/beam_view.h"
#include "beam/files/beam_files.h"
#include "common/undo/undo_log.h"

namespace beam {

// The common prefix of every instance's temporary files, and the program
// prefix of the history copies and the recent list.
inline constexpr char kBeamTempPrefix[] = "BOLKTMP_";
inline constexpr char kBeamProgramPrefix[] = "Bolk12_";

// The section captions of the session's section unit, which every write of
// the model carries.
SectionCaptions SessionSectionCaptions(const BeamSession& session);

// Where this process keeps its snapshots.
undo::UndoFiles BeamUndoFiles(const BeamSession& session);
// Snapshots hold the whole model in the current layout; reading one puts
// its model in place only when it was read whole.
undo::SnapshotWriter BeamSnapshotWriter(const BeamModel& model, const BeamSession& session);
undo::SnapshotReader BeamSnapshotReader(BeamModel& model, BeamSession& session, BeamView& view,
                                        const BeamReadOptions& options);
// The reset (DeleteCtFiles): an empty history, and the snapshot files of
// this process deleted, those of other instances' too when none runs (with
// the clone counters of the work folder).
undo::UndoButtons DeleteCtFiles(BeamSession& session);

// The history copy a calculation of changed data leaves in the work folder
// (AutoSaveClcData); its name. Nothing is written, and nothing returned,
// while a continuous calculation runs. Throws textfile::FileError when it
// cannot be written.
std::optional<std::string> AutoSaveClcData(const BeamModel& model, const BeamSession& session, const std::tm& now);

// Line 1 of a clone transfer file.
inline constexpr char kCloneTransferHeader[] = "ゼンク構造解析12－はりの計算 クローン転送ファイル（文字列は引用符を二重化）";
// Writes the model as a clone transfer file at path.
void WriteCloneTransferFile(const BeamModel& model, const SectionCaptions& section, const std::string& path);
// True when the file at path begins with the clone transfer marker.
bool HasCloneTransferMarker(const std::string& path);

struct CloneTransferRead {
  BeamFileRead Read;
  bool Deleted = false;  // the file was a clone transfer file and is gone
};
// Reads a file named on the command line as a ".ct$" file; after a good
// read the file is deleted only when it carries the marker. A failed read
// throws textfile::FileError and leaves the file where it is.
CloneTransferRead ReadCloneTransferFile(const std::string& path);

}  // namespace beam
