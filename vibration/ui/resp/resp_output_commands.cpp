/*
 * Turns the response result into a report (preview, PDF or print), CSV, HTML, a bitmap, clipboard
 * text or a workbook paste, with one click handler for each button. The report travels through
 * disk: the host's values become a data file, the host draws a picture file, and both are read
 * back and laid out as pages for the preview or the printer. The session's settings and report_
 * hold the same report choices, so a command loads report_ from the session first, and MakeReport
 * copies it back before it reads the session. The file outputs share the session's ResultFileName,
 * so the name chosen for one is proposed for the next.
 */
#include "vibration/ui/resp/resp_output_commands.h"

#include <QDialog>
#include <QPrinter>
#include <exception>
#include <filesystem>

#include "common/html/html_files.h"
#include "common/report/header_line.h"
#include "common/report/report_step_error.h"
#include "common/report/page_composer.h"
#include "common/textfile/text_file.h"
#include "common/ui/bitmap_file.h"
#include "common/ui/report/report_print.h"
#include "platform/core/message_box.h"
#include "platform/core/message_text.h"
#include "platform/qt/clipboard.h"
#include "platform/qt/modal.h"
#include "platform/qt/wait_cursor.h"
#include "vibration/resp_results/resp_result_text.h"
#include "vibration/drawing/vib_report_layout.h"
#include "vibration/drawing/vib_report_settings.h"
#include "vibration/resp_drawing/resp_report_picture.h"
#include "vibration/ui/report/vib_preview_tabs.h"
#include "vibration/resp_results/resp_csv.h"

