/*
 * Turns a picture-button index into a program entry, a program name into a full command, and a
 * command into a running process. Each step is a separate call, and only StartProgram touches the
 * file system. An empty result from it means the process was started; a value is the warning to
 * show.
 */
#include "launcher/commands/program_start.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "platform/core/process_start.h"

namespace launcher {

namespace fs = std::filesystem;

namespace {

platform::MsgShown NotStarted(const std::string& text) {
  return platform::MakeMsg(platform::MsgIcon::Warning, platform::MsgButtons::Ok, "プログラム起動", text);
}

}  // namespace

const std::vector<ProgramButton>& ProgramButtons() {
  static const std::vector<ProgramButton> buttons = {
      {0, "Bolk12", "連続梁解析"},  {1, "Zenk2D12", "平面骨組解析"}, {2, "Zenk3D12", "立体骨組解析"},
      {3, "Vesnor12", "断面性能算定"}, {4, "QxMode12", "固有値解析"},  {5, "QxResp12", "時刻歴応答解析"},
  };
  return buttons;
}

std::optional<ProgramButton> ProgramButtonAt(int picIndex) {
  for (const ProgramButton& b : ProgramButtons()) {
    if (b.PicIndex == picIndex) return b;
  }
  return std::nullopt;
}

StartCommand ProgramStartCommand(const std::string& appDir, const std::string& program,
                                 std::vector<std::string> args) {
  return StartCommand{(fs::path(appDir) / program).string(), std::move(args)};
}

std::optional<platform::MsgShown> StartProgram(const StartCommand& command) {
  std::error_code ec;
  // The error_code overload reports a failed lookup as "not a regular file" instead of throwing.
  // The file-type test is needed beside X_OK because a folder can pass the access check too.
  if (!fs::is_regular_file(command.Program, ec) || ::access(command.Program.c_str(), X_OK) != 0) {
    return NotStarted(command.Program + "が見つからないため起動できません．\r\nこのプログラムはインストールされていません．");
  }
  const platform::ProcessStartResult started = platform::StartProcess(command.Program, command.Args);
  if (!started.ok) return NotStarted(command.Program + "を起動できませんでした．\r\n" + started.error);
  return std::nullopt;
}

}  // namespace launcher
