/*
 * Connects the commands to the readers, writers, undo log and recent-files list. A read goes from
 * ReadModelFile through ParseWith into a separate LoadedModel, which AdoptRead moves into the
 * model once parsing has succeeded. A write collects its text in a SeqWriter and ends with SaveAs,
 * so an exception while the text is made comes before the target file is saved. Edits must call
 * ClrCalcFlag, or solver factors and solved flags of the earlier model would stay in use.
 */
#include "frame/files/model_files.h"

#include <memory>
#include <vector>

#include "common/basic/seq_file.h"
#include "common/sections/section_library_lists.h"
#include "common/undo/history_copy.h"
#include "frame/document/frame_model.h"
#include "frame/document/frame_session.h"
#include "frame/files/data_file_old_reader.h"
#include "frame/files/data_file_reader.h"
#include "frame/files/data_file_v9_writer.h"
#include "frame/files/data_file_writer.h"
#include "frame/files/format_z3d.h"
#include "frame/files/format_z6.h"
#include "frame/files/format_z6r.h"
#include "frame/files/format_zn.h"
#include "frame/files/format_zr2.h"
#include "frame/files/format_zr3.h"
#include "common/recent/recent_files.h"
#include "frame/files/undo_files.h"
#include "frame/files/vib_exchange_file.h"
#include "frame/files/viewer_block.h"

