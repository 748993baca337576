#include "frame/report/report_files.h"

#include <filesystem>
#include <system_error>

#include "common/textfile/file_error.h"
#include "platform/core/system_error_text.h"

namespace frame {

std::string ReportDataPath(const std::string& workDir) {
  return (std::filesystem::path(workDir) / kReportDataFileName).string();
}

std::string ReportPicturePath(const std::string& workDir) {
  return (std::filesystem::path(workDir) / kReportPictureFileName).string();
}

void RemoveReportFiles(const std::string& workDir) {
  for (const std::string& path : {ReportDataPath(workDir), ReportPicturePath(workDir)}) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
    if (ec) throw textfile::FileError(basic::ErrorCode::FileAccess, path, "ファイルを削除できません",
                                        platform::SystemErrorText(ec));
  }
}

}  // namespace frame
