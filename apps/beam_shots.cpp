// Pictures of the beam program's window and dialogs for a look by eye.
//
//   beam_shots DATAFILE PREFIX
//     Starts Bolk12 on DATAFILE as a user would and saves the window with
//     each input page shown (PREFIX-TabMain0.png to -TabMain3.png), then
//     each input grid with its row editor open on its second row (-node-edit,
//     -element-edit, -pointload-edit, -distload-edit, -move-edit) and the
//     pattern-name template chooser (-templates-1), the section-shape dialog
//     (-section-1, and with the built-in pipe chosen -section-pipe-1), then
//     calculates the current load pattern and saves it with the result
//     page (PREFIX-calculated.png), in the grid's other fonts
//     (-calculated-font1, -font2), the window at its least size with the
//     largest font (-least, its picture alone -least-picture) and the
//     bitmap of the first size of the bitmap output (-bitmap). The picture
//     alone before and after the
//     calculation: -picture-model (every display switch of the model on and
//     the section figures,
//     the value labels with units), -picture-deflection, -picture-moment and
//     -picture-shear (one diagram each with its labels, the reactions
//     coloured), -picture-all (the three together), -picture-zoomed (a
//     quarter of the beam, magnified), a frame of the moment animation
//     (-animation) and frame 60 of a 100-frame film of the deflection at
//     its first size (-avi-frame). Then each dialog of the window as it
//     opens over it: -imgset, -avisettings, -clcset, -optionset-0 to -2 (its three pages), -sizeset,
//     -helpnodeconfig, -ploadcopy and -ploadcopy2 (the load page's copy
//     dialogs), -startup, -datarestore, -recent (the pointer over
//     the data file, whose preview it draws), -shortcutkeys, the output
//     template editor page by page (-previewset-0 to -7), the bitmap size
//     dialog with a width typed (-bmpsize), the report's preview
//     (-preview-1) and its PDF settings (-pdf-1), the continuous
//     calculation's settings (-batch-1) and, after a run of the named
//     patterns, its summary (-batchsummary-1); results that are no longer
//     the beam's: a switch from the result page to a pattern never
//     calculated (-uncalculated-pattern) and a node deleted on the picture
//     after a calculation (-edited); and last the close question as the
//     program asks it, -exit-1 (answered No).
//
//   beam_shots --html DATAFILE PREFIX
//     Starts Bolk12 on DATAFILE, calculates the current load pattern and
//     writes its HTML page through the HTML command's writer as PREFIX.htm
//     with its bitmap PREFIX.bmp, and nothing else (scripts/html-shot beam
//     renders the page in a browser).
//
// Messages the program shows while loading and calculating are answered with
// their default button and printed.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QRadioButton>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <stdexcept>
#include <variant>

#include "apps/window_shots.h"
#include "beam/export/html_export.h"
#include "beam/document/beam_doc.h"
#include "beam/files/beam_undo_files.h"
#include "beam/ui/commands/beam_command_table.h"
#include "beam/shell/beam_program.h"
#include "beam/shell/beam_startup.h"
#include "beam/shell/bmp_templates.h"
#include "beam/shell/clc_set_form.h"
#include "beam/ui/dialogs/option_set_dialog.h"
#include "beam/ui/dialogs/pattern_copy_dialogs.h"
#include "common/ui/load_patterns/pattern_combine_dialog.h"
#include "beam/ui/dialogs/recent_files_dialog.h"
#include "beam/ui/dialogs/small_windows.h"
#include "beam/view/img_set_form.h"
#include "common/textfile/text_file.h"
#include "beam/ui/input/input_pages.h"
#include "common/ui/sections/free_input_help.h"
#include "beam/ui/input/load_page.h"
#include "beam/ui/input/material_page.h"
#include "beam/ui/input/move_page.h"
#include "beam/ui/input/node_page.h"
#include "beam/ui/report/template_commands.h"
#include "beam/ui/results/result_page.h"
#include "platform/core/twips.h"
#include "beam/ui/main_window.h"
#include "beam/ui/report/template_editor_dialog.h"
#include "common/ui/animation_player.h"
#include "beam/animation/animation_frames.h"
#include "common/ui/avi_dialogs.h"
#include "common/ui/picture_settings/bmp_size_dialog.h"
#include "platform/qt/qimage_canvas.h"
#include "common/env/app_env.h"
#include "common/env/data_file_path.h"
#include "common/history/calc_history_list.h"
#include "common/recent/recent_files.h"
#include "common/startup/command_line.h"
#include "common/ui/commands/shortcut_key_dialog.h"
#include "common/ui/grid_edit/grid_row_editor.h"
#include "common/ui/history/data_restore_dialog.h"
#include "common/ui/startup/startup_chooser.h"
#include "platform/core/flex_grid_model.h"
#include "platform/core/message_box.h"
#include "platform/qt/qt_backends.h"
#include "platform/qt/screen.h"

