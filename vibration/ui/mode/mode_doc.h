#pragma once
// The mode window's one object: the model (the structure handed over, its
// exchange lines, the analysis model of the last build and the modes of the
// last Calculate or of an opened result, the critical damping run of its
// own) and the session around it (folders, settings, flags, the chosen mode
// and the view).

#include <optional>
#include <string>
#include <vector>

#include "vibration/exchange/vib_struct_tables.h"
#include "vibration/mode_drawing/mode_picture.h"
#include "vibration/mode_engine/damping.h"
#include "vibration/mode_engine/eigen_report.h"
#include "vibration/mode_engine/mode_session.h"
#include "vibration/mode_engine/mode_settings_file.h"
#include "vibration/mode_model/mode_model.h"
#include "vibration/startup/vib_startup.h"

namespace vibration::mode {

struct ModeDocModel {
  bool HasStructure = false;
  VibStructTables Structure;
  std::vector<std::string> ExchangeLines;
  // The model and the modes shown: they always belong together.
  ModelBuild Build;
  ModeResults Modes;
  std::vector<std::string> ReportLines;
  std::vector<double> AddedMasses;  // the masses the modes were computed with (kg, nodes 1..)
  // The last critical damping run, kept apart from the modes shown.
  std::optional<CriticalDampingRun> Critical;
};

struct ModeDocSession {
  std::string ProgramFolder, WorkFolder;
  VibWorkFiles WorkFiles;
  ModeSettings Settings;
  ModeResultFlags Flags;
  std::string ResultPath;  // the result file last saved or opened
  int SelectedMode = 0;
  int Sign = 1;
  ModeView View;
  ModePictureOptions Picture;
  // The section library the outlines are found in, its folders, and the
  // outlines read for the structure (read again for every new structure).
  sections::SectionLibrary SectionLibrary;
  std::vector<std::string> SectionFolders;
  picture::VibOutlines Outlines;
};

struct ModeDoc {
  ModeDocModel Model;
  ModeDocSession Session;
};

// The picture options of the settings file.
ModePictureOptions PictureOptionsOf(const ModeSettings& s);

}  // namespace vibration::mode
