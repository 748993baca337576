#pragma once
// Running an outside program from a test: whether it is installed, and what
// it prints. Tests that need one skip with a message when it is missing.

#include <stdio.h>

#include <cstdlib>
#include <string>

namespace testsupport {

inline bool HaveTool(const std::string& tool) {
  return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
}

// The standard output of a shell command.
inline std::string ToolOutput(const std::string& command) {
  std::string out;
  if (FILE* p = ::popen(command.c_str(), "r")) {
    char buf[4096];
    while (const std::size_t n = std::fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    ::pclose(p);
  }
  return out;
}

}  // namespace testsupport
