#include "frame/ui/frame_program.h"

#include <QApplication>
#include <QMainWindow>

#include "frame/shell/build_constants.h"
#include "platform/qt/qt_backends.h"

namespace frame {

int RunFrameProgram(const std::string& framePlane, int argc, char** argv) {
  QApplication app(argc, argv);
  platform::InstallQtBackends();
  const BuildConstants constants = MakeBuildConstants(framePlane);
  QMainWindow window;
  window.setWindowTitle(QString::fromStdString(constants.WindowTitle));
  window.show();
  return app.exec();
}

}  // namespace frame
