/*
 * Writes two files in turn and gathers the failures of both in one text, so a state file that
 * fails does not keep the CAD list from being written. An empty text at the end means no message
 * is returned.
 */
#include "launcher/commands/state_save.h"

#include <exception>

#include "platform/core/system_error_text.h"

namespace launcher {

std::optional<platform::MsgShown> SaveStateAndCadChoice(const env::ProgramPaths& paths, const LauncherState& state,
                                                        const LauncherCadList& cad, int choice) {
  const std::string& workDir = paths.WorkDir;
  std::string failed;
  const startup::SettingsSaveResult saved = WriteLauncherState(workDir + "/" + kStateFile, state);
  if (!saved.Ok) failed += workDir + "/" + kStateFile + "\r\n" + saved.Error + "\r\n";
  if (cad.Writable) {
    const int count = static_cast<int>(cad.Programs.size());
    // A choice outside 1..count is stored as 0: with 3 programs, 3 stays 3 and 4 becomes 0.
    const auto index = static_cast<std::int16_t>(choice >= 1 && choice <= count ? choice : 0);
    const std::string list = env::CadListPath(paths);
    try {
      env::WriteCadList(list, index, cad.Programs);
    } catch (const std::exception& e) {
      failed += list + "\r\n" + platform::ErrorText(e) + "\r\n";
    }
  }
  if (failed.empty()) return std::nullopt;
  return platform::MakeMsg(platform::MsgIcon::Warning, platform::MsgButtons::Ok, "コマンド選択メニュー",
                           "設定を保存できませんでした．\r\n" + failed);
}

}  // namespace launcher
