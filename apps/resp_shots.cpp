// Pictures of the response program's window for a look by eye.
//
//   resp_shots EXCHANGEFILE PREFIX
//     Hands EXCHANGEFILE over as the frame program does (into the work
//     folder of a user folder PREFIX-home of the tool's own), starts QxResp12
//     as the frame program starts it and saves the window with the conditions page and each page of
//     its external-force tabs (PREFIX-TabMain0-TabPattern0.png to -2), the
//     node mass dialog Calculate shows first while node masses are added
//     (PREFIX-nodemass-1.png, cancelled), then calculates a short sine wave
//     and saves each page of the result page
//     (PREFIX-calculated-TabMain1-TabPost0.png to -2), the forces with the
//     detail rows and the column maxima
//     coloured (PREFIX-calculated-detail.png), the menus open over the
//     window: the file menu with its output submenu and the view menu with
//     its triad's (PREFIX-menu-file.png, PREFIX-menu-view.png, grabs of
//     the screen); then the report's preview
//     (PREFIX-preview-1.png), its PDF window (PREFIX-pdf-1.png), the print
//     settings (PREFIX-printconfig-1.png), the print's refusal where no
//     printer is named (PREFIX-print-1.png) and the result text's first question
//     (PREFIX-clip-1.png), as their commands bring them up; the picture in
//     another view with the View menu's switches on
//     (PREFIX-picture-switches.png), a frame of the animation
//     (PREFIX-animation.png), the image settings (PREFIX-imgset-1.png) and
//     the film's settings (PREFIX-avisettings-1.png); last the report's
//     sheets as the print lays them out in each print layout the preview
//     offers, up to four of each (PREFIX-layout-1up-1.png, -2.png ...,
//     -layout-4up-a-1.png and -layout-4up-b-1.png on portrait paper,
//     -layout-2up-1.png ... on landscape paper).
//
//   resp_shots --html EXCHANGEFILE PREFIX
//     Starts QxResp12 on the exchange file handed over the same way, calculates the same short sine
//     wave and writes the result page through the HTML command as its
//     button does, the save dialog answered with PREFIX.htm (the picture
//     beside it, PREFIX.bmp) and its questions with their default answers,
//     and nothing else (scripts/html-shot resp renders the page in a
//     browser).
//
// Messages the program shows are answered with their default button and
// printed.

#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QThread>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "apps/report_sheets.h"
#include "apps/window_shots.h"
#include "common/report/report_settings.h"
#include "common/ui/report/report_preview.h"
#include "common/env/app_env.h"
#include "platform/core/file_dialog.h"
#include "platform/core/message_box.h"
#include "platform/qt/desktop.h"
#include "platform/qt/modal.h"
#include "platform/qt/qt_backends.h"
#include "vibration/ui/resp/resp_main_window.h"
#include "vibration/ui/resp/resp_output_commands.h"
#include "vibration/ui/resp/resp_pages.h"
#include "vibration/ui/resp/resp_picture_pane.h"

