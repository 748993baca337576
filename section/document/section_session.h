#pragma once
// The working state of the section program around its model: the program's
// folders and process identity, the data file held and its lock, the
// data-changed mark, the shape-check state, undo and the recent files.

#include <string>

#include "common/env/program_paths.h"
#include "common/lock/data_file_lock.h"
#include "common/recent/recent_files.h"
#include "common/undo/undo_log.h"
#include "section/document/section_settings.h"

namespace section {

struct SectionSession {
  // Paths.WorkDir the work folder (temporary, solver and snapshot files),
  // Paths.AppDir the program folder, Paths.DataDir the folder of the data
  // file (DataFolder).
  env::ProgramPaths Paths;
  env::ProcessIdentity Process;

  // The name, without folder, of the data file last chosen to open or save
  // (CurFileName): the caption and the default names of the outputs.
  std::string CurFileName;
  // The name of the data file the model was read from or written to
  // (DataFileName): the report headers. A snapshot write leaves it.
  std::string DataFileName;

  lock::DataFileLock FileLock;
  bool OpenedReadOnly = false;

  bool DataChanged = false;    // unsaved changes: closing asks whether to save
  bool FemUnavailable = false; // the outline allows only the line-integral method
  std::int16_t ShapeErrState = 0;  // the shape-invalid state after the last topology pass

  // The layer name and colour number of the CAD drawing and the DXF files
  // as typed (CadLayer): for the run only, empty at every start.
  std::string CadLayerName, CadLayerColour;
  // The folder of the last DXF output (DxfOutFolder): for the run only, at
  // every start the data folder's default.
  std::string DxfOutFolder;

  // The material-file choice kept between runs (ZaisituPathNow).
  std::string ZaisituPathNow;

  // What the settings file keeps besides the model's and the view's values.
  SectionSettings Settings;

  undo::UndoLog Undo;
  recent::RecentState Recent;
  recent::RecentOptions RecentOpts;
};

}  // namespace section
