// Pictures of the mode program's window for a look by eye.
//
//   mode_shots EXCHANGEFILE PREFIX
//     Hands EXCHANGEFILE over as the frame program does (into the work
//     folder of a user folder PREFIX-home of the tool's own) and starts
//     QxMode12 as the frame program starts it, saves the window with its
//     conditions page (PREFIX-conditions.png), the node mass dialog that
//     Calculate shows first while node masses are added (-nodemass-1.png,
//     cancelled), calculates and saves it with the result page
//     (-calculated.png), its menus opened with their submenus (-menu-file.png,
//     -menu-config.png, -menu-view-axes.png, -menu-view-sections.png), then the picture
//     alone with each of the first three modes (-mode1.png to -mode3.png),
//     a frame of the swing of mode 1 (-animation.png), the report's picture
//     of mode 1 replayed as the report draws it (-report-picture.png), the critical
//     damping's page (-critical.png) and the film's settings dialog as it
//     opens (-avisettings-1.png). Then the picture with the members' local
//     axes and the section outlines of a library folder the tool writes
//     beside the shots (an H-shaped outline for every section name,
//     -outlines.png), the same turned by a real-time rotate drag of the
//     mouse (-rotated.png), and the response program's picture of the same
//     structure: its model layers (-resp-model.png), a displaced shape
//     coloured by axial force at one step (-resp-step.png; the shape is a
//     sway growing with height and the forces made up, as the tool runs no
//     response calculation) and a film frame (-resp-film.png); the image
//     settings dialog (-imgset-1.png), the report's pages in the preview
//     (-report-page1.png, and -report-page2.png for a second) and its
//     sheets as the print lays them out in each print layout the preview
//     offers, up to four of each (-layout-1up-1.png, -2.png ...,
//     -layout-4up-a-1.png and -layout-4up-b-1.png on portrait paper,
//     -layout-2up-1.png ... on landscape paper).
//
// Messages the program shows are answered with their default button and
// printed.

#include <QApplication>
#include <QDialog>
#include <QRadioButton>
#include <QTabWidget>
#include <QThread>
#include <QTimer>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <memory>
#include <optional>
#include <string>

#include "apps/report_sheets.h"
#include "apps/window_shots.h"
#include "common/report/report_settings.h"
#include "common/report/report_picture_file.h"
#include "common/report/report_picture_replay.h"
#include "common/ui/report/report_render.h"
#include "common/sections/section_library_lists.h"
#include "common/startup/command_line.h"
#include "common/textfile/text_file.h"
#include "platform/qt/qimage_canvas.h"
#include "platform/core/message_box.h"
#include "platform/qt/qt_backends.h"
#include "platform/qt/screen.h"

#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include "vibration/resp_drawing/resp_animation.h"
#include "vibration/resp_model/vib_model_build.h"
#include "vibration/ui/mode/mode_window.h"

