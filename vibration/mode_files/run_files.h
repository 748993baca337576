#pragma once
// What a solved run of the mode engine leaves in the work folder, and what
// Calculate reads back from it: the matrix file and the eigen report, which
// names the matrix file, each written whole as a work file of the process,
// and the modes read from the report's lines, which are kept for a saved
// result. The report is the one way the modes go from the engine to the
// window.

#include <string>
#include <vector>

#include "vibration/mode_engine/eigen_report.h"
#include "vibration/mode_engine/mode_engine.h"
#include "vibration/mode_model/mode_model.h"

namespace vibration::mode {

// The work files of a run; an empty path: that file is not written.
struct RunFilePaths {
  std::string MatrixFile, ReportFile;
};

// Writes the matrix file of the run and the report's lines. Throws
// textfile::FileError when a file cannot be written.
void WriteRunFiles(const ModeModel& model, const EngineRun& run, const std::vector<std::string>& report,
                   const RunFilePaths& paths);

struct RunReport {
  std::vector<std::string> Lines;
  ModeResults Modes;
};

// Calculate's report: written with the matrix file, then read back.
// Throws textfile::FileError when a file cannot be written or the report
// is refused.
RunReport WriteAndReadRunReport(const ModeModel& model, const EngineRun& run, const RunFilePaths& paths,
                                const ReadModeOptions& options);

}  // namespace vibration::mode
