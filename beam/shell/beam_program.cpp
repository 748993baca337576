/*
 * Joins the work folder with the program's fixed file names, builds the window caption and lists
 * the data file extensions the command line opens.
 */
#include "beam/shell/beam_program.h"

#include "common/env/data_file_path.h"

namespace beam {

std::string MnuFilePath(const std::string& workDir) { return env::DataFilePath(workDir, kMnuFileName); }

std::string ExitCopyPath(const std::string& workDir) { return env::DataFilePath(workDir, kExitCopyName); }

std::string RecentListPath(const std::string& workDir) { return env::DataFilePath(workDir, kRecentListName); }

std::string SampleFolder(const std::string& workDir) { return env::DataFilePath(workDir, kSampleFolderName); }

std::string WindowCaption(const std::string& fileName, bool readOnly) {
  // Without a file name readOnly is ignored. With "a.ZB12" and readOnly set the result is "はりの計算 -
  // [a.ZB12] (読み取り専用)".
  if (fileName.empty()) return kWindowTitle;
  std::string caption = std::string(kWindowTitle) + " - [" + fileName + "]";
  if (readOnly) caption += kReadOnlyMark;
  return caption;
}

const startup::DataFileNames& BeamDataFileNames() {
  static const startup::DataFileNames names{{"ZB12", "ZB11", "ZB10"}, {"Z9B", "Z8B", "Z7B"}};
  return names;
}

}  // namespace beam
