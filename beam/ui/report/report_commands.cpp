/*
 * Turns the beam's current pattern into report pages and sends them to the preview, a PDF or the
 * printer. BatchPages does the building: it writes the data file and the picture file into the
 * work folder and lays the pages out. The buttons reach it through MakeReport, which shows a
 * failure and returns nothing; the continuous calculation reaches it through BatchRunPages, which
 * throws a failure as text. Settings, output template and output name are shared through the
 * document and the output commands and read again at each build, so a change to them must come
 * before the pages are made.
 */
#include "beam/ui/report/report_commands.h"

#include <QApplication>
#include <QPrinter>
#include <stdexcept>
#include <exception>
#include <filesystem>
#include <memory>

#include "beam/document/beam_doc.h"
#include "beam/report/report_data_file.h"
#include "beam/report/report_layout.h"
#include "beam/report/report_picture.h"
#include "beam/shell/beam_program.h"
#include "beam/ui/export/output_commands.h"
#include "beam/ui/report/template_commands.h"
#include "common/ui/written_file_open.h"
#include "common/ui/report/out_template_choice.h"
#include "common/report/output_names.h"
#include "common/report/page_composer.h"
#include "common/report/print_job.h"
#include "common/report/report_step_error.h"
#include "common/text/split_fields.h"
#include "common/ui/report/report_print.h"
#include "common/ui/report/report_render.h"
#include "platform/core/message_box.h"
#include "platform/core/system_error_text.h"
#include "platform/qt/desktop.h"
#include "platform/qt/form_kit.h"
#include "platform/qt/modal.h"
#include "platform/qt/wait_cursor.h"