namespace {

// The sheets of each print layout saved: enough to see how the pages follow
// one another on a sheet and from one sheet to the next (a short report
// whole).
constexpr int kLayoutSheets = 4;

// The conditions of the shots' calculation: the static load and half a
// second of a sine wave of the ground in 50 steps; the window's Calculate
// command on them.
bool Calculate(vibration::QxResp12& w) {
  vibration::RespConditionsPage& c = w.Conditions();
  c.OptLoadType[0]->setChecked(true);
  c.TabPattern->setCurrentIndex(0);
  c.TxtClcTime[0]->setText("0.5");
  c.TxtClcStep->setText("50");
  c.TxtGD[1]->setText("0.3");
  c.OptGaiType[vibration::kWaveSine]->setChecked(true);
  return w.BtnClc_Click();
}

// The result page written by the HTML command as PREFIX.htm. Its questions
// (the node history and the forces, and whether to open the page) get their
// default answers; the desktop is scripted, so nothing is opened.
bool WriteHtmlPage(vibration::QxResp12& w, platform::ScriptedMessageBoxes& boxes, const std::string& prefix) {
  return shots::WriteHtmlThroughCommand([&w] { w.RunCommand("output.html"); }, boxes, prefix);
}

// The report's sheets in each print layout the preview offers on either
// paper, the preview opened by its command.
bool SaveLayouts(vibration::QxResp12& w, const std::string& prefix) {
  platform::ScriptedMessageBoxes boxes;
  platform::ScriptedModalDialogs dialogs;
  const bool ok = shots::SaveLayoutsOnBothPapers(
      w.Outputs().Report(), prefix, kLayoutSheets, [&](const shots::PreviewShown& shownWith) {
        bool shown = false;
        dialogs.Queue([&](QDialog& d) {
          shown = true;
          shownWith(dynamic_cast<report::ReportPreview&>(d));
        });
        w.RunCommand("output.preview");
        return shown;
      });
  shots::PrintMessages(boxes);
  return ok;
}

// The menu of the bar named barName open, with its submenu subName open
// beside it, grabbed from the screen with the window under it.
bool SaveMenu(vibration::QxResp12& w, const char* barName, const char* subName, const std::string& path) {
  QMenu* bar = w.menuBar()->findChild<QMenu*>(barName);
  QMenu* sub = w.menuBar()->findChild<QMenu*>(subName);
  if (bar == nullptr || sub == nullptr) {
    std::fprintf(stderr, "no menu %s\n", barName);
    return false;
  }
  w.raise();
  w.activateWindow();
  const QRect at = w.menuBar()->actionGeometry(bar->menuAction());
  bar->popup(w.menuBar()->mapToGlobal(at.bottomLeft()));
  for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
  bar->setActiveAction(sub->menuAction());
  sub->popup(bar->mapToGlobal(bar->actionGeometry(sub->menuAction()).topRight()));
  for (int i = 0; i < 20; ++i) {
    QCoreApplication::processEvents();
    QThread::msleep(10);
  }
  const QRect area = w.frameGeometry().united(bar->geometry()).united(sub->geometry());
  const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
  sub->hide();
  bar->hide();
  QCoreApplication::processEvents();
  if (!screen.save(QString::fromStdString(path))) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
  }
  std::printf("%s\n", path.c_str());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const bool htmlOnly = argc == 4 && std::string(argv[1]) == "--html";
  if (argc != 3 && !htmlOnly) {
    std::fprintf(stderr, "usage: resp_shots [--html] EXCHANGEFILE PREFIX\n");
    return 2;
  }
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  platform::InstallQtBackends();
  auto scripted = std::make_unique<platform::ScriptedMessageBoxes>();
  platform::ScriptedMessageBoxes& boxes = *scripted;
  const std::string prefix = argv[htmlOnly ? 3 : 2];
  // The structure handed over as the frame program hands it over: into the
  // work folder of a user folder of the tool's own, so that no run of the
  // tool changes the user's work folder; the program started without a file.
  vibration::RespStartupInputs inputs;
  env::EnvInputs env = env::CurrentEnvInputs();
  env.FallbackBase = std::filesystem::absolute(prefix + "-home").string() + "/";
  std::filesystem::create_directories(env.FallbackBase);
  const env::EnvSetupResult setup = vibration::InitVibEnv(vibration::VibProgram::Response, env, inputs.Env);
  for (const platform::MsgShown& m : setup.Messages) std::fprintf(stderr, "%s: %s\n", m.title.c_str(), m.text.c_str());
  if (!setup.Ok) return 1;
  if (!shots::HandOverExchange(argv[htmlOnly ? 2 : 1], inputs.Env.Paths.WorkDir)) return 1;
  vibration::QxResp12 w;
  if (!w.Form_Load(inputs)) {
    shots::PrintMessages(boxes);
    std::fprintf(stderr, "the program ended at its start\n");
    return 1;
  }
  shots::PrintMessages(boxes);
  if (!w.HasStructure()) {
    std::fprintf(stderr, "%s was not read\n", argv[htmlOnly ? 2 : 1]);
    return 1;
  }
  if (htmlOnly) {
    const bool calculated = Calculate(w);
    shots::PrintMessages(boxes);
    return calculated && WriteHtmlPage(w, boxes, prefix) ? 0 : 1;
  }
  // The static load, so that the acceleration template's page can be shown.
  w.Conditions().OptLoadType[0]->setChecked(true);
  bool ok = shots::SavePage(w, *w.TabMain, 0, prefix);
  // The node masses Calculate shows first while they are added (a mass at
  // each free node for the look of it); the dialog is cancelled, and with
  // it the calculation.
  {
    vibration::VibStructTables& s = w.Doc().Model.Structure;
    const vibration::VibStructTables kept = s;
    for (int i = 1; i <= s.NodeCount; ++i) {
      if (s.Nodes[i].Support.empty() || s.Nodes[i].Support == "自由") s.NodeMass[i] = 1500;
    }
    w.Conditions().ChkMassSet->setChecked(true);
    shots::ModalShots modal("");
    modal.Run(prefix + "-nodemass", [&] { (void)Calculate(w); });
    shots::PrintMessages(boxes);
    s = kept;
    w.Conditions().ChkMassSet->setChecked(false);
  }
  if (!Calculate(w)) {
    shots::PrintMessages(boxes);
    return 1;
  }
  shots::PrintMessages(boxes);
  ok = shots::SavePage(w, *w.TabMain, 1, prefix + "-calculated") && ok;
  w.Results().ChkShousai->setChecked(true);
  w.Results().ChkDspMaxCol->setChecked(true);
  w.Results().TabPost->setCurrentIndex(2);
  ok = shots::Save(w, prefix + "-calculated-detail.png") && ok;
  w.Results().ChkShousai->setChecked(false);
  w.Results().ChkDspMaxCol->setChecked(false);
  ok = SaveMenu(w, "MnuFile", "MnuFileOut", prefix + "-menu-file.png") && ok;
  ok = SaveMenu(w, "MnuView", "MnuViewAxisGTop", prefix + "-menu-view.png") && ok;

