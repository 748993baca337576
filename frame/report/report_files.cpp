#include "frame/report/report_files.h"

#include <filesystem>

namespace frame {

std::string ReportDataPath(const std::string& workDir) {
  return (std::filesystem::path(workDir) / kReportDataFileName).string();
}

std::string ReportPicturePath(const std::string& workDir) {
  return (std::filesystem::path(workDir) / kReportPictureFileName).string();
}

}  // namespace frame