namespace {

// The sheets of each print layout saved: enough to see how the pages follow
// one another on a sheet and from one sheet to the next (a short report
// whole).
constexpr int kLayoutSheets = 4;

bool SavePicture(vibration::mode::QxMode12& w, const std::string& path) {
  QApplication::processEvents();
  const bool ok = w.Picture().Strip().Pic1->Canvas().Image().save(QString::fromStdString(path));
  std::printf("%s%s\n", path.c_str(), ok ? "" : " (not written)");
  return ok;
}

bool SaveCanvas(platform::QImageCanvas& c, const std::string& path) {
  const bool ok = c.Image().save(QString::fromStdString(path));
  std::printf("%s%s\n", path.c_str(), ok ? "" : " (not written)");
  return ok;
}

// A library folder with an H-shaped outline for every section name of the
// structure.
void WriteShotLibrary(const std::string& folder, const vibration::VibStructTables& s) {
  std::filesystem::create_directories(folder);
  std::set<std::string> names;
  for (int m = 1; m <= s.MatCount; ++m) {
    if (!s.Mats[m].SecName.empty()) names.insert(s.Mats[m].SecName);
  }
  int k = 0;
  for (const std::string& name : names) {
    const std::string stem = "SHOT" + std::to_string(++k);
    textfile::WriteLines(folder + "/" + stem + ".CSV", {name, "サイズ", "A,1,1,1,1,1,1,1,1,1,1"});
    std::ofstream dxf(folder + "/" + stem + ".dxf");
    dxf << "0\nSECTION\n2\nENTITIES\n0\nLWPOLYLINE\n8\n0\n90\n12\n70\n1\n";
    const double pts[][2] = {{0, 0}, {100, 0}, {100, 10}, {55, 10}, {55, 190}, {100, 190},
                             {100, 200}, {0, 200}, {0, 190}, {45, 190}, {45, 10}, {0, 10}};
    for (const auto& p : pts) dxf << "10\n" << p[0] << "\n20\n" << p[1] << "\n";
    dxf << "0\nENDSEC\n0\nEOF\n";
  }
}

// Opens the menu bar's menu titled `title` (and the submenu of its entry
// named `sub`, when given) as a click would, saves the screen around the
// window and closes them.
bool SaveMenu(vibration::mode::QxMode12& w, const char* menuName, const char* sub, const std::string& path) {
  QMenu* menu = w.findChild<QMenu*>(menuName);
  if (menu == nullptr) {
    std::fprintf(stderr, "no menu %s\n", menuName);
    return false;
  }
  const QRect at = w.menuBar()->actionGeometry(menu->menuAction());
  menu->popup(w.menuBar()->mapToGlobal(at.bottomLeft()));
  const auto settle = [] {
    for (int i = 0; i < 20; ++i) {
      QApplication::processEvents();
      QThread::msleep(10);
    }
  };
  settle();
  QMenu* submenu = sub != nullptr ? w.findChild<QMenu*>(sub) : nullptr;
  if (submenu != nullptr) {
    menu->setActiveAction(submenu->menuAction());
    submenu->popup(menu->mapToGlobal(menu->actionGeometry(submenu->menuAction()).topRight()));
    settle();
  }
  const QRect frame = w.frameGeometry();
  const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
  const bool ok = screen.copy(frame.x(), frame.y(), std::min(frame.width(), 900), std::min(frame.height(), 700))
                      .save(QString::fromStdString(path));
  std::printf("%s%s\n", path.c_str(), ok ? "" : " (not written)");
  if (submenu != nullptr) submenu->hide();
  menu->hide();
  settle();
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

  // The structure handed over as the frame program hands it over: into the
  // work folder of a user folder of the tool's own, so that no run of the
  // tool changes the user's work folder.
  auto doc = std::make_unique<vibration::mode::ModeDoc>();
  vibration::mode::ModeStartupInputs inputs;
  inputs.Env = env::CurrentEnvInputs();
  inputs.Env.FallbackBase = std::filesystem::absolute(prefix + "-home").string() + "/";
  if (!shots::HandOverExchange(argv[1], env::FallbackWorkDirLevels(inputs.Env.FallbackBase, -1).back())) return 1;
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
  // The node masses Calculate shows first while they are added (a mass at
  // each free node for the look of it); the dialog is cancelled, and with
  // it the calculation.
  {
    vibration::VibStructTables& s = doc->Model.Structure;
    for (int i = 1; i <= s.NodeCount; ++i) {
      if (s.Nodes[i].Support.empty() || s.Nodes[i].Support == "自由") s.NodeMass[i] = 1500;
    }
    window.findChild<QCheckBox*>("ChkMassSet")->setChecked(true);
    shots::ModalShots modal("");
    modal.Run(prefix + "-nodemass", [&] { window.Cmds().BtnClc_Click(); });
    shots::PrintMessages(*boxes);
    for (int i = 1; i <= s.NodeCount; ++i) s.NodeMass[i] = 0;
    window.findChild<QCheckBox*>("ChkMassSet")->setChecked(false);
  }
  window.Cmds().BtnClc_Click();
  shots::PrintMessages(*boxes);
  if (!doc->Session.Flags.Present) {
    std::fprintf(stderr, "the calculation gave no modes\n");
    return 1;
  }
  ok = shots::Save(window, prefix + "-calculated.png") && ok;
  ok = SaveMenu(window, "MnuFile", "MnuFileOut", prefix + "-menu-file.png") && ok;
  ok = SaveMenu(window, "mnuconfig", nullptr, prefix + "-menu-config.png") && ok;
  ok = SaveMenu(window, "MnuView", "MnuViewAxisGTop", prefix + "-menu-view-axes.png") && ok;
  ok = SaveMenu(window, "MnuView", "MnuViewVesDspTop", prefix + "-menu-view-sections.png") && ok;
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
    const std::string recorded = window.Outputs().WriteReportPicture();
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

  // Member axes and section outlines, then a rotate drag.
  {
    const std::string lib = prefix + "-lib";
    WriteShotLibrary(lib, doc->Model.Structure);
    doc->Session.SectionFolders = {std::filesystem::absolute(lib).string()};
    std::vector<std::string> skipped;
    doc->Session.SectionLibrary = sections::ReadZaiCsvList(doc->Session.SectionFolders, skipped);
    std::printf("section library: %zu shapes\n", doc->Session.SectionLibrary.Entries.size());
    doc->View.Outlines.ToRead = true;
    doc->View.Picture.SectionShapes = 1;
    doc->View.Picture.MemberAxes = true;
    doc->View.Picture.StrongAxisThick = true;
    window.Picture().DspPicMode();
    std::printf("outline of material 1: %zu segments\n", doc->View.Outlines.Segments[1].size());
    ok = SavePicture(window, prefix + "-outlines.png") && ok;
    qobject_cast<QRadioButton*>(window.Control("OptImgMode(2)"))->click();
    const double u = window.Picture().Geometry().Unit;
    window.Picture().Strip().Pic1_MouseDown(1, 0, 0);
    window.Picture().Strip().Pic1_MouseMove(1, 600 * u, 0);
    window.Picture().Strip().Pic1_MouseMove(1, 600 * u, 0);
    window.Picture().Strip().Pic1_MouseUp(1, 600 * u, 0);
    ok = SavePicture(window, prefix + "-rotated.png") && ok;
  }

  // The image settings dialog as it opens, and the report's first page.
  {
    shots::ModalShots modal("");
    modal.Run(prefix + "-imgset", [&] { window.MnuImgConfig_Click(); });
  }
  {
    window.Outputs().ShowPreview = [&](report::ReportPreview& p) {
      for (std::size_t k = 0; k < p.Pages().Pages.size() && k < 2; ++k) {
        const QImage page = report::RenderReportPage(p.Pages().Pages[k], 1000, p.Pages().FontName);
        const std::string path = prefix + "-report-page" + std::to_string(k + 1) + ".png";
        const bool saved = page.save(QString::fromStdString(path));
        std::printf("%s%s\n", path.c_str(), saved ? "" : " (not written)");
      }
      return static_cast<int>(QDialog::Rejected);
    };
    window.Outputs().BtnPreView_Click();
    // The sheets of each print layout the preview offers on either paper.
    ok = shots::SaveLayoutsOnBothPapers(window.Outputs().Report(), prefix, kLayoutSheets,
                                        [&](const shots::PreviewShown& shownWith) {
                                          bool shown = false;
                                          window.Outputs().ShowPreview = [&](report::ReportPreview& p) {
                                            shown = true;
                                            shownWith(p);
                                            return static_cast<int>(QDialog::Rejected);
                                          };
                                          window.Outputs().BtnPreView_Click();
                                          return shown;
                                        }) &&
         ok;
    window.Outputs().ShowPreview = nullptr;
    shots::PrintMessages(*boxes);
  }

  // The response picture of the same structure.
  {
    const vibration::VibStructTables& t = doc->Model.Structure;
    vibration::VibModelConditions conditions;
    conditions.Divisions = 4;
    const vibration::VibModelBuild build = vibration::BuildVibModel(t, conditions);
    const vibration::VibAnalysisModel& m = build.Model;
    double top = 0;
    for (int k = 1; k <= m.NodeCount(); ++k) top = std::max(top, m.Nodes[static_cast<std::size_t>(k)].Z);
    vibration::RespStepShape shape;
    shape.Model = &m;
    shape.Disp = [&](int k) {
      const double z = top > 0 ? m.Nodes[static_cast<std::size_t>(k)].Z / top : 0;
      return std::array<double, 3>{z, 0.3 * z, 0};
    };
    shape.AxialForce = [](int e) { return std::sin(e * 0.7) * 50; };
    shape.DMax = std::hypot(1.0, 0.3);
    shape.NMax = 50;
    shape.NMin = -50;
    shape.MaxNode = t.NodeCount;
    vibration::picture::VibOutlines outlines;
    for (const std::string& failure :
         vibration::picture::RefreshOutlines(outlines, t, doc->Session.SectionLibrary, doc->Session.SectionFolders, 1)) {
      std::printf("outline not read: %s\n", failure.c_str());
    }
    vibration::RespPictureInput in;
    in.Outlines = &outlines;
    vibration::RespPictureOptions o;
    o.MemberAxes = true;
    o.ElemNumbers = true;
    platform::QImageCanvas model(900, 700);
    vibration::DrawRespPicture(model, t, in, o, {});
    ok = SaveCanvas(model, prefix + "-resp-model.png") && ok;
    in.ResultsPresent = in.ResultTabShown = true;
    in.Shape = &shape;
    in.Step = 40;
    in.Time = 0.4;
    o.AxialColours = true;
    o.MemberAxes = o.ElemNumbers = false;
    platform::QImageCanvas step(900, 700);
    const vibration::RespPictureGeometry g = vibration::DrawRespPicture(step, t, in, o, {});
    ok = SaveCanvas(step, prefix + "-resp-step.png") && ok;
    platform::QImageCanvas film(400, 300);
    vibration::DrawFilmFrame(film, t, g, {}, shape, {}, vibration::TimeLabel(0.4, 4), "応答のフィルム");
    ok = SaveCanvas(film, prefix + "-resp-film.png") && ok;
  }
  // A picture opened as a saved result, refused in words; then the close
  // question of the result not saved, answered Yes, and the close after
  // the save.
  boxes.reset();
  shots::ShootRefusalOfAPicture([&] { window.RunCommand("file.open"); }, prefix, "ZM12");
  // A result whose first frequency is 1E-320 (its period no number),
  // refused at its line; the window keeps the result shown, unsaved.
  ok = shots::ShootRefusalOfADamagedResult(
           [&](const std::string& path) {
             window.Cmds().SaveResultFile(path);
             doc->Session.Flags.Unsaved = true;
           },
           [&] { window.RunCommand("file.open"); }, prefix, "ZM12", "＜固有値＞", " 1,  ", 3, " 1E-320") &&
       ok;
  ok = shots::ShootClosing(window, prefix, "ZM12") && ok;
  return ok ? 0 : 1;
}
