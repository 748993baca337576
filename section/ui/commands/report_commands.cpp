#include "section/ui/commands/report_commands.h"

#include <QApplication>
#include <QPrinter>
#include <QWidget>
#include <exception>
#include <filesystem>
#include <memory>

#include "common/report/page_composer.h"
#include "common/report/report_settings.h"
#include "common/textfile/file_error.h"
#include "common/ui/report/report_print.h"
#include "platform/core/message_box.h"
#include "platform/core/system_error_text.h"
#include "platform/qt/desktop.h"
#include "platform/qt/form_kit.h"
#include "platform/qt/modal.h"
#include "platform/qt/picture_box.h"
#include "platform/qt/wait_cursor.h"
#include "section/report/section_report.h"
#include "section/ui/commands/output_commands.h"
#include "section/ui/main_window.h"
#include "section/ui/picture/picture_pane.h"

namespace section {
namespace {

using platform::MsgButtons;
using platform::MsgIcon;
using platform::ControlKind;
using platform::ControlRow;

constexpr ControlRow kReportControls[] = {
    {"BtnPreView", ControlKind::CommandButton, "", {9900, 60, 1080, 420}, "プレビュー"},
    {"BtnPrintConfig", ControlKind::CommandButton, "", {11010, 60, 780, 420}, "設定&C"},
    {"BtnPdfOut", ControlKind::CommandButton, "", {11820, 60, 780, 420}, "PD&F"},
    {"BtnPrintOut", ControlKind::CommandButton, "", {12630, 60, 780, 420}, "印刷&P"},
};

struct Tip {
  const char* Button;
  const char* Text;
};
constexpr Tip kTips[] = {
    {"BtnPreView", "計算結果をフルプレビュー表示します"},
    {"BtnPrintConfig", "計算書の印刷設定を行います。計算実行後はプレビューも表示されここから印刷も可能です。"},
    {"BtnPdfOut", "プレビューを表示して計算結果をPDF形式で出力します。"},
    {"BtnPrintOut", "直ちに計算書を印刷します"},
};

}  // namespace

ReportCommands::ReportCommands(Vesnor12& window) : w_(window) {
  w_.Kit().Build(kReportControls);
  for (const Tip& tip : kTips) w_.Control(tip.Button)->setToolTip(QString::fromUtf8(tip.Text));
}

int ReportCommands::ShowPreview(report::ReportPreview& preview) { return platform::ExecModal(preview); }

void ReportCommands::SetPrintBtn(bool results) {
  for (const char* name : {"BtnPreView", "BtnPdfOut", "BtnPrintOut"}) w_.Control(name)->setEnabled(results);
  w_.Control("BtnPrintConfig")->setEnabled(true);
}

std::optional<report::ReportPages> ReportCommands::MakeReport(const char* title) {
  SectionDoc& doc = w_.Doc();
  const SectionSettings& s = doc.Settings;
  const report::ReportSettings& pre = s.PreView;
  // Each step says what failed and why, not only that the report failed.
  const char* step = "計算書データの作成";
  try {
    const platform::WaitCursor busy;
    report::PageSettings page = report::PageSettingsOf(pre, kSectionReportLabel);
    if (page.ImgScale <= 0) page.ImgScale = 100;
    page.ImgBlack = true;  // the shape is printed in black
    const report::PageFrame frame = report::FrameOf(page);
    const ResultPanel panel = w_.Outputs().Panel();
    const OutputHeader header = w_.Outputs().Header();
    SectionReportOptions options;
    options.jis = s.ChkJis != 0;
    options.finiteElements = doc.ClcMethod == 0;
    options.principalAngle = doc.Result.PrincipalAng;
    options.fontPoints = pre.ComboFontSize > 0 ? pre.ComboFontSize : 8;
    options.printWidthMm = frame.PrintWidth / 56.7;
    const std::vector<report::ReportRow> records =
        SectionReportRecords(panel, header, w_.Outputs().HeaderText(), options);
    step = "計算書データファイルの書き込み";
    WriteSectionReportData((std::filesystem::path(doc.Paths.WorkDir) / kSectionReportDataName).string(), records);
    step = "計算書の図の作成";
    const platform::PictureBox* pic = w_.Picture().Pic1;
    std::optional<std::pair<double, double>> centroid;
    if (doc.FileSettings.DspZusin && doc.Result.Valid) centroid = std::pair{doc.Result.ZusinX, doc.Result.ZusinY};
    const std::optional<SectionReportPicture> picture =
        SectionPictureForReport(doc.Shape, centroid, pic->width(), pic->height(), frame.PrintWidth, page.ImgScale,
                                s.TxtMaxBai > 0 ? s.TxtMaxBai : 1.0, options.fontPoints);
    step = "レイアウト";
    std::optional<report::ReportPicture> drawn;
    if (picture) drawn = picture->picture;
    return LayoutSectionReport(records, page, drawn, s.TxtMojiPos[0] > 0 ? s.TxtMojiPos[0] : 50,
                               s.TxtMojiPos[1] > 0 ? s.TxtMojiPos[1] : 40);
  } catch (const std::exception& e) {
    platform::MsgBox(std::string("計算書を作成できませんでした．（") + step + "）\n" + platform::ErrorText(e),
                     MsgButtons::Ok, MsgIcon::Error, title);
    return std::nullopt;
  }
}

std::string ReportCommands::OpenPreview(report::PreviewMode mode, const char* title) {
  SectionDoc& doc = w_.Doc();
  // The picture scale is the run's own, whole until the preview changes it.
  if (doc.Settings.PreView.ComboImgScale <= 0) doc.Settings.PreView.ComboImgScale = 100;
  std::optional<report::ReportPages> pages = report::ReportPages{};
  if (mode != report::PreviewMode::PrintSettings) {
    pages = MakeReport(title);
    if (!pages) return {};
  }
  if (outputName_.empty()) outputName_ = doc.CurFileName.empty() ? std::string(kSectionReportLabel) : doc.CurFileName;
  report::PreviewSettings edit{&doc.Settings.PreView, &doc.FileSettings.DataTitle, &doc.FileSettings.DataComment,
                               kSectionReportLabel, [this] { return MakeReport("プレビュー更新"); }, nullptr};
  std::string written;
  {
    report::ReportPreview preview(std::move(*pages), mode,
                                  report::PdfTarget{&doc.Settings.PdfDir, &outputName_, "", doc.FileSettings.DataTitle},
                                  pdfPanel_, std::move(edit), &w_);
    const int result = ShowPreview(preview);
    if (result == QDialog::Accepted) written = preview.WrittenPdf();
  }
  return written;
}

void ReportCommands::BtnPreView_Click() { OpenPreview(report::PreviewMode::Full, "フルプレビュー"); }

void ReportCommands::BtnPrintConfig_Click() {
  OpenPreview(w_.Doc().Result.Valid ? report::PreviewMode::Print : report::PreviewMode::PrintSettings, "印刷設定");
}

void ReportCommands::BtnPdfOut_Click() {
  const std::string written = OpenPreview(report::PreviewMode::Pdf, "PDF出力");
  if (!written.empty() &&
      platform::MsgBox(written + " に出力が完了しました．ファイルを開きますか？", MsgButtons::YesNo, MsgIcon::Information,
                       "PDF出力") == platform::MsgAnswer::Yes)
    platform::OpenWithDesktop(written);
}

void ReportCommands::BtnPrintOut_Click() {
  report::ReportSettings& settings = w_.Doc().Settings.PreView;
  const std::string printer = report::PrinterInfoOf(settings).Name;
  if (platform::MsgBox(printer + "で印刷を実行してもよろしいですか？", MsgButtons::OkCancel, MsgIcon::Warning, "印刷実行") !=
      platform::MsgAnswer::Ok)
    return;
  // The progress window comes up before the report's file is written and
  // goes with this block on every way out.
  report::PrintProgressWindow progress(printer, &w_);
  progress.PreparingReport();
  progress.show();
  QApplication::processEvents();
  if (std::optional<report::ReportPages> pages = MakeReport("印刷実行")) {
    const std::unique_ptr<QPrinter> device = report::ReportPrinter(settings);
    report::PrintReport(*pages, *device, settings.OptPrintMode, kSectionReportLabel, settings.PrinterName, true, &w_,
                        &progress);
  }
}

}  // namespace section
