/*
 * Runs the mode program: it creates the document and the window, loads the start-up state and
 * enters the event loop. The document is made before the window, which only refers to it, and so
 * outlives it.
 */
#include "vibration/ui/mode/mode_program.h"

#include <QApplication>
#include <memory>

#include "common/startup/command_line.h"
#include "platform/qt/qt_backends.h"
#include "platform/qt/screen.h"
#include "vibration/ui/mode/mode_window.h"

namespace vibration::mode {

int RunQxMode12(int argc, char** argv) {
  QApplication app(argc, argv);
  platform::InstallQtBackends();
  auto doc = std::make_unique<ModeDoc>();
  ModeStartupInputs inputs;
  inputs.CommandLine = startup::CommandLineText(argc, argv);
  inputs.Env = env::CurrentEnvInputs();
  inputs.ScreenWidthTwips = static_cast<float>(platform::ScreenWidthTwips());
  inputs.ScreenHeightTwips = static_cast<float>(platform::ScreenHeightTwips());
  QxMode12 window(*doc);
  // When Form_Load returns false the event loop is never entered and the exit code is 0.
  const int code = window.Form_Load(inputs) ? app.exec() : 0;
  // The calculation's work files of this process go with it.
  RemoveOwnWorkFiles(doc->Session.WorkFiles);
  return code;
}

}  // namespace vibration::mode