namespace {

// The picture as it stands, saved alone.
bool SavePicture(beam::Bolk& window, const std::string& path) {
  QApplication::processEvents();
  return shots::Save(*window.Picture().PicBolk, path);
}

// Every switch of the model's images on, with values and units.
void ModelSwitchesOn(beam::BeamImgSettings& img) {
  for (std::int16_t* s : {&img.ChkNodeNo, &img.ChkNodePos, &img.ChkNodePosTanDsp, &img.ChkZaiNo, &img.ChkLoad,
                          &img.ChkDistLoad, &img.ChkLoadValDsp, &img.ChkLoadTanDsp, &img.ChkMass, &img.ChkMassValDsp,
                          &img.ChkMassTanDsp, &img.ChkFlag, &img.ChkPloadName}) {
    *s = 1;
  }
  img.OptVesDsp = 1;  // the section figures, scaled
}

// One diagram or all of them, with their labels.
void ResultSwitches(beam::BeamImgSettings& img, bool disp, bool moment, bool shear) {
  img.ChkDisp = disp;
  img.ChkMoment = moment;
  img.ChkSForce = shear;
  for (std::int16_t* s : {&img.ChkDispMax, &img.ChkMomentMax, &img.ChkReForceCol, &img.ChkReForceValDsp,
                          &img.ChkReForceTanDsp, &img.ChkValMarkDsp}) {
    *s = 1;
  }
  img.ChkHenniValDsp = disp && !moment;
  img.ChkMomentValDsp = moment && !disp;
  img.ChkSForceValDsp = shear && !disp;
}

// Shows a dialog over the window and saves it.
bool SaveDialog(QDialog& dialog, const std::string& path) {
  dialog.show();
  const bool saved = shots::Save(dialog, path);
  dialog.close();
  return saved;
}

// The current pattern calculated and its HTML page written as the HTML
// command writes it, as PREFIX.htm beside PREFIX.bmp.
bool WriteHtmlPage(beam::Bolk& window, beam::BeamDoc& doc, platform::ScriptedMessageBoxes& boxes,
                   const std::string& prefix) {
  window.Calc().BtnClc_Click();
  shots::PrintMessages(boxes);
  if (!doc.Session.ResultShown) {
    std::fprintf(stderr, "the pattern was not calculated\n");
    return false;
  }
  const auto templates = beam::ReadBeamHtmlTemplates({doc.Session.Paths.WorkDir, doc.Session.Paths.AppDir});
  if (const auto* refusal = std::get_if<beam::BeamHtmlRefusal>(&templates)) {
    std::fprintf(stderr, "the HTML templates were not read: %s\n", refusal->Text.c_str());
    return false;
  }
  try {
    window.Outputs().WriteHtml(prefix + ".htm", std::get<beam::BeamHtmlTemplates>(templates));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "the HTML page was not written: %s\n", e.what());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const bool htmlOnly = argc == 4 && std::string(argv[1]) == "--html";
  if (argc != 3 && !htmlOnly) {
    std::fprintf(stderr, "usage: beam_shots [--html] DATAFILE PREFIX\n");
    return 2;
  }
  const std::string file = argv[htmlOnly ? 2 : 1];
  const std::string prefix = argv[htmlOnly ? 3 : 2];

  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  platform::InstallQtBackends();
  std::optional<platform::ScriptedMessageBoxes> boxes(std::in_place);

  auto doc = std::make_unique<beam::BeamDoc>();
  beam::BeamStartupInputs inputs;
  inputs.CommandLine = file;
  inputs.Env = env::CurrentEnvInputs();
  inputs.ScreenWidthTwips = platform::ScreenWidthTwips();
  inputs.ScreenHeightTwips = platform::ScreenHeightTwips();

  beam::Bolk window(*doc);
  if (!window.Form_Load(inputs)) return 1;
  window.show();
  QApplication::processEvents();
  shots::PrintMessages(*boxes);
  if (doc->Model.Nodes.Count == 0) {
    std::fprintf(stderr, "%s was not read\n", file.c_str());
    return 1;
  }
  if (htmlOnly) return WriteHtmlPage(window, *doc, *boxes, prefix) ? 0 : 1;

  for (int page = 0; page < 4; ++page) {
    if (!shots::SavePage(window, *window.TabMain, page, prefix)) return 1;
  }
  // The row editors laid over their grids.
  beam::InputPages& input = window.Input();
  const auto editing = [&](int page, platform::FlexGridModel& grid, int row, int col,
                           grid_edit::GridRowEditor& editor, const std::string& name) {
    window.TabMain->setCurrentIndex(page);
    QApplication::processEvents();
    if (grid.Rows() <= row) row = grid.Rows() - 1;
    if (row < 0) return true;
    grid.SetCurrentCell(row, col);
    editor.Set(-1);
    const bool saved = shots::Save(window, prefix + "-" + name + ".png");
    editor.Set(0);
    return saved;
  };
  bool edited = editing(0, input.Nodes().GridModel, 1, 1, input.Nodes().Editor(), "node-edit");
  edited &= editing(1, input.Materials().ElemModel, 1, 2, input.Materials().Editor(), "element-edit");
  edited &= editing(2, input.Loads().LoadModel, 1, 1, input.Loads().PointEditor(), "pointload-edit");
  edited &= editing(2, input.Loads().TrapModel, 1, 1, input.Loads().TrapEditor(), "distload-edit");
  edited &= editing(3, input.Moves().GridModel, 1, 2, input.Moves().Editor(), "move-edit");
  if (!edited) return 1;
  {
    shots::ModalShots templates("");
    templates.Run(prefix + "-templates", [&] { input.Loads().BtnTplRead_Click(1); });
  }
  {
    // The section dialog over the first material, then with the first
    // section folder and its built-in pipe chosen.
    window.TabMain->setCurrentIndex(1);
    shots::ModalShots section("");
    section.Run(prefix + "-section", [&] { input.Materials().BtnZaiSele_Click(); });
    shots::ModalShots pipe("");
    pipe.Prepare = [](QWidget& dialog) {
      if (auto* folder = dialog.findChild<QComboBox*>("ComboZairyoPath")) folder->setCurrentIndex(0);
      auto* kind = dialog.findChild<QComboBox*>("ComboKind");
      if (kind != nullptr && kind->findText("鋼管") >= 0) kind->setCurrentIndex(kind->findText("鋼管"));
    };
    pipe.Run(prefix + "-section-pipe", [&] { input.Materials().BtnZaiSele_Click(); });
    // A rolled shape with its picture; the arbitrary kind with its frame
    // and help button; its help, over the dialog.
    const auto chooseKind = [](QWidget& dialog, const QString& part) {
      auto* kind = dialog.findChild<QComboBox*>("ComboKind");
      if (kind == nullptr) return;
      for (int i = 0; i < kind->count(); ++i) {
        if (kind->itemText(i).contains(part)) {
          kind->setCurrentIndex(i);
          return;
        }
      }
    };
    shots::ModalShots shape("");
    shape.Prepare = [&](QWidget& dialog) {
      if (auto* folder = dialog.findChild<QComboBox*>("ComboZairyoPath")) folder->setCurrentIndex(0);
      chooseKind(dialog, "H形鋼");
      if (auto* muki = dialog.findChild<QRadioButton*>("OptMuki(1)")) muki->setChecked(true);
    };
    shape.Run(prefix + "-section-shape", [&] { input.Materials().BtnZaiSele_Click(); });
    shots::ModalShots free("");
    bool helped = false;
    free.Prepare = [&](QWidget& dialog) {
      if (dialog.objectName() != "ZaiSele") return;
      if (auto* folder = dialog.findChild<QComboBox*>("ComboZairyoPath")) folder->setCurrentIndex(folder->count() - 1);
      chooseKind(dialog, "任意");
      // The help its button opens, placed where the button places it (a
      // modal window opened from here would wait for a timer that does
      // not run while this one is running).
      if (!helped) {
        helped = true;
        sections::FreeInputHelp page(sections::FreeInputHelpPage::Section, &dialog);
        page.move(dialog.frameGeometry().topLeft() + QPoint(3500 / 15, -1800 / 15));
        page.show();
        QApplication::processEvents();
        if (!shots::Save(page, prefix + "-section-free-help.png")) std::fprintf(stderr, "the help was not saved\n");
      }
    };
    free.Run(prefix + "-section-free", [&] { input.Materials().BtnZaiSele_Click(); });
  }
  {
    // The material page's help on free grades, and the names and colours
    // with their templates.
    window.TabMain->setCurrentIndex(1);
    shots::ModalShots help("");
    help.Run(prefix + "-freehelp", [&] { input.Materials().BtnHelp_Click(); });
    shots::ModalShots names("");
    names.Run(prefix + "-namescolours", [&] { input.Materials().BtnTplRead_Click(0); });
  }
  window.TabMain->setCurrentIndex(0);
  beam::BeamImgSettings& img = doc->Session.Settings.ImgSet;
  ModelSwitchesOn(img);
  window.DspPicBolk();
  bool ok = SavePicture(window, prefix + "-picture-model.png");
  {
    // The members in their material colours, with the swatch of the
    // material shown.
    window.TabMain->setCurrentIndex(1);
    input.Materials().ChkZaiCol->click();
    QApplication::processEvents();
    ok &= shots::Save(window, prefix + "-material-colours.png");
    input.Materials().ChkZaiCol->click();
    window.TabMain->setCurrentIndex(0);
  }
  {
    shots::ModalShots layers("");
    layers.Run(prefix + "-layers", [&] { window.Picture().MnuLayerConfig_Click(); });
  }
  if (doc->Model.MoveNodes.Count > 0) {
    // A base point held on the picture: only its box stays open.
    window.TabMain->setCurrentIndex(3);
    input.Moves().OptMvNodeImg[1]->click();
    const beam::MoveNode& held = doc->Model.MoveNodes.Rec[1];
    const double x = doc->Model.MoveNodes.BaseX[held.BaseNo] + held.Distance;
    window.Picture().PicBolk_MouseDown(1, 0, x, 0);
    QApplication::processEvents();
    ok &= shots::Save(window, prefix + "-basepoint-held.png");
    window.Picture().PicBolk_MouseUp(1, 0, x, 0);
    input.Moves().OptMvNodeImg[0]->click();
    window.TabMain->setCurrentIndex(0);
  }
  window.Calc().BtnClc_Click();
  shots::PrintMessages(*boxes);
  if (!doc->Session.ResultShown || !shots::Save(window, prefix + "-calculated.png")) return 1;
  {
    // The result grid in its other two fonts, then the window at its least
    // size with the largest font, its picture alone, and the bitmap of the
    // size the bitmap output starts with.
    beam::ResultPage& results = window.Results();
    bool shown = true;
    for (int font : {1, 2}) {
      results.OptResFontSize[static_cast<std::size_t>(font)]->click();
      shown &= shots::Save(window, prefix + "-calculated-font" + std::to_string(font) + ".png");
    }
    const QSize size = window.size();
    window.resize(window.minimumSize());
    QApplication::processEvents();
    shown &= shots::Save(window, prefix + "-least.png");
    shown &= SavePicture(window, prefix + "-least-picture.png");
    window.resize(size);
    results.OptResFontSize[0]->click();
    QApplication::processEvents();
    picture_settings::BmpSizeSettings first = doc->Session.Settings.BmpSize;
    beam::TakeInitialBitmapSize(first, doc->Session.TemplateDir);
    if (const std::optional<picture_settings::PixelSize> pixels = beam::BeamBitmapSize(first, platform::kTwipsPerPixel)) {
      shown &= window.PictureImage(pixels->Width, pixels->Height).save(QString::fromStdString(prefix + "-bitmap.png"));
    }
    if (!shown) return 1;
  }

  struct Diagram {
    const char* name;
    bool disp, moment, shear;
  };
  for (const Diagram& d : {Diagram{"deflection", true, false, false}, Diagram{"moment", false, true, false},
                           Diagram{"shear", false, false, true}, Diagram{"all", true, true, true}}) {
    ResultSwitches(img, d.disp, d.moment, d.shear);
    window.DspPicBolk();
    ok &= SavePicture(window, prefix + "-picture-" + d.name + ".png");
  }
  ResultSwitches(img, true, true, false);
  doc->View.Picture.PanX = -0.5;
  doc->View.Picture.ZoomX = doc->View.Picture.ZoomY = 0.5;
  window.DspPicBolk();
  ok &= SavePicture(window, prefix + "-picture-zoomed.png");
  doc->View.Picture = {};
  window.DspPicBolk();
  {
    // The moment animation a few frames in.
    window.Picture().ComboAnimationType->setCurrentIndex(1);
    window.Picture().BtnAnimation_Click();
    ui::AnimationPlayer& player = window.Picture().Player();
    QElapsedTimer waited;
    waited.start();
    while (player.Running() && player.FramesDrawn() < 30 && waited.elapsed() < 20000) {
      QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    ok &= player.Running() && SavePicture(window, prefix + "-animation.png");
    ok &= shots::Save(window, prefix + "-animation-window.png");
    window.Picture().BtnAnimation_Click();
    shots::PrintMessages(*boxes);
  }
  {
    // Frame 60 of a film of 100 frames of the deflection, as the film's
    // first settings make it.
    avi::AviSettings film;
    beam::ApplyAviDefaults(film, doc->Session.Paths.WorkDir);
    film.SizeMode = 1;
    const ui::FramePixels size = ui::FrameSizeInPixels(film);
    platform::QImageCanvas canvas(size.Width, size.Height);
    canvas.SetFont(ui::kAviFrameFont);
    const beam::PictureFrame still = *beam::FitBeamPicture(doc->Model.Nodes, 0, 1);
    const beam::PictureFrame frame = beam::AnimationWindow(still);
    beam::ApplyScale(canvas, frame);
    const beam::AnalysisView a(doc->Model, doc->Model.Patterns.Current);
    const beam::AnimationMaxima maxima =
        beam::AnimationMaximaOf(a);
    beam::DrawAviFrame(canvas, doc->Model, img, a, beam::AnimationKind::Deflection, maxima, frame, 60, 100, "サンプル はり");
    ok &= canvas.Image().save(QString::fromStdString(prefix + "-avi-frame.png"));
    ui::AviSettingsDialog dialog(film, &window);
    ok &= SaveDialog(dialog, prefix + "-avisettings.png");
  }
  {
    // The image settings with a template in slot 4 (its title listed as
    // the dialog opens; the file is taken away again, the template folder
    // being the program folder's), and the calculation settings, as their
    // commands open them.
    const std::filesystem::path slot4 =
        std::filesystem::path(doc->Session.TemplateDir) / picture_settings::ImgTemplateFileName(beam::BeamImgTemplates(), 4);
    const bool existed = std::filesystem::exists(slot4);
    if (!existed) textfile::WriteLines(slot4.string(), beam::ImgTemplateLinesOf(img, "反力と応力"));
    shots::ModalShots modal("");
    modal.Run(prefix + "-imgset", [&] { window.Picture().MnuImgConfig_Click(); });
    if (!existed) std::filesystem::remove(slot4);
    modal.Run(prefix + "-clcset", [&] { window.Picture().BtnClcSet_Click(); });
  }
  for (int page = 0; page < 3; ++page) {
    beam::OptionSet dialog(doc->Session.Settings.Options, &window);
    dialog.SSTab1->setCurrentIndex(page);
    ok &= SaveDialog(dialog, prefix + "-optionset-" + std::to_string(page) + ".png");
  }
  {
    beam::WorkAssistDialog dialog(doc->Session.Settings.SizeSet, &window);
    ok &= SaveDialog(dialog, prefix + "-sizeset.png");
  }
  {
    beam::ConditionLettersWindow dialog(&window);
    ok &= SaveDialog(dialog, prefix + "-helpnodeconfig.png");
  }
  {
    // Two sources, the second subtracted, named with their numbers.
    load_patterns::PatternCombineDialog dialog(beam::CombineDialogInputsOf(doc->Model, false), &window);
    dialog.ComboPLoadCopy[0]->setCurrentIndex(1);
    dialog.ComboPLoadCopy[1]->setCurrentIndex(2);
    dialog.OptM[1]->click();
    dialog.ChkPLoadNameAdd->click();
    ok &= SaveDialog(dialog, prefix + "-ploadcopy.png");
  }
  {
    beam::SerialCopyDialog dialog(beam::PatternListItems(doc->Model), &window);
    ok &= SaveDialog(dialog, prefix + "-ploadcopy2.png");
  }
  {
    startup::StartUpChooser dialog(
        {"StartUp",
         {"０からスタート", "作業補助設定からスタート", "既存データを読み込んでスタート", "前回終了時の続きからスタート"},
         {true, true, true, beam::HasExitCopy(doc->Session)}},
        &window);
    ok &= SaveDialog(dialog, prefix + "-startup.png");
  }
  {
    // A history copy of the data, so that the list has an entry.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    beam::AutoSaveClcData(doc->Model, doc->Session, local);
    const beam::BeamHistoryOptions& kept = doc->Session.Settings.History;
    history::HistoryOptions options{kept.AutoSave, kept.AutoDelete, kept.ComboDay, kept.OptTimeDsp};
    history::HistoryRestoreDialog dialog(options, doc->Session.Paths.WorkDir, beam::kBeamProgramPrefix, "",
                                         history::LocalToday(), &window);
    ok &= SaveDialog(dialog, prefix + "-datarestore.png");
  }
  {
    // The data file at the head of the recent lists, and the pointer over it.
    const env::PathParts parts = env::SplitAtLastSeparator(std::filesystem::absolute(file).string());
    std::string folder = parts.Folder;
    recent::AddRecentFile(doc->Session.Recent, doc->Session.RecentOpts, folder, parts.Name, beam::RecentListPath(doc->Session.Paths.WorkDir));
    beam::BeamRecentPreview preview;
    recent::frmRecent dialog(doc->Session.Recent, {doc->Session.RecentOpts.RecentDlgHide, doc->Session.RecentOpts.RecentSort},
                             recent::RecentPurpose::Open, beam::BeamRecentDesign(), preview, &window);
    dialog.show();
    QApplication::processEvents();
    dialog.FrmFile_MouseMove();
    dialog.LblFile_MouseMove(0);
    ok &= shots::Save(dialog, prefix + "-recent.png");
    dialog.close();
  }
  {
    commands::ShortCutKeySet dialog(beam::BeamShortCutScheme(), window.ShortCuts, doc->Session.Paths.WorkDir, &window);
    ok &= SaveDialog(dialog, prefix + "-shortcutkeys.png");
  }

  {
    picture_settings::BmpSizeSet dialog(beam::BeamBmpTemplates(), doc->Session.Settings.BmpSize, false, doc->Session.TemplateDir,
                                        doc->Session.TemplateReadOnly, &window);
    dialog.OptBmpMode[1]->click();
    dialog.TxtW->setText("1200");
    ok &= SaveDialog(dialog, prefix + "-bmpsize.png");
  }

  for (int page = 0; page < 8; ++page) {
    beam::BeamTemplateEditor dialog(beam::EditorValuesOf(doc->Session.OutTemplate, doc->Session.TemplateCells), true, {},
                                    beam::TemplateEditorHeadings(*doc), &window);
    dialog.TabInput->setCurrentIndex(page);
    ok &= SaveDialog(dialog, prefix + "-previewset-" + std::to_string(page) + ".png");
  }

  // The report's preview and PDF window, as their commands open them.
  boxes.reset();
  {
    shots::ModalShots modal("");
    modal.Run(prefix + "-preview", [&] { window.Reports().BtnPreView_Click(); });
    modal.Run(prefix + "-pdf", [&] { window.Reports().BtnPdfOut_Click(); });
    // The continuous calculation's settings, then its summary after a run
    // of the named patterns without outputs.
    modal.Run(prefix + "-batch", [&] { window.Batch().MnuBatch_Click(); });
    {
      platform::ScriptedMessageBoxes quiet;
      batch::RunChoice choice;
      for (int p = 1; p <= beam::kMaxLoadPatterns; ++p) {
        choice.Patterns[static_cast<std::size_t>(p)] = !doc->Model.Patterns.Rec[p].Name.empty();
      }
      window.Batch().Run(choice);
      shots::PrintMessages(quiet);
    }
    modal.Run(prefix + "-batchsummary", [&] { window.Batch().MnuBatch_Click(); });
  }

  // Results that are no longer the beam's: from the result page a switch to
  // a pattern never calculated (the node page takes the result page's
  // place, which is unavailable), then back to a calculated one and a node
  // deleted on the picture (the outputs wait for a calculation).
  {
    int uncalculated = 0, calculated = 0;
    for (int p = beam::kMaxLoadPatterns; p >= 1; --p) {
      if (doc->Model.Patterns.Rec[p].ClcFlag > 0) calculated = p;
      else uncalculated = p;
    }
    if (calculated > 0 && uncalculated > 0) {
      window.Input().Loads().GoToPattern(calculated);
      window.TabMain->setCurrentIndex(beam::Bolk::kResultTab);
      window.Input().Loads().GoToPattern(uncalculated);
      ok &= window.TabMain->currentIndex() == 0 && shots::Save(window, prefix + "-uncalculated-pattern.png");
      window.Input().Loads().GoToPattern(calculated);
      beam::PicturePane& pane = window.Picture();
      pane.OptNodeImg[3]->setChecked(true);
      pane.OptNodeImg_Click(3);
      if (pane.State().Frame && doc->Model.Nodes.Count >= 3) {
        const double x = doc->Model.Nodes.Rec[2].X;
        pane.PicBolk_MouseDown(1, 0, x, pane.State().Frame->BeamY);
        pane.PicBolk_MouseUp(1, 0, x, pane.State().Frame->BeamY);
      }
      ok &= !doc->Session.ResultShown && shots::Save(window, prefix + "-edited.png");
      pane.OptNodeImg[0]->setChecked(true);
      pane.OptNodeImg_Click(0);
    }
  }

  // The close question as the program shows it.
  doc->Session.DataChanged = true;
  shots::ModalShots modal("");
  modal.Run(prefix + "-exit", [&] { window.Form_QueryUnload(); });
  return ok ? 0 : 1;
}
