/*
 * Turns the document's results into files, clipboard text, previews and prints. OutputValues
 * gathers the document and the typed conditions into one set of values, from which the CSV, HTML,
 * clipboard, workbook and report outputs are made. The file outputs share SaveOutputAs, which asks
 * for the path and tells a failure. The report goes by way of disk: MakeReport has its data file
 * and picture written, reads them back and lays out the pages, which OpenPreview shows or
 * BtnPrintOut_Click prints. The report settings are copied from the document before a report is
 * made, and OpenPreview copies them back afterwards.
 */
#include "vibration/ui/mode/mode_output_commands.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPrinter>
#include <QWidget>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>

#include "common/basic/number_text.h"
#include "common/report/header_line.h"
#include "common/report/report_step_error.h"
#include "common/report/report_picture_file.h"
#include "common/textfile/text_file.h"
#include "common/ui/bitmap_file.h"
#include "common/ui/report/report_print.h"
#include "platform/core/message_box.h"
#include "platform/core/message_text.h"
#include "platform/qt/clipboard.h"
#include "platform/qt/modal.h"
#include "platform/qt/wait_cursor.h"
#include "vibration/drawing/vib_report_layout.h"
#include "vibration/drawing/vib_report_settings.h"
#include "vibration/mode_engine/damping.h"
#include "vibration/mode_files/mode_report_data.h"
#include "vibration/mode_outputs/mode_outputs.h"
#include "vibration/ui/mode/mode_commands.h"
#include "vibration/ui/mode/mode_messages.h"
#include "vibration/ui/report/vib_output_files.h"
#include "vibration/ui/report/vib_preview_tabs.h"

