#include "frame/shell/clone_start.h"

#include "frame/document/frame_doc.h"
#include "frame/shell/command_line.h"

namespace frame {

CloneInputs CloneInputsOf(const FrameDoc& doc) {
  CloneInputs in;
  in.DataDir = doc.Paths.DataDir;
  in.DataFileName = doc.Paths.DataFileName;
  in.WorkDir = doc.Paths.WorkDir;
  in.AppDir = doc.Paths.AppDir;
  in.TempPrefix = doc.Build.TempPrefix;
  in.ExecutableName = doc.Build.ExecutableName;
  in.DataExtension = DataExtension(doc.Build.PlaneBuild);
  return in;
}

std::string CloneBaseName(const std::string& dataFileName, bool planeBuild) {
  return startup::CloneBaseName(dataFileName, DataExtension(planeBuild));
}

}  // namespace frame