namespace beam {
namespace {

using platform::MakeMsg;
using platform::MsgBox;
using platform::MsgButtons;
using platform::MsgIcon;

}  // namespace

ReportCommands::ReportCommands(platform::FormKit& kit, BeamDoc& doc, OutputCommands& outputs,
                               TemplateCommands& templates)
    : kit_(kit), doc_(doc), outputs_(outputs), templates_(templates) {}

int ReportCommands::ShowPreview(report::ReportPreview& preview) { return platform::ExecModal(preview); }

namespace {

using report::ReportStepError;

// A report refused with its message (a beam of fewer than two nodes).
struct ReportRefused {
  // Not derived from std::exception, so a refusal needs its own catch clause wherever it is to be
  // handled.
  platform::MsgShown Shown;
};

}  // namespace

std::string ReportCommands::PicturePath() const {
  return (std::filesystem::path(doc_.Session.Paths.WorkDir) / kBeamReportPictureName).string();
}

report::ReportPages ReportCommands::BatchPages() {
  const std::string path = (std::filesystem::path(doc_.Session.Paths.WorkDir) / kBeamReportDataName).string();
  const report::ReportSettings& pre = doc_.Session.Settings.PreView;
  const BeamReportDataOptions options = ReportOptionsOf(pre);
  // Each step says what failed and why, not only that the report failed.
  const char* step = "計算書データの作成";
  // step is set just before the work it names, so the handler below can label whatever is thrown.
  // A std::exception from outputs_.ReportPicture, for example, is reported under "計算書イメージの作成". A
  // new stage needs its own assignment, or its failures carry the previous name.
  try {
    const BeamOutputView view = outputs_.View();
    step = "計算書データファイルの書き込み";
    // A returned message means the report was refused, which is kept apart from a failed step: it
    // travels with its own text and gets no step name.
    if (std::optional<platform::MsgShown> refused = WriteBeamReportData(path, doc_.Model, view, doc_.Session.OutTemplate, options)) {
      throw ReportRefused{std::move(*refused)};
    }
    step = "計算書イメージの作成";
    // The picture's labels are placed for the page it is printed on.
    const report::PageSettings page = report::PageSettingsOf(pre, kWindowTitle);
    const report::ReportPicture picture = outputs_.ReportPicture(page);
    step = "計算書イメージファイルの書き込み";
    report::WriteReportPicture(PicturePath(), picture);
    step = "レイアウト";
    // The records are built from the same model, view, template and options as the file above, not
    // read back from it; both calls must keep the same arguments for the file and the pages to
    // agree.
    return LayoutBeamReport(BeamReportDataRecords(doc_.Model, view, doc_.Session.OutTemplate, options), doc_.Session.OutTemplate,
                            page, doc_.Model.MoveNodes.Count, picture);
  } catch (const ReportRefused&) {
    throw;
  } catch (const ReportStepError&) {
    // An error that already names its step goes on unchanged instead of being relabelled with the
    // step held here.
    throw;
  } catch (const std::exception& e) {
    throw ReportStepError(step, platform::ErrorText(e));
  }
}

report::ReportPages ReportCommands::BatchRunPages() {
  try {
    return BatchPages();
  } catch (const ReportStepError& e) {
    // Callers outside this file cannot name ReportRefused, so both kinds of failure become a
    // runtime_error holding one text.
    throw std::runtime_error(report::ReportStepNote(e));
  } catch (const ReportRefused& r) {
    throw std::runtime_error(r.Shown.text);
  }
}

std::optional<report::ReportPages> ReportCommands::MakeReport(const char* title) {
  try {
    // Declared inside the try block, so the wait cursor is gone before a handler opens its message
    // box.
    const platform::WaitCursor busy;
    return BatchPages();
  } catch (const ReportRefused& r) {
    MsgBox(r.Shown);
  } catch (const ReportStepError& e) {
    MsgBox(report::ReportStepFailure(e, title));
  }
  return std::nullopt;
}

void ReportCommands::BatchPdf(const std::string& path) {
  const platform::WaitCursor busy;
  // Built outside the try block, so a failure in making the pages keeps its own step and is not
  // prefixed as a PDF writing error.
  const report::ReportPages pages = BatchRunPages();
  try {
    // The continuous calculation writes its PDFs without a password.
    report::WriteReportPdf(pages, path, doc_.Model.Info.Title, std::nullopt);
  } catch (const std::exception& e) {
    throw std::runtime_error("PDFの書き込み：" + platform::ErrorText(e));
  }
}

void ReportCommands::BatchPrint(const std::string& jobName) {
  const platform::WaitCursor busy;
  const report::ReportPages pages = BatchRunPages();
  const report::ReportSettings& s = doc_.Session.Settings.PreView;
  const std::unique_ptr<QPrinter> printer = report::ReportPrinter(s);
  const report::PrintRun run = report::PrintReport(pages, *printer, s.OptPrintMode, jobName, s.PrinterName, false, nullptr);
  // With no message shown here, any outcome but Printed has to be thrown for the caller to learn
  // of it.
  if (run.Outcome != report::PrintOutcome::Printed) throw std::runtime_error(report::PrintFailureText(run));
}

std::optional<std::string> ReportCommands::BatchPrinterSetup() {
  return report::ReportPrinterSetup(doc_.Session.Settings.PreView, kit_.Form());
}

std::string ReportCommands::OpenPreview(report::PreviewMode mode, const char* title) {
  // The window's template list applies the current template as it opens,
  // before the report is laid out, so the first pages follow the list.
  auto templates = std::make_unique<report::OutTemplateChoice>(templates_.Binding(), nullptr);
  templates->Load();
  // The print settings mode opens with an empty set of pages, so pages holds a value in every mode
  // that reaches the preview.
  std::optional<report::ReportPages> pages = report::ReportPages{};
  if (mode != report::PreviewMode::PrintSettings) {
    pages = MakeReport(title);
    if (!pages) {
      // The preview will not open, so the template applied by Load is put back before leaving.
      templates->RestoreSaved();
      return {};
    }
  }
  const std::string pattern = doc_.Model.Patterns.Rec[doc_.Model.Patterns.Current].Name;
  // A reference, not a copy: the preview works on the output commands' own name, which is cut back
  // after it closes.
  std::string& outputName = outputs_.OutputName();
  report::PreviewSettings edit{&doc_.Session.Settings.PreView, &doc_.Model.Info.Title, &doc_.Model.Info.Comment, kReportTitle,
                               [this] { return MakeReport("プレビュー更新"); }, &doc_.Session.Settings.PreViewWindow};
  std::string written;
  {
    report::ReportPreview preview(std::move(*pages), mode,
                                  report::PdfTarget{&doc_.Session.Settings.Folders.PdfDir, &outputName, pattern},
                                  pdfPanel_, std::move(edit), kit_.Form());
    // The callbacks set on choice below capture preview by reference, so they must not be called
    // after this block ends.
    report::OutTemplateChoice* choice = templates.release();
    preview.AddTemplateChoice(choice);
    if (mode != report::PreviewMode::PrintSettings) {
      choice->Refresh = [this, &preview, title] {
        // If the report cannot be remade, its message is shown and the preview keeps the pages it
        // has.
        if (std::optional<report::ReportPages> again = MakeReport(title)) preview.ReplacePages(std::move(*again));
      };
    }
    choice->OpenEditor = [this, &preview] { return templates_.OpenEditorFromPreview(&preview); };
    const int result = ShowPreview(preview);
    if (result == QDialog::Accepted) written = preview.WrittenPdf();
  }
  outputName = report::CutBackOutputName(outputName, pattern);
  return written;
}

void ReportCommands::BtnPreView_Click() { OpenPreview(report::PreviewMode::Full, "プレビュー"); }

void ReportCommands::BtnPdfOut_Click() {
  const std::string written = OpenPreview(report::PreviewMode::Pdf, "PDF出力");
  if (!written.empty()) ui::OfferToOpenWrittenFile(written, "PDF出力", kit_.Form());
}

void ReportCommands::BtnPrintConfig_Click() {
  // Pages need a calculated pattern and at least two nodes. With ClcFlag 1 and one node, the
  // window opens for the settings alone and no report is attempted.
  const bool reportable = doc_.Model.Patterns.Rec[doc_.Model.Patterns.Current].ClcFlag > 0 && doc_.Model.Nodes.Count >= 2;
  OpenPreview(reportable ? report::PreviewMode::Print : report::PreviewMode::PrintSettings, "印刷設定");
}

void ReportCommands::BtnPrintOut_Click() {
  report::ReportSettings& settings = doc_.Session.Settings.PreView;
  if (report::RefusedWithoutPrinter(settings, kit_.Form())) return;
  const std::string printer = report::PrinterInfoOf(settings).Name;
  if (MsgBox(MakeMsg(MsgIcon::Warning, MsgButtons::OkCancel, "印刷実行",
                     printer + "で印刷を実行してもよろしいですか？")) != platform::MsgAnswer::Ok) {
    return;
  }
  const report::JobNaming job = report::NameJob(text::CutExtension(outputs_.OutputName()), settings.PrintJobName,
                                                doc_.Model.Patterns.Rec[doc_.Model.Patterns.Current].Name);
  // The name in During applies while this job runs; After replaces it at the end, also when
  // MakeReport gave no pages.
  settings.PrintJobName = job.During;
  {
    // The progress window comes up before the report's files are written,
    // and goes with this block on every way out.
    report::PrintProgressWindow progress(printer, kit_.Form());
    progress.PreparingReport();
    progress.show();
    // Lets the progress window paint now, since building the report then keeps this thread busy.
    QApplication::processEvents();
    if (std::optional<report::ReportPages> pages = MakeReport("印刷実行")) {
      const std::unique_ptr<QPrinter> device = report::ReportPrinter(settings);
      report::PrintReport(*pages, *device, settings.OptPrintMode, job.During, settings.PrinterName, true, kit_.Form(),
                          &progress);
    }
  }
  settings.PrintJobName = job.After;
}

}  // namespace beam
