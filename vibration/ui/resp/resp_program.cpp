/*
 * Collects the environment, command line and screen size into one inputs record, which the main
 * window's load step takes and answers with whether to enter the event loop.
 */
#include "vibration/ui/resp/resp_program.h"

#include <QApplication>

#include "common/startup/command_line.h"
#include "platform/core/message_box.h"
#include "platform/qt/qt_backends.h"
#include "platform/qt/screen.h"
#include "vibration/ui/resp/resp_main_window.h"

namespace vibration {

int RunQxResp12(int argc, char** argv) {
  // Qt needs this before any widget; declared ahead of window, it is also destroyed after it.
  QApplication app(argc, argv);
  platform::InstallQtBackends();
  RespStartupInputs inputs;
  const env::EnvSetupResult setup = InitVibEnv(VibProgram::Response, env::CurrentEnvInputs(), inputs.Env);
  for (const platform::MsgShown& m : setup.Messages) platform::MsgBox(m);
  // Set-up messages are already shown by now, and a failed set-up still exits with 0.
  if (!setup.Ok) return 0;
  inputs.CommandLine = startup::CommandLineText(argc, argv);
  inputs.ScreenWidthTwips = static_cast<float>(platform::ScreenWidthTwips());
  inputs.ScreenHeightTwips = static_cast<float>(platform::ScreenHeightTwips());
  QxResp12 window;
  // A false Form_Load skips the event loop and gives 0, but the removal below still runs.
  const int code = window.Form_Load(inputs) ? app.exec() : 0;
  // The calculation's work files of this process go with it.
  RemoveOwnWorkFiles(window.Doc().Session.WorkFiles);
  return code;
}

}  // namespace vibration