namespace frame {
namespace {

// An empty folder gives the name alone. Only '/' counts as a trailing separator: "data" and
// "data/" with "a.ZS12" both give "data/a.ZS12".
std::string PathOf(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

// Nothing is written while a continuous calculation runs, nor without a
// folder and a name.
bool MayWrite(const FrameSession& session, const std::string& folder, const std::string& name) {
  // A BatchState of -1 marks a running continuous calculation.
  return session.BatchState != -1 && !folder.empty() && !name.empty();
}

// There is no default case, so a compiler can warn when a new ModelReader value is not handled.
// None ends in Fail with a message for the user.
void ParseWith(ModelReader reader, LineSource& in, const std::string& name, LoadedModel& out) {
  switch (reader) {
    case ModelReader::Current: ReadDataFileInto(in, name, out); break;
    case ModelReader::Old: ReadDataFileOldInto(in, name, out); break;
    case ModelReader::Z6R: ReadDataFileZ6RInto(in, out); break;
    case ModelReader::Z3D: ReadDataFileZ3DInto(in, out); break;
    case ModelReader::ZR2: ReadDataFileZR2Into(in, out); break;
    case ModelReader::ZR3: ReadDataFileZR3Into(in, out); break;
    case ModelReader::ZN: ReadDataFileZNInto(in, name, out); break;
    case ModelReader::Z6: ReadDataFileZ6Into(in, name, out); break;
    case ModelReader::None: in.Fail("この形式のファイルは読み込めません");
  }
}

}  // namespace

// The model is const here: StartRead copies what a read keeps, and the caller decides when to
// adopt the result. ParseWith must run before ReadViewerData, because both advance the same
// LineSource and the results start where the model ends. An empty FramePlane marks the space
// build.
LoadedModel ReadModelFile(const FrameModel& model, ModelReader reader, const std::string& folder,
                          const std::string& fileName) {
  LineSource in = LineSource::Open(PathOf(folder, fileName));
  LoadedModel loaded = StartRead(model);
  ParseWith(reader, in, fileName, loaded);
  // A viewer file's results follow its model in the same file; the plane
  // build never reads them, its readers take the model only.
  if (reader == ModelReader::Current && IsViewerFileName(fileName) && model.FramePlane.empty()) {
    ReadViewerData(in, loaded);
  }
  return loaded;
}

// ReadModelFile finishes before AdoptRead is entered, so an exception from it leaves the model
// unchanged.
void ReadDataFile(FrameModel& model, const std::string& folder, const std::string& fileName) {
  AdoptRead(model, ReadModelFile(model, ModelReader::Current, folder, fileName));
}

void ReadDataFileOld(FrameModel& model, const std::string& folder, const std::string& fileName) {
  AdoptRead(model, ReadModelFile(model, ModelReader::Old, folder, fileName));
}

// A refused write returns silently here; WriteModelFile throws in the same situation.
void WriteDataFile(const FrameModel& model, const FrameSession& session, const std::string& folder,
                   const std::string& fileName) {
  if (!MayWrite(session, folder, fileName)) return;
  basic::SeqWriter out;
  WriteDataFileText(model, session.Settings.SectionUnitLabels, fileName, out);
  // Both viewer types carry the results, as the Open command expects of them.
  if (IsViewerFileName(fileName) && model.FramePlane.empty()) WriteViewerData(model, out);
  out.SaveAs(PathOf(folder, fileName));
}

// The Current writer goes through WriteDataFile, so viewer names get their result block there; the
// older formats are written here. Only the ZR2 writer produces notices, and the list is empty for
// the others.
std::vector<platform::MsgShown> WriteModelFile(const FrameModel& model, const FrameSession& session, ModelWriter writer,
                                               const std::string& folder, const std::string& fileName) {
  // The Save command must not report a file it did not write.
  if (!MayWrite(session, folder, fileName)) {
    throw std::runtime_error(session.BatchState == -1 ? "連続計算の実行中は保存できません"
                                                      : "保存先のフォルダまたはファイル名がありません");
  }
  std::vector<platform::MsgShown> notices;
  if (writer == ModelWriter::Current) {
    WriteDataFile(model, session, folder, fileName);
    return notices;
  }
  basic::SeqWriter out;
  switch (writer) {
    case ModelWriter::V9: WriteDataFileV9Text(model, session.Settings.SectionUnitLabels, fileName, out); break;
    case ModelWriter::ZR2: notices = WriteDataFileZR2Text(model, out); break;
    case ModelWriter::ZR3: WriteDataFileZR3Text(model, session.Settings.SectionUnitLabels, out); break;
    case ModelWriter::Z6R: WriteDataFileZ6RText(model, session.Settings.SectionUnitLabels, out); break;
    // ModelWriter::None arrives here and throws before SaveAs, so no file is made for a name
    // without a writer.
    default: throw std::invalid_argument("no writer for " + fileName);
  }
  out.SaveAs(PathOf(folder, fileName));
  return notices;
}

// BatchState is not tested, so this file can also be written during a continuous calculation. The
// path is built from the work folder and a fixed name, so each call replaces the previous file.
std::string WriteVibTmpFile(const FrameModel& model, const FrameSession& session, const std::string& windowCaption,
                            int mode) {
  basic::SeqWriter out;
  WriteVibTmpText(model, session.Settings.SectionUnitLabels, session.Outlines, windowCaption, mode, out);
  const std::string path = PathOf(session.Paths.WorkDir, exchange::kVibExchangeFileName);
  out.SaveAs(path);  // a temporary file and a rename: a reader never sees half a file
  return path;
}

// The name is made before the BatchState test, because it is returned even when a continuous
// calculation is running and no copy is written.
std::string SaveCalcHistory(const FrameModel& model, const FrameSession& session, const std::tm& now) {
  const std::string name = undo::CalcHistoryName(session.Build.ProgramPrefix, session.Paths.DataFileName, now);
  basic::SeqWriter out;
  if (session.BatchState == -1) return name;
  // A history copy is always the space or plane data, never a viewer file.
  WriteDataFileText(model, session.Settings.SectionUnitLabels, name, out);
  out.SaveAs(PathOf(session.Paths.WorkDir, name));
  return name;
}

// Path is used as given, without PathOf, and also serves as the file name handed to the text
// writer. No result block is added, whatever the name.
void WriteModelSnapshot(const FrameModel& model, const FrameSession& session, const std::string& path) {
  basic::SeqWriter out;
  WriteDataFileText(model, session.Settings.SectionUnitLabels, path, out);
  out.SaveAs(path);
}

void InitUndo(FrameSession& session) { undo::InitUndo(session.Undo, UndoFilesOf(session)); }

// The undo log gets the snapshot writer as a callback and so needs no knowledge of FrameModel. The
// lambda holds references to model and session, so it must not be kept beyond this call.
void AddUndoLog(const FrameModel& model, FrameSession& session, UndoKind kind, std::int16_t index,
                const std::string& oldText, const std::string& newText) {
  undo::AddUndoLog(session.Undo, KindNumber(kind), index, oldText, newText, UndoFilesOf(session),
                   [&model, &session](const std::string& path) { WriteModelSnapshot(model, session, path); });
}

void AddUndoSnapshot(const FrameModel& model, FrameSession& session) { AddUndoLog(model, session, UndoKind::Snapshot, 0, "0", "1"); }

// Pattern 0 means every pattern. With 3, Rec[3].Solved becomes 0, and the over-limit shape and the
// fault are reset only if they belong to pattern 3. A negative value clears no solved flag but
// still drops the factors. The caller must keep pattern within kMaxLoadPatterns, since it is used
// as an index.
void ClrCalcFlag(FrameModel& model, std::int16_t pattern) {
  // Every edit passes here: the solver factorises the edited model afresh.
  model.Solver.DropFactors();
  // What moved too far or failed in the last run no longer belongs to the
  // edited model.
  if (pattern == 0 || model.OverLimit.Pattern == pattern) model.OverLimit = OverLimitShape{};
  if (pattern == 0 || model.Fault.Pattern == pattern) model.Fault = RunFault{};
  if (pattern == 0) {
    // Pattern records are numbered from 1, so record 0 is not touched.
    for (int i = 1; i <= kMaxLoadPatterns; ++i) model.Model.Patterns.Rec[i].Solved = 0;
  } else if (pattern > 0) {
    model.Model.Patterns.Rec[pattern].Solved = 0;
  }
}

// Replaces the whole library instead of adding to it. RefreshSectionOutlines looks up section
// names in SecLib, so this has to run before it.
std::vector<std::string> ReadZaiCsvList(FrameSession& session) {
  std::vector<std::string> skipped;
  session.SecLib = sections::ReadZaiCsvList(session.Zairyo.ZairyoDirs, skipped);
  return skipped;
}

std::string RecentListPath(const FrameSession& session) {
  return session.Paths.WorkDir + "/" + session.Build.ProgramPrefix + "RECENT.MNU";
}

// The two options are copied in from the settings and back afterwards, because the list reader
// works on its own options type and may change them.
void ReadRecentFile(FrameSession& session, const std::string& listPath) {
  recent::RecentOptions options{session.Settings.RecentDlgHide, session.Settings.RecentSort};
  recent::ReadRecentFile(session.Recent, options, listPath);
  session.Settings.RecentDlgHide = options.RecentDlgHide;
  session.Settings.RecentSort = options.RecentSort;
}

void ReadRecentFile(FrameSession& session) { ReadRecentFile(session, RecentListPath(session)); }

// Folder is a non-const reference because the caller's string is changed when a trailing separator
// is removed. The list goes to the same path that the one-argument ReadRecentFile reads.
void AddRecentFile(FrameSession& session, std::string& folder, const std::string& fileName) {
  recent::AddRecentFile(session.Recent, {session.Settings.RecentDlgHide, session.Settings.RecentSort}, folder, fileName,
                        RecentListPath(session));
}

}  // namespace frame
