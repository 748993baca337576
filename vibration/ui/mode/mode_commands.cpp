#include "vibration/ui/mode/mode_commands.h"

#include <QApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QWidget>
#include <atomic>
#include <chrono>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>

#include "common/basic/number_text.h"
#include "common/report/header_line.h"
#include "common/textfile/line_source.h"
#include "common/textfile/text_file.h"
#include "common/ui/progress/progress_window.h"
#include "platform/core/file_dialog.h"
#include "common/ui/bitmap_file.h"
#include "platform/core/message_box.h"
#include "platform/core/message_text.h"
#include "platform/qt/clipboard.h"
#include "platform/qt/desktop.h"
#include "vibration/mode_drawing/mode_report_picture.h"
#include "vibration/mode_engine/mode_report_data.h"
#include "vibration/ui/mode/mode_picture_pane.h"
#include "vibration/mode_engine/mode_result_file.h"
#include "common/report/report_picture_file.h"
#include "common/ui/report/report_print.h"
#include "platform/qt/modal.h"
#include "platform/qt/wait_cursor.h"
#include "vibration/drawing/vib_report_layout.h"
#include "vibration/drawing/vib_report_settings.h"
#include "vibration/ui/report/vib_preview_tabs.h"
#include <QPrinter>

namespace vibration::mode {

namespace fs = std::filesystem;
using platform::MsgBox;
using platform::MsgButtons;
using platform::MsgIcon;

namespace {

void Warn(const std::string& text, const std::string& title = kModeTitle) {
  MsgBox(text, MsgButtons::Ok, MsgIcon::Warning, title);
}

// A file written: the user may open it at once.
void OfferToOpen(const std::string& path, const char* title) {
  if (MsgBox(path + " に出力が完了しました．ファイルを開きますか？", MsgButtons::YesNo, MsgIcon::Information, title) ==
      platform::MsgAnswer::Yes) {
    platform::OpenWithDesktop(path);
  }
}

// A command's failure under its own title, with what went wrong after it.
void Failed(const char* text, const char* title, const std::exception& e) {
  MsgBox(std::string(text) + "\r\n" + platform::MessageText(e), MsgButtons::Ok, MsgIcon::Error, title);
}

// An output the user saves: the save dialog's title, filter and default
// extension, and the title and text of its messages.
struct OutputSave {
  const char* DialogTitle;
  const char* Filter;
  const char* Suffix;
  const char* Title;
  const char* FailText;
};

// Writes an output where the user chooses, the dialog starting in folder; a
// cancel ends quietly, a failure is told, a success keeps the file's folder
// for the next time and offers to open the file.
void SaveOutputAs(const OutputSave& o, std::string& folder, const std::function<void(const std::string& path)>& write) {
  platform::FileDialogRequest r;
  r.kind = platform::FileDialogKind::Save;
  r.title = o.DialogTitle;
  r.initialDir = folder;
  r.filter = o.Filter;
  r.defaultSuffix = o.Suffix;
  const std::optional<std::string> path = platform::ShowFileDialog(r);
  if (!path) return;
  try {
    write(*path);
  } catch (const std::exception& e) {
    Failed(o.FailText, o.Title, e);
    return;
  }
  folder = fs::path(*path).parent_path().string();
  OfferToOpen(*path, o.Title);
}

std::string Trimmed(std::string s) {
  while (!s.empty() && s.front() == ' ') s.erase(s.begin());
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

}  // namespace

ModeCommands::~ModeCommands() {
  for (std::thread& t : abandoned_) {
    if (t.joinable()) t.join();
  }
}

template <class T>
std::optional<T> ModeCommands::RunOffThread(const char* label, std::function<T()> work) {
  if (RunInline) return work();
  struct Shared {
    std::optional<T> Result;
    std::exception_ptr Error;
    std::atomic<bool> Done{false};
  };
  auto shared = std::make_shared<Shared>();
  std::thread thread([shared, work = std::move(work)] {
    try {
      shared->Result = work();
    } catch (...) {
      shared->Error = std::current_exception();
    }
    shared->Done.store(true);
  });
  std::int16_t stop = 0;
  const std::int16_t batchMode = 0, batchStep = 1;
  {
    progress::frmProgress window({stop, batchMode, batchStep}, "３次元ラーメン振動モード解析エンジンＶ２", host_.Window());
    window.Form_Load();
    window.Label2->setText(label);
    window.Label2->adjustSize();
    window.show();
    // The engine gives no progress of its own: the bar runs round while it works.
    int value = 0;
    while (!shared->Done.load() && stop == 0) {
      value = (value + 2) % 101;
      window.ShowProgress(value);
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
  if (!shared->Done.load()) {
    abandoned_.push_back(std::move(thread));
    return std::nullopt;
  }
  thread.join();
  if (shared->Error) std::rethrow_exception(shared->Error);
  return std::move(shared->Result);
}

std::optional<ModelBuild> ModeCommands::BuildForRun() {
  ModeDoc& d = host_.Doc();
  if (const std::optional<std::string> m = NoStructureMessage(d.Model.HasStructure)) {
    Warn(*m);
    return std::nullopt;
  }
  const ModeConditions c = host_.Conditions();
  ModeModelSettings settings;
  settings.Divisions = c.Divisions;
  if (c.AddMasses) {
    settings.NodeMasses.assign(static_cast<std::size_t>(d.Model.Structure.NodeCount) + 1, 0.0);
    for (int i = 1; i <= d.Model.Structure.NodeCount; ++i) {
      settings.NodeMasses[static_cast<std::size_t>(i)] = d.Model.Structure.NodeMass[i];
    }
  }
  ModelBuild build = BuildModeModel(d.Model.Structure, settings);
  if (build.Status == ModelStatus::NoSupports) {
    Warn(kNoSupportsMessage, kNoSupportsTitle);
    return std::nullopt;
  }
  if (build.Status == ModelStatus::TooLarge) {
    Warn(kTooLargeMessage);
    return std::nullopt;
  }
  if (!build.Warnings.empty()) {
    std::string text;
    for (std::size_t i = 0; i < build.Warnings.size() && i < 10; ++i) text += build.Warnings[i] + "\r\n";
    if (build.Warnings.size() > 10) text += "ほか " + std::to_string(build.Warnings.size() - 10) + " 件";
    MsgBox(text, MsgButtons::Ok, MsgIcon::Information, kModeTitle);
  }
  return build;
}

void ModeCommands::BtnClc_Click() {
  host_.StopAnimation();
  std::optional<ModelBuild> build = BuildForRun();
  if (!build) return;
  ModeDoc& d = host_.Doc();
  const ModeConditions c = host_.Conditions();
  EngineInput in;
  in.ModeCount = EngineModeCount(c.ModeCount, true, build->Model.NodeCount() * 6);
  in.MassCoef = basic::Val(c.DampMass);
  in.StiffCoef = basic::Val(c.DampStiff);
  const ModeModel model = build->Model;
  std::optional<EngineRun> run;
  try {
    run = RunOffThread<EngineRun>("計算実行中です。しばらくお待ちください。", [model, in] { return RunModeEngine(model, in); });
  } catch (const std::exception& e) {
    Warn(platform::MessageText(e));
    return;
  }
  if (!run) {
    OnCalculated(d.Session.Flags, true, {}, 0);
    return;
  }
  if (run->Status != EngineStatus::Solved) {
    OnCalculated(d.Session.Flags, false, *run, 0);
    if (run->Status == EngineStatus::ZeroLength) {
      MsgBox(EngineMessage(*run), MsgButtons::Ok, MsgIcon::None, "データエラー");
    } else {
      Warn(EngineMessage(*run));
    }
    host_.ShowResults();
    host_.DspPicMode();
    return;
  }
  ReportHead head;
  head.MatrixFilePath = d.Session.WorkFiles.MatrixEcho;
  std::vector<std::string> report = EigenReportLines(*run, head);
  ModeResults modes;
  try {
    if (!d.Session.WorkFiles.Report.empty()) textfile::WriteLines(d.Session.WorkFiles.Report, report);
    textfile::LineSource src(d.Session.WorkFiles.Report.empty() ? "report" : d.Session.WorkFiles.Report, report);
    ReadModeOptions options;
    options.NodeCount = build->Model.NodeCount();
    options.OmitSpurious = true;
    options.Requested = c.ModeCount;
    modes = ReadEigenReport(src, options);
  } catch (const std::exception& e) {
    Warn(platform::MessageText(e));
    return;
  }
  d.Model.Build = std::move(*build);
  d.Model.Modes = std::move(modes);
  d.Model.ReportLines = std::move(report);
  d.Model.AddedMasses.clear();
  if (c.AddMasses) {
    for (int i = 1; i <= d.Model.Structure.NodeCount; ++i) d.Model.AddedMasses.push_back(d.Model.Structure.NodeMass[i]);
  }
  d.Session.SelectedMode = 1;
  d.Session.Sign = 1;
  OnCalculated(d.Session.Flags, false, *run, d.Model.Modes.Count);
  host_.ShowResults();
  host_.DspPicMode();
  if (d.Model.Modes.Count == 0) {
    Warn("振動モードが求められませんでした．計算方法を変更するか構造解析計算精度を変更してみてください．");
    return;
  }
  const std::string note = HeldByNothingNote(*run);
  if (!note.empty()) MsgBox(note, MsgButtons::Ok, MsgIcon::Information, kModeTitle);
}

void ModeCommands::BtnCrDamp_Click() {
  host_.StopAnimation();
  std::optional<ModelBuild> build = BuildForRun();
  if (!build) return;
  ModeDoc& d = host_.Doc();
  ReportHead head;
  head.MatrixFilePath = d.Session.WorkFiles.MatrixEcho;
  const ModeModel model = build->Model;
  std::optional<CriticalDampingRun> run;
  try {
    run = RunOffThread<CriticalDampingRun>("臨界減衰係数算出中！！！",
                                           [model, head] { return RunCriticalDamping(model, true, head); });
  } catch (const std::exception& e) {
    Warn(platform::MessageText(e));
    return;
  }
  if (!run) return;
  if (run->Run.Status != EngineStatus::Solved) {
    Warn(EngineMessage(run->Run));
    return;
  }
  const bool found = run->Damping.Found;
  if (found) host_.ShowCriticalDamping(run->Damping.MassText, run->Damping.StiffText);
  d.Model.Critical = std::move(*run);
  OnCriticalDamping(d.Session.Flags, found);
  if (!found) Warn("臨界減衰係数を算出できる振動モードがありません。");
  host_.ShowResults();
  host_.DspPicMode();
}

void ModeCommands::BtnDampRate_Click() {
  const ModeDoc& d = host_.Doc();
  if (!d.Model.Critical || !d.Model.Critical->Damping.Found) return;
  const ModeConditions c = host_.Conditions();
  host_.SetDampingTexts(DampingCoefText(c.DampMassRate, d.Model.Critical->Damping.MassText),
                        DampingCoefText(c.DampStiffRate, d.Model.Critical->Damping.StiffText));
}

void ModeCommands::BtnDampCopy_Click() {
  const ModeDoc& d = host_.Doc();
  const ModeConditions c = host_.Conditions();
  DampingTexts t{c.DampMass, c.DampStiff, "", ""};
  if (d.Model.Critical && d.Model.Critical->Damping.Found) {
    t.CrMass = d.Model.Critical->Damping.MassText;
    t.CrStiff = d.Model.Critical->Damping.StiffText;
  }
  platform::Clipboard::SetText(DampingRecord(t));
  MsgBox(kDampCopyMessage, MsgButtons::Ok, MsgIcon::Information, kDampCopyTitle);
}

void ModeCommands::ShowResultName(const std::string& path) {
  const std::string caption = std::string(kModeCaption) + " - [" + fs::path(path).filename().string() + "]";
  host_.Window()->setWindowTitle(QString::fromStdString(caption));
}

bool ModeCommands::SaveResultFile(const std::string& path) {
  ModeDoc& d = host_.Doc();
  const ModeConditions c = host_.Conditions();
  ModeResultFile f;
  f.DataFileName = d.Model.Structure.SourceDataName;
  f.AccuracyName = c.AccuracyName;
  f.Divisions = static_cast<std::int16_t>(c.Divisions);
  f.DampMass = c.DampMass;
  f.DampStiff = c.DampStiff;
  if (d.Model.Critical && d.Model.Critical->Damping.Found) {
    f.CrDampMass = d.Model.Critical->Damping.MassText;
    f.CrDampStiff = d.Model.Critical->Damping.StiffText;
  }
  f.DampMassRate = c.DampMassRate;
  f.DampStiffRate = c.DampStiffRate;
  f.AddedMasses = d.Model.AddedMasses;
  f.ModelNodeCount = d.Model.Build.Model.NodeCount();
  f.ModelElemCount = d.Model.Build.Model.ElemCount();
  f.ExchangeLines = d.Model.ExchangeLines;
  f.ReportLines = d.Model.ReportLines;
  f.Title = d.Model.Structure.StructTitle;
  f.Comment = d.Model.Structure.StructComment;
  try {
    textfile::WriteLines(path, ModeResultFileLines(f));
  } catch (const std::exception& e) {
    Failed("計算結果の保存に失敗しました．", "現計算結果の保存", e);
    return false;
  }
  d.Session.ResultPath = path;
  d.Session.Settings.ResultFolder = fs::path(path).parent_path().string();
  ShowResultName(path);
  MsgBox(path + "にデータを保存しました．", MsgButtons::Ok, MsgIcon::Information, "現データ保存");
  OnSaved(d.Session.Flags);
  return true;
}

void ModeCommands::BtnSave_Click() {
  ModeDoc& d = host_.Doc();
  if (!d.Session.Flags.Present) {
    Warn("保存する計算結果がありません。");
    return;
  }
  platform::FileDialogRequest r;
  r.kind = platform::FileDialogKind::Save;
  r.title = "現計算結果を保存する";
  r.initialDir = d.Session.Settings.ResultFolder;
  r.fileName = d.Session.ResultPath.empty() ? "" : fs::path(d.Session.ResultPath).filename().string();
  r.filter = kResultSaveFilter;
  r.defaultSuffix = "ZM12";
  const std::optional<std::string> path = platform::ShowFileDialog(r);
  if (path) SaveResultFile(*path);
}

bool ModeCommands::ReadResultFile(const std::string& path) {
  ModeDoc& d = host_.Doc();
  OpenedModeResult opened;
  try {
    const std::vector<std::string> lines = textfile::ReadLines(path);
    textfile::LineSource in(path, lines);
    opened = OpenModeResult(in, true, host_.Conditions().ModeCount);
  } catch (const std::exception& e) {
    Failed("既存計算結果の読込に失敗しました．", "既存計算結果の読込", e);
    return false;
  }
  host_.StopAnimation();
  d.Model.HasStructure = true;
  d.Model.Structure = std::move(opened.Structure);
  d.Session.Outlines.ToRead = true;
  d.Model.ExchangeLines = opened.File.ExchangeLines;
  d.Model.Build = std::move(opened.Model);
  d.Model.Modes = std::move(opened.Modes);
  d.Model.ReportLines = opened.File.ReportLines;
  d.Model.AddedMasses = opened.File.AddedMasses;
  d.Model.Critical.reset();
  d.Session.ResultPath = path;
  d.Session.Settings.ResultFolder = fs::path(path).parent_path().string();
  ShowResultName(path);
  ModeConditions c = host_.Conditions();
  c.AccuracyName = opened.File.AccuracyName;
  c.Divisions = opened.File.Divisions;
  c.AddMasses = !opened.File.AddedMasses.empty();
  c.DampMass = Trimmed(opened.File.DampMass);
  c.DampStiff = Trimmed(opened.File.DampStiff);
  c.DampMassRate = opened.File.DampMassRate;
  c.DampStiffRate = opened.File.DampStiffRate;
  host_.SetConditions(c);
  host_.ShowCriticalDamping(opened.File.CrDampMass, opened.File.CrDampStiff);
  if (!opened.File.CrDampMass.empty()) {
    CriticalDampingRun cr;
    cr.Damping.Found = basic::Val(opened.File.CrDampMass) > 0;
    cr.Damping.MassText = opened.File.CrDampMass;
    cr.Damping.StiffText = opened.File.CrDampStiff;
    cr.Damping.MassCoef = basic::Val(opened.File.CrDampMass);
    cr.Damping.StiffCoef = basic::Val(opened.File.CrDampStiff);
    d.Model.Critical = std::move(cr);
  }
  d.Session.SelectedMode = 1;
  d.Session.Sign = 1;
  OnResultOpened(d.Session.Flags);
  host_.ShowResults();
  host_.DspPicMode();
  return true;
}

void ModeCommands::BtnRead_Click() {
  ModeDoc& d = host_.Doc();
  if (d.Session.Flags.Unsaved &&
      MsgBox("現計算結果は未保存ですが既存計算結果を読み込んでもよろしいですか？", MsgButtons::OkCancel, MsgIcon::Warning,
             "既存計算結果を開く") != platform::MsgAnswer::Ok) {
    return;
  }
  platform::FileDialogRequest r;
  r.kind = platform::FileDialogKind::Open;
  r.title = "既存計算結果を開く";
  r.initialDir = d.Session.Settings.ResultFolder;
  r.filter = kResultOpenFilter;
  const std::optional<std::string> path = platform::ShowFileDialog(r);
  if (path && ReadResultFile(*path)) {
    MsgBox(*path + "の読込が完了しました．", MsgButtons::Ok, MsgIcon::Information, "既存データ読込");
  }
}

ModeOutputValues ModeCommands::OutputValues() const {
  const ModeDoc& d = host_.Doc();
  const ModeConditions c = host_.Conditions();
  ModeOutputValues v;
  v.Title = d.Session.Settings.Title.empty() ? d.Model.Structure.StructTitle : d.Session.Settings.Title;
  v.Comment = d.Session.Settings.Comment.empty() ? d.Model.Structure.StructComment : d.Session.Settings.Comment;
  v.HeaderText = d.Model.Structure.SourceDataName;
  v.DataFileName = d.Model.Structure.SourceDataName;
  v.AccuracyName = c.AccuracyName;
  v.Divisions = static_cast<std::int16_t>(c.Divisions);
  v.MassCoef = basic::Val(c.DampMass);
  v.StiffCoef = basic::Val(c.DampStiff);
  if (d.Model.Critical && d.Model.Critical->Damping.Found) {
    v.CrMassText = d.Model.Critical->Damping.MassText;
    v.CrMassCoef = d.Model.Critical->Damping.MassCoef;
    v.CrStiffCoef = d.Model.Critical->Damping.StiffCoef;
  }
  v.Masses = d.Model.AddedMasses;
  v.Freq = d.Model.Modes.Freq;
  v.Period = d.Model.Modes.Period;
  v.SignificantDigits = d.Session.Settings.SignificantDigits;
  return v;
}

void ModeCommands::BtnCsvOut_Click() {
  ModeDoc& d = host_.Doc();
  if (!d.Session.Flags.Present) return;
  SaveOutputAs({"CSV形式で保存", "CSVﾌｧｲﾙ(*.csv)|*.csv", "csv", "CSV出力", "CSV出力に失敗しました．"},
               d.Session.Settings.CsvFolder, [&](const std::string& path) { ModeCsv(OutputValues()).SaveAs(path); });
}

void ModeCommands::BtnBmpOut_Click() {
  ModeDoc& d = host_.Doc();
  if (!d.Model.HasStructure) return;
  SaveOutputAs({"BMP形式で保存", "BMPﾌｧｲﾙ(*.bmp)|*.bmp", "bmp", "BMPイメージ出力", "BMP出力に失敗しました．"},
               d.Session.Settings.BmpFolder, [&](const std::string& path) { ui::SaveBitmapFile(PictureImage(), path); });
}

void ModeCommands::BtnHtmlOut_Click() {
  ModeDoc& d = host_.Doc();
  if (!d.Session.Flags.Present) return;
  // The page's template and table files: the work folder's first, then the
  // program folder's.
  const auto find = [&](const char* name) -> std::string {
    for (const std::string& folder : {d.Session.WorkFolder, d.Session.ProgramFolder}) {
      const fs::path p = fs::path(folder) / name;
      std::error_code ec;
      if (!folder.empty() && fs::is_regular_file(p, ec)) return p.string();
    }
    return "";
  };
  const std::string templ = find(kModeHtmlTemplateFile), table = find(kModeHtmlTableFile);
  if (templ.empty()) {
    Warn("HTML設定ファイルが見つかりません．", "HTML出力");
    return;
  }
  if (table.empty()) {
    Warn("HTML表設定ファイルが見つかりません．", "HTML出力");
    return;
  }
  std::optional<html::HtmlTableParts> parts;
  try {
    parts = html::ReadHtmlTableParts(textfile::ReadLines(table));
  } catch (const std::exception& e) {
    Failed("HTML出力に失敗しました．", "HTML出力", e);
    return;
  }
  if (!parts) {
    Warn("HTML表設定ファイルに異常（行数が６行以外）があります。", "HTML出力");
    return;
  }
  SaveOutputAs({"HTML形式で保存", "HTMLﾌｧｲﾙ(*.htm)|*.htm;*.html", "htm", "HTML出力", "HTML出力に失敗しました．"},
               d.Session.Settings.HtmlFolder, [&](const std::string& path) {
                 const std::string image = fs::path(path).stem().string() + ".bmp";
                 // The page shows the picture as it stands in the window, beside it.
                 if (ShownPicture != nullptr) {
                   ui::SaveBitmapFile(ShownPicture->Strip().Pic1->Canvas().Image(),
                                      (fs::path(path).parent_path() / image).string());
                 }
                 textfile::WriteLines(path, ModeHtmlLines(OutputValues(), textfile::ReadLines(templ), *parts, image));
               });
}

void ModeCommands::BtnClipCopy_Click() {
  if (!host_.Doc().Session.Flags.Present) return;
  platform::Clipboard::SetText(ModeResultText(OutputValues()));
}

void ModeCommands::BtnExcelOut_Click() {
  if (!host_.Doc().Session.Flags.Present) return;
  const std::string text = ModeResultText(OutputValues());
  bool ok = false;
  try {
    const platform::WaitCursor busy;
    platform::Clipboard::SetText(text);
    // A new workbook each time, the text pasted from its top-left cell.
    book_.reset();
    const std::string path =
        xlsx::WriteIntoBook(book_, host_.Doc().Session.WorkFolder, report::LocalDate(), [&](xlsx::SheetBook& book) {
          book.PasteText(0, {0, 0}, text);
          book.Activate(0);
        });
    ok = platform::OpenWithDesktop(path);
  } catch (const std::exception&) {
    ok = false;
  }
  if (!ok) {
    MsgBox("エクセルへの貼り付けに失敗しました.", MsgButtons::Ok, MsgIcon::Warning, "エクセルへ貼り付け");
  }
}

std::string ModeCommands::WriteReportData() {
  ModeDoc& d = host_.Doc();
  if (!d.Session.Flags.Present || d.Session.WorkFiles.Report.empty()) return "";
  QFont font("ＭＳ ゴシック");
  font.setPointSizeF(d.Session.Settings.FontSize > 0 ? d.Session.Settings.FontSize : 8);
  const QFontMetricsF metrics(font);
  const TextWidthMm width = [&](std::string_view t) {
    // Points to millimetres: the metrics are in pixels of a 96-dpi screen.
    return metrics.horizontalAdvance(QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()))) / 96.0 * 25.4;
  };
  const ModeReportData data = MakeModeReportData(OutputValues(), d.Model.Structure.NodeCount,
                                                 d.Session.Settings.Margins[0], d.Session.Settings.Margins[1], width);
  if (!data.Written) return "";
  const fs::path report(d.Session.WorkFiles.Report);
  const std::string path = (report.parent_path() / (report.stem().string() + "DATA.TMP")).string();
  try {
    textfile::WriteLines(path, data.Lines);
  } catch (const std::exception& e) {
    Warn(platform::MessageText(e));
    return "";
  }
  return path;
}

std::string ModeCommands::WriteReportPicture() {
  ModeDoc& d = host_.Doc();
  if (d.Session.WorkFiles.Report.empty() || ShownPicture == nullptr) return "";
  const fs::path report(d.Session.WorkFiles.Report);
  const std::string path = (report.parent_path() / (report.stem().string() + "IMG.TMP")).string();
  const ModePicturePane& p = *ShownPicture;
  try {
    const platform::Canvas& screen = p.Strip().Pic1->Canvas();
    report::WriteReportPicture(path, ModeReportPicture(d.Model.Structure, p.ShapeChoice(1), d.Session.Picture,
                                                       d.Session.View, p.Caption(), screen.WidthTwips(),
                                                       screen.HeightTwips(), &d.Session.Outlines));
  } catch (const std::exception& e) {
    Warn(platform::MessageText(e));
    return "";
  }
  return path;
}

namespace {

constexpr char kReportJobName[] = "VORMIND立体振動応答解析";

// The report settings of the mode program's settings, and back: the
// settings file keeps them, the printer stays for the run only.
void ToReport(const ModeSettings& m, report::ReportSettings& r) {
  picture::ToReportSettings(m, r);
  r.PrintJobName = kReportJobName;
}

void FromReport(const report::ReportSettings& r, ModeSettings& m) { picture::FromReportSettings(r, m); }

picture::VibReportKind ModeReportKind(const ModeSettings& m) {
  const auto mm = [](const auto& widths) { return std::vector<double>(widths.begin(), widths.end()); };
  return {"立体振動モード解析",
          {{"BASE_DATA", mm(m.BaseWidths), false}, {"MASS_DATA", mm(m.MassWidths), false},
           {"RES_DATA", mm(m.ResultWidths), false}},
          1984};
}

}  // namespace

std::optional<report::ReportPages> ModeCommands::MakeReport(const char* title) {
  ModeDoc& d = host_.Doc();
  ToReport(d.Session.Settings, report_);
  // Each step names what failed, not only that the report did.
  const char* step = "計算書データの作成";
  try {
    const platform::WaitCursor busy;
    const std::string data = WriteReportData();
    if (data.empty()) {
      // No picture and no data of this model: nothing is built from the
      // files an earlier run may have left.
      Warn("計算結果がないか節点が２つ未満のため計算書を作成できません．", title);
      return std::nullopt;
    }
    step = "計算書イメージの作成";
    const std::string picturePath = WriteReportPicture();
    std::optional<report::ReportPicture> picture;
    if (!picturePath.empty()) picture = report::ReadReportPicture(picturePath);
    step = "レイアウト";
    const picture::VibReportKind kind = ModeReportKind(d.Session.Settings);
    return picture::LayoutVibReport(picture::ReadVibReportData(textfile::ReadLines(data), kind), kind,
                                    report::PageSettingsOf(report_, kind.ProgramLabel), picture);
  } catch (const std::exception& e) {
    MsgBox(std::string("計算書を作成できませんでした．（") + step + "）\r\n" + platform::MessageText(e), MsgButtons::Ok,
           MsgIcon::Error, title);
    return std::nullopt;
  }
}

std::string ModeCommands::OpenPreview(report::PreviewMode mode, const char* title) {
  ModeDoc& d = host_.Doc();
  ModeSettings& m = d.Session.Settings;
  ToReport(m, report_);
  std::optional<report::ReportPages> pages = report::ReportPages{};
  if (mode != report::PreviewMode::PrintSettings) {
    pages = MakeReport(title);
    if (!pages) return {};
  }
  if (outputName_.empty()) outputName_ = fs::path(d.Session.ResultPath).stem().string();
  if (outputName_.empty()) outputName_ = "QxMode12";
  platform::WindowRect geometry{m.Preview[0], m.Preview[1], m.Preview[2], m.Preview[3]};
  // The refresh stores the tabs' widths before the report is written again.
  picture::VibPreviewTabs* tabs = nullptr;
  report::PreviewSettings edit{&report_, &m.Title, &m.Comment, kReportJobName,
                               [this, &tabs] {
                                 if (tabs != nullptr) tabs->Store();
                                 return MakeReport("プレビュー更新");
                               },
                               &geometry};
  std::string written;
  {
    report::ReportPreview preview(std::move(*pages), mode, report::PdfTarget{&m.PdfFolder, &outputName_, "", m.Title},
                                  pdfPanel_, std::move(edit), host_.Window());
    picture::VibPreviewTabs vibTabs(preview,
                                    {{"基本ﾃﾞｰﾀ", {"項目１", "項目２", "項目３", "項目４"}, m.BaseWidths.data()},
                                     {"集中質量", {"節点No", "質量"}, m.MassWidths.data()},
                                     {"計算結果", {"振動ﾓｰﾄﾞ", "固有振動数", "固有周期"}, m.ResultWidths.data()}},
                                    {}, "ﾍﾟｰｼﾞ番号");
    tabs = &vibTabs;
    const int result = ShowPreview ? ShowPreview(preview) : platform::ExecModal(preview);
    if (result == QDialog::Accepted) written = preview.WrittenPdf();
    tabs = nullptr;
  }
  FromReport(report_, m);
  m.Preview = {geometry.Left, geometry.Top, geometry.Width, geometry.Height};
  return written;
}

void ModeCommands::BtnPreView_Click() { OpenPreview(report::PreviewMode::Full, "プレビュー"); }

void ModeCommands::BtnPdfOut_Click() {
  const std::string written = OpenPreview(report::PreviewMode::Pdf, "PDF出力");
  if (!written.empty()) OfferToOpen(written, "PDF出力");
}

void ModeCommands::BtnPrintConfig_Click() {
  const bool reportable = host_.Doc().Session.Flags.Present && host_.Doc().Model.Structure.NodeCount >= 2;
  OpenPreview(reportable ? report::PreviewMode::Print : report::PreviewMode::PrintSettings, "印刷設定");
}

void ModeCommands::BtnPrintOut_Click() {
  ModeDoc& d = host_.Doc();
  ToReport(d.Session.Settings, report_);
  if (MsgBox(report_.PrinterName + "で印刷を実行してもよろしいですか？", MsgButtons::OkCancel, MsgIcon::Warning, "印刷実行") !=
      platform::MsgAnswer::Ok) {
    return;
  }
  const std::optional<report::ReportPages> pages = MakeReport("印刷実行");
  if (!pages) return;
  QPrinter printer;
  report::ApplyReportPrinter(printer, report_);
  report::PrintReport(*pages, printer, report_.OptPrintMode, report_.PrintJobName, report_.PrinterName, true,
                      host_.Window());
}

}  // namespace vibration::mode
