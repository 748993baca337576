#pragma once
// The constants that differ between the space-frame build and the
// plane-frame build. Both builds come from one source; the build string
// `FramePlane` set first at start-up selects them.

#include <string>

namespace frame {

struct BuildConstants {
  std::string WindowTitle;
  std::string ProgramTag;
  std::string OutTemplateExt;
  std::string OutTemplateName;
  std::string EnvFileName;
  std::string ProgramPrefix;
  std::string TempPrefix;
  std::string AviBaseName;
  std::string AviFileName;
  std::string ReportTitle;
  std::string ExecutableName;
  bool PlaneBuild = false;
};

// framePlane: "" for the space build, "2D" for the plane build.
BuildConstants MakeBuildConstants(const std::string& framePlane);

}  // namespace frame
