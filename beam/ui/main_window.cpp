// The main window as the composition of its parts: it builds the form kit,
// the command registry, the parts in the order the form's controls are
// made (which is the Tab key order) and TabMain, hands every part's calls
// to the part that owns them, and keeps the window's own events.

#include "beam/ui/main_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <filesystem>

#include "beam/document/beam_doc.h"
#include "beam/document/beam_units.h"
#include "beam/files/beam_undo_files.h"
#include "beam/input/beam_edits.h"
#include "beam/report/report_picture.h"
#include "beam/shell/beam_program.h"
#include "beam/shell/beam_startup.h"
#include "beam/shell/main_layout.h"
#include "beam/shell/mnu_file.h"
#include "beam/shell/unit_captions.h"
#include "beam/ui/input/load_page.h"
#include "beam/ui/input/move_page.h"
#include "beam/ui/input/node_page.h"
#include "beam/shell/window_settings.h"
#include "beam/ui/commands/beam_command_table.h"
#include "common/basic/number_text.h"
#include "common/textfile/line_source.h"
#include "common/ui/commands/command_actions.h"
#include "common/ui/commands/key_preview.h"
#include "common/ui/startup/window_place.h"
#include "common/undo/undo_log.h"
#include "platform/core/message_box.h"
#include "platform/core/twips.h"
#include "platform/core/virtual_keys.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/form_kit.h"
#include "platform/qt/key_codes.h"
#include "platform/qt/qimage_canvas.h"
#include "platform/qt/form_events.h"
#include "platform/qt/window_frame.h"

