#pragma once
// Running an outside program from a test: whether it is installed, and what
// it prints. scripts/install-deps installs every program a test needs, so a
// test asserts that its programs are there (Installed): one that is missing
// fails the test, naming its Debian package, and never lets it pass
// unchecked.

#include <gtest/gtest.h>
#include <stdio.h>

#include <cstdlib>
#include <map>
#include <sstream>
#include <string>

namespace testsupport {

inline bool HaveTool(const std::string& tool) {
  return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
}

// The program on the search path (or at its path), else a failure that names
// the package scripts/install-deps installs it with.
inline ::testing::AssertionResult Installed(const std::string& tool, const std::string& package) {
  if (HaveTool(tool)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << tool << " is not installed: scripts/install-deps installs it (Debian package "
                                       << package << ")";
}
// A module of the system's Python, likewise.
inline ::testing::AssertionResult PythonModuleInstalled(const std::string& module, const std::string& package) {
  if (std::system(("/usr/bin/python3 -c 'import " + module + "' >/dev/null 2>&1").c_str()) == 0) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "the Python module " << module
                                       << " is not installed: scripts/install-deps installs it (Debian package "
                                       << package << ")";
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

// What ffprobe, counting every frame it decodes, says of the first video
// stream of a film: codec_name, width, height, r_frame_rate,
// nb_read_frames and duration, by name.
inline std::map<std::string, std::string> ProbeVideo(const std::string& file) {
  std::istringstream lines(
      ToolOutput("ffprobe -v error -count_frames -select_streams v:0 -show_entries "
                 "stream=codec_name,width,height,r_frame_rate,nb_read_frames,duration -of default=noprint_wrappers=1 '" +
                 file + "'"));
  std::map<std::string, std::string> fields;
  for (std::string line; std::getline(lines, line);) {
    const std::size_t eq = line.find('=');
    if (eq != std::string::npos) fields[line.substr(0, eq)] = line.substr(eq + 1);
  }
  return fields;
}

// The output (standard output and error together) and the exit status of
// a shell command.
struct ToolRun {
  std::string out;
  int status = -1;
};
inline ToolRun RunTool(const std::string& command) {
  ToolRun r;
  if (FILE* p = ::popen((command + " 2>&1").c_str(), "r")) {
    char buf[4096];
    while (const std::size_t n = std::fread(buf, 1, sizeof buf, p)) r.out.append(buf, n);
    r.status = ::pclose(p);
  }
  return r;
}

}  // namespace testsupport
