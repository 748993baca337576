// Pictures of the main window for a look by eye.
//
//   picture_shots BUILD DATAFILE PREFIX
//     BUILD is "3D" (space frame) or "2D" (plane frame). Starts the program on
//     DATAFILE as a user would, saves PREFIX-model.png, PREFIX-view-next.png
//     after the next viewpoint preset and PREFIX-view-back.png after the
//     previous view, with the load-pattern panel shown, calculates the current
//     load pattern and saves PREFIX-deformed.png with the deformed shape and
//     PREFIX-moments.png with the moment diagrams, and writes the DXF of that
//     last picture as PREFIX.dxf through the DXF command and the HTML page of
//     the results as PREFIX.htm (with PREFIX.bmp), laid out as PREFIX-html.png.
//
//   picture_shots pages BUILD DATAFILE PREFIX
//     Starts the program on DATAFILE with its window as large as the screen,
//     calculates the current load pattern and saves the whole window with
//     every tab page shown in turn, nested pages included: the input, result
//     and take-off pages (PREFIX-TabMain0-TabPre3.png shows page 3 of TabPre
//     on page 0 of TabMain). Then it runs the open and
//     save commands and the close question with Qt's own dialogs and saves
//     every dialog and message box that comes up (PREFIX-read-1.png, ...):
//     the save dialog is pointed at the open data file, so that the question
//     whether to replace it comes up too; it is answered No and nothing is
//     written. PREFIX-TabMain0-TabPre0-editor.png shows the node grid with its
//     row editor open over the second row, -TabPre1-editor.png to
//     -TabPre3-editor.png the spring, forced-displacement and joint grids with
//     theirs open over the first row, -TabPre4-editor.png and
//     -TabPre7-editor.png the member and mass grids with theirs;
//     -TabPre1-columnbase.png the spring page with a column-base row open
//     (the first fixed support made a column base), -menu-file.png the file
//     menu dropped down; among the dialogs, -columnbase-calc-1.png the
//     column-base calculator opened from that row, -printconfig-cancel-1.png the
//     print settings with a changed title refreshed before their cancel and
//     -printconfig-aftercancel-1.png the same opened again, -folders-1.png
//     the open dialog's detail list of the program folder.
//
// Messages the program shows while loading and calculating are answered with
// their default button and printed.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "apps/editing_shots.h"
#include "apps/window_shots.h"
#include "common/env/app_env.h"
#include "common/ui/avi_dialogs.h"
#include "frame/animation/animation_frames.h"
#include "frame/drawing/draw_context.h"
#include "frame/ui/animation/frame_animation.h"
#include "common/picture_settings/img_templates.h"
#include "frame/view/image_template.h"
#include "frame/shell/path_files.h"
#include "frame/ui/picture/picture_pane.h"
#include "platform/qt/qimage_canvas.h"
#include "common/textfile/text_file.h"
#include "frame/document/frame_doc.h"
#include "frame/drawing/model_view_pass.h"
#include "frame/input/display_group.h"
#include "frame/shell/build_constants.h"
#include "frame/ui/commands/display_group_command.h"
#include "frame/ui/commands/output_commands.h"
#include "frame/ui/generate/dxf_import_dialogs.h"
#include "frame/generate/structure_addition.h"
#include "frame/ui/generate/generator_commands.h"
#include "frame/ui/generate/structure_addition_dialog.h"
#include "frame/ui/bar/menu_bar.h"
#include "frame/ui/main_window.h"
#include "common/ui/report/report_preview.h"
#include "common/ui/report/report_settings_panel.h"
#include "common/ui/report/template_file_dialog.h"
#include "frame/ui/report/template_file_dialog.h"
#include "frame/ui/results/result_pages.h"
#include "common/ui/picture_settings/select_dsp_color.h"
#include "frame/report/batch_run.h"
#include "frame/ui/settings/bmp_size_dialog.h"
#include "frame/ui/settings/pre_view_set_dialog.h"
#include "frame/ui/slant_load_dialog.h"
#include "frame/ui/startup_inputs.h"
#include "frame/view/view_history.h"
#include "platform/core/file_dialog.h"
#include "platform/core/message_box.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/qt_backends.h"
#include "platform/qt/screen.h"

