#pragma once
// The two work files every report is built from: the report data file
// (tables as tagged sections of comma-separated records) and the report
// picture file (the model picture as drawing records). Both live in the work
// folder and are written anew for each report.

#include <string>

namespace frame {

struct FrameModel;

inline constexpr char kReportDataFileName[] = "ZN3DDATA.TMP";
inline constexpr char kReportPictureFileName[] = "ZN3DIMG.TMP";

// The files' paths in a work folder.
std::string ReportDataPath(const std::string& workDir);
std::string ReportPicturePath(const std::string& workDir);

// What a writer of either file did.
enum class ReportFileOutcome {
  Written,          // the file was written anew
  NothingToReport,  // the model has fewer than 2 nodes: the old report files were removed
};

// With fewer than 2 nodes a model has nothing to report.
bool NothingToReport(const FrameModel& model);

// Removes both files of an earlier report, when there are any, so that a
// report of a model with nothing to show never shows another model. Throws
// textfile::FileError when a file is there and cannot be removed.
void RemoveReportFiles(const std::string& workDir);

}  // namespace frame
