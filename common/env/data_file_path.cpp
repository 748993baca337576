#include "common/env/data_file_path.h"

namespace env {

PathParts SplitAtLastSeparator(const std::string& path) {
  const std::size_t sep = path.rfind('/');
  if (sep == std::string::npos) return {std::string(), path};
  // A file in the root folder keeps "/" as its folder.
  return {sep == 0 ? std::string(1, '/') : path.substr(0, sep), path.substr(sep + 1)};
}

std::string DataFilePath(const std::string& folder, const std::string& name) {
  if (!folder.empty() && folder.back() == '/') return folder + name;
  return folder + "/" + name;
}

}  // namespace env