namespace beam {

// ---- Construction ---------------------------------------------------------

Bolk::Bolk(BeamDoc& doc, QWidget* parent)
    : QMainWindow(parent), ShortCuts(BeamShortCutScheme().Defaults()), doc_(doc), kit_(this) {
  setObjectName("Bolk");
  setWindowTitle(kWindowTitle);
  auto* client = new QWidget(this);
  client->setObjectName("ClientArea");
  setCentralWidget(client);
  client->setMouseTracking(true);

  // The commands come first: the menus take their entries from them. Their
  // handlers reach the parts only when they run.
  commands_ = BeamCommands(this);
  bar_ = std::make_unique<CommandBar>(client, kit_);
  menus_ = std::make_unique<MenuBar>(menuBar(), this, commands_);
  picture_ = std::make_unique<PicturePane>(client, kit_, doc_, *this);

  TabMain = kit_.Make<QTabWidget>(client, "TabMain", {120, 4797, kInputPagesWidth, 5368});
  std::array<QWidget*, 4> inputPages{};
  inputPages[0] = kit_.AddPage(TabMain, "   節点・支持条件(&S)   ");
  inputPages[1] = kit_.AddPage(TabMain, "   材料・断面性能(&Z)   ");
  inputPages[2] = kit_.AddPage(TabMain, "　荷重パターン条件(&L) ");
  inputPages[3] = kit_.AddPage(TabMain, "　可動節点条件(&M) ");
  QWidget* resultTab = kit_.AddPage(TabMain, "　計算結果（変位・応力）(&R)");
  input_ = std::make_unique<InputPages>(inputPages, kit_, doc_, *this);
  results_ = std::make_unique<ResultPage>(resultTab, kit_, doc_, *this);
  TabMain->setTabEnabled(kResultTab, false);
  platform::OnTabClick(this, TabMain, [this](int previous) { TabMain_Click(previous); });
  // The load-pattern selector stands on the tabs' row.
  picture_->FrmPloadScrollBtn->raise();

  files_ = std::make_unique<FileCommands>(kit_, doc_, *this);
  calc_ = std::make_unique<CalcCommand>(kit_, doc_, *this);
  undo_ = std::make_unique<UndoCommands>(kit_, doc_, *this);
  settings_ = std::make_unique<SettingsMenu>(kit_, doc_, *this, ShortCuts);
  startup_ = std::make_unique<StartupShutdown>(kit_, doc_, *this);
  outputs_ = std::make_unique<OutputCommands>(kit_, doc_, *this);
  templates_ = std::make_unique<TemplateCommands>(doc_, this);
  reports_ = std::make_unique<ReportCommands>(kit_, doc_, *outputs_, *templates_);
  batch_ = std::make_unique<BatchCommand>(doc_, *calc_, *this, this);
  // UNDO and REDO follow the history after every step, whoever made it.
  doc_.Session.Undo.Changed = [this] { ShowUndoRedo(undo::SetUndoRedoBtn(doc_.Session.Undo)); };

  // Every part has made its buttons: each declared button runs its command.
  commands::RunButtonsOnClick(this, commands_, [this](const std::string& name) {
    return qobject_cast<QAbstractButton*>(kit_.FindControl(name));
  });

  // Key preview: the window sees the keys of its controls first.
  qApp->installEventFilter(this);
  ResizeToOuter(kClientWidth + kFrameWidth, kClientHeight + kFrameHeight);
}

Bolk::~Bolk() {
  doc_.Session.Undo.Changed = nullptr;
  if (qApp != nullptr) qApp->removeEventFilter(this);
}

void Bolk::closeEvent(QCloseEvent* event) {
  if (!Form_QueryUnload()) {
    event->ignore();
    return;
  }
  event->accept();
  QCoreApplication::quit();
}

// ---- Geometry -------------------------------------------------------------

double Bolk::OuterWidthTwips() const { return platform::OuterWidthTwips(*this, kFrame); }

double Bolk::OuterHeightTwips() const { return platform::OuterHeightTwips(*this, kFrame); }

void Bolk::ResizeToOuter(double widthTwips, double heightTwips) {
  platform::ResizeToOuter(*this, kFrame, widthTwips, heightTwips);
}

platform::WindowRect Bolk::PlaceWindow(const platform::WindowRect& w) {
  return startup::RestoreWindowPlace(*this, w, [this](double width, double height) { ResizeToOuter(width, height); });
}

// The clone's window stands 100 twips right of and below the place it was
// restored to, measured from the settings' placement (the window's own
// idea of where its frame is may still be its client area's), its title
// bar kept on the screen.
void Bolk::ShiftWindowForClone() {
  const platform::WindowRect& restored = doc_.Session.Settings.MainWindow;
  platform::MoveFrameTo(*this, QPoint(platform::TwipsToWholePixels(restored.Left + 100),
                                      platform::TwipsToWholePixels(restored.Top + 100)));
}

void Bolk::ShowWindow() { show(); }

void Bolk::EnableWindowFace(bool enabled) {
  centralWidget()->setEnabled(enabled);
  menuBar()->setEnabled(enabled);
}

void Bolk::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  Form_Resize();
}

