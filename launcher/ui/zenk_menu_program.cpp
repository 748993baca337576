/*
 * Builds the Qt application, gathers environment, screen size and date into one input record, and
 * enters the event loop only if Form_Load accepts them; otherwise the process ends with 0.
 */
#include "launcher/ui/zenk_menu_program.h"

#include <QApplication>

#include "launcher/ui/zenk_menu.h"
#include "platform/qt/qt_backends.h"
#include "platform/qt/screen.h"

namespace launcher {

int RunZenkMenuProgram(int argc, char** argv) {
  QApplication app(argc, argv);
  platform::InstallQtBackends();

  ZenkMenuInputs inputs;
  inputs.Env = env::CurrentEnvInputs();
  inputs.ScreenWidthTwips = platform::ScreenWidthTwips();
  inputs.ScreenHeightTwips = platform::ScreenHeightTwips();
  inputs.Today = Today();

  ZenkMenu window;
  if (!window.Form_Load(inputs)) return 0;
  window.show();
  return app.exec();
}

}  // namespace launcher
