// Pictures of the main window for looking at the model picture by eye:
//   picture_shots BUILD DATAFILE PREFIX
// BUILD is "3D" (space frame) or "2D" (plane frame). Starts the program on
// DATAFILE as a user would, saves PREFIX-model.png, calculates the current
// load pattern and saves PREFIX-deformed.png with the deformed shape and
// PREFIX-moments.png with the moment diagrams. Messages the program shows are answered with
// their default button and printed.

#include <QApplication>
#include <QPixmap>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "frame/document/frame_doc.h"
#include "frame/drawing/model_view_pass.h"
#include "frame/shell/build_constants.h"
#include "common/env/app_env.h"
#include "frame/ui/main_window.h"
#include "frame/ui/startup_inputs.h"
#include "platform/core/message_box.h"
#include "platform/qt/qt_backends.h"
#include "platform/qt/screen.h"

namespace {

void PrintMessages(platform::ScriptedMessageBoxes& boxes) {
  for (const platform::MsgShown& box : boxes.Shown()) std::fprintf(stderr, "message: %s\n", box.text.c_str());
  boxes.Clear();
}

bool Save(QWidget& window, const std::string& path) {
  QApplication::processEvents();
  if (!window.grab().save(QString::fromStdString(path))) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
  }
  std::printf("%s\n", path.c_str());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: picture_shots 3D|2D DATAFILE PREFIX\n");
    return 2;
  }
  const std::string build = argv[1] == std::string("2D") ? "2D" : "";
  const std::string file = argv[2];
  const std::string prefix = argv[3];

  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  platform::InstallQtBackends();
  platform::ScriptedMessageBoxes boxes;

  auto doc = std::make_unique<frame::FrameDoc>();
  doc->FramePlane = build;
  doc->Build = frame::MakeBuildConstants(build);
  frame::StartupInputs inputs;
  inputs.CommandLine = file;
  inputs.Env = env::CurrentEnvInputs();
  inputs.ScreenWidthTwips = platform::ScreenWidthTwips();
  inputs.ScreenHeightTwips = platform::ScreenHeightTwips();

  frame::Zenk3D12 window(*doc);
  if (!window.Form_Load(inputs)) return 1;
  window.show();
  window.ResizeToOuter(1600 * 15, 1000 * 15);
  QApplication::processEvents();
  PrintMessages(boxes);
  window.Dsp_Pic();
  if (!Save(window, prefix + "-model.png")) return 1;

  window.BtnClc_Click();
  PrintMessages(boxes);
  // The deformed shape alone, then the moment diagrams alone.
  frame::ImgSetSettings& img = doc->Settings.ImgSet;
  const struct {
    std::int16_t disp, moments;
    const char* name;
  } shots[] = {{1, 0, "-deformed.png"}, {0, 1, "-moments.png"}};
  for (const auto& shot : shots) {
    img.ChkDisp = shot.disp;
    img.ChkMoY = img.ChkMoZ = shot.moments;
    if (window.Dsp_Pic() != frame::PassStatus::Drawn) std::fprintf(stderr, "the result picture was not drawn\n");
    PrintMessages(boxes);
    if (!Save(window, prefix + shot.name)) return 1;
  }
  return 0;
}
