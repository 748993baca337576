#include "vibration/mode_files/run_files.h"

#include "common/textfile/text_file.h"
#include "vibration/mode_files/matrix_file.h"

namespace vibration::mode {
namespace {

// Not flushed to disk: the next start removes what a crash left of them.
void WriteWorkFile(const std::string& path, const std::vector<std::string>& lines) {
  if (!path.empty()) textfile::WriteLines(path, lines, textfile::Durability::WorkFile);
}

}  // namespace

void WriteRunFiles(const ModeModel& model, const EngineRun& run, const std::vector<std::string>& report,
                   const RunFilePaths& paths) {
  WriteWorkFile(paths.MatrixFile, MatrixFileLines(model, run));
  WriteWorkFile(paths.ReportFile, report);
}

RunReport WriteAndReadRunReport(const ModeModel& model, const EngineRun& run, const RunFilePaths& paths,
                                const ReadModeOptions& options) {
  ReportHead head;
  head.MatrixFilePath = paths.MatrixFile;
  RunReport r;
  r.Lines = EigenReportLines(run, head);
  WriteRunFiles(model, run, r.Lines, paths);
  r.Modes = ReadEigenReportLines(r.Lines, paths.ReportFile.empty() ? "report" : paths.ReportFile, options);
  return r;
}

}  // namespace vibration::mode
