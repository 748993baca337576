#include "frame/document/data_file_path.h"

namespace frame {

PathParts SplitAtLastSeparator(const std::string& path) {
  const std::size_t sep = path.rfind('/');
  if (sep == std::string::npos) return {std::string(), path};
  PathParts parts{path.substr(0, sep), path.substr(sep + 1)};
  if (parts.Folder.empty()) parts.Folder = "/";
  return parts;
}

std::string DataFilePath(const std::string& folder, const std::string& name) {
  if (!folder.empty() && folder.back() == '/') return folder + name;
  return folder + "/" + name;
}

}  // namespace frame
