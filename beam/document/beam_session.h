#pragma once
// The working state of the beam program around its model: everything it
// keeps while it runs that its data files do not store and its calculation
// does not leave behind, and that is not the window's view: the program's
// folders and process identity, the data file held and its lock, the
// data-changed and results-shown flags, the settings the calculation uses,
// the material grades, undo, the recent files and the state of a run.

#include <cstdint>
#include <string>

#include "beam/document/beam_last_run_settings.h"
#include "beam/document/beam_out_template.h"
#include "beam/document/beam_settings.h"
#include "common/env/program_paths.h"
#include "common/lock/data_file_lock.h"
#include "common/recent/recent_files.h"
#include "common/undo/undo_log.h"

namespace beam {

// The data file the model belongs to (CurDataFile): Paths.DataDir and
// Paths.DataFileName of the session are its folder and name.
struct BeamSession {
  env::ProgramPaths Paths;
  env::ProcessIdentity Process;

  // The name the caption shows, and the data name (the file name without
  // its extension) that history copies and outputs carry.
  std::string CaptionFileName;
  std::string DataName;
  // The in-use lock beside the data file; OpenedReadOnly when the file was
  // opened although another instance holds it (or it cannot be written).
  lock::DataFileLock FileLock;
  bool OpenedReadOnly = false;

  bool DataChanged = false;  // the model has changes not saved
  // The results of the current pattern are shown (ResultPresentFlag): only
  // while they are the results of the beam as it stands.
  bool ResultShown = false;
  // The choice of the New command to keep the materials.
  bool KeepMaterials = false;
  // The combination dialog's "パターン名称の後にコピー元の番号を付ける(ｺﾋﾟｰ*)" as
  // the last confirmed combination left it; off at start-up.
  bool CombineAppendNumbers = false;

  // What the settings file keeps besides the fields below.
  BeamSettings Settings;
  BeamClcSettings ClcSet;
  std::int16_t SectionUnit = 0;  // 0 mm, 1 cm, 2 m: the unit the section values are shown in
  MatGradeTable Grades;

  // The template folder of the path file TemplatePath.dat (no trailing
  // separator), whether its switch makes the templates read-only (no dialog
  // then offers to save one), and the output template in force with the
  // cells of the template file read last (its file name is kept in the
  // settings file).
  std::string TemplateDir;
  bool TemplateReadOnly = false;
  BeamOutTemplate OutTemplate;
  BeamTemplateCells TemplateCells;

  undo::UndoLog Undo;
  recent::RecentState Recent;
  recent::RecentOptions RecentOpts;

  // A continuous calculation is running: a save is refused meanwhile and
  // no history copy is taken.
  bool BatchRunning = false;
  // What the last Calculate left for the continuous calculation: 0 passed
  // the checks, 1 stop pressed, 2 refused or declined.
  std::int16_t RunState = 0;
};

}  // namespace beam