// The layout rules follow the window's size: the picture keeps its ratio,
// the tabs fill the space below it, the grids follow the tabs' height.
void Bolk::Form_Resize() {
  if (resizing_) return;
  const QScopedValueRollback<bool> scope(resizing_, true);
  BeamResizeInput in;
  in.Width = OuterWidthTwips();
  in.Height = OuterHeightTwips();
  in.DesignHeight = startup_->DesignHeight > 0 ? startup_->DesignHeight : kClientHeight + kFrameHeight;
  in.PictureTop = kit_.TwipsGeometry(picture_->PicBolk).Top;
  in.Minimised = isMinimized();
  in.TabMainPage = TabMain->currentIndex();
  const BeamResizeLayout layout = FormResizeLayout(in);
  if (!layout.LaidOut) return;

  const int minWidth = platform::TwipsToWholePixels(kMinWindowWidth - kFrameWidth);
  setMinimumSize(minWidth, platform::TwipsToWholePixels(LeastOuterHeight(in) - kFrameHeight) +
                               platform::MenuBarHeight(*this, minWidth));
  const bool sizeFixed = windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
  if ((layout.WidthCorrected || layout.HeightCorrected) && !sizeFixed) ResizeToOuter(layout.Width, layout.Height);

  const auto place = [this](QWidget* control, auto&& change) {
    platform::TwipsRect r = kit_.TwipsGeometry(control);
    change(r);
    kit_.SetTwipsGeometry(control, r);
  };
  place(picture_->PicBolk, [&](platform::TwipsRect& r) {
    r.Width = layout.PictureWidth;
    r.Height = layout.PictureHeight;
  });
  place(TabMain, [&](platform::TwipsRect& r) {
    r.Top = layout.TabMainTop;
    r.Height = layout.TabMainHeight;
    r.Width = layout.TabMainWidth.value_or(kInputPagesWidth);
  });
  // The load-pattern selector on the tabs' row, right of their headers:
  // over no control of any page.
  const platform::TwipsRect tabs = kit_.TwipsGeometry(TabMain);
  const QRect headers = TabMain->tabBar()->geometry();
  const double headersRight =
      platform::PixelsToTwips(headers.width() > 0 ? headers.right() + 1 : TabMain->tabBar()->sizeHint().width());
  place(picture_->FrmPloadScrollBtn, [&](platform::TwipsRect& r) {
    r.Left = tabs.Left + headersRight + 120;
    r.Top = layout.FrmPloadScrollBtnTop;
  });
  place(results_->GridRes, [&](platform::TwipsRect& r) {
    r.Height = layout.GridResHeight;
    if (layout.GridResWidth) r.Width = *layout.GridResWidth;
  });
  results_->FrmColWid->setVisible(layout.FrmColWidVisible);
  place(picture_->BtnGenAVI, [&](platform::TwipsRect& r) {
    r.Left = layout.BtnGenAVI.Left;
    r.Top = layout.BtnGenAVI.Top;
  });
  // The picture's tools below it stand right of the input pages, below
  // the selector's row.
  place(picture_->FrmImgEdit, [&](platform::TwipsRect& r) {
    r.Left = tabs.Left + tabs.Width + 120;
    const platform::TwipsRect selector = kit_.TwipsGeometry(picture_->FrmPloadScrollBtn);
    r.Top = selector.Top + selector.Height + 60;
  });
  picture_->ShowEditFrame(in.TabMainPage != kResultTab);
  picture_->StopAnimation();
  DspPicBolk();
}

// ---- Main tab -------------------------------------------------------------

// The picture's editing modes belong to the page they were chosen on: the
// node tools end as the node page is left, the dragging of base points as
// the moving-condition page is, and the view tool with every change of
// page, so that a click on the picture from another page changes nothing.
void Bolk::TabMain_Click(int PreviousTab) {
  const int page = TabMain->currentIndex();
  // Leaving the node page with a row open runs its update: the row
  // committed, the nodes checked and sorted.
  if (PreviousTab == InputPages::kNodePage && page != PreviousTab && input_->Nodes().Editor().IsOpen()) {
    input_->Nodes().BtnNodeCmd_Click(3);
  }
  if (PreviousTab == InputPages::kNodePage) picture_->SelectNodeImg(0);
  // Leaving the moving conditions with a row open runs their update: the
  // row committed, the grids refilled.
  if (PreviousTab == InputPages::kMovePage && page != PreviousTab && input_->Moves().Editor().IsOpen()) {
    RunCommand("move.update");
  }
  input_->CommitEditors();
  if (PreviousTab == InputPages::kMovePage) EndBaseMove();
  const bool quiet = quietPageTurn_;
  if (page == kResultTab && !quiet) calc_->RecordStepStart();
  if (page == kResultTab) results_->BtnMarge->setEnabled(doc_.Model.MoveNodes.Count > 0);
  Form_Resize();
  picture_->EndViewTool();
  DspPicBolk();
  // The page shown is an undo step while no results are shown.
  if (!doc_.Session.ResultShown && !quiet) {
    try {
      AddBeamUndo(doc_.Model, doc_.Session, UndoKind::MainPage, 0, basic::Str(static_cast<std::int32_t>(PreviousTab)),
                  basic::Str(static_cast<std::int32_t>(page)));
    } catch (const std::exception&) {
      // A page change that cannot be recorded is not offered for undo.
    }
  }
}