  // The picture: another view with every switch of the View menu, a frame
  // of the animation part-way.
  w.Results().TabPost->setCurrentIndex(0);
  vibration::RespPicturePane& picture = w.Picture();
  picture.View().Azimuth = 20;
  picture.View().Elevation = 20;
  for (const char* id : {"view_menu.element_numbers", "view_menu.material_numbers", "view_menu.member_axes"}) w.RunCommand(id);
  w.RunCommand("view_menu.global_axes.top_right");
  ok = shots::Save(w, prefix + "-picture-switches.png") && ok;
  for (const char* id : {"view_menu.element_numbers", "view_menu.material_numbers", "view_menu.member_axes"}) w.RunCommand(id);
  w.RunCommand("view_menu.global_axes.bottom_right");
  w.RunCommand("view.fit");
  w.Results().TxtDspStep->setText("1");
  w.RunCommand("animation.run_stop");
  for (int i = 0; i < 12; ++i) picture.NextFrame();
  ok = shots::Save(w, prefix + "-animation.png") && ok;
  picture.StopAnimation();

  // The report and the outputs' windows as their commands bring them up.
  shots::PrintMessages(boxes);
  scripted.reset();
  shots::ModalShots modal("");
  modal.Run(prefix + "-preview", [&] { w.RunCommand("output.preview"); });
  modal.Run(prefix + "-pdf", [&] { w.RunCommand("output.pdf"); });
  modal.Run(prefix + "-printconfig", [&] { w.RunCommand("output.print_settings"); });
  modal.Run(prefix + "-print", [&] { w.RunCommand("output.print"); });
  modal.Run(prefix + "-clip", [&] { w.RunCommand("output.clip_copy"); });
  modal.Run(prefix + "-imgset", [&] { w.RunCommand("picture.image_settings"); });
  modal.Run(prefix + "-avisettings", [&] { w.RunCommand("animation.avi_file"); });
  ok = SaveLayouts(w, prefix) && ok;
  // A picture opened as a saved result, refused in words; then the close
  // question of the result not saved, answered Yes, and the close after
  // the save.
  shots::ShootRefusalOfAPicture([&] { w.RunCommand("file.open"); }, prefix, "ZR12");
  // A result whose node 2 moves 1E+308 m at the first step (no number in
  // mm), refused at its line; the window keeps the result shown, unsaved.
  ok = shots::ShootRefusalOfADamagedResult(
           [&](const std::string& path) {
             w.SaveResultTo(path);
             w.Doc().Session.ResultUnsaved = true;
           },
           [&] { w.RunCommand("file.open"); }, prefix, "ZR12", "＜変位データ＞", " 0,   2,", 3, "   1E+308") &&
       ok;
  ok = shots::ShootClosing(w, prefix, "ZR12") && ok;
  return ok ? 0 : 1;
}
