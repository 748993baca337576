/*
 * Forms the paths of the two report work files, tells whether a model has enough nodes to report,
 * and deletes both files on request.
 */
#include "frame/report/report_files.h"

#include <filesystem>
#include <system_error>

#include "common/textfile/file_error.h"
#include "frame/document/frame_model.h"
#include "platform/core/system_error_text.h"

namespace frame {

std::string ReportDataPath(const std::string& workDir) {
  return (std::filesystem::path(workDir) / kReportDataFileName).string();
}

std::string ReportPicturePath(const std::string& workDir) {
  return (std::filesystem::path(workDir) / kReportPictureFileName).string();
}

bool NothingToReport(const FrameModel& model) {
  constexpr int kFewestNodes = 2;
  return model.Model.Nodes.Count < kFewestNodes;
}

void RemoveReportFiles(const std::string& workDir) {
  for (const std::string& path : {ReportDataPath(workDir), ReportPicturePath(workDir)}) {
    std::error_code error;
    // A file that does not exist is no error here, so a first run passes. A failure on the data
    // file throws before the picture file is tried.
    std::filesystem::remove(path, error);
    if (error) {
      throw textfile::FileError(basic::ErrorCode::FileAccess, path, "古い報告書ファイルを削除できません",
                                platform::SystemErrorText(error));
    }
  }
}

}  // namespace frame
