// Pictures of the section program's window and dialogs for a look by eye,
// and its scripted run.
//
//   section_shots DATAFILE PREFIX
//     Starts Vesnor12 on DATAFILE as a user would and saves the whole
//     screen with the window as it opened (PREFIX-screen.png; the run fails
//     when the window with its frame does not lie on the screen), the
//     refusal of a copy of DATAFILE cut after its seventh line
//     (-cutfile-1) and of one cut inside its last line (-cutline-1; the
//     run fails when either changed the section or the title), the window with each page of Tab1 (PREFIX-Tab1_0-TabElem0.png and so on, the pages
//     within a page one by one), the mesh page after the mesh command
//     (-mesh) and with two of its nodes moved onto one point
//     (-mesh-duplicate), the results page after the finite-element calculation
//     (-results: the stress contours, the result frames with the torsion
//     frame and the display tab) and after the line integral
//     (-results-line: the outline's own display frame), with the output
//     buttons' panel opened (-outputs, and over the contour picture
//     -results-outputs).
//     The radius dialog (-radius), the built-up dialog on each of its ten
//     templates (-buildup-T1 ... -buildup-B2, and -buildup-error with the
//     dimensions that make no shape), the registration dialog (-register),
//     the CAD and DXF question (-dxf-1), the report's preview (-preview-1)
//     and its PDF window (-pdf-1), the print settings (-printset-1), the
//     image settings (-imgset-1), the CAD and DXF settings (-layset-1), the
//     DXF import's layer question on a drawing of two layers (-dxfin-1,
//     cancelled), the mesher's and the engine's progress windows and the
//     registration's wait for another one (-progress-mesh,
//     -progress-engine, -progress-registration-wait), the grid help and the
//     singular-point types' help (-gridhelp-1, -gridtypehelp-1), the mesh
//     page's grid and the mesh made on it under each singular-point type
//     (-grid-standard, -mesh-standard, -grid-A, -mesh-A, -grid-B, -mesh-B), the
//     calculation settings (-clcset-1), the
//     start-mode chooser
//     (-startup-1) and the new-section and close
//     questions as the program asks them (-new-1, -exit-1, answered No or
//     Cancel).
//     Then the scripted run in a new section: a rectangle by typed corners,
//     a circular hole by the mouse (press and release on the picture), a
//     fillet in a corner through the radius dialog and a length dimension
//     by three clicks (-run-drawn), saved into the work folder, the section
//     cleared and the file read back (-run-read). The run fails (exit code
//     1) when the file does not bring back the same outline and dimension.
//
//   section_shots --html DATAFILE PREFIX
//     Starts Vesnor12 on DATAFILE, calculates the section by finite
//     elements and writes the result page through the window's HTML command
//     as the user's click does, its save dialog answered with PREFIX.htm
//     (the bitmap beside it, PREFIX.bmp), and nothing else (scripts/html-shot
//     section renders the page in a browser).
//
// Messages the program shows while it runs are answered with their default
// button and printed.

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "apps/window_shots.h"
#include "common/env/app_env.h"
#include "common/textfile/text_file.h"
#include "common/ui/progress/progress_window.h"
#include "platform/core/file_dialog.h"
#include "platform/core/message_box.h"
#include "platform/qt/modal.h"
#include "platform/qt/desktop.h"
#include "platform/qt/picture_box.h"
#include "platform/qt/qt_backends.h"
#include "platform/qt/screen.h"
#include "section/document/section_doc.h"
#include "section/ui/commands/file_commands.h"
#include "section/buildup/buildup_templates.h"
#include "section/outputs/result_panel.h"
#include "section/registration/section_registration.h"
#include "section/ui/commands/build_command.h"
#include "section/ui/dialogs/buildup_dialog.h"
#include "section/ui/dialogs/radius_dialog.h"
#include "section/ui/dialogs/registration_dialog.h"
#include "section/ui/dialogs/run_progress.h"
#include "section/ui/main_window.h"
#include "section/ui/panels/calc_pages.h"
#include "section/ui/panels/editor_panel.h"
#include "section/ui/picture/picture_pane.h"

