#pragma once
// The model-file services the commands call: reading and writing the data
// files of every format, the structure exchange file, the undo log, the
// history copies, the section-library lists and the recent-files list.
// Readers parse into a fresh LoadedModel; ReadDataFile and ReadDataFileOld
// put it in place only after the whole file was read. The readers take the
// model alone; the writers take the model and the working state, for the
// values a write depends on (no write during a continuous calculation, the
// section-property unit captions, the work folder); undo, the section
// library and the recent files are the working state's alone.

#include <cstdint>
#include <ctime>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/files/loaded_model.h"
#include "frame/files/model_file_types.h"
#include "frame/files/record_io.h"
#include "frame/files/undo_kinds.h"

namespace frame {

struct FrameModel;
struct FrameSession;

// Reads a model file with the given reader into a fresh model; for a viewer
// file of the current format the result block is read too. Throws
// textfile::FileError naming the file and line of the fault.
LoadedModel ReadModelFile(const FrameModel& model, ModelReader reader, const std::string& folder,
                          const std::string& fileName);

// Reads a data file of the current format (ZS10..ZS12, ZP10..ZP12, ZV11,
// ZV12, and the ".ct$" copies) into the model. Throws on any failure and
// then leaves the model as it was.
void ReadDataFile(FrameModel& model, const std::string& folder, const std::string& fileName);
// Reads the older section layouts (Z7S..Z9P). Throws on any failure.
void ReadDataFileOld(FrameModel& model, const std::string& folder, const std::string& fileName);

// Writes the model in the current data-file format (viewer files with their
// result block). Writes nothing while a continuous calculation runs or when
// the folder or the name is empty. Throws on failure.
void WriteDataFile(const FrameModel& model, const FrameSession& session, const std::string& folder,
                   const std::string& fileName);
// Writes the model with the writer a save target asks for. Returns notices
// for the user (texts an older format could not hold as they stand).
std::vector<platform::MsgShown> WriteModelFile(const FrameModel& model, const FrameSession& session, ModelWriter writer,
                                               const std::string& folder, const std::string& fileName);

// Writes the structure exchange file for the vibration programs: mode 1 the
// model, any other mode the line that asks them to open a saved result.
// Returns its path. Throws on failure.
std::string WriteVibTmpFile(const FrameModel& model, const FrameSession& session, const std::string& windowCaption,
                            int mode);

// Writes the history copy of the model before a calculation; returns its
// name in the work folder. The current data-file name is not changed.
std::string SaveCalcHistory(const FrameModel& model, const FrameSession& session, const std::tm& now);

// Writes the whole model to path (an undo snapshot: the space or plane
// data), also while a continuous calculation runs. Throws on failure.
void WriteModelSnapshot(const FrameModel& model, const FrameSession& session, const std::string& path);

// Empties the undo log and deletes the snapshot files that are no longer
// needed.
void InitUndo(FrameSession& session);
// Records one change while both recording switches are on; a snapshot entry
// (UndoKind::Snapshot) writes the model first. Throws when the snapshot
// cannot be written, and then records nothing.
void AddUndoLog(const FrameModel& model, FrameSession& session, UndoKind kind, std::int16_t index,
                const std::string& oldText, const std::string& newText);
// The snapshot entry taken before a change of many records, which its undo
// puts back whole. Throws as AddUndoLog does.
void AddUndoSnapshot(const FrameModel& model, FrameSession& session);
// Clears the solved flag of one load pattern, or of all of them for 0, and
// the over-limit shape of the last run when it was of such a pattern; the
// solver factorises the edited model afresh.
void ClrCalcFlag(FrameModel& model, std::int16_t pattern);
// Loads the section-library lists from the section-shape folders; returns
// the library files that could not be read and were passed over.
std::vector<std::string> ReadZaiCsvList(FrameSession& session);
// Reads the recent-files list of the build.
void ReadRecentFile(FrameSession& session);
// The recent-files list of the program: WorkDir + "/" + ProgramPrefix +
// "RECENT.MNU"; reading it sets the dialog's two options of the settings.
std::string RecentListPath(const FrameSession& session);
void ReadRecentFile(FrameSession& session, const std::string& listPath);
// Puts a folder and file at the top of the recent lists and rewrites the
// list file; the folder loses a trailing separator.
void AddRecentFile(FrameSession& session, std::string& folder, const std::string& fileName);

}  // namespace frame