void Bolk::TabMain_MouseDown(int Button, int, double, double) {
  if (Button == 2) input_->CommitEditors();
}

void Bolk::TabMain_MouseMove(int, int, double, double) {
  picture_->Player().RequestStop();
}

bool Bolk::OnTabMainSurface(QObject* watched, const QEvent* event) const {
  if (TabMain == nullptr) return false;
  if (watched == TabMain->tabBar()) return true;
  const auto* page = qobject_cast<const QWidget*>(watched);
  if (page == nullptr || page == TabMain || TabMain->indexOf(const_cast<QWidget*>(page)) < 0) return false;
  const auto* mouse = static_cast<const QMouseEvent*>(event);
  return page->childAt(mouse->position().toPoint()) == nullptr;
}

// ---- Keys -----------------------------------------------------------------

void Bolk::Form_KeyDown(int& KeyCode, int Shift) {
  // A face that takes no clicks takes no shortcut keys either.
  if (!centralWidget()->isEnabled()) return;
  const std::int16_t slot =
      commands::GetShortCutNo(static_cast<std::int16_t>(KeyCode), static_cast<std::int16_t>(Shift));
  if (slot == 0) return;
  KeyCode = 0;
  ExecShortCutKey(slot);
}

// Esc is always taken, and ends each mode of the mouse on the picture that
// is on: the pan or zoom tool, the node tool, the dragging of base points.
void Bolk::Form_KeyPress(int& KeyAscii) {
  if (KeyAscii != platform::vk::Escape) return;
  KeyAscii = 0;
  if (picture_->ViewToolOn()) picture_->EndViewTool();
  if (picture_->NodeToolOn()) picture_->SelectNodeImg(0);
  if (input_->Moves().OptMvNodeImg[1]->isChecked()) EndBaseMove();
}

void Bolk::ExecShortCutKey(int slot) { commands_.ExecuteShortCut(ShortCuts, slot); }

// The window sees the keys of its controls first: the shortcut keys, then
// Esc.
bool Bolk::eventFilter(QObject* watched, QEvent* event) {
  // The pointer over the bare window (Form_MouseMove): the wheel no longer
  // zooms the picture, and a running animation ends.
  if (event->type() == QEvent::MouseMove && watched == centralWidget()) picture_->PointerLeftPicture();
  if ((event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonPress) &&
      OnTabMainSurface(watched, event)) {
    const auto* mouse = static_cast<const QMouseEvent*>(event);
    const QPointF at = mouse->position();
    if (event->type() == QEvent::MouseMove) {
      TabMain_MouseMove(platform::VbButtons(mouse->buttons()), platform::VbShift(mouse->modifiers()), at.x(),
                        at.y());
    } else {
      TabMain_MouseDown(platform::VbButton(mouse->button()), platform::VbShift(mouse->modifiers()), at.x(),
                        at.y());
    }
  }
  const commands::KeyPreviewHandlers keys{[this](int& keyCode, int shift) { Form_KeyDown(keyCode, shift); },
                                          [this](int& keyAscii) { Form_KeyPress(keyAscii); }};
  if (commands::PreviewWindowKey(*this, watched, event, keys)) return true;
  return QMainWindow::eventFilter(watched, event);
}

void Bolk::InitShortCutTable() {
  std::string error;
  ShortCuts = commands::LoadShortCutTable(BeamShortCutScheme(), doc_.Session.Paths.WorkDir, &error);
  if (!error.empty()) qWarning("shortcut keys not read whole: %s", error.c_str());
}

// ---- The parts' calls -------------------------------------------------------

