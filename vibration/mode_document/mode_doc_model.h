#pragma once
// The mode program's model: what its files store and its engine reads or
// leaves behind. The structure handed over with its exchange lines, the
// analysis model of the last build and the modes of the last Calculate or
// of an opened result, which always belong together, the masses they were
// computed with, and the critical damping run, kept apart from the modes
// shown.

#include <optional>
#include <string>
#include <vector>

#include "vibration/exchange/vib_struct_tables.h"
#include "vibration/mode_engine/damping.h"
#include "vibration/mode_engine/eigen_report.h"
#include "vibration/mode_model/mode_model.h"

namespace vibration::mode {

struct ModeDocModel {
  bool HasStructure = false;
  VibStructTables Structure;
  std::vector<std::string> ExchangeLines;
  ModelBuild Build;
  ModeResults Modes;
  std::vector<std::string> ReportLines;
  std::vector<double> AddedMasses;  // the masses the modes were computed with (kg, nodes 1..)
  std::optional<CriticalDampingRun> Critical;
  // The user's file the structure was read from (the exchange file handed
  // over, or the saved result opened): what a refusal of the structure
  // names.
  std::string StructureFile;
};

}  // namespace vibration::mode
