/*
 * Sets up the Qt application and platform back ends first, then the document and the main window,
 * and runs the event loop. A window whose load step declines ends the program with exit code 0.
 */
#include "beam/ui/bolk_program.h"

#include <QApplication>
#include <memory>

#include "beam/document/beam_doc.h"
#include "beam/ui/main_window.h"
#include "common/startup/command_line.h"
#include "platform/qt/qt_backends.h"
#include "platform/qt/screen.h"

namespace beam {

int RunBolkProgram(int argc, char** argv) {
  QApplication app(argc, argv);
  platform::InstallQtBackends();

  auto doc = std::make_unique<BeamDoc>();
  BeamStartupInputs inputs;
  inputs.CommandLine = startup::CommandLineText(argc, argv);
  inputs.Env = env::CurrentEnvInputs();
  inputs.ScreenWidthTwips = platform::ScreenWidthTwips();
  inputs.ScreenHeightTwips = platform::ScreenHeightTwips();

  // The window refers to the document, which is declared earlier and so destroyed after it.
  Bolk window(*doc);
  if (!window.Form_Load(inputs)) return 0;
  return app.exec();
}

}  // namespace beam