void Bolk::RunCommand(std::string_view id) { commands_.Execute(id); }

void Bolk::RunCaught(const std::function<void()>& work) { commands_.RunCaught(work); }

ResultTableSettings Bolk::ResultSettings() { return ResultSettingsOf(doc_.Model, doc_.Session); }

QImage Bolk::PictureImage(int widthPixels, int heightPixels) {
  platform::QImageCanvas canvas(widthPixels, heightPixels);
  canvas.SetFont(picture_->PicBolk->Canvas().Font());
  BeamPictureInput in = picture_->PictureInput();
  in.BottomExtra = 1;
  DrawBeamPicture(canvas, in);
  return canvas.Image().copy();
}

QImage Bolk::ShownPicture() { return picture_->PicBolk->Canvas().Image().copy(); }

report::ReportPicture Bolk::ReportPicture(const report::PageSettings& page) {
  const platform::QImageCanvas& screen = picture_->PicBolk->Canvas();
  return BeamReportPicture(picture_->PictureInput(), screen.WidthPixels(), screen.HeightPixels(), screen.Font(),
                           doc_.Session.Settings.LaySet, page);
}

BeamCompositionInput Bolk::CompositionInput() {
  const BeamPictureInput pic = picture_->PictureInput();
  BeamCompositionInput in;
  in.Model = &doc_.Model;
  in.Img = &doc_.Session.Settings.ImgSet;
  // A scale the settings never set draws at the picture's size.
  in.Scale = doc_.Session.Settings.LaySet.TxtScale > 0 ? doc_.Session.Settings.LaySet.TxtScale : 1;
  const std::optional<BeamPictureOutcome>& last = picture_->LastDrawing();
  in.TotalLength = last && last->Frame ? last->Frame->BeamLength : 0;
  in.ResultShown = pic.ResultShown;
  in.Results = pic.Results;
  in.Figures = pic.Figures;
  if (const auto* gv = qobject_cast<const QLineEdit*>(kit_.FindControl("TxtGV"))) in.GVText = gv->text().toStdString();
  in.MMaxCaption = platform::ShownNumber(picture_->LblMMax);
  in.PatternCaption = pic.PatternCaption;
  in.Accuracy = doc_.Session.ClcSet;
  return in;
}

platform::VbColor Bolk::MaxCellColor() {
  const auto part = [](const std::string& text) {
    return static_cast<int>(std::clamp(basic::ValOrZero(text), 0.0, 255.0));
  };
  const ColorTexts& c = doc_.Session.Settings.ImgSet.TxtMaxCellCol;
  return platform::RGB(part(c[0]), part(c[1]), part(c[2]));
}

void Bolk::FocusPicture() { picture_->Focus(); }
void Bolk::PopupPictureMenu() { menus_->PopupPictureMenu(); }
int Bolk::CurrentPage() { return TabMain != nullptr ? TabMain->currentIndex() : 0; }
void Bolk::ShowViewChecks() {
  if (menus_) commands::ShowCommandStates(*menus_->MnuView, commands_);
}
void Bolk::PopupResultMenu() { menus_->PopupResultMenu(); }
std::string Bolk::TemplateFolder() { return doc_.Session.TemplateDir; }

// A new beam starts without the mouse's editing modes and without views to
// go back to.
void Bolk::InitBolkData() {
  input_->InitBolkData();
  EndPictureEditModes();
  picture_->ForgetViews();
  // New data has no summary of a run.
  batch_->Summary.Flag = 0;
  EnableResultsPage(false);
}
void Bolk::DspGridNode() { input_->DspGridNode(); }
void Bolk::DspGridRes() {
  results_->DspGridRes();
  gridResPattern_ = doc_.Model.Patterns.Current;
}
// The picture's redraw sets the result state (ShowResultState) on its way.
void Bolk::DspPicBolk() { picture_->DspPicBolk(); }

