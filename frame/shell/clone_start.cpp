/*
 * Gathers the folders and build names a clone start needs from the session, and passes the build's
 * data extension to the suite's functions. The session's Paths and Build must be filled before
 * CloneInputsOf runs.
 */
#include "frame/shell/clone_start.h"

#include "frame/document/frame_session.h"
#include "frame/shell/command_line.h"

namespace frame {

CloneInputs CloneInputsOf(const FrameSession& session) {
  CloneInputs in;
  in.DataDir = session.Paths.DataDir;
  in.DataFileName = session.Paths.DataFileName;
  in.WorkDir = session.Paths.WorkDir;
  in.AppDir = session.Paths.AppDir;
  in.TempPrefix = session.Build.TempPrefix;
  in.ExecutableName = session.Build.ExecutableName;
  // Follows the build, not the extension that the open data file happens to have.
  in.DataExtension = DataExtension(session.Build.PlaneBuild);
  return in;
}

std::string CloneBaseName(const std::string& dataFileName, bool planeBuild) {
  return startup::CloneBaseName(dataFileName, DataExtension(planeBuild));
}

}  // namespace frame
