/*
 * Runs the preview, the print settings, the PDF and the direct print over one chain: MakeReport
 * has SavePreViewImg write the picture files and then has LayoutReport write the data file and lay
 * out the pages. picture_ and bitmap_ hold what the picture files contained, so a refresh inside
 * the preview repeats only the data and the layout. Each layout reads the document's settings
 * again, which is how an edit in the preview reaches the pages. A failed step ends in a message
 * and an empty optional, so the callers test the optional and show nothing more.
 */
#include "section/ui/commands/report_commands.h"

#include <QApplication>
#include <QImage>
#include <QPrinter>
#include <QWidget>
#include <exception>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <system_error>

#include "common/ui/written_file_open.h"
#include "common/report/page_composer.h"
#include "common/report/report_settings.h"
#include "common/report/report_step_error.h"
#include "common/textfile/file_error.h"
#include "common/textfile/text_file.h"
#include "common/ui/bitmap_file.h"
#include "common/ui/report/report_print.h"
#include "platform/core/message_box.h"
#include "platform/core/system_error_text.h"
#include "platform/core/twips.h"
#include "platform/qt/desktop.h"
#include "platform/qt/form_kit.h"
#include "platform/qt/modal.h"
#include "platform/qt/wait_cursor.h"
#include "section/report/section_report.h"
#include "section/ui/commands/report_settings_frame.h"

namespace section {
namespace {

namespace fs = std::filesystem;

// The name the printer's queue shows for the report.
constexpr char kPrintJobName[] = "VORMIND断面性能計算";

using platform::MsgButtons;
using platform::MsgIcon;
using platform::ControlKind;
using platform::ControlRow;

// The four numbers are left, top, width and height; each button starts 30 after the one before it
// ends, as in 9900 + 1080 + 30 = 11010. A width changed here moves every button to its right. The
// names are the keys for kTips and SetPrintBtn.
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
// Each name must be one of kReportControls, because the constructor uses the control it looks up
// without a test.
constexpr Tip kTips[] = {
    {"BtnPreView", "計算結果をフルプレビュー表示します"},
    {"BtnPrintConfig", "計算書の印刷設定を行います。計算実行後はプレビューも表示されここから印刷も可能です。"},
    {"BtnPdfOut", "プレビューを表示して計算結果をPDF形式で出力します。"},
    {"BtnPrintOut", "直ちに計算書を印刷します"},
};

}  // namespace

ReportCommands::ReportCommands(platform::FormKit& kit, SectionDoc& doc, ReportCommandsHost& host)
    : kit_(kit), doc_(doc), host_(host), window_(kit.Form()->window()) {
  // The buttons have to be built before the loop below can find them by name.
  kit_.Build(kReportControls);
  for (const Tip& tip : kTips) kit_.Control(tip.Button)->setToolTip(QString::fromUtf8(tip.Text));
}

int ReportCommands::ShowPreview(report::ReportPreview& preview) { return platform::ExecModal(preview); }

void ReportCommands::SetPrintBtn(bool results) {
  for (const char* name : {"BtnPreView", "BtnPdfOut", "BtnPrintOut"}) kit_.Control(name)->setEnabled(results);
  // Needs no results: BtnPrintConfig_Click then opens the preview in the mode that takes no pages.
  kit_.Control("BtnPrintConfig")->setEnabled(true);
}

namespace {

using report::ReportStepError;

void ShowStepError(const ReportStepError& e, const char* title) { platform::MsgBox(report::ReportStepFailure(e, title)); }

}  // namespace

// Writes both files from one capture of the shown picture, so that the bitmap and the redrawn
// shape agree. step is set before each action, and the handler therefore names the action that
// threw.
void ReportCommands::SavePreViewImg() {
  SectionDoc& doc = doc_;
  const fs::path work(doc.Session.Paths.WorkDir);
  const std::string bmp = (work / kSectionBitmapName).string(), tmp = (work / kSectionPictureName).string();
  picture_.reset();
  bitmap_.reset();
  const char* step = "計算書の図の作成";
  try {
    const QImage shown = host_.PictureImage();
    std::optional<std::pair<double, double>> centroid;
    // The centroid goes into the picture only while its display switch is on; otherwise the
    // optional stays empty.
    if (doc.Model.FileSettings.DspZusin) centroid = std::pair{doc.Model.Result.ZusinX, doc.Model.Result.ZusinY};
    const SectionPicture picture = SectionPictureOf(doc.Model.Shape, centroid, platform::PixelsToTwips(shown.width()),
                                                    platform::PixelsToTwips(shown.height()));
    step = "計算書のイメージファイルの書き込み";
    ui::SaveBitmapFile(shown, bmp);
    step = "計算書の図のファイルの書き込み";
    WriteSectionPicture(tmp, picture);
    // The report shows what the files hold, read back.
    step = "計算書の図のファイルの読み込み";
    picture_ = ReadSectionPicture(tmp);
    step = "計算書のイメージファイルの読み込み";
    std::string bytes = textfile::ReadFileBytes(bmp);
    // Decoded only as a test that the file is a readable picture; the report keeps the raw bytes,
    // not this image.
    QImage check;
    if (!check.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size())))
      throw std::runtime_error(bmp + " はビットマップとして読めません");
    bitmap_ = std::make_shared<const std::string>(std::move(bytes));
  } catch (const std::exception& e) {
    // No pair of files from different reports stays behind.
    picture_.reset();
    bitmap_.reset();
    // With an error code the removals do not throw, so a file that cannot be deleted does not hide
    // the cause being reported.
    std::error_code ignored;
    fs::remove(bmp, ignored);
    fs::remove(tmp, ignored);
    throw ReportStepError(step, platform::ErrorText(e));
  }
}

