#include "common/env/cad_program.h"

#include <exception>
#include <filesystem>
#include <system_error>

#include "platform/core/system_error_text.h"

namespace env {

void ChooseCadProgram(ProgramPaths& paths, std::int16_t index, const std::vector<CadProgram>& programs) {
  const bool chosen = index >= 1 && index <= static_cast<int>(programs.size());
  paths.CadIndex = chosen ? index : std::int16_t{0};
  paths.CadName = chosen ? programs[static_cast<std::size_t>(index - 1)].Name : "";
  paths.CadExe = chosen ? programs[static_cast<std::size_t>(index - 1)].Exe : "";
}

std::optional<platform::MsgShown> SaveCadChoice(ProgramPaths& paths, const std::string& listPath,
                                                const std::vector<CadProgram>& programs, std::int16_t index) {
  const auto refusal = [](std::string text) {
    return platform::MakeMsg(platform::MsgIcon::Warning, platform::MsgButtons::Ok, "CAD・DXF出力設定", std::move(text));
  };
  const std::string refused = UnwritableCadText(programs);
  if (!refused.empty()) {
    return refusal("CAD通信設定に「\"」を含む名前があるため保存できません．\r\n" + refused);
  }
  try {
    WriteCadList(listPath, index, programs);
  } catch (const std::exception& e) {
    return refusal("CAD通信設定を保存できませんでした．\r\n" + platform::ErrorText(e));
  }
  ChooseCadProgram(paths, index, programs);
  return std::nullopt;
}

std::string CadProgramPath(const ProgramPaths& paths) {
  if (paths.CadExe.empty()) return {};
  return (std::filesystem::path(paths.WorkDir) / paths.CadExe).string();
}

std::string CadDrawingPath(const ProgramPaths& paths) {
  return (std::filesystem::path(paths.WorkDir) / kCadDrawingFile).string();
}

bool CadProgramInWorkFolder(const std::string& workDir, const std::string& exe) {
  namespace fs = std::filesystem;
  if (exe.empty()) return false;
  if (!fs::path(exe).is_absolute()) return true;
  std::error_code ec;
  const fs::path folder = fs::weakly_canonical(fs::path(workDir), ec);
  if (ec) return true;
  const fs::path file = fs::weakly_canonical(fs::path(exe), ec);
  if (ec) return true;
  const fs::path relative = file.lexically_relative(folder);
  return !relative.empty() && *relative.begin() != "..";
}

bool CadProgramInSharedFolder(const ProgramPaths& paths) {
  namespace fs = std::filesystem;
  if (paths.UserDir.empty()) return false;
  std::error_code ec;
  if (fs::equivalent(paths.UserDir, paths.WorkDir, ec) && !ec) return false;
  return CadProgramInWorkFolder(paths.WorkDir, paths.CadExe);
}

platform::ProcessStartResult StartCadProgram(const ProgramPaths& paths) {
  return platform::StartProcess(CadProgramPath(paths), {});
}

}  // namespace env