// The one place where the window follows the results of the current
// pattern: every redraw passes here, after a change of any kind (a grid, the
// picture, undo, a dialog, a switch of pattern, a file). With results, the
// result page is available and its grid holds the current pattern's table;
// without, the page is unavailable (and not shown) and no output command
// can run, so that nothing shows or writes results of another beam.
void Bolk::ShowResultState(bool resultsShown) {
  if (resultsShown && gridResPattern_ != doc_.Model.Patterns.Current) DspGridRes();
  EnableResultsPage(resultsShown);
  bar_->ShowPreviewPicture(resultsShown);
  const OutputCommands::OutputsUsable usable = outputs_->ShowOutputButtons(resultsShown);
  menus_->EnableFileOutMenu(usable.Calculated);
  commands::ShowCommandStates(*menuBar(), commands_);
}

// The Calculate command ends the mouse's editing of the beam before it
// reads the model; the options show "解除" without running their handlers.
void Bolk::EndPictureEditModes() {
  picture_->EndEditModes();
  const QSignalBlocker quiet(input_->Moves().OptMvNodeImg[0]);
  input_->Moves().OptMvNodeImg[0]->setChecked(true);
}
void Bolk::CommitEditors() { input_->CommitEditors(); }
void Bolk::SelectInputRow(const PicturePick& pick) { input_->SelectFromPicture(pick); }
void Bolk::SwitchPattern(int pattern) { input_->Loads().GoToPattern(pattern); }
void Bolk::EndBaseMove() { input_->Moves().OptMvNodeImg[0]->setChecked(true); }
void Bolk::ShowBasePointBoxes(int heldCondition) {
  input_->Moves().ShowBasePointBoxes(BasePointBoxes(doc_.Model.MoveNodes, heldCondition));
}
void Bolk::SetBaseMove(bool on) { picture_->SetBaseMove(on); }
bool Bolk::ReplayInputEdit(int kind, int index, const std::string& text) {
  return input_->ReplayEdit(kind, index, text, TabMain);
}

// Every unit label the window has takes its caption from the codes; the
// result grid's headings end with them.
void Bolk::ShowUnitCaptions() {
  const MatGradeTable& grades = doc_.Session.Grades;
  const std::string heading = grades.Current >= 0 && grades.Current < static_cast<int>(grades.Groups.size())
                                  ? grades.Groups[static_cast<std::size_t>(grades.Current)].StrengthCaption
                                  : std::string();
  for (const auto& [name, caption] : UnitLabelCaptions(doc_.Model.Units, heading)) {
    QWidget* control = kit_.FindControl(name);
    if (auto* label = qobject_cast<QLabel*>(control)) label->setText(QString::fromStdString(caption));
    if (auto* frame = qobject_cast<QGroupBox*>(control)) frame->setTitle(QString::fromStdString(caption));
  }
  const ResultGridRow headings = ResultHeadings(UnitCaptionsOf(doc_.Model.Units));
  for (int c = 0; c < kResultColumnCount; ++c) {
    results_->GridModel().SetTextMatrix(0, c, headings[static_cast<std::size_t>(c)]);
  }
}

void Bolk::ShowMainPage(int page) { TabMain->setCurrentIndex(page); }
void Bolk::ShowBatchPattern(int pattern) {
  ShowMainPage(InputPages::kLoadPage);
  LoadPage& loads = input_->Loads();
  loads.ComboPLoad->setCurrentIndex(pattern - 1);
  loads.ComboPLoad_Click();
}
BeamOutputView Bolk::BatchOutputView() { return outputs_->View(); }
std::optional<std::string> Bolk::BatchPrinterSetup() { return reports_->BatchPrinterSetup(); }
void Bolk::BatchPrint(const std::string& jobName) { reports_->BatchPrint(jobName); }
void Bolk::BatchPdf(const std::string& path) { reports_->BatchPdf(path); }
void Bolk::WriteBatchHtml(const std::string& path, const BeamHtmlTemplates& html) { outputs_->WriteHtml(path, html); }
void Bolk::BatchSpreadsheet(int ordinal) { outputs_->BatchSpreadsheet(ordinal); }
void Bolk::OpenBatchSpreadsheet() { outputs_->OpenBatchSpreadsheet(); }