std::optional<report::ReportPages> ReportCommands::MakeReport(const char* title) {
  // Without a calculated section there is nothing to report, and no file
  // of an earlier report may stand in for it.
  if (!doc_.Model.Result.Valid) {
    picture_.reset();
    bitmap_.reset();
    platform::MsgBox("断面性能が計算されていません．計算してから計算書を出力してください．", MsgButtons::Ok,
                     MsgIcon::Warning, title);
    return std::nullopt;
  }
  try {
    // Ends with the try block, before the handler shows its message.
    const platform::WaitCursor busy;
    SavePreViewImg();
  } catch (const ReportStepError& e) {
    ShowStepError(e, title);
    return std::nullopt;
  }
  return LayoutReport(title);
}

// Falls back to the whole report when there is no picture to reuse. Without results, as after a
// preview opened for the print settings alone, MakeReport shows the warning and returns none.
std::optional<report::ReportPages> ReportCommands::RefreshReport(const char* title) {
  if (!doc_.Model.Result.Valid || !picture_ || !bitmap_) return MakeReport(title);
  return LayoutReport(title);
}

std::optional<report::ReportPages> ReportCommands::LayoutReport(const char* title) {
  SectionDoc& doc = doc_;
  const SectionSettings& s = doc.Session.Settings;
  const report::ReportSettings& pre = s.PreView;
  // Each step says what failed and why, not only that the report failed.
  const char* step = "計算書データの作成";
  try {
    const platform::WaitCursor busy;
    report::PageSettings page = report::PageSettingsOf(pre, kSectionReportLabel);
    // Changes this layout's copy only; the stored setting is left as it is.
    if (page.ImgScale <= 0) page.ImgScale = 100;
    page.ImgBlack = true;  // the redrawn shape is printed in black
    const report::PageFrame frame = report::FrameOf(page);
    const ResultPanel panel = host_.Panel();
    const OutputHeader header = host_.Header();
    SectionReportOptions options;
    options.jis = s.ChkJis != 0;
    options.finiteElements = doc.Model.ClcMethod == 0;
    options.principalAngle = doc.Model.Result.PrincipalAng;
    options.fontPoints = pre.ComboFontSize > 0 ? pre.ComboFontSize : 8;
    // A millimetre is about 56.7 twips (1440 / 25.4), so a print width of 10206 gives 180 mm.
    options.printWidthMm = frame.PrintWidth / 56.7;
    const std::vector<report::ReportRow> records =
        SectionReportRecords(panel, header, host_.HeaderText(), options);
    step = "計算書データファイルの書き込み";
    // The layout below works from the records in memory; the file is not read back here, but a
    // failure to write it still stops the report.
    WriteSectionReportData((fs::path(doc.Session.Paths.WorkDir) / kSectionReportDataName).string(), records);
    step = "レイアウト";
    if (!picture_ || !bitmap_) throw std::runtime_error("計算書の図がありません");
    // Widths the settings file left at 0 are the layout's own.
    const double nameWidth = s.TxtMojiPos[0] > 0 ? s.TxtMojiPos[0] : 50;
    // Each width falls back by itself: stored widths of 0 and 35 give 50 and 35.
    const double valueWidth = s.TxtMojiPos[1] > 0 ? s.TxtMojiPos[1] : 40;
    // Setting 0 prints the captured bitmap with its height to width ratio; any other value prints
    // the shape redrawn from the picture file.
    if (pre.OptImgColor == 0)
      return LayoutSectionReport(records, page,
                                 report::ReportBitmap{bitmap_, picture_->Header.PictureHeight / picture_->Header.PictureWidth},
                                 nameWidth, valueWidth);
    const std::optional<SectionReportPicture> picture = SectionPictureForReport(
        *picture_, frame.PrintWidth, page.ImgScale, s.TxtMaxBai > 0 ? s.TxtMaxBai : 1.0, options.fontPoints);
    // May stay empty, and the pages are then laid out without a drawing.
    std::optional<report::ReportPicture> drawn;
    if (picture) drawn = picture->picture;
    return LayoutSectionReport(records, page, drawn, nameWidth, valueWidth);
  } catch (const std::exception& e) {
    ShowStepError(ReportStepError(step, platform::ErrorText(e)), title);
    return std::nullopt;
  }
}

