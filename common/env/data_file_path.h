#pragma once
// Splitting and joining the paths of data files at "/".

#include <string>

namespace env {

struct PathParts {
  std::string Folder;  // without a trailing separator ("/" for the root)
  std::string Name;
};
// Splits a path at its last "/". A text without "/" is all name.
PathParts SplitAtLastSeparator(const std::string& path);

// folder + "/" + name, without doubling the separator of the root.
std::string DataFilePath(const std::string& folder, const std::string& name);

}  // namespace env