namespace {

bool SaveDialog(QDialog& dialog, const std::string& path) {
  dialog.show();
  const bool saved = shots::Save(dialog, path);
  dialog.close();
  return saved;
}

// The mouse on the picture at (x, y) mm, as the user moves and clicks it.
void MouseAt(section::Vesnor12& window, QEvent::Type type, double x, double y) {
  platform::PictureBox* pic = window.Picture().Pic1;
  const QPointF at(pic->Canvas().UserToPixelX(x), pic->Canvas().UserToPixelY(y));
  const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
  QMouseEvent event(type, at, pic->mapToGlobal(at), button, held, Qt::NoModifier);
  QApplication::sendEvent(pic, &event);
  QApplication::processEvents();
}

void ClickAt(section::Vesnor12& window, double x, double y) {
  MouseAt(window, QEvent::MouseMove, x, y);
  MouseAt(window, QEvent::MouseButtonPress, x, y);
  MouseAt(window, QEvent::MouseButtonRelease, x, y);
}

void Type(section::Vesnor12& window, const char* box, const char* text) {
  window.Get<QLineEdit>(box)->setText(QString::fromUtf8(text));
}

bool Check(bool ok, const char* what) {
  if (!ok) std::fprintf(stderr, "scripted run: %s\n", what);
  return ok;
}

// The scripted run; false when a step did not do what it should.
bool ScriptedRun(section::Vesnor12& window, section::SectionDoc& doc, const std::string& prefix) {
  platform::ScriptedMessageBoxes boxes;
  platform::ScriptedModalDialogs modal;
  boxes.QueueAnswer(platform::MsgAnswer::Ok);
  window.RunCommand("file.new");
  window.Tab1->setCurrentIndex(0);
  window.Editor().TabElem->setCurrentIndex(0);
  window.Get<QRadioButton>("OptElemGen(0)")->setChecked(true);
  Type(window, "TxtElemGenZahyoX(0)", "0");
  Type(window, "TxtElemGenZahyoY(0)", "0");
  Type(window, "TxtElemGenZahyoX(1)", "120");
  Type(window, "TxtElemGenZahyoY(1)", "80");
  window.RunCommand("edit.generate");
  bool ok = Check(doc.Model.Shape.LineCount == 4, "the typed rectangle");
  window.Get<QRadioButton>("OptElemGen(2)")->setChecked(true);
  const double pitch = doc.View.Edit.SnapPitch;
  ClickAt(window, 60, 40);
  ClickAt(window, 60 + 4 * pitch, 40);
  ok &= Check(doc.Model.Shape.CircleCount == 1 && doc.Model.Shape.Circles[1].cx == 60 && doc.Model.Shape.Circles[1].cy == 40,
              "the hole by the mouse");
  window.Editor().TabElem->setCurrentIndex(1);
  window.Get<QRadioButton>("OptElemMod(3)")->setChecked(true);
  modal.Queue([](QDialog& d) {
    auto& dialog = static_cast<section::ArcRadiusDialog&>(d);
    dialog.TxtArcR->setText("10");
    dialog.BtnOK->click();
  });
  ClickAt(window, 119.5, 0.5);
  ok &= Check(doc.Model.Shape.ArcCount == 1 && std::abs(doc.Model.Shape.Arcs[1].r - 10) < 1e-9, "the fillet");
  window.Get<QRadioButton>("OptDim(2)")->setChecked(true);
  ClickAt(window, 0, 0);
  ClickAt(window, 0, 80);
  ClickAt(window, -10, 40);
  ok &= Check(doc.Model.Dims.DimCount == 1 && doc.Model.Dims.Rows[1].text == "80", "the dimension line");
  ok &= shots::Save(window, prefix + "-run-drawn.png");

  const section::ShapeElemTable shape = doc.Model.Shape;
  const section::DimTable dims = doc.Model.Dims;
  const std::string folder = doc.Session.Paths.WorkDir;
  ok &= Check(window.Files().SaveDataFile(folder, "section_shots_run.ZC12"), "the save");
  boxes.QueueAnswer(platform::MsgAnswer::Ok);
  window.RunCommand("file.new");
  ok &= Check(doc.Model.Shape.Empty(), "the new section");
  ok &= Check(window.Files().OpenDataFile(folder, "section_shots_run.ZC12", true), "the read");
  // The outline exactly as saved (the save rounds it to 0.001 mm in place);
  // the dimension lines' places, which the pointer gave unsnapped, within
  // the file's precision.
  bool same = doc.Model.Shape.LineCount == shape.LineCount && doc.Model.Shape.ArcCount == shape.ArcCount &&
              doc.Model.Shape.CircleCount == shape.CircleCount && doc.Model.Dims.DimCount == dims.DimCount;
  for (int i = 1; same && i <= shape.LineCount; ++i) same = doc.Model.Shape.Lines[i] == shape.Lines[i];
  for (int i = 1; same && i <= shape.ArcCount; ++i)
    same = std::abs(doc.Model.Shape.Arcs[i].cx - shape.Arcs[i].cx) < 1e-9 && std::abs(doc.Model.Shape.Arcs[i].r - shape.Arcs[i].r) < 1e-9;
  for (int i = 1; same && i <= shape.CircleCount; ++i)
    same = doc.Model.Shape.Circles[i].cx == shape.Circles[i].cx && doc.Model.Shape.Circles[i].r == shape.Circles[i].r;
  for (int i = 1; same && i <= dims.DimCount; ++i) {
    const section::DimLine &a = doc.Model.Dims.Rows[i], &b = dims.Rows[i];
    same = a.kind == b.kind && a.text == b.text;
    for (const auto& [p, q] : {std::pair{a.x1, b.x1}, {a.y1, b.y1}, {a.x2, b.x2}, {a.y2, b.y2}, {a.x3, b.x3},
                               {a.y3, b.y3}, {a.x4, b.x4}, {a.y4, b.y4}})
      same = same && std::abs(p - q) < 1e-3;
  }
  ok &= Check(same, "the file read back holds another shape");
  ok &= Check(doc.Session.ShapeErrState == 0, "the outline read back is not closed");
  ok &= shots::Save(window, prefix + "-run-read.png");
  shots::PrintMessages(boxes);
  return ok;
}

// The section calculated by finite elements, as the calculation page's
// button does it after the mesh command; false when it did not run.
bool CalculateByElements(section::Vesnor12& window) {
  window.Tab1->setCurrentIndex(0);
  if (!window.Calc().BtnMesh_Click()) return false;
  window.Calc().TabClc->setCurrentIndex(0);
  if (window.Calc().TxtYoung->text().isEmpty()) window.Calc().TxtYoung->setText("79000");
  window.Calc().ChkMesh->setChecked(true);
  return window.Calc().BtnClc_Click();
}

// The section calculated and its result page written by the HTML command,
// its save dialog answered with PREFIX.htm. The question whether to open
// the page gets its default answer; the desktop is scripted, so nothing
// is opened.
bool WriteHtmlPage(section::Vesnor12& window, platform::ScriptedMessageBoxes& boxes, const std::string& prefix) {
  if (!CalculateByElements(window)) {
    shots::PrintMessages(boxes);
    std::fprintf(stderr, "the section was not calculated\n");
    return false;
  }
  shots::PrintMessages(boxes);
  return shots::WriteHtmlThroughCommand([&window] { window.RunCommand("output.html"); }, boxes, prefix);
}

}  // namespace