namespace vibration::mode {

namespace fs = std::filesystem;
using platform::MsgBox;
using platform::MsgButtons;
using platform::MsgIcon;

namespace {

// An output the user saves: the save dialog's title, filter and default
// extension, and the title and text of its messages.
struct OutputSave {
  picture::OutputDialog Dialog;
  const char* Title;
  const char* FailText;
};

// Writes an output where the user chooses, the dialog starting in folder; a
// cancel ends quietly, a failure is told, a success keeps the file's folder
// for the next time and offers to open the file.
void SaveOutputAs(const OutputSave& o, std::string& folder, std::string& dialogName,
                  const std::function<void(const std::string& path)>& write) {
  // Both strings are references into the document, and every caller passes the same dialogName, so
  // the name chosen for one output is handed to the dialog of the next.
  const std::optional<std::string> path = picture::AskOutputPath(o.Dialog, folder, dialogName);
  if (!path) return;
  // Kept before the write, so the name stays even when the write fails, while the folder changes
  // only after a success. For C:/out/a.csv the name becomes a.csv and the folder C:/out.
  dialogName = fs::path(*path).filename().string();
  try {
    // The callback runs inside this call, so the callers' lambdas may capture their locals by
    // reference.
    write(*path);
  } catch (const std::exception& e) {
    Failed(o.FailText, o.Title, e);
    return;
  }
  folder = fs::path(*path).parent_path().string();
  // Stands outside the try block, so trouble with opening the file is not told as a failed write.
  picture::OfferToOpen(*path, o.Title);
}

}  // namespace

// Nothing is cached: the conditions are read from the window and the results from the document at
// the moment of the call.
ModeOutputValues ModeOutputCommands::OutputValues() const {
  const ModeDoc& d = doc_;
  const ModeConditions c = host_.Conditions();
  ModeOutputValues v;
  // A title in the settings wins over the structure's. The preview edits this same settings
  // string, so clearing it there brings the structure's title back at the next refresh.
  v.Title = d.Session.Settings.Title.empty() ? d.Model.Structure.StructTitle : d.Session.Settings.Title;
  v.Comment = d.Session.Settings.Comment.empty() ? d.Model.Structure.StructComment : d.Session.Settings.Comment;
  // The caption names the result file once one was saved or opened.
  const std::string resultName = d.Session.ResultPath.empty() ? "" : fs::path(d.Session.ResultPath).filename().string();
  const std::string dataName = d.Model.Structure.SourceDataName.empty() ? "NO_NAME" : d.Model.Structure.SourceDataName;
  v.HeaderText = picture::HeaderLineOf(d.Session.Settings, resultName, dataName, report::LocalDate());
  // NO_NAME stands in for the header line only; this field keeps the empty name.
  v.DataFileName = d.Model.Structure.SourceDataName;
  v.AccuracyName = c.AccuracyName;
  v.Divisions = static_cast<std::int16_t>(c.Divisions);
  // As the calculation took them.
  v.MassCoef = basic::ValOrZero(c.DampMass);
  v.StiffCoef = basic::ValOrZero(c.DampStiff);
  // A critical run that found nothing leaves these fields at their defaults, just as no run does.
  if (d.Model.Critical && d.Model.Critical->Damping.Found) {
    v.CrMassText = d.Model.Critical->Damping.MassText;
    v.CrMassCoef = d.Model.Critical->Damping.MassCoef;
    v.CrStiffCoef = d.Model.Critical->Damping.StiffCoef;
  }
  // The masses are indexed by node and the frequencies by mode, both counted from 1.
  v.Masses = d.Model.AddedMasses;
  v.Freq = d.Model.Modes.Freq;
  v.Period = d.Model.Modes.Period;
  v.SignificantDigits = d.Session.Settings.SignificantDigits;
  return v;
}

// The values are gathered inside the lambda, so a cancelled dialog costs no work.
void ModeOutputCommands::BtnCsvOut_Click() {
  ModeDoc& d = doc_;
  if (!d.Session.Flags.Present) return;
  SaveOutputAs({{"CSV形式で保存", "CSVﾌｧｲﾙ(*.csv)|*.csv", "csv"}, "CSV出力", "CSV出力に失敗しました．"},
               d.Session.Settings.CsvFolder, d.Session.DialogFileName,
               [&](const std::string& path) { ModeCsv(OutputValues()).SaveAs(path); });
}

// Asks for a structure, not for results, because the picture can be drawn before any calculation.
void ModeOutputCommands::BtnBmpOut_Click() {
  ModeDoc& d = doc_;
  if (!d.Model.HasStructure) return;
  SaveOutputAs({{"BMP形式で保存", "BMPﾌｧｲﾙ(*.bmp)|*.bmp", "bmp"}, "BMPイメージ出力", "BMP出力に失敗しました．"},
               d.Session.Settings.BmpFolder, d.Session.DialogFileName,
               [&](const std::string& path) { ui::SaveBitmapFile(host_.PictureImage(), path); });
}

// The layout is loaded before the path is asked for, so a template that cannot be read ends the
// command before the user has chosen a file. The picture and the page are written in one lambda,
// so SaveOutputAs tells a failure of either.
void ModeOutputCommands::BtnHtmlOut_Click() {
  ModeDoc& d = doc_;
  if (!d.Session.Flags.Present) return;
  // The page's template and table files: the work folder's first, then the
  // program folder's.
  std::optional<picture::VibHtmlLayout> layout;
  try {
    layout = picture::LoadVibHtmlLayout({d.Session.WorkFolder, d.Session.ProgramFolder}, kModeHtmlTemplateFile,
                                        kModeHtmlTableFile);
  } catch (const std::exception& e) {
    Failed("HTML出力に失敗しました．", "HTML出力", e);
    return;
  }
  if (!layout) return;
  SaveOutputAs({{"HTML形式で保存", "HTMLﾌｧｲﾙ(*.htm)|*.htm;*.html", "htm"}, "HTML出力", "HTML出力に失敗しました．"},
               d.Session.Settings.HtmlFolder, d.Session.DialogFileName, [&](const std::string& path) {
                 // The page's name without its last four characters: a.htm
                 // shows a.bmp, a.html shows a..bmp.
                 const std::string page = fs::path(path).filename().string();
                 // The size is unsigned, so subtracting four from a shorter name would wrap
                 // around. The three characters of b.h give an empty stem and the image name .bmp.
                 const std::string image = page.substr(0, page.size() >= 4 ? page.size() - 4 : 0) + ".bmp";
                 // The page shows the picture as it stands in the window, beside it.
                 ui::SaveBitmapFile(host_.PictureImage(), (fs::path(path).parent_path() / image).string());
                 // The image goes in as a bare name, without a folder, because it lies beside the
                 // page.
                 textfile::WriteLines(path, ModeHtmlLines(OutputValues(), layout->Skeleton, layout->Parts, image));
               });
}

void ModeOutputCommands::BtnClipCopy_Click() {
  if (!doc_.Session.Flags.Present) return;
  platform::Clipboard::SetText(ModeResultText(OutputValues()));
  MsgBox(kClipCopyMessage, MsgButtons::Ok, MsgIcon::Information, kDampCopyTitle);
}

void ModeOutputCommands::BtnExcelOut_Click() {
  if (!doc_.Session.Flags.Present) return;
  // The book is a member, so what is kept in it outlives this command and is there for the next
  // one.
  picture::PasteIntoNewBook(book_, doc_.Session.WorkFiles, ModeResultText(OutputValues()));
}

// Returns a path only when the file was written in this very call. MakeReport relies on that: an
// empty string stops it from laying out a file left by an earlier run.
std::string ModeOutputCommands::WriteReportData() {
  ModeDoc& d = doc_;
  if (!d.Session.Flags.Present || d.Session.WorkFiles.ReportData.empty()) return "";
  QFont font("ＭＳ ゴシック");
  // A font needs a size above zero, so 8 points replace a zero or negative setting.
  font.setPointSizeF(d.Session.Settings.FontSize > 0 ? d.Session.Settings.FontSize : 8);
  const QFontMetricsF metrics(font);
  // A text 48 pixels wide gives 48 / 96 * 25.4 = 12.7 mm. The length is passed on explicitly
  // because a string_view need not end in a null character.
  const TextWidthMm width = [&](std::string_view t) {
    // Points to millimetres: the metrics are in pixels of a 96-dpi screen.
    return metrics.horizontalAdvance(QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()))) / 96.0 * 25.4;
  };
  const ModeReportData data = MakeModeReportData(OutputValues(), d.Model.Structure.NodeCount,
                                                 d.Session.Settings.Margins[0], d.Session.Settings.Margins[1], width);
  if (!data.Written) return "";
  const std::string& path = d.Session.WorkFiles.ReportData;
  try {
    textfile::WriteLines(path, data.Lines);
  } catch (const std::exception& e) {
    Warn(platform::MessageText(e));
    return "";
  }
  return path;
}

