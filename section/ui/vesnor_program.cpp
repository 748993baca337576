/*
 * Starts the Qt application, gathers the startup inputs, has the window load them and then runs
 * the event loop.
 */
#include "section/ui/vesnor_program.h"

#include <QApplication>
#include <memory>

#include "platform/qt/qt_backends.h"
#include "platform/qt/screen.h"
#include "section/document/section_doc.h"
#include "section/ui/main_window.h"

namespace section {

int RunVesnorProgram(int argc, char** argv) {
  QApplication app(argc, argv);
  platform::InstallQtBackends();

  // Made before the window and so destroyed after it, since the window is built on this document.
  auto doc = std::make_unique<SectionDoc>();
  VesnorStartupInputs inputs;
  inputs.Env = env::CurrentEnvInputs();
  inputs.ScreenWidthTwips = platform::ScreenWidthTwips();
  inputs.ScreenHeightTwips = platform::ScreenHeightTwips();
  if (argc > 1) inputs.DataFile = argv[1];

  Vesnor12 window(*doc);
  if (!window.Form_Load(inputs)) return 0;
  return app.exec();
}

}  // namespace section