namespace vibration {
namespace fs = std::filesystem;
namespace {

using platform::MsgAnswer;
using platform::MsgBox;
using platform::MsgButtons;
using platform::MsgIcon;

void Failed(const char* title, const std::string& text) { MsgBox(text, MsgButtons::Ok, MsgIcon::Error, title); }

// An output's failure with what went wrong: the file and the system's
// reason, as the file's error says them.
std::string WithCause(const char* text, const std::exception& e) { return std::string(text) + "\n" + platform::MessageText(e); }

}  // namespace

// Both references are kept, not copied, so the document and the host must outlive this object.
RespOutputCommands::RespOutputCommands(RespDoc& doc, RespOutputHost& host) : doc_(doc), host_(host) {
  report::TakeSystemPrinter(report_);
}

// The HTML page and the bitmap draw through here; the report does not, it asks the host for a
// picture file. The image may be null, and both callers test for that.
QImage RespOutputCommands::Picture() { return PictureImage ? PictureImage() : host_.PictureShown(); }

// Any answer but Yes counts as no. The function is static so that the callback in WriteHtml can
// ask without holding this object.
bool RespOutputCommands::AskDisp() {
  return MsgBox("変位応答データも出力しますか？", MsgButtons::YesNo, MsgIcon::Question, "変位応答データ出力") ==
         MsgAnswer::Yes;
}

bool RespOutputCommands::AskStress() {
  return MsgBox("応力データも出力しますか？", MsgButtons::YesNo, MsgIcon::Question, "応力データ出力") == MsgAnswer::Yes;
}

RespReportOptions RespOutputCommands::ReportOptions() const {
  const RespSettings& s = doc_.Session.Settings;
  RespReportOptions o;
  // A size of zero or less means none was set: 0 gives 8 points, while 10 stays 10.
  o.FontPoints = s.FontSize > 0 ? s.FontSize : 8;
  o.MarginLeftMm = s.Margins[0];
  o.MarginRightMm = s.Margins[1];
  // The switches are kept as integers that say what to leave out, so 0 prints the table and any
  // other value drops it.
  o.NoDispOutput = s.NoDispOutput != 0;
  o.NoStressOutput = s.NoStressOutput != 0;
  return o;
}

std::string RespOutputCommands::ReportFile(bool picture) const {
  const RespSession& s = doc_.Session;
  const std::string& file = picture ? s.WorkFiles.ReportPicture : s.WorkFiles.ReportData;
  // The session's own names win. The fixed names in the work folder serve only when the session
  // has none.
  if (!file.empty()) return file;
  return (fs::path(s.Env.Paths.WorkDir) / (picture ? "ZN3DVIB2IMG.TMP" : "ZN3DVIB2DATA.TMP")).string();
}

std::string RespOutputCommands::WriteReportData() {
  // Asks for both the history and the forces whatever the user switched off, and leaves the choice
  // to ReportOptions. last_ is replaced even when nothing gets written, so LastReportData tells of
  // the latest attempt and not of the latest file.
  last_ = MakeRespReportData(host_.OutputValues(true, true), doc_.Model.Structure.NodeCount, ReportOptions());
  if (!last_.Written) return "";
  // With the process's prefix, so that two windows never write each other's
  // report.
  const std::string path = ReportFile(false);
  textfile::WriteLines(path, last_.Lines());
  return path;
}

// Callers load report_ from the session beforehand, since the first act here is to copy report_
// back over the session's settings. Stale values in report_ would overwrite the user's choices.
std::optional<report::ReportPages> RespOutputCommands::MakeReport(const char* title) {
  // Names the work in hand for the handler at the end, so it has to move on before each stage
  // starts; otherwise a failure is reported under the stage before it.
  const char* step = "計算書データファイルの書き込み";
  try {
    // Lives inside the try block, so an exception has already unwound it when the handler opens
    // its message box.
    const platform::WaitCursor busy;
    // The preview edits report_, while ReportOptions and RespReportKind read the session. Without
    // this copy a refresh would lay out the old choices.
    picture::FromReportSettings(report_, doc_.Session.Settings);
    const std::string data = WriteReportData();
    if (data.empty()) {
      // Nothing of this model to report: no file an earlier run left is used.
      Failed(title, kNoReportPictureMessage);
      return std::nullopt;
    }
    step = "計算書イメージの作成";
    const std::string picturePath = ReportFile(true);
    if (!host_.WriteReportPicture(picturePath)) {
      Failed(title, kNoReportPictureMessage);
      return std::nullopt;
    }
    const std::optional<report::ReportPicture> picture = report::ReadReportPicture(picturePath);
    step = "レイアウト";
    // The report reads the data file as written, as the mode program's does.
    const picture::VibReportKind kind = RespReportKind(doc_.Session.Settings, last_);
    return picture::LayoutVibReport(picture::ReadVibReportData(textfile::ReadLines(data), kind), kind,
                                    report::PageSettingsOf(report_, kind.ProgramLabel), picture);
  } catch (const std::exception& e) {
    MsgBox(report::ReportStepFailure(report::ReportStepError(step, platform::MessageText(e)), title));
    return std::nullopt;
  }
}

// Common to the preview, PDF and print settings buttons; only the mode and the caption of the
// messages differ. Returns the path of the PDF written, or an empty string after a cancel, a
// failed report or a run that wrote none.
std::string RespOutputCommands::OpenPreview(report::PreviewMode mode, const char* title) {
  RespSettings& s = doc_.Session.Settings;
  picture::ToReportSettings(s, report_);
  // Starts as an empty set of pages, not as nothing, because the pages are dereferenced below even
  // in the settings mode, which makes no report.
  std::optional<report::ReportPages> pages = report::ReportPages{};
  if (mode != report::PreviewMode::PrintSettings) {
    pages = MakeReport(title);
    if (!pages) return {};
  }
  previewRect_ = {s.Preview[0], s.Preview[1], s.Preview[2], s.Preview[3]};
  // The name proposed for the PDF: the last output's name, or the data file's before there was
  // one.
  std::string outputName = doc_.Session.ResultFileName.empty() ? doc_.Model.DataFileName : doc_.Session.ResultFileName;
  // The refresh stores the tabs' widths and switches before the report is
  // written again.
  picture::VibPreviewTabs* tabs = nullptr;
  // Holds pointers to report_, to the model's title and comment and to previewRect_, so edits in
  // the dialog land straight in the document. The refresh also refers to the local tabs pointer,
  // which therefore has to outlive the dialog.
  report::PreviewSettings edit{&report_,
                               &doc_.Model.Structure.StructTitle,
                               &doc_.Model.Structure.StructComment,
                               picture::kVibPrintJobName,
                               [this, &tabs] {
                                 if (tabs != nullptr) tabs->Store();
                                 return MakeReport("プレビュー更新");
                               },
                               &previewRect_};
  std::string written;
  {
    // The inner block ends the dialog and its tabs before the settings and the rectangle are read
    // back below. That is why written is declared outside it.
    report::ReportPreview preview(std::move(*pages), mode,
                                  report::PdfTarget{&s.PdfFolder, &outputName, ""},
                                  pdfPanel_, std::move(edit), host_.Window());
    // Works directly on the session's width arrays and output switches. The 3 and 4 of the
    // switches match the places, counted from 0, of the displacement and stress tables in the
    // list. Built after the preview, so it is destroyed before it.
    picture::VibPreviewTabs vibTabs(
        preview,
        {picture::BaseDataTable(s.BaseWidths.data()), picture::MassTable(s.MassWidths.data()),
         {"最大値", {"発生事象", "最大値", "発生時間"}, s.MaxWidths.data()},
         {"変位応答", {"時間", "総変位", "Ｘ変位", "Ｙ変位", "Ｚ変位"}, s.ResWidths.data()},
         {"応力", {"要素", "節点", "材料", "ﾓｰﾒﾝﾄ 　　力", "応力"}, s.StressWidths.data()}},
        {{3, "ChkResOutFlg", "変位応答は出力しない", &s.NoDispOutput},
         {4, "ChkStressOutFlg", "応力は出力しない", &s.NoStressOutput}},
        "ﾍﾟｰｼﾞ番号設定");
    // Until here a refresh finds a null pointer and only makes the report again. The pointer is
    // cleared after the dialog closes, so no later call can reach tabs that are being destroyed.
    tabs = &vibTabs;
    if (platform::ExecModal(preview) == QDialog::Accepted) written = preview.WrittenPdf();
    tabs = nullptr;
  }
  // Runs however the dialog was closed: a cancel keeps the changed settings and the window's
  // place, and only gives no PDF.
  picture::FromReportSettings(report_, s);
  s.Preview = {previewRect_.Left, previewRect_.Top, previewRect_.Width, previewRect_.Height};
  // Keeps the name without its folder: a PDF saved as out/a.pdf leaves a.pdf as the next proposal.
  if (!written.empty()) doc_.Session.ResultFileName = fs::path(written).filename().string();
  return written;
}

void RespOutputCommands::BtnPreView_Click() { OpenPreview(report::PreviewMode::Full, "プレビュー"); }

void RespOutputCommands::BtnPdfOut_Click() {
  const std::string written = OpenPreview(report::PreviewMode::Pdf, "PDF出力");
  if (!written.empty()) picture::OfferToOpen(written, "PDF出力");
}

void RespOutputCommands::BtnPrintConfig_Click() {
  // Without a valid result the settings alone: no report is written.
  OpenPreview(doc_.Session.ResultValid ? report::PreviewMode::Print : report::PreviewMode::PrintSettings, "印刷設定");
}

void RespOutputCommands::BtnPrintOut_Click() {
  // The printer test, the question and the print all read report_, so it is loaded before any of
  // them.
  picture::ToReportSettings(doc_.Session.Settings, report_);
  // Without a printer there is nothing to ask about.
  if (report::RefusedWithoutPrinter(report_, host_.Window())) return;
  const std::unique_ptr<QPrinter> printer = report::ReportPrinter(report_);
  if (MsgBox(report_.PrinterName + "で印刷を実行してもよろしいですか？", MsgButtons::OkCancel, MsgIcon::Warning,
             "印刷実行") != MsgAnswer::Ok) {
    return;
  }
  report::PrintProgressWindow progress(report_.PrinterName, host_.Window());
  progress.PreparingReport();
  progress.show();
  // The progress window is already up while the report is made. On failure MakeReport has shown
  // its own message, so hiding the window is all that is left to do.
  std::optional<report::ReportPages> pages = MakeReport("印刷実行");
  if (!pages) {
    progress.hide();
    return;
  }
  report::PrintReport(*pages, *printer, report_.OptPrintMode, picture::kVibPrintJobName, report_.PrinterName, true,
                      host_.Window(), &progress);
}

void RespOutputCommands::BtnClipCopy_Click() {
  // The two initializers run from left to right, so the displacement question comes first. Both
  // are answered before any value is fetched.
  const bool disp = AskDisp(), stress = AskStress();
  try {
    platform::Clipboard::SetText(RespResultText(host_.OutputValues(disp, stress)));
  } catch (const std::exception& e) {
    Failed("クリップコピー", "クリップボードにコピーできませんでした．\n" + platform::MessageText(e));
    return;
  }
  MsgBox("計算結果をクリップボードにコピーしました．", MsgButtons::Ok, MsgIcon::Information, "クリップコピー");
}

void RespOutputCommands::BtnExcelOut_Click() {
  const bool disp = AskDisp(), stress = AskStress();
  // book_ is a member and not a local, so what the paste keeps in it lasts until the next click.
  picture::PasteIntoNewBook(book_, doc_.Session.WorkFiles, RespResultText(host_.OutputValues(disp, stress)));
}

std::optional<picture::VibHtmlLayout> RespOutputCommands::LoadHtmlLayout() const {
  // The user's files in the work folder first, then the plain pair the
  // program folder ships.
  try {
    return picture::LoadVibHtmlLayout({doc_.Session.Env.Paths.WorkDir, doc_.Session.Env.Paths.AppDir},
                                      kRespHtmlTemplateFile, kRespHtmlTableFile);
  } catch (const std::exception& e) {
    // A layout file that is there but cannot be read ends the command
    // before anything is asked or written.
    Failed("HTML出力", WithCause("HTML出力に失敗しました．", e));
    return std::nullopt;
  }
}

// Loads the layout for itself, so it also works when called without the button.
bool RespOutputCommands::WriteHtml(const std::string& path) {
  const std::optional<picture::VibHtmlLayout> layout = LoadHtmlLayout();
  if (!layout) return false;
  try {
    const std::string image = html::HtmlImageName(path);
    const QImage picture = Picture();
    // With no picture the page is still written and only the image file is left out; WriteBitmap
    // treats the same case as a failure.
    if (!picture.isNull()) ui::SaveBitmapFile(picture, (fs::path(path).parent_path() / image).string());
    // Fetched without history and forces, because the user has not been asked yet. The questions
    // come from the callback while the lines are being made.
    const RespOutputValues v = host_.OutputValues(false, false);
    // All lines are made before the save is called, so an error while making them leaves the page
    // unwritten, though the image file may already be there.
    html::SaveHtmlPage(path, RespHtmlLines(v, layout->Skeleton, layout->Parts, image,
                                           [](bool disp) { return disp ? AskDisp() : AskStress(); }));
  } catch (const std::exception& e) {
    Failed("HTML出力", WithCause("HTML出力に失敗しました．", e));
    return false;
  }
  return true;
}

bool RespOutputCommands::WriteCsv(const std::string& path, bool withDisp, bool withStress) {
  try {
    RespCsv(host_.OutputValues(withDisp, withStress)).SaveAs(path);
  } catch (const std::exception& e) {
    Failed("CSV出力", WithCause("CSV出力に失敗しました．", e));
    return false;
  }
  return true;
}

void RespOutputCommands::BtnCsvOut_Click() {
  RespSession& s = doc_.Session;
  const std::optional<std::string> path =
      picture::AskOutputPath({"CSV形式で保存", "CSVﾌｧｲﾙ(*.csv)|*.csv", "csv"}, s.Settings.CsvFolder, s.ResultFileName);
  // A cancel ends the command before the two questions and leaves the remembered folder and name
  // alone.
  if (!path) return;
  // The folder and name are stored before the write, so they are proposed again even if the write
  // fails.
  s.Settings.CsvFolder = fs::path(*path).parent_path().string();
  s.ResultFileName = fs::path(*path).filename().string();
  const bool disp = AskDisp(), stress = AskStress();
  if (WriteCsv(*path, disp, stress)) picture::OfferToOpen(*path, "CSV出力");
}

void RespOutputCommands::BtnHtmlOut_Click() {
  // The layout is loaded here only to stop before a path is asked for; the result is dropped, and
  // WriteHtml loads it again.
  if (!LoadHtmlLayout()) return;
  RespSession& s = doc_.Session;
  const std::optional<std::string> path = picture::AskOutputPath(
      {"HTML形式で保存", "HTMLﾌｧｲﾙ(*.htm)|*.htm;*.html", "htm"}, s.Settings.HtmlFolder, s.ResultFileName);
  if (!path) return;
  s.Settings.HtmlFolder = fs::path(*path).parent_path().string();
  s.ResultFileName = fs::path(*path).filename().string();
  if (WriteHtml(*path)) picture::OfferToOpen(*path, "HTML出力");
}

bool RespOutputCommands::WriteBitmap(const std::string& path) {
  try {
    const QImage picture = Picture();
    // Thrown into the handler just below, so a missing picture is reported in the same way as a
    // failed save.
    if (picture.isNull()) throw std::runtime_error("表示中の図がありません．");
    ui::SaveBitmapFile(picture, path);
  } catch (const std::exception& e) {
    Failed("BMPイメージ出力", WithCause("BMP出力に失敗しました．", e));
    return false;
  }
  return true;
}

void RespOutputCommands::BtnBmpOut_Click() {
  RespSession& s = doc_.Session;
  const std::optional<std::string> path =
      picture::AskOutputPath({"BMP形式で保存", "BMPﾌｧｲﾙ(*.bmp)|*.bmp", "bmp"}, s.Settings.BmpFolder, s.ResultFileName);
  if (!path) return;
  s.Settings.BmpFolder = fs::path(*path).parent_path().string();
  s.ResultFileName = fs::path(*path).filename().string();
  if (WriteBitmap(*path)) picture::OfferToOpen(*path, "BMP出力");
}

}  // namespace vibration