// An empty path does not stop the report: MakeReport then lays out the pages without a picture. A
// failed write is told here and ends the same way.
std::string ModeOutputCommands::WriteReportPicture() {
  const std::string& path = doc_.Session.WorkFiles.ReportPicture;
  if (path.empty()) return "";
  try {
    // A structure of fewer than two nodes has no picture; an earlier file
    // stays as it was, and the report is not made of it.
    const std::optional<report::ReportPicture> picture = host_.ReportPicture();
    if (!picture) return "";
    report::WriteReportPicture(path, *picture);
  } catch (const std::exception& e) {
    Warn(platform::MessageText(e));
    return "";
  }
  return path;
}

namespace {

// The report settings of the mode program's settings, and back: the
// settings file keeps them, the printer stays for the run only.
void ToReport(const ModeSettings& m, report::ReportSettings& r) {
  picture::ToReportSettings(m, r);
  // Set after the copy, so the job name is this one whatever the copy filled in.
  r.PrintJobName = picture::kVibPrintJobName;
}

void FromReport(const report::ReportSettings& r, ModeSettings& m) { picture::FromReportSettings(r, m); }

// Built anew for each layout because it copies the widths: a width changed in the preview counts
// only once it has been stored in the settings.
picture::VibReportKind ModeReportKind(const ModeSettings& m) {
  // A generic lambda, so width arrays of different types and sizes all become vectors of double.
  const auto mm = [](const auto& widths) { return std::vector<double>(widths.begin(), widths.end()); };
  return {"立体振動モード解析",
          {{"BASE_DATA", mm(m.BaseWidths), false}, {"MASS_DATA", mm(m.MassWidths), false},
           {"RES_DATA", mm(m.ResultWidths), false}},
          1984};
}

}  // namespace

// The step text is moved on before each stage starts, so the catch block can say which one failed;
// a picture file that cannot be read back is told under the image step. The preview's refresh
// comes through here too, so the settings are copied again on each call.
std::optional<report::ReportPages> ModeOutputCommands::MakeReport(const char* title) {
  ModeDoc& d = doc_;
  ToReport(d.Session.Settings, report_);
  // Each step names what failed, not only that the report did.
  const char* step = "計算書データの作成";
  try {
    // Lives inside the try block, so it is already destroyed when the catch block shows its
    // message.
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
    // The reading and the layout must be given the same kind, since it carries both the section
    // names and their column widths.
    const picture::VibReportKind kind = ModeReportKind(d.Session.Settings);
    return picture::LayoutVibReport(picture::ReadVibReportData(textfile::ReadLines(data), kind), kind,
                                    report::PageSettingsOf(report_, kind.ProgramLabel), picture);
  } catch (const std::exception& e) {
    MsgBox(report::ReportStepFailure(report::ReportStepError(step, platform::MessageText(e)), title));
    return std::nullopt;
  }
}

