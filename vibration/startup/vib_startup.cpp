#include "vibration/startup/vib_startup.h"

#include <filesystem>

#include "common/text/split_fields.h"

namespace vibration {

const char* VibTempPrefix(VibProgram program) {
  return program == VibProgram::Response ? "QXRESPTMP_" : "QXMODETMP_";
}

env::EnvSetupResult InitVibEnv(VibProgram program, const env::EnvInputs& inputs, VibEnvironment& environment) {
  return env::InitAppEnv(VibTempPrefix(program), inputs, environment.Paths, environment.Process);
}

VibWorkFiles WorkFilesOf(const VibEnvironment& environment) {
  const std::filesystem::path work(environment.Paths.WorkDir);
  const std::string& prefix = environment.Process.ProcessPrefix;
  VibWorkFiles f;
  f.ExchangeFile = (work / "ZENK3DVIB.TMP").string();
  f.SolverInput = (work / (prefix + "SolverRV2.dat")).string();
  f.MatrixEcho = (work / (prefix + "SolverRV2V.dat")).string();
  f.Report = (work / (prefix + "SolverRV2V.rep")).string();
  return f;
}

std::string CutFileExt(const std::string& name) { return text::CutExtension(name); }

}  // namespace vibration