int main(int argc, char** argv) {
  const bool htmlOnly = argc == 4 && std::string(argv[1]) == "--html";
  if (argc != 3 && !htmlOnly) {
    std::fprintf(stderr, "usage: section_shots [--html] DATAFILE PREFIX\n");
    return 2;
  }
  const std::string file = std::filesystem::absolute(argv[htmlOnly ? 2 : 1]).string();
  const std::string prefix = argv[htmlOnly ? 3 : 2];

  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  platform::InstallQtBackends();
  std::optional<platform::ScriptedMessageBoxes> boxes(std::in_place);

  auto doc = std::make_unique<section::SectionDoc>();
  section::VesnorStartupInputs inputs;
  inputs.Env = env::CurrentEnvInputs();
  inputs.DataFile = file;
  inputs.ScreenWidthTwips = platform::ScreenWidthTwips();
  inputs.ScreenHeightTwips = platform::ScreenHeightTwips();

  section::Vesnor12 window(*doc);
  if (!window.Form_Load(inputs)) return 1;
  window.show();
  QApplication::processEvents();
  shots::PrintMessages(*boxes);
  if (doc->Model.Shape.Empty()) {
    std::fprintf(stderr, "%s was not read\n", file.c_str());
    return 1;
  }
  if (htmlOnly) return WriteHtmlPage(window, *boxes, prefix) ? 0 : 1;

  bool ok = true;
  {
    // The whole screen with the window as it opened on it (-screen), to
    // see that the window, title bar and border included, lies on it.
    QApplication::processEvents();
    const QRect outer = window.frameGeometry();
    const QRect area = window.screen()->availableGeometry();
    std::printf("window %dx%d at %d,%d (frame included) on the screen's area %dx%d at %d,%d\n", outer.width(),
                outer.height(), outer.x(), outer.y(), area.width(), area.height(), area.x(), area.y());
    const std::string path = prefix + "-screen.png";
    const bool saved = window.screen()->grabWindow(0).save(QString::fromStdString(path));
    std::printf("%s\n", path.c_str());
    ok &= saved && area.contains(outer);
  }
  for (int page = 0; page < 3; ++page) ok &= shots::SavePage(window, *window.Tab1, page, prefix);
  window.Tab1->setCurrentIndex(0);
  ok &= window.Calc().BtnMesh_Click() && shots::Save(window, prefix + "-mesh.png");
  {
    // The last live node moved onto node 1, as a node drag can leave it:
    // the pair marked, told once, and the calculation off; then the mesh
    // made again.
    section::SectionMesh& mesh = doc->Model.Mesh;
    std::int32_t last = mesh.NodeCnt;
    while (last > 1 && mesh.Nodes[last].no < 1) --last;
    mesh.Nodes[last].x = mesh.Nodes[1].x;
    mesh.Nodes[last].y = mesh.Nodes[1].y;
    window.ReDraw();
    ok &= shots::Save(window, prefix + "-mesh-duplicate.png");
    shots::PrintMessages(*boxes);
    window.Tab1->setCurrentIndex(0);
    ok &= window.Calc().BtnMesh_Click();
  }
  window.Calc().TabClc->setCurrentIndex(0);
  if (window.Calc().TxtYoung->text().isEmpty()) window.Calc().TxtYoung->setText("79000");
  window.Calc().ChkMesh->setChecked(true);
  ok &= window.Calc().BtnClc_Click() && shots::Save(window, prefix + "-results.png");
  // The same results as filled bands.
  window.Results().ChkFillColor->click();
  ok &= shots::Save(window, prefix + "-results-filled.png");
  window.Results().ChkFillColor->click();
  // The output panel over the contour picture, clear of its title.
  window.RunCommand("output.panel");
  ok &= shots::Save(window, prefix + "-results-outputs.png");
  window.RunCommand("output.panel");
  window.Tab1->setCurrentIndex(0);
  window.Calc().TabClc->setCurrentIndex(1);
  ok &= window.Calc().BtnClc_Click() && shots::Save(window, prefix + "-results-line.png");
  window.RunCommand("output.panel");
  ok &= shots::Save(window, prefix + "-outputs.png");
  window.RunCommand("output.panel");
  shots::PrintMessages(*boxes);
  {
    section::ArcRadiusDialog dialog({25, 10, true}, &window);
    ok &= SaveDialog(dialog, prefix + "-radius.png");
  }
  {
    section::ShapeElemTable scratch;
    section::BuildUpDialog dialog(window.Build().Dims(), scratch, "", &window);
    dialog.show();
    for (int k = 0; k < section::kBuildUpKinds; ++k) {
      dialog.Tab1->setCurrentIndex(k);
      QApplication::processEvents();
      ok &= shots::Save(dialog, prefix + "-buildup-" + std::string(section::BuildUpTag(section::BuildUpKindAt(k))) + ".png");
    }
    dialog.Tab1->setCurrentIndex(0);
    dialog.TxtData[0][2]->setText("");
    QApplication::processEvents();
    ok &= shots::Save(dialog, prefix + "-buildup-error.png");
    dialog.close();
  }
  {
    section::RegistrationDialogInput in;
    in.folderNames = {"標準(ローカルマシン)"};
    in.folderPaths = {doc->Session.Paths.WorkDir + "/Zairyo12"};
    if (const auto v = section::RegistrationValuesOf(doc->Model).values) {
      const double shown[] = {v->A, v->IyB, v->IzB, v->iv, v->ZyB, v->ZzB, v->IxB, v->ZxB};
      for (std::size_t i = 0; i < in.valueTexts.size(); ++i) in.valueTexts[i] = section::ResultValueText(doc->Model, shown[i]);
      in.shearAreaY = section::ResultValueText(doc->Model, v->Ay);
      in.shearAreaZ = section::ResultValueText(doc->Model, v->Az);
    }
    in.shape = &doc->Model.Shape;
    section::RegistrationDialog dialog(in, &window);
    dialog.TxtFile->setText("sample");
    dialog.TxtZaiName->setText("Ｈ形");
    dialog.TxtSize->setText("400x200x8x13");
    ok &= SaveDialog(dialog, prefix + "-register.png");
  }
  boxes.reset();
  {
    // A file cut in its shape block (its first seven lines), opened: the
    // refusal with the file and the line (-cutfile-1), the section that
    // was open kept.
    const std::vector<std::string> lines = textfile::ReadLines(file);
    const std::string cut = doc->Session.Paths.WorkDir + "/cut_section.ZC12";
    textfile::WriteLines(cut, std::vector<std::string>(lines.begin(), lines.begin() + std::min<std::size_t>(7, lines.size())));
    // And a copy cut inside its last line, without the line's end
    // (-cutline-1).
    const std::string cutLine = doc->Session.Paths.WorkDir + "/cut_line.ZC12";
    const std::string bytes = textfile::ReadFileBytes(file);
    textfile::WriteFileAtomic(cutLine, bytes.substr(0, bytes.size() > 4 ? bytes.size() - 4 : 0));
    const std::string title = window.windowTitle().toStdString();
    const section::ShapeElemTable before = doc->Model.Shape;
    const section::SectionFileSettings settings = doc->Model.FileSettings;
    const bool changed = doc->Session.DataChanged;
    doc->Session.DataChanged = false;  // no question whether to drop the changes first
    for (const auto& [path, name] : {std::pair{cut, "-cutfile"}, std::pair{cutLine, "-cutline"}}) {
      platform::ScriptedFileDialogs dialogs;
      dialogs.QueuePath(path);
      shots::ModalShots modal("");
      modal.Run(prefix + name, [&] { window.RunCommand("file.open"); });
    }
    doc->Session.DataChanged = changed;
    const bool kept = doc->Model.Shape == before && doc->Model.FileSettings == settings &&
                      window.windowTitle().toStdString() == title;
    if (!kept) std::fprintf(stderr, "a cut file changed the section or the title\n");
    ok &= kept;
  }
  {
    shots::ModalShots modal("");
    modal.Run(prefix + "-dxf", [&] { window.RunCommand("output.dxf"); });
  }
  {
    shots::ModalShots modal("");
    modal.Run(prefix + "-preview", [&] { window.RunCommand("output.preview"); });
  }
  {
    shots::ModalShots modal("");
    modal.Run(prefix + "-pdf", [&] { window.RunCommand("output.pdf"); });
  }
  {
    shots::ModalShots modal("");
    modal.Run(prefix + "-printset", [&] { window.RunCommand("output.print_settings"); });
  }
  {
    shots::ModalShots modal("");
    modal.Run(prefix + "-imgset", [&] { window.RunCommand("settings.image"); });
  }
  {
    shots::ModalShots modal("");
    modal.Run(prefix + "-layset", [&] { window.RunCommand("settings.layers"); });
  }
  {
    // A plate with a hole on one layer, a note line on another and a block
    // reference, so that the question shows its layers and its warning.
    const std::string dxf = (std::filesystem::path(doc->Session.Paths.WorkDir) / "shot_plate.dxf").string();
    textfile::WriteTextFile(dxf,
                            "0\r\nSECTION\r\n2\r\nENTITIES\r\n"
                            "0\r\nLWPOLYLINE\r\n8\r\nPLATE\r\n90\r\n4\r\n70\r\n1\r\n"
                            "10\r\n0\r\n20\r\n0\r\n10\r\n100\r\n20\r\n0\r\n"
                            "10\r\n100\r\n20\r\n60\r\n10\r\n0\r\n20\r\n60\r\n"
                            "0\r\nCIRCLE\r\n8\r\nPLATE\r\n10\r\n50\r\n20\r\n30\r\n40\r\n10\r\n"
                            "0\r\nLINE\r\n8\r\nNOTE\r\n10\r\n0\r\n20\r\n-20\r\n11\r\n100\r\n21\r\n-20\r\n"
                            "0\r\nINSERT\r\n8\r\nNOTE\r\n2\r\nTITLE\r\n10\r\n0\r\n20\r\n0\r\n"
                            "0\r\nENDSEC\r\n0\r\nEOF\r\n");
    doc->Session.DataChanged = false;
    platform::ScriptedFileDialogs files;
    files.QueuePath(dxf);
    shots::ModalShots modal("");
    modal.Run(prefix + "-dxfin", [&] { window.RunCommand("file.dxf_import"); });
  }
  {
    section::RunProgress mesh(section::RunProgress::Kind::Mesh, &window);
    mesh.MeshCallback()(40);
    ok &= shots::Save(*mesh.Window(), prefix + "-progress-mesh.png");
    mesh.Close();
    section::RunProgress engine(section::RunProgress::Kind::Torsion, &window);
    engine.CalcCallback()(60);
    ok &= shots::Save(*engine.Window(), prefix + "-progress-engine.png");
    engine.Close();
    section::RunProgress wait(section::RunProgress::Kind::LibraryWait, &window);
    wait.LibraryWaitCallback(std::chrono::milliseconds(15000))(std::chrono::milliseconds(4000));
    ok &= shots::Save(*wait.Window(), prefix + "-progress-registration-wait.png");
  }
  {
    // The grid help and the singular-point types' help.
    shots::ModalShots modal("");
    modal.Run(prefix + "-gridhelp", [&] { window.Calc().BtnGridHelp->click(); });
    modal.Run(prefix + "-gridtypehelp", [&] { window.Calc().BtnGtTypeHelp->click(); });
    modal.Run(prefix + "-clcset", [&] { window.RunCommand("settings.calculation"); });
  }
  {
    // The start-mode chooser as a start without a data file shows it,
    // closed by its close box (which here ends only the chooser).
    shots::ModalShots modal("");
    modal.Run(prefix + "-startup", [&] { window.RunStartUpChooser(); });
  }
  {
    shots::ModalShots modal("");
    modal.Run(prefix + "-new", [&] { window.RunCommand("file.new"); });
  }
  doc->Session.DataChanged = true;
  {
    shots::ModalShots modal("");
    modal.Run(prefix + "-exit", [&] { window.Form_QueryUnload(); });
  }
  {
    // The grid of each singular-point type on the mesh page, and the mesh
    // made on it; then the type the section came with again.
    window.Tab1->setCurrentIndex(1);
    const int before = doc->Model.CalcSettings.GrType;
    const char* names[] = {"A", "B", "standard"};  // OptGrType(0), (1), (2)
    for (int k : {2, 0, 1}) {
      window.Calc().OptGrType[static_cast<std::size_t>(k)]->setChecked(true);
      ok &= shots::Save(window, prefix + "-grid-" + names[k] + ".png");
      ok &= window.Calc().BtnMesh_Click() && shots::Save(window, prefix + "-mesh-" + names[k] + ".png");
    }
    window.Calc().OptGrType[static_cast<std::size_t>(before)]->setChecked(true);
  }
  {
    // The warning of a grid of more cells than a mesh may hold, as the
    // finest pitch accuracy lays it on the mesh page.
    shots::ModalShots modal("");
    window.Tab1->setCurrentIndex(1);
    const int accuracy = window.Calc().HScrSeido->value();
    modal.Run(prefix + "-gridwarning", [&] { window.Calc().HScrSeido->setValue(20); });
    platform::ScriptedMessageBoxes quiet;
    window.Calc().HScrSeido->setValue(accuracy);
  }
  doc->Session.DataChanged = false;
  ok &= ScriptedRun(window, *doc, prefix);
  return ok ? 0 : 1;
}
