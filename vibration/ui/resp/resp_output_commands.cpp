#include "vibration/ui/resp/resp_output_commands.h"

#include <QDialog>
#include <QPrinter>
#include <exception>
#include <filesystem>

#include "common/html/html_files.h"
#include "common/report/header_line.h"
#include "common/report/page_composer.h"
#include "common/textfile/text_file.h"
#include "common/ui/bitmap_file.h"
#include "common/ui/report/report_print.h"
#include "platform/core/file_dialog.h"
#include "platform/core/message_box.h"
#include "platform/core/system_error_text.h"
#include "platform/qt/clipboard.h"
#include "platform/qt/desktop.h"
#include "platform/qt/modal.h"
#include "platform/qt/wait_cursor.h"
#include "vibration/resp_results/resp_result_text.h"
#include "vibration/drawing/vib_report_layout.h"
#include "vibration/drawing/vib_report_settings.h"
#include "vibration/resp_drawing/resp_report_picture.h"
#include "vibration/ui/report/vib_preview_tabs.h"
#include "vibration/ui/resp/resp_main_window.h"
#include "vibration/ui/resp/resp_picture_pane.h"

namespace vibration {
namespace fs = std::filesystem;
namespace {

using platform::MsgAnswer;
using platform::MsgBox;
using platform::MsgButtons;
using platform::MsgIcon;

constexpr char kReportJob[] = "VORMIND立体振動応答解析";

void Failed(const char* title, const std::string& text) { MsgBox(text, MsgButtons::Ok, MsgIcon::Error, title); }

void OfferToOpen(const std::string& path, const char* title) {
  if (MsgBox(path + " に出力が完了しました．ファイルを開きますか？", MsgButtons::YesNo, MsgIcon::Information, title) ==
      MsgAnswer::Yes) {
    platform::OpenWithDesktop(path);
  }
}

// A save dialog of an output: the chosen path, none when cancelled. The
// proposed name is the window's result name without its extension.
std::optional<std::string> AskOutputPath(const char* title, const std::string& folder, const std::string& name,
                                         const char* filter, const char* suffix) {
  platform::FileDialogRequest r;
  r.kind = platform::FileDialogKind::Save;
  r.title = title;
  r.initialDir = folder;
  r.fileName = CutFileExt(name);
  r.filter = filter;
  r.defaultSuffix = suffix;
  const std::optional<std::string> path = platform::ShowFileDialog(r);
  if (!path || path->empty()) return std::nullopt;
  return path;
}

}  // namespace

RespOutputCommands::RespOutputCommands(QxResp12& window) : w_(window) { report::TakeSystemPrinter(report_); }

bool RespOutputCommands::AskDisp() {
  return MsgBox("変位応答データも出力しますか？", MsgButtons::YesNo, MsgIcon::Question, "変位応答データ出力") ==
         MsgAnswer::Yes;
}

bool RespOutputCommands::AskStress() {
  return MsgBox("応力データも出力しますか？", MsgButtons::YesNo, MsgIcon::Question, "応力データ出力") == MsgAnswer::Yes;
}

RespReportOptions RespOutputCommands::ReportOptions() const {
  const RespSettings& s = w_.settings_;
  RespReportOptions o;
  o.FontPoints = s.FontSize > 0 ? s.FontSize : 8;
  o.MarginLeftMm = s.Margins[0];
  o.MarginRightMm = s.Margins[1];
  o.NoDispOutput = s.NoDispOutput != 0;
  o.NoStressOutput = s.NoStressOutput != 0;
  return o;
}

std::string RespOutputCommands::ReportFileBeside(const char* ending) const {
  const fs::path rep(w_.files_.Report.empty() ? (fs::path(w_.env_.Paths.WorkDir) / "SolverRV2V.rep") : fs::path(w_.files_.Report));
  return (rep.parent_path() / (rep.stem().string() + ending)).string();
}

std::string RespOutputCommands::WriteReportData() {
  last_ = MakeRespReportData(w_.OutputValues(true, true), w_.shown_.Structure.NodeCount, ReportOptions());
  if (!last_.Written) return "";
  // Beside the calculation's report, with its per-process name, so that two
  // windows never write each other's report.
  const std::string path = ReportFileBeside("DATA.TMP");
  textfile::WriteLines(path, last_.Lines());
  return path;
}

std::optional<report::ReportPages> RespOutputCommands::MakeReport(const char* title) {
  const char* step = "計算書データファイルの書き込み";
  try {
    const platform::WaitCursor busy;
    picture::FromReportSettings(report_, w_.settings_);
    const std::string data = WriteReportData();
    if (data.empty()) {
      // Nothing of this model to report: no file an earlier run left is used.
      Failed(title, kNoReportPictureMessage);
      return std::nullopt;
    }
    step = "計算書イメージの作成";
    const std::string picturePath = ReportFileBeside("IMG.TMP");
    if (!w_.Picture().WriteReportPicture(picturePath)) {
      Failed(title, kNoReportPictureMessage);
      return std::nullopt;
    }
    const std::optional<report::ReportPicture> picture = report::ReadReportPicture(picturePath);
    step = "レイアウト";
    // The report reads the data file as written, as the mode program's does.
    const picture::VibReportKind kind = RespReportKind(w_.settings_, last_);
    return picture::LayoutVibReport(picture::ReadVibReportData(textfile::ReadLines(data), kind), kind,
                                    report::PageSettingsOf(report_, kind.ProgramLabel), picture);
  } catch (const std::exception& e) {
    Failed(title, std::string("計算書を作成できませんでした．（") + step + "）\n" + platform::ErrorText(e));
    return std::nullopt;
  }
}

std::string RespOutputCommands::OpenPreview(report::PreviewMode mode, const char* title) {
  picture::ToReportSettings(w_.settings_, report_);
  std::optional<report::ReportPages> pages = report::ReportPages{};
  if (mode != report::PreviewMode::PrintSettings) {
    pages = MakeReport(title);
    if (!pages) return {};
  }
  const RespSettings& s = w_.settings_;
  previewRect_ = {s.Preview[0], s.Preview[1], s.Preview[2], s.Preview[3]};
  std::string outputName = w_.resultFileName_.empty() ? w_.dataFileName_ : w_.resultFileName_;
  // The refresh stores the tabs' widths and switches before the report is
  // written again.
  picture::VibPreviewTabs* tabs = nullptr;
  report::PreviewSettings edit{&report_, &w_.shown_.Structure.StructTitle, &w_.shown_.Structure.StructComment, kReportJob,
                               [this, &tabs] {
                                 if (tabs != nullptr) tabs->Store();
                                 return MakeReport("プレビュー更新");
                               },
                               &previewRect_};
  std::string written;
  {
    report::ReportPreview preview(std::move(*pages), mode,
                                  report::PdfTarget{&w_.settings_.PdfFolder, &outputName, "", w_.shown_.Structure.StructTitle},
                                  pdfPanel_, std::move(edit), &w_);
    RespSettings& s = w_.settings_;
    picture::VibPreviewTabs vibTabs(
        preview,
        {{"基本ﾃﾞｰﾀ", {"項目１", "項目２", "項目３", "項目４"}, s.BaseWidths.data()},
         {"集中質量", {"節点No", "質量"}, s.MassWidths.data()},
         {"最大値", {"発生事象", "最大値", "発生時間"}, s.MaxWidths.data()},
         {"変位応答", {"時間", "総変位", "Ｘ変位", "Ｙ変位", "Ｚ変位"}, s.ResWidths.data()},
         {"応力", {"要素", "節点", "材料", "ﾓｰﾒﾝﾄ 　　力", "応力"}, s.StressWidths.data()}},
        {{3, "ChkResOutFlg", "変位応答は出力しない", &s.NoDispOutput},
         {4, "ChkStressOutFlg", "応力は出力しない", &s.NoStressOutput}},
        "ﾍﾟｰｼﾞ番号設定");
    tabs = &vibTabs;
    if (platform::ExecModal(preview) == QDialog::Accepted) written = preview.WrittenPdf();
    tabs = nullptr;
  }
  picture::FromReportSettings(report_, w_.settings_);
  w_.settings_.Preview = {previewRect_.Left, previewRect_.Top, previewRect_.Width, previewRect_.Height};
  if (!written.empty()) w_.resultFileName_ = fs::path(written).filename().string();
  return written;
}

void RespOutputCommands::BtnPreView_Click() { OpenPreview(report::PreviewMode::Full, "プレビュー"); }

void RespOutputCommands::BtnPdfOut_Click() {
  const std::string written = OpenPreview(report::PreviewMode::Pdf, "PDF出力");
  if (!written.empty()) OfferToOpen(written, "PDF出力");
}

void RespOutputCommands::BtnPrintConfig_Click() {
  // Without a valid result the settings alone: no report is written.
  OpenPreview(w_.ResultValid() ? report::PreviewMode::Print : report::PreviewMode::PrintSettings, "印刷設定");
}

void RespOutputCommands::BtnPrintOut_Click() {
  picture::ToReportSettings(w_.settings_, report_);
  // Without a printer there is nothing to ask about.
  std::unique_ptr<QPrinter> printer = report::ReportPrinter(report_);
  if (!printer || (report_.PrinterName.empty() && report::ScriptedPrintOutput::Current() == nullptr)) {
    MsgBox("プリンタが見つかりません．(err=15)", MsgButtons::Ok, MsgIcon::Error, "プリンタ検索");
    return;
  }
  if (MsgBox(report_.PrinterName + "で印刷を実行してもよろしいですか？", MsgButtons::OkCancel, MsgIcon::Warning,
             "印刷実行") != MsgAnswer::Ok) {
    return;
  }
  report::PrintProgressWindow progress(report_.PrinterName, &w_);
  progress.PreparingReport();
  progress.show();
  std::optional<report::ReportPages> pages = MakeReport("印刷実行");
  if (!pages) {
    progress.hide();
    return;
  }
  report::PrintReport(*pages, *printer, report_.OptPrintMode, kReportJob, report_.PrinterName, true, &w_, &progress);
}

void RespOutputCommands::BtnClipCopy_Click() {
  const bool disp = AskDisp(), stress = AskStress();
  try {
    platform::Clipboard::SetText(RespResultText(w_.OutputValues(disp, stress)));
  } catch (const std::exception& e) {
    Failed("クリップコピー", "クリップボードにコピーできませんでした．\n" + platform::ErrorText(e));
    return;
  }
  MsgBox("計算結果をクリップボードにコピーしました．", MsgButtons::Ok, MsgIcon::Information, "クリップコピー");
}

void RespOutputCommands::BtnExcelOut_Click() {
  const bool disp = AskDisp(), stress = AskStress();
  const std::string text = RespResultText(w_.OutputValues(disp, stress));
  bool ok = false;
  try {
    const platform::WaitCursor busy;
    platform::Clipboard::SetText(text);
    // A new workbook each time, the text pasted from its top-left cell.
    book_.reset();
    const std::string path = xlsx::WriteIntoBook(book_, w_.env_.Paths.WorkDir, report::LocalDate(), [&](xlsx::SheetBook& book) {
      book.PasteText(0, {0, 0}, text);
      book.Activate(0);
    });
    ok = platform::OpenWithDesktop(path);
  } catch (const std::exception&) {
    ok = false;
  }
  if (!ok) MsgBox("エクセルへの貼り付けに失敗しました.", MsgButtons::Ok, MsgIcon::Warning, "エクセルへ貼り付け");
}

std::optional<RespOutputCommands::HtmlLayout> RespOutputCommands::LoadHtmlLayout() const {
  // The user's files in the work folder first, then the plain pair the
  // program folder ships.
  const std::vector<std::string> folders{w_.env_.Paths.WorkDir, w_.env_.Paths.AppDir};
  HtmlLayout layout;
  std::optional<std::vector<std::string>> table;
  try {
    std::optional<std::vector<std::string>> skeleton = html::ReadFirstTemplate(folders, kRespHtmlTemplateFile);
    if (!skeleton) {
      MsgBox("HTML設定ファイルが見つかりません．", MsgButtons::Ok, MsgIcon::Warning, "HTML出力");
      return std::nullopt;
    }
    layout.Skeleton = std::move(*skeleton);
    table = html::ReadFirstTemplate(folders, kRespHtmlTableFile);
  } catch (const std::exception&) {
    // A layout file that is there but cannot be read ends the command
    // before anything is asked or written.
    Failed("HTML出力", "HTML出力に失敗しました．");
    return std::nullopt;
  }
  if (!table) {
    MsgBox("HTML表設定ファイルが見つかりません．", MsgButtons::Ok, MsgIcon::Warning, "HTML出力");
    return std::nullopt;
  }
  std::optional<html::HtmlTableParts> parts = html::ReadHtmlTableParts(*table);
  if (!parts) {
    MsgBox("HTML表設定ファイルに異常（行数が６行以外）があります。", MsgButtons::Ok, MsgIcon::Warning, "HTML出力");
    return std::nullopt;
  }
  layout.Parts = std::move(*parts);
  return layout;
}

bool RespOutputCommands::WriteHtml(const std::string& path) {
  const std::optional<HtmlLayout> layout = LoadHtmlLayout();
  if (!layout) return false;
  try {
    const std::string image = html::HtmlImageName(path);
    const QImage picture = PictureImage ? PictureImage() : QImage();
    if (!picture.isNull()) ui::SaveBitmapFile(picture, (fs::path(path).parent_path() / image).string());
    const RespOutputValues v = w_.OutputValues(false, false);
    html::SaveHtmlPage(path, RespHtmlLines(v, layout->Skeleton, layout->Parts, image,
                                           [](bool disp) { return disp ? AskDisp() : AskStress(); }));
  } catch (const std::exception&) {
    Failed("HTML出力", "HTML出力に失敗しました．");
    return false;
  }
  return true;
}

void RespOutputCommands::BtnCsvOut_Click() {
  const std::optional<std::string> path =
      AskOutputPath("CSV形式で保存", w_.settings_.CsvFolder, w_.resultFileName_, "CSVﾌｧｲﾙ(*.csv)|*.csv", "csv");
  if (!path) return;
  w_.settings_.CsvFolder = fs::path(*path).parent_path().string();
  w_.resultFileName_ = fs::path(*path).filename().string();
  const bool disp = AskDisp(), stress = AskStress();
  if (w_.WriteCsv(*path, disp, stress)) OfferToOpen(*path, "CSV出力");
}

void RespOutputCommands::BtnHtmlOut_Click() {
  if (!LoadHtmlLayout()) return;
  const std::optional<std::string> path = AskOutputPath("HTML形式で保存", w_.settings_.HtmlFolder, w_.resultFileName_,
                                                        "HTMLﾌｧｲﾙ(*.htm)|*.htm;*.html", "htm");
  if (!path) return;
  w_.settings_.HtmlFolder = fs::path(*path).parent_path().string();
  w_.resultFileName_ = fs::path(*path).filename().string();
  if (WriteHtml(*path)) OfferToOpen(*path, "HTML出力");
}

bool RespOutputCommands::WriteBitmap(const std::string& path) {
  try {
    const QImage picture = PictureImage ? PictureImage() : QImage();
    if (picture.isNull()) throw std::runtime_error("表示中の図がありません．");
    ui::SaveBitmapFile(picture, path);
  } catch (const std::exception& e) {
    (void)e;
    Failed("BMPイメージ出力", "BMP出力に失敗しました．");
    return false;
  }
  return true;
}

void RespOutputCommands::BtnBmpOut_Click() {
  const std::optional<std::string> path =
      AskOutputPath("BMP形式で保存", w_.settings_.BmpFolder, w_.resultFileName_, "BMPﾌｧｲﾙ(*.bmp)|*.bmp", "bmp");
  if (!path) return;
  w_.settings_.BmpFolder = fs::path(*path).parent_path().string();
  w_.resultFileName_ = fs::path(*path).filename().string();
  if (WriteBitmap(*path)) OfferToOpen(*path, "BMP出力");
}

}  // namespace vibration