namespace {

using shots::ModalShots;
using shots::PrintMessages;
using shots::Save;
using shots::SavePage;

// The moment animation a few frames in (PREFIX-animation.png), in the space
// build the centre of gravity calculated while the deformed shape swings
// and the picture two and four seconds after (-animation-juusin-1, -2), the AVI
// settings dialog as the first build shows it (PREFIX-avi-settings.png) and
// frame 60 of a 100-frame AVI of that diagram (PREFIX-avi-frame.png).
bool SaveAnimationShots(frame::Zenk3D12& window, frame::FrameDoc& doc, const std::string& prefix) {
  frame::PicturePane& pane = window.Picture();
  doc.Session.Settings.ImgSet.ChkDisp = 1;
  window.Dsp_Pic();
  pane.ComboAnimationType->setCurrentIndex(1);
  pane.BtnAnimation->click();
  QElapsedTimer clock;
  clock.start();
  while (pane.Player().FramesDrawn() < 30 && clock.elapsed() < 5000) {
    QApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  const bool running = Save(window, prefix + "-animation.png");
  pane.BtnAnimation->click();
  if (!running) return false;

  // The centre of gravity asked for while the deformed shape swings (the
  // space build's menu): the picture after it and two seconds later.
  if (!doc.Session.Build.PlaneBuild) {
    pane.ComboAnimationType->setCurrentIndex(0);
    pane.BtnAnimation->click();
    clock.restart();
    while (pane.Player().FramesDrawn() < 20 && clock.elapsed() < 5000) {
      QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    window.Menus().MnuJuusinCmd[0]->trigger();
    for (const char* name : {"-animation-juusin-1.png", "-animation-juusin-2.png"}) {
      clock.restart();
      while (clock.elapsed() < 2000) QApplication::processEvents(QEventLoop::AllEvents, 10);
      if (!Save(window, prefix + name)) return false;
    }
    if (pane.Player().Running()) pane.BtnAnimation->click();
  }

  pane.Animation().PrepareAviSettings();
  doc.Session.Avi.ImageComment = "荷重ケース1";
  ui::AviSettingsDialog settings(doc.Session.Avi, &window);
  settings.show();
  if (!Save(settings, prefix + "-avi-settings.png")) return false;
  settings.close();

  platform::QImageCanvas canvas(400, 300);
  canvas.SetFont({"ＭＳ Ｐゴシック", 9});
  const frame::AnimationSetup setup = frame::MakeAnimationSetup(doc.Model, doc.Session.Settings, doc.View);
  const frame::ViewWindow frameWindow = frame::CanvasWindow(setup.Fit, doc.Session.Settings.View, 400, 300);
  canvas.SetBackColor(frame::kWhite);
  for (int k = 0; k <= 60; ++k) {
    frame::DrawAviFrame(canvas, doc.Model, doc.Session, setup, frameWindow, frame::AnimationType::MomentY, k, 100,
                        doc.Session.Avi.ImageComment);
  }
  const std::string path = prefix + "-avi-frame.png";
  if (!canvas.Image().save(QString::fromStdString(path))) return false;
  std::printf("%s\n", path.c_str());
  return true;
}

// The HTML page of the result page shown, written by its command as
// PREFIX.htm with PREFIX.bmp beside it, and the page laid out by Qt's rich
// text as PREFIX-html.png for a look by eye (Qt lays out a subset of HTML:
// the tables and the picture, not every style a browser would).
bool SaveHtmlShot(frame::Zenk3D12& window, const std::string& prefix) {
  const std::string page = std::filesystem::absolute(prefix + ".htm").string();
  platform::ScriptedFileDialogs files;
  files.QueuePath(page);
  window.Outputs().BtnOutPut_Click(4);
  if (!std::filesystem::exists(page)) {
    std::fprintf(stderr, "the HTML page was not written\n");
    return false;
  }
  QTextDocument document;
  document.setBaseUrl(QUrl::fromLocalFile(QString::fromStdString(page)));
  document.setHtml(QString::fromStdString(textfile::ReadTextFile(page)));
  document.setTextWidth(1200);
  QImage image(QSize(1200, static_cast<int>(document.size().height())), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  document.drawContents(&painter);
  painter.end();
  const std::string png = prefix + "-html.png";
  if (!image.save(QString::fromStdString(png))) return false;
  std::printf("%s\n%s\n", page.c_str(), png.c_str());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const bool pages = argc == 5 && argv[1] == std::string("pages");
  const bool editing = argc == 5 && argv[1] == std::string("editing");
  if (argc != 4 && !pages && !editing) {
    std::fprintf(stderr, "usage: picture_shots 3D|2D DATAFILE PREFIX\n"
                         "       picture_shots pages 3D|2D DATAFILE PREFIX\n"
                         "       picture_shots editing 3D|2D DATAFILE PREFIX\n");
    return 2;
  }
  char** args = pages || editing ? argv + 1 : argv;
  const std::string build = args[1] == std::string("2D") ? "2D" : "";
  const std::string file = args[2];
  const std::string prefix = args[3];

  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  platform::InstallQtBackends();
  std::optional<platform::ScriptedMessageBoxes> boxes(std::in_place);

  auto doc = std::make_unique<frame::FrameDoc>();
  doc->Model.FramePlane = build;
  doc->Session.Build = frame::MakeBuildConstants(build);
  frame::StartupInputs inputs;
  inputs.CommandLine = file;
  inputs.Env = env::CurrentEnvInputs();
  inputs.ScreenWidthTwips = platform::ScreenWidthTwips();
  inputs.ScreenHeightTwips = platform::ScreenHeightTwips();

  frame::Zenk3D12 window(*doc);
  if (!window.Form_Load(inputs)) return 1;
  window.show();
  if (pages || editing) {
    window.ResizeToOuter(inputs.ScreenWidthTwips, inputs.ScreenHeightTwips);
  } else {
    window.ResizeToOuter(1600 * 15, 1000 * 15);
  }
  QApplication::processEvents();
  PrintMessages(*boxes);

  if (editing) {
    const bool done = RunEditingShots(window, prefix);
    PrintMessages(*boxes);
    return done ? 0 : 1;
  }
  if (pages) {
    // Calculated first: the result pages need results, and the input pages
    // show the same with them.
    window.Calc().BtnClc_Click();
    PrintMessages(*boxes);
    for (int page = 1; page <= window.TabMain->count(); ++page) {
      if (!SavePage(window, *window.TabMain, page % window.TabMain->count(), prefix)) return 1;
    }
    PrintMessages(*boxes);
    // The node grid with its row editor open over its second row.
    window.TabMain->setCurrentIndex(0);
    window.Input().TabPre->setCurrentIndex(0);
    QApplication::processEvents();
    window.Input().Node().GridSetten->Model().SetCurrentCell(2, 2);
    QApplication::processEvents();
    if (!Save(window, prefix + "-TabMain0-TabPre0-editor.png")) return 1;
    // The point-load and distributed-load grids with their row editors open.
    window.Input().TabPre->setCurrentIndex(6);
    for (int tab : {0, 1}) {
      window.Input().Load().TabLoad->setCurrentIndex(tab);
      QApplication::processEvents();
      platform::FlexGrid* grid = tab == 0 ? window.Input().Load().GridLoadF : window.Input().Load().GridLoadD;
      grid->Model().SetCurrentCell(2, tab == 0 ? 1 : 3);
      QApplication::processEvents();
      if (!Save(window, prefix + "-TabMain0-TabPre6-TabLoad" + std::to_string(tab) + "-editor.png")) return 1;
    }
    // The member and mass grids with theirs open over the second row.
    const std::pair<int, platform::FlexGrid*> editors[] = {
        {frame::InputPages::kElemPage, window.Input().Element().GridZenk},
        {frame::InputPages::kMassPage, window.Input().MassFlag().GridMassFlag}};
    for (const auto& [page, grid] : editors) {
      window.Input().TabPre->setCurrentIndex(page);
      QApplication::processEvents();
      grid->Model().SetCurrentCell(2, 2);
      QApplication::processEvents();
      if (!Save(window, prefix + "-TabMain0-TabPre" + std::to_string(page) + "-editor.png")) return 1;
    }
    // The spring, forced-displacement and joint grids with their row
    // editors open over their first row (both spring grids at once).
    const struct {
      int page;
      std::vector<platform::FlexGrid*> grids;
    } supportEditors[] = {
        {1, {window.Input().Spring().GridSpring, window.Input().Spring().GridRotSpring}},
        {2, {window.Input().ForcedDisplacement().GridKyousei}},
        {3, {window.Input().Joint().GridSetugou}},
    };
    for (const auto& editors : supportEditors) {
      window.Input().TabPre->setCurrentIndex(editors.page);
      QApplication::processEvents();
      for (platform::FlexGrid* grid : editors.grids) {
        if (grid->Model().Rows() > 1) grid->Model().SetCurrentCell(1, 2);
      }
      QApplication::processEvents();
      if (!Save(window, prefix + "-TabMain0-TabPre" + std::to_string(editors.page) + "-editor.png")) return 1;
    }
    // The spring page with a column-base row open, 柱脚計算 beside
    // 先頭の値を全てに適用: the first fixed support of the model made a
    // column base, as the node page's support list makes one.
    {
      frame::NodeTable& nodes = doc->Model.Model.Nodes;
      for (int n = 1; n <= nodes.Count; ++n) {
        if (nodes.Rec[n].SupportKind == "全固定") {
          nodes.Rec[n].SupportKind = "柱脚";
          break;
        }
      }
      window.Input().TabPre->setCurrentIndex(0);
      window.Input().TabPre->setCurrentIndex(frame::InputPages::kSpringPage);
      window.Input().Dsp_Grid_All();
      QApplication::processEvents();
      platform::FlexGrid* bases = window.Input().Spring().GridRotSpring;
      if (bases->Model().Rows() > 1) {
        bases->Model().SetCurrentCell(1, 1);
        emit bases->MouseDown(1, 0, 0, 0);
      }
      QApplication::processEvents();
      if (!Save(window, prefix + "-TabMain0-TabPre1-columnbase.png")) return 1;
    }
    // The file menu as it drops down.
    {
      QMenu* file = window.Menus().MnuFile;
      file->popup(window.mapToGlobal(QPoint(0, 0)));
      QApplication::processEvents();
      const bool saved = Save(*file, prefix + "-menu-file.png");
      file->hide();
      if (!saved) return 1;
    }

    // The standard dialogs and a message box, shown by Qt.
    boxes.reset();
    ModalShots shots(doc->Session.Paths.DataDir + "/" + doc->Session.Paths.DataFileName);
    // The column-base calculator, from the column-base row left open above.
    shots.Run(prefix + "-columnbase-calc", [&] { window.Input().Spring().BtnEtcCmd_Click(4); });
    // The support-kind picker over the node row being edited.
    window.Input().TabPre->setCurrentIndex(0);
    QApplication::processEvents();
    platform::FlexGridModel& nodeGrid = window.Input().Node().GridSetten->Model();
    if (nodeGrid.Rows() > 1) nodeGrid.SetCurrentCell(1, 4);
    QApplication::processEvents();
    shots.Run(prefix + "-support-kinds", [&] { window.Input().Node().BtnEtcCmd_Click(3); });
    doc->Session.Settings.RecentDlgHide = 1;  // straight to the file dialogs
    shots.Run(prefix + "-read", [&] { window.Files().BtnRead_Click(); });
    shots.Run(prefix + "-save", [&] { window.Files().BtnSave_Click(); });
    doc->Session.DataChanged = 1;
    shots.Run(prefix + "-close", [&] { window.Form_QueryUnload(); });
    doc->Session.DataChanged = 0;
    window.Input().TabPre->setCurrentIndex(frame::InputPages::kLoadPage);
    shots.Run(prefix + "-combine", [&] { window.Input().Load().BtnPLoadCopy_Click(0); });
    // The bulk-edit dialogs of the node, mass, point-load and member grids
    // (a right press on the grid), and the display group dialog from the
    // picture's popup.
    const std::pair<const char*, platform::FlexGrid*> bulkGrids[] = {
        {"-bulk-node", window.Input().Node().GridSetten},
        {"-bulk-mass", window.Input().MassFlag().GridMassFlag},
        {"-bulk-load", window.Input().Load().GridLoadF},
        {"-bulk-elem", window.Input().Element().GridZenk}};
    for (const auto& [name, grid] : bulkGrids) shots.Run(prefix + name, [grid] { emit grid->MouseDown(2, 0, 0, 0); });
    shots.Run(prefix + "-group", [&] { window.Menus().mnuGroupCmd[0]->trigger(); });
    // The columns alone as a display group, the others faint.
    frame::DisplayGroupChoices columns;
    columns.ByDirection = columns.Fade = true;
    columns.Direction = 3;
    if (frame::ConfirmDisplayGroup(doc->Session.Settings.View, doc->Model.Model, columns)) {
      window.TabMain->setCurrentIndex(0);
      window.Input().TabPre->setCurrentIndex(frame::InputPages::kElemPage);
      window.DisplayGroups().Refresh();
      if (!Save(window, prefix + "-group-columns.png")) return 1;
      window.Menus().mnuGroupCmd[2]->trigger();
    }
    // The help on free grades from the material page, and the colour picker
    // (its callers are dialogs of their own).
    shots.Run(prefix + "-freehelp", [&] { window.Input().Material().BtnEtcCmd_Click(5); });
    shots.Run(prefix + "-colours", [&] { ShowSelectDspColor(doc->Session.StdColors, &window); });
    shots.Run(prefix + "-serialcopy", [&] { window.Input().Load().BtnPLoadCopy_Click(1); });
    // The section dialog of the material shown, from the material page.
    window.Input().TabPre->setCurrentIndex(frame::InputPages::kMaterialPage);
    shots.Run(prefix + "-section", [&] { window.Input().Material().BtnEtcCmd_Click(0); });
    // The settings dialogs of the settings menu.
    shots.Run(prefix + "-clcset", [&] { window.Settings().mnuconfig_Click(0); });
    {
      // With a template in slot 4, whose title the start-up's reading of the
      // folder lists (the file is taken away again: the template folder is
      // the program folder's).
      const std::filesystem::path slot4 = std::filesystem::path(doc->Session.Templates.TemplateDir) /
                                          picture_settings::ImgTemplateFileName(frame::FrameImgTemplates(), 4);
      const bool existed = std::filesystem::exists(slot4);
      if (!existed) textfile::WriteLines(slot4.string(), frame::ImageTemplateLines(doc->Session.Settings, "柱梁の応力"));
      doc->Session.TemplateTitles = frame::ReadTemplateLists(doc->Session.Templates.TemplateDir, doc->Session.Settings.ImgSet.OptUserSet);
      shots.Run(prefix + "-imgset", [&] { window.Settings().mnuconfig_Click(1); });
      if (!existed) std::filesystem::remove(slot4);
      doc->Session.TemplateTitles = frame::ReadTemplateLists(doc->Session.Templates.TemplateDir, doc->Session.Settings.ImgSet.OptUserSet);
    }
    shots.Run(prefix + "-optionset", [&] { window.Settings().mnuconfig_Click(5); });
    shots.Run(prefix + "-layset", [&] { window.Settings().mnuconfig_Click(4); });
    shots.Run(prefix + "-shortcutkeys", [&] { window.Settings().mnuconfig_Click(6); });
    // The continuous calculation's settings with two output folders, then
    // its summary page as a run over the current pattern leaves it.
    {
      const frame::OutputFolders folders = doc->Session.Settings.Folders;
      doc->Session.Settings.Folders.PdfDir = doc->Session.Settings.Folders.CsvDir = doc->Session.Paths.DataDir;
      shots.Run(prefix + "-batch", [&] { window.Calc().MnuBatchClc_Click(); });
      const int current = doc->Model.Model.Patterns.Current;
      doc->Model.Batch.Texts[0] = frame::BatchSummaryHeadings(doc->Model, doc->Session.Settings, doc->View.ResultPages);
      doc->Model.Batch.Texts[static_cast<std::size_t>(current)] =
          frame::BatchSummaryRowOf(doc->Model, doc->Session, doc->View.ResultPages, doc->Model.Model.Patterns.Rec[current].Name);
      doc->Model.Batch.Flag = 1;
      shots.Run(prefix + "-batchsummary", [&] { window.Calc().MnuBatchClc_Click(); });
      doc->Model.Batch = {};
      doc->Session.Settings.Folders = folders;
    }
    // The output template editor as the preview opens it, page by page.
    {
      const std::unique_ptr<frame::OutputTemplateEditor> editor = frame::NewPreViewSet(*doc, false, &window);
      editor->show();
      for (int i = 0; i < editor->TabSetMain->count(); ++i) {
        if (!SavePage(*editor, *editor->TabSetMain, i, prefix + "-previewset")) return 1;
      }
    }
    // The bitmap size dialog in both forms (the bitmap export and the
    // spreadsheet output open it).
    shots.Run(prefix + "-bmpsize", [&] { frame::RunBmpSizeSet(*doc, false, &window); });
    shots.Run(prefix + "-bmpsizeexcel", [&] { frame::RunBmpSizeSet(*doc, true, &window); });
    // The print settings: with the report beside them while results are
    // shown, alone without results.
    shots.Run(prefix + "-printconfig", [&] { window.Outputs().BtnPrintConfig_Click(); });
    // The title changed and the preview refreshed, then cancelled
    // (-printconfig-cancel-1.png before the cancel): opened again, the print
    // settings show the title as it was (-printconfig-aftercancel-1.png).
    shots.Prepare = [](QWidget& w) {
      if (auto* preview = dynamic_cast<report::ReportPreview*>(&w)) {
        preview->Panel()->TxtTitle->setText("取り消すタイトル");
        preview->Panel()->BtnArvRefresh->click();
      }
    };
    shots.Run(prefix + "-printconfig-cancel", [&] { window.Outputs().BtnPrintConfig_Click(); });
    shots.Prepare = nullptr;
    shots.Run(prefix + "-printconfig-aftercancel", [&] { window.Outputs().BtnPrintConfig_Click(); });
    // The full preview as its command opens it after the print settings
    // kept their narrower window: its whole tool bar.
    shots.Run(prefix + "-preview", [&] { window.Outputs().BtnPreView_Click(); });
    // The open dialog on the program folder in its detail view: the folder
    // rows with their type.
    shots.Prepare = [](QWidget& w) {
      if (auto* dialog = qobject_cast<QFileDialog*>(&w)) {
        dialog->setViewMode(QFileDialog::Detail);
        QApplication::processEvents();
      }
    };
    shots.Run(prefix + "-folders", [&] {
      platform::FileDialogRequest request;
      request.kind = platform::FileDialogKind::Open;
      request.title = "既存データを開く";
      request.initialDir = doc->Session.Paths.AppDir;
      request.filter = "立体(*.ZS12)|*.ZS12";
      platform::ShowFileDialog(request);
    });
    shots.Prepare = nullptr;
    shots.Run(prefix + "-printconfig-alone", [&] {
      const bool shown = doc->Session.ResultShown;
      doc->Session.ResultShown = false;
      window.Outputs().BtnPrintConfig_Click();
      doc->Session.ResultShown = shown;
    });
    // The load-pattern template chooser, the material names and colours
    // dialog, and the inclined-load wizard (its caller is a dialog).
    shots.Run(prefix + "-templates", [&] { window.Input().Load().BtnTplRead_Click(1); });
    window.Input().TabPre->setCurrentIndex(frame::InputPages::kMaterialPage);
    shots.Run(prefix + "-namescolours", [&] { window.Input().Material().BtnTplRead_Click(0); });
    shots.Run(prefix + "-slantload", [&] { frame::ShowSlantLoadSet("(N)", {" 10", " 30", 0}, &window); });
    // The output template chooser of the template editor, opening and saving.
    const report::OutTemplateFolder outTemplates = frame::OutTemplateFolderOf(*doc);
    shots.Run(prefix + "-outtplopen", [&] {
      report::ShowPreViewFileIO(outTemplates, report::FileIoMode::Open, doc->Session.Settings.OutTemplateName, {}, &window);
    });
    shots.Run(prefix + "-outtplsave", [&] {
      report::ShowPreViewFileIO(outTemplates, report::FileIoMode::Save, "", doc->Session.OutTemplate.Title, &window);
    });
    // The generators' dialogs.
    window.Input().TabPre->setCurrentIndex(0);
    shots.Run(prefix + "-wizard", [&] { window.Input().Node().BtnNodeGen_Click(); });
    window.Input().TabPre->setCurrentIndex(frame::InputPages::kElemPage);
    if (doc->Model.FramePlane.empty()) {
      shots.Run(prefix + "-gridcopy", [&] { window.Input().Element().BtnElemCopyMove_Click(0); });
      shots.Run(prefix + "-gridmove", [&] { window.Input().Element().BtnElemCopyMove_Click(1); });
    }
    if (doc->Model.FramePlane.empty()) {
      // The structure addition holding the open model, so that its picture
      // shows something.
      try {
        frame::StructureAdditionMemory().Structure =
            frame::ReadStructureForAddition(doc->Model, doc->Session.Paths.DataDir, doc->Session.Paths.DataFileName);
      } catch (const std::exception& e) {
        std::fprintf(stderr, "structure for adding: %s\n", e.what());
      }
      frame::StructureAdditionMemory().KeepLoads = true;
      frame::StructureAdditionMemory().KeepSupports = true;
      shots.Run(prefix + "-elemadd", [&] { window.Input().Element().BtnElemAdd_Click(); });
    }
    shots.Run(prefix + "-lattice", [&] { window.Input().Element().BtnGridWall_Click(); });
    shots.Run(prefix + "-nodeinsert", [&] { frame::RunNodeInsertion(*doc, window, 1, true, &window); });
    // The DXF import's options for a small drawing, and its layer grid.
    {
      const std::string dxf = (std::filesystem::temp_directory_path() / "picture_shots_import.dxf").string();
      textfile::WriteTextFile(dxf,
                              "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n柱\n10\n0\n20\n0\n11\n0\n21\n3000\n"
                              "0\nLINE\n8\n梁\n10\n0\n20\n3000\n11\n6000\n21\n3000\n0\nENDSEC\n0\nEOF\n");
      platform::ScriptedFileDialogs dxfFiles;
      dxfFiles.QueuePath(dxf);
      shots.Run(prefix + "-dxfin", [&] { window.Bar().BtnDXFIN->click(); });
      std::vector<frame::DxfLayerRow> rows{{"梁", "", "", ""}, {"柱", "", "", ""}, {"ブレース", "", "", ""}};
      shots.Run(prefix + "-dxflayers", [&] { frame::ShowDxfLayerMaterials(rows, *doc, window, &window); });
      // The layer grid with its second row opened by a left click, a
      // material number and an angle typed with letters among them (the
      // letters are refused).
      frame::DxfLayZaiNo layers(rows, *doc, window, &window);
      layers.show();
      QApplication::processEvents();
      layers.GridDxfLay->Model().SetCurrentCell(2, 1);
      emit layers.GridDxfLay->MouseDown(1, 0, 0, 0);
      const auto type = [](QWidget* box, const QString& keys) {
        for (const QChar c : keys) {
          QKeyEvent key(QEvent::KeyPress, c.unicode(), Qt::NoModifier, QString(c));
          QApplication::sendEvent(box, &key);
        }
      };
      layers.ComboZaiNo->lineEdit()->selectAll();
      type(layers.ComboZaiNo, "1x2");
      layers.TxtRotAng->selectAll();
      type(layers.TxtRotAng, "-4a5");
      QApplication::processEvents();
      if (!Save(layers, prefix + "-dxflayers-open.png")) return 1;
      layers.close();
    }
    // The result page of a pattern that was never calculated: its notice in
    // the empty grid.
    window.TabMain->setCurrentIndex(1);
    window.Results().TabPost->setCurrentIndex(0);
    doc->Model.Model.Patterns.Current = frame::kMaxLoadPatterns;
    window.Results().DspResultGrid();
    QApplication::processEvents();
    if (!Save(window, prefix + "-notice.png")) return 1;
    return 0;
  }

  window.Dsp_Pic();
  if (!Save(window, prefix + "-model.png")) return 1;
  // The view commands beside the picture: the next preset, then back.
  frame::Push_View_Rireki(doc->Session.Settings.View);
  window.Picture().BtnView[30]->click();
  if (!Save(window, prefix + "-view-next.png")) return 1;
  window.Picture().BtnZMCmd[0]->click();
  if (!Save(window, prefix + "-view-back.png")) return 1;

  window.Calc().BtnClc_Click();
  PrintMessages(*boxes);
  // The deformed shape alone, then the moment diagrams alone.
  frame::ImgSetSettings& img = doc->Session.Settings.ImgSet;
  const struct {
    std::int16_t disp, moments;
    const char* name;
  } shots[] = {{1, 0, "-deformed.png"}, {0, 1, "-moments.png"}};
  for (const auto& shot : shots) {
    img.ChkDisp = shot.disp;
    img.ChkMoY = img.ChkMoZ = shot.moments;
    if (window.Dsp_Pic() != frame::PassStatus::Drawn) std::fprintf(stderr, "the result picture was not drawn\n");
    PrintMessages(*boxes);
    if (!Save(window, prefix + shot.name)) return 1;
  }
  platform::ScriptedFileDialogs files;
  files.QueuePath(std::filesystem::absolute(prefix + ".dxf").string());
  window.Outputs().OutPutDxf();
  PrintMessages(*boxes);
  // The page is not opened in a browser after the export: scripts/html-shot
  // renders it on its own, and a browser started here would outlive the run.
  boxes->QueueAnswer(platform::MsgAnswer::No);
  if (!SaveHtmlShot(window, prefix)) return 1;
  PrintMessages(*boxes);
  return SaveAnimationShots(window, *doc, prefix) ? 0 : 1;
}
