/*
 * Builds the application, the document and the main window in that order, then runs the Qt event
 * loop until the program ends.
 */
#include "frame/ui/frame_program.h"

#include <QApplication>
#include <memory>

#include "frame/document/frame_doc.h"
#include "frame/shell/build_constants.h"
#include "frame/shell/command_line.h"
#include "frame/ui/main_window.h"
#include "frame/ui/startup_inputs.h"
#include "platform/qt/qt_backends.h"
#include "platform/qt/screen.h"

namespace frame {

int RunFrameProgram(const std::string& framePlane, int argc, char** argv) {
  QApplication app(argc, argv);
  platform::InstallQtBackends();

  // The build string comes first: everything that differs between the
  // builds follows from it.
  auto doc = std::make_unique<FrameDoc>();
  doc->Model.FramePlane = framePlane;
  doc->Session.Build = MakeBuildConstants(framePlane);

  StartupInputs inputs;
  inputs.CommandLine = CommandLineText(argc, argv);
  inputs.Env = env::CurrentEnvInputs();
  inputs.ScreenWidthTwips = platform::ScreenWidthTwips();
  inputs.ScreenHeightTwips = platform::ScreenHeightTwips();

  // Declared after doc, so the window is destroyed before the document it refers to.
  Zenk3D12 window(*doc);
  // A false Form_Load ends the program with exit code 0 without entering the event loop.
  if (!window.Form_Load(inputs)) return 0;
  return app.exec();
}

}  // namespace frame
