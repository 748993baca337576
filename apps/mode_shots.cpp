// Pictures of the mode program's window for a look by eye.
//
//   mode_shots EXCHANGEFILE PREFIX
//     Starts QxMode12 on EXCHANGEFILE as a user would, saves the window
//     with its conditions page (PREFIX-conditions.png), calculates and
//     saves it with the result page (-calculated.png), then the picture
//     alone with each of the first three modes (-mode1.png to -mode3.png),
//     a frame of the swing of mode 1 (-animation.png), the report's picture
//     of mode 1 replayed as the report draws it (-report-picture.png), the critical
//     damping's page (-critical.png) and the film's settings dialog as it
//     opens (-avisettings-1.png).
//
// Messages the program shows are answered with their default button and
// printed.

#include <QApplication>
#include <QDialog>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "apps/window_shots.h"
#include "common/report/report_picture_file.h"
#include "common/report/report_picture_replay.h"
#include "common/startup/command_line.h"
#include "platform/qt/qimage_canvas.h"
#include "platform/core/message_box.h"
#include "platform/qt/qt_backends.h"
#include "platform/qt/screen.h"
#include "vibration/ui/mode/mode_window.h"

namespace {

bool SavePicture(vibration::mode::QxMode12& w, const std::string& path) {
  QApplication::processEvents();
  const bool ok = w.Picture().Pic1->Canvas().Image().save(QString::fromStdString(path));
  std::printf("%s%s\n", path.c_str(), ok ? "" : " (not written)");
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: mode_shots EXCHANGEFILE PREFIX\n");
    return 2;
  }
  const std::string prefix = argv[2];
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  platform::InstallQtBackends();
  std::optional<platform::ScriptedMessageBoxes> boxes(std::in_place);

  auto doc = std::make_unique<vibration::mode::ModeDoc>();
  vibration::mode::ModeStartupInputs inputs;
  inputs.CommandLine = argv[1];
  inputs.Env = env::CurrentEnvInputs();
  inputs.ScreenWidthTwips = static_cast<float>(platform::ScreenWidthTwips());
  inputs.ScreenHeightTwips = static_cast<float>(platform::ScreenHeightTwips());
  vibration::mode::QxMode12 window(*doc);
  if (!window.Form_Load(inputs)) return 1;
  window.resize(1600, 900);
  window.show();
  QApplication::processEvents();
  shots::PrintMessages(*boxes);
  if (!doc->Model.HasStructure) {
    std::fprintf(stderr, "%s was not read\n", argv[1]);
    return 1;
  }
  bool ok = shots::Save(window, prefix + "-conditions.png");
  window.Cmds().BtnClc_Click();
  shots::PrintMessages(*boxes);
  if (!doc->Session.Flags.Present) {
    std::fprintf(stderr, "the calculation gave no modes\n");
    return 1;
  }
  window.TabMain->setCurrentIndex(1);
  ok = shots::Save(window, prefix + "-calculated.png") && ok;
  for (int m = 1; m <= 3; ++m) {
    auto* option = qobject_cast<QRadioButton*>(window.Control(platform::IndexedName("OptMode", m)));
    if (option == nullptr || !option->isEnabled()) break;
    option->click();
    ok = SavePicture(window, prefix + "-mode" + std::to_string(m) + ".png") && ok;
  }
  qobject_cast<QRadioButton*>(window.Control("OptMode(1)"))->click();
  window.Picture().BtnAnimation_Click();
  for (int i = 0; i < 30; ++i) window.Picture().NextFrame();
  ok = SavePicture(window, prefix + "-animation.png") && ok;
  window.Picture().StopAnimation();
  // The report's picture, replayed as the report draws it.
  {
    const std::string recorded = window.Cmds().WriteReportPicture();
    const report::ReportPicture picture = report::ReadReportPicture(recorded);
    platform::QImageCanvas paper(900, 700);
    report::ReplayReportPicture(picture, paper);
    const std::string path = prefix + "-report-picture.png";
    const bool saved = paper.Image().save(QString::fromStdString(path));
    std::printf("%s%s\n", path.c_str(), saved ? "" : " (not written)");
    ok = saved && ok;
  }
  window.TabMain->setCurrentIndex(0);
  window.Cmds().BtnCrDamp_Click();
  shots::PrintMessages(*boxes);
  ok = shots::Save(window, prefix + "-critical.png") && ok;
  window.TabMain->setCurrentIndex(1);
  {
    shots::ModalShots modal("");
    modal.Run(prefix + "-avisettings", [&] { window.Picture().BtnGenAVI_Click(); });
  }
  shots::PrintMessages(*boxes);
  doc->Session.Flags.Unsaved = false;
  return ok ? 0 : 1;
}