// Returns the path of the PDF, empty when the report could not be made or the dialog was not
// accepted. Once the preview has been shown, the settings and the window's place are kept however
// it was closed.
std::string ModeOutputCommands::OpenPreview(report::PreviewMode mode, const char* title) {
  ModeDoc& d = doc_;
  ModeSettings& m = d.Session.Settings;
  ToReport(m, report_);
  // The settings-only mode must work without results, so it gets an empty set of pages; this also
  // keeps the dereference further down valid.
  std::optional<report::ReportPages> pages = report::ReportPages{};
  if (mode != report::PreviewMode::PrintSettings) {
    pages = MakeReport(title);
    if (!pages) return {};
  }
  // Filled only while empty. A result file C:/r/frame.ZM12 gives frame; without a result file the
  // fixed name is used. The preview receives the address of this member, so a name left there
  // serves the next opening.
  if (outputName_.empty()) outputName_ = fs::path(d.Session.ResultPath).stem().string();
  if (outputName_.empty()) outputName_ = "QxMode12";
  platform::WindowRect geometry{m.Preview[0], m.Preview[1], m.Preview[2], m.Preview[3]};
  // The refresh stores the tabs' widths before the report is written again.
  picture::VibPreviewTabs* tabs = nullptr;
  // Holds the addresses of the report settings, the two texts and the local geometry, so all of
  // these must outlive the preview created in the block below.
  report::PreviewSettings edit{&report_, &m.Title, &m.Comment, picture::kVibPrintJobName,
                               [this, &tabs] {
                                 // The pointer is captured by reference because the tabs are
                                 // created after this lambda; until then it is null and there is
                                 // nothing to store.
                                 if (tabs != nullptr) tabs->Store();
                                 return MakeReport("プレビュー更新");
                               },
                               &geometry};
  std::string written;
  {
    report::ReportPreview preview(std::move(*pages), mode, report::PdfTarget{&m.PdfFolder, &outputName_, ""},
                                  pdfPanel_, std::move(edit), host_.Window());
    picture::VibPreviewTabs vibTabs(preview,
                                    {picture::BaseDataTable(m.BaseWidths.data()),
                                     picture::MassTable(m.MassWidths.data()),
                                     {"計算結果", {"振動ﾓｰﾄﾞ", "固有振動数", "固有周期"}, m.ResultWidths.data()}},
                                    {}, "ﾍﾟｰｼﾞ番号");
    tabs = &vibTabs;
    const int result = ShowPreview ? ShowPreview(preview) : platform::ExecModal(preview);
    // Must be read before the block ends, since the preview is destroyed there.
    if (result == QDialog::Accepted) written = preview.WrittenPdf();
    // The tabs are destroyed before the preview, which was given the lambda that uses this
    // pointer. Clearing it keeps a late refresh from reaching destroyed tabs.
    tabs = nullptr;
  }
  FromReport(report_, m);
  m.Preview = {geometry.Left, geometry.Top, geometry.Width, geometry.Height};
  return written;
}

void ModeOutputCommands::BtnPreView_Click() { OpenPreview(report::PreviewMode::Full, "プレビュー"); }

void ModeOutputCommands::BtnPdfOut_Click() {
  const std::string written = OpenPreview(report::PreviewMode::Pdf, "PDF出力");
  if (!written.empty()) picture::OfferToOpen(written, "PDF出力");
}

// Without results, or with fewer than two nodes, MakeReport would only warn and end the command.
// The settings-only mode skips it, so the print settings can still be changed.
void ModeOutputCommands::BtnPrintConfig_Click() {
  const bool reportable = doc_.Session.Flags.Present && doc_.Model.Structure.NodeCount >= 2;
  OpenPreview(reportable ? report::PreviewMode::Print : report::PreviewMode::PrintSettings, "印刷設定");
}

// The settings are copied first because the printer check and the question both read report_. The
// pages are made only after the user agrees, and MakeReport has shown its own message when it
// returns none.
void ModeOutputCommands::BtnPrintOut_Click() {
  ModeDoc& d = doc_;
  ToReport(d.Session.Settings, report_);
  if (report::RefusedWithoutPrinter(report_, host_.Window())) return;
  if (MsgBox(report_.PrinterName + "で印刷を実行してもよろしいですか？", MsgButtons::OkCancel, MsgIcon::Warning, "印刷実行") !=
      platform::MsgAnswer::Ok) {
    return;
  }
  const std::optional<report::ReportPages> pages = MakeReport("印刷実行");
  if (!pages) return;
  const std::unique_ptr<QPrinter> printer = report::ReportPrinter(report_);
  report::PrintReport(*pages, *printer, report_.OptPrintMode, report_.PrintJobName, report_.PrinterName, true,
                      host_.Window());
}

}  // namespace vibration::mode