std::string ReportCommands::OpenPreview(report::PreviewMode mode, const char* title) {
  SectionDoc& doc = doc_;
  // The picture scale is the run's own, whole until the preview changes it.
  if (doc.Session.Settings.PreView.ComboImgScale <= 0) doc.Session.Settings.PreView.ComboImgScale = 100;
  // The print settings mode goes on with these empty pages; the other modes replace them or leave.
  std::optional<report::ReportPages> pages = report::ReportPages{};
  if (mode != report::PreviewMode::PrintSettings) {
    pages = MakeReport(title);
    if (!pages) return {};
  }
  // Filled only while empty, from the data file's name or else the report's label. The PDF target
  // points at this member, so later previews start from the name it then holds.
  if (outputName_.empty()) outputName_ = doc.Session.CurFileName.empty() ? std::string(kSectionReportLabel) : doc.Session.CurFileName;
  // The refresh stores the section's own boxes before the report is laid
  // out again.
  ReportSettingsFrame* own = nullptr;
  // Points straight at the document's settings, title and comment, so the preview edits them in
  // place.
  report::PreviewSettings edit{&doc.Session.Settings.PreView, &doc.Model.FileSettings.DataTitle, &doc.Model.FileSettings.DataComment,
                               kPrintJobName,
                               [this, &own] {
                                 // The frame can be built only once the preview exists, so a
                                 // refresh before that finds own still null.
                                 if (own != nullptr) own->Store();
                                 return RefreshReport("プレビュー更新");
                               },
                               nullptr};
  std::string written;
  {
    report::ReportPreview preview(std::move(*pages), mode,
                                  report::PdfTarget{&doc.Session.Settings.PdfDir, &outputName_, ""},
                                  pdfPanel_, std::move(edit), window_);
    own = new ReportSettingsFrame(doc.Session.Settings, doc.Model.FileSettings.GentenMode, preview);
    const int result = ShowPreview(preview);
    // A preview closed without being accepted leaves the path empty, and BtnPdfOut_Click then
    // offers no file to open.
    if (result == QDialog::Accepted) written = preview.WrittenPdf();
  }
  return written;
}

void ReportCommands::BtnPreView_Click() { OpenPreview(report::PreviewMode::Full, "フルプレビュー"); }

void ReportCommands::BtnPrintConfig_Click() {
  OpenPreview(doc_.Model.Result.Valid ? report::PreviewMode::Print : report::PreviewMode::PrintSettings, "印刷設定");
}

void ReportCommands::BtnPdfOut_Click() {
  const std::string written = OpenPreview(report::PreviewMode::Pdf, "PDF出力");
  if (!written.empty()) ui::OfferToOpenWrittenFile(written, "PDF出力", window_);
}

void ReportCommands::BtnPrintOut_Click() {
  report::ReportSettings& settings = doc_.Session.Settings.PreView;
  if (report::RefusedWithoutPrinter(settings, window_)) return;
  const std::string printer = report::PrinterInfoOf(settings).Name;
  if (platform::MsgBox(printer + "で印刷を実行してもよろしいですか？", MsgButtons::OkCancel, MsgIcon::Warning, "印刷実行") !=
      platform::MsgAnswer::Ok)
    return;
  // The progress window comes up before the report's file is written and
  // goes with this block on every way out.
  report::PrintProgressWindow progress(printer, window_);
  progress.PreparingReport();
  progress.show();
  // Lets the progress window be painted before MakeReport keeps this thread busy.
  QApplication::processEvents();
  // On none the reason has already been shown, and nothing is sent to the printer.
  if (std::optional<report::ReportPages> pages = MakeReport("印刷実行")) {
    const std::unique_ptr<QPrinter> device = report::ReportPrinter(settings);
    report::PrintReport(*pages, *device, settings.OptPrintMode, kPrintJobName, settings.PrinterName, true, window_,
                        &progress);
  }
}

}  // namespace section
