#pragma once
// The two work files every report is built from: the report data file
// (tables as tagged sections of comma-separated records) and the report
// picture file (the model picture as drawing records). Both live in the work
// folder and are written anew for each report.

#include <string>

namespace frame {

inline constexpr char kReportDataFileName[] = "ZN3DDATA.TMP";
inline constexpr char kReportPictureFileName[] = "ZN3DIMG.TMP";

// The files' paths in a work folder.
std::string ReportDataPath(const std::string& workDir);
std::string ReportPicturePath(const std::string& workDir);

}  // namespace frame