// An unavailable result page is not shown: the node page takes its place
// (the tab control would turn to a neighbour of its own choosing).
void Bolk::EnableResultsPage(bool enabled) {
  if (!enabled && TabMain->currentIndex() == kResultTab) {
    const QScopedValueRollback<bool> quiet(quietPageTurn_, true);
    TabMain->setCurrentIndex(InputPages::kNodePage);
  }
  if (TabMain->isTabEnabled(kResultTab) != enabled) TabMain->setTabEnabled(kResultTab, enabled);
}

void Bolk::FocusCalculate() { bar_->BtnClc->setFocus(); }
void Bolk::ShowCalcRunning(bool running) { bar_->ShowCalcRunning(running); }
void Bolk::EnableStepButtons(bool enabled) {
  for (QPushButton* b : results_->BtnStepClc) b->setEnabled(enabled);
}
void Bolk::FocusStepButton(int index) {
  QPushButton* b = results_->BtnStepClc.at(static_cast<std::size_t>(index));
  if (b->isEnabled()) b->setFocus();
}
void Bolk::ShowUndoRedo(const undo::UndoButtons& buttons) { bar_->ShowUndoRedo(buttons); }
void Bolk::ShowExcelButtons() {
  const bool shown = doc_.Session.Settings.Options.ChkExcelNotDsp != 1;
  bar_->ShowExcelButton(shown);
  menus_->ShowExcelMenu(shown);
  outputs_->ShowCopyExcelButtons(shown);
}

BeamReadOptions Bolk::ReadOptions() { return BeamReadOptionsOf(doc_.Session); }

CalcSettings Bolk::CalculationSettings() { return CalcSettingsOf(doc_.Model, doc_.Session); }

// The window's rectangle, the result columns and their font size go into
// the settings, then the settings file is written; a failure is reported.
void Bolk::SaveMnuFile() {
  BeamSettings& s = doc_.Session.Settings;
  s.MainWindow = platform::OuterPlacement(*this, kFrame);
  const ResultColumnWidths widths = results_->ColumnWidths();
  std::copy(widths.begin(), widths.end(), s.GridResWidths.begin());
  s.OptResFontSize = static_cast<std::int16_t>(results_->FontSizeIndex());
  const MnuSaveResult r = beam::SaveMnuFile(doc_.Model, doc_.Session);
  if (!r.Ok) platform::MsgBox(r.Message);
}

void Bolk::ShowStoredSettings() {
  const BeamSettings& s = doc_.Session.Settings;
  ResultColumnWidths widths{};
  std::copy(s.GridResWidths.begin(), s.GridResWidths.end(), widths.begin());
  results_->SetColumnWidths(widths);
  results_->ShowFontSize(s.OptResFontSize);
}

void Bolk::ShowProgramFolder(const BeamProgramFolder& folder) {
  // The section figures are looked up in the folder in use first.
  std::vector<std::string> sections;
  if (!doc_.Session.Settings.ZairyoDir.empty()) sections.push_back(doc_.Session.Settings.ZairyoDir);
  for (const std::string& dir : folder.Zairyo.ZairyoDirs) {
    if (dir != doc_.Session.Settings.ZairyoDir) sections.push_back(dir);
  }
  picture_->SetSectionFolders(std::move(sections));
  results_->ShowTemplateTitles(folder.ResColTitles);
  input_->ShowGradeFiles(folder.Zaisitu.ZaisituNames, folder.Zaisitu.ZaisituFiles, folder.Zaisitu.SelectedIndex);
  input_->ShowSectionFolders(folder.Zairyo.ZairyoNames, folder.Zairyo.ZairyoDirs);
}

}  // namespace beam
