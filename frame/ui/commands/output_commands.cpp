#include "frame/ui/commands/output_commands.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QTabWidget>
#include <filesystem>
#include <stdexcept>
#include <variant>

#include "common/textfile/text_file.h"
#include "frame/animation/animation_frames.h"
#include "frame/document/frame_doc.h"
#include "frame/csv/csv_export.h"
#include "frame/drawing/model_view_pass.h"
#include "frame/export/export_files.h"
#include "frame/html/html_export.h"
#include "frame/input/input_paste.h"
#include "frame/input/table_copy.h"
#include "frame/report/layout/report_run.h"
#include "frame/report/report_data_writer.h"
#include "frame/report/report_picture_writer.h"
#include "frame/ui/clip_copy.h"
#include "frame/ui/commands/batch_command.h"
#include "frame/ui/picture/picture_pane.h"
#include "frame/ui/report/report_render.h"
#include "frame/ui/settings/bmp_size_dialog.h"
#include "platform/core/file_dialog.h"
#include "platform/core/message_box.h"
#include "platform/core/process_start.h"
#include "platform/core/system_error_text.h"
#include "platform/core/twips.h"
#include "platform/qt/clipboard.h"
#include "platform/qt/desktop.h"
#include "platform/qt/form_kit.h"
#include "platform/qt/modal.h"
#include "platform/qt/qimage_canvas.h"

namespace frame {
namespace {

using platform::MakeMsg;
using platform::MsgBox;
using platform::MsgButtons;
using platform::MsgIcon;

constexpr int kOutPdf = 1, kOutBmp = 2, kOutCsv = 3, kOutHtml = 4, kOutDxf = 5, kOutCad = 6, kOutCopy = 7;

constexpr const char* kDoneSuffix = " に出力が完了しました．";
constexpr const char* kOpenQuestion = "ファイルを開きますか？";

// The hourglass while an export writes; restored on every path.
class BusyCursor {
 public:
  BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyCursor() { QApplication::restoreOverrideCursor(); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
};

// The confirmation of each table's copy button, by copy index.
const char* CopyDoneText(int index) {
  switch (index) {
    case 0: return "節点・支持条件データをクリップボードにコピーしました．";
    case 1: return "構造データをクリップボードにコピーしました．";
    case 2: return "集中荷重データをクリップボードにコピーしました．";
    case 3: return "分布荷重データをクリップボードにコピーしました．";
    case 4: return "モーメント荷重データをクリップボードにコピーしました．";
    case 5: return "変位・反力データをクリップボードにコピーしました．";
    case 6: return "モーメント・応力・座屈データをクリップボードにコピーしました．";
    case 7: return "個別要素詳細データをクリップボードにコピーしました．";
    case 8: return "材料集計データをクリップボードにコピーしました．";
    case 10: return "バネ支持データをクリップボードにコピーしました．";
    case 11: return "強制変位データをクリップボードにコピーしました．";
    case 12: return "接合設定データをクリップボードにコピーしました．";
    case 13: return "荷重パターンの名称と加速度条件、分布荷重の傾斜要素対象長さデータをクリップボードにコピーしました．";
    case 14: return "材料別詳細のモーメント・応力・座屈データをクリップボードにコピーしました．";
    case 15: return "材料名称をクリップボードにコピーしました．";
    case 16: return "回転バネ支持データをクリップボードにコピーしました．";
    case 17: return "台形分布荷重データをクリップボードにコピーしました．";
    case 18: return "質量・注目フラグデータをクリップボードにコピーしました．";
    default: return nullptr;
  }
}

constexpr char kClipCopyTitle[] = "クリップコピー";

// The page a tab strip shows; -1 when the window has no such strip.
int TabShown(const platform::FormKit& kit, const char* name) {
  const auto* tabs = qobject_cast<const QTabWidget*>(kit.FindControl(name));
  return tabs != nullptr ? tabs->currentIndex() : -1;
}

std::string JoinPath(const std::string& folder, const std::string& name) {
  return (std::filesystem::path(folder) / name).string();
}

}  // namespace

void OutputCommands::BtnPrintConfig_Click() {}   // printing of reports
void OutputCommands::BtnCopyExcel_Click(int) {}  // spreadsheet exports
void OutputCommands::ApplyOutTemplate() {}       // reports

void OutputCommands::BtnOutPut_Click(int Index) {
  // The other outputs are filled by the reports and the file exports.
  switch (Index) {
    case kOutPdf:
      OutPutPdf();
      return;
    case kOutBmp:
      OutPutBmp();
      return;
    case kOutCsv:
      OutPutCsv();
      return;
    case kOutHtml:
      OutPutHtml();
      return;
    case kOutDxf:
      OutPutDxf();
      return;
    case kOutCad:
      OutPutCad();
      return;
    case kOutCopy:
      OutPutCopy();
      return;
    default:
      return;
  }
}

bool OutputCommands::CopyGridToClip(int Index) {
  if (Index < 0 || Index > kCopyPageIndex) {
    platform::Clipboard::SetText("");  // nothing to copy: the clipboard ends empty
    return true;
  }
  // An input table is copied as the model holds it: a row being edited is
  // written back first.
  if (IsPasteTarget(Index) && commitEditors_) commitEditors_();
  if (Index != kCopyPageIndex) {
    return CopyTextToClipboard([this, Index] { return TableCopyText(doc_, Index); }, kClipCopyTitle);
  }
  // The page builders of the report texts plug in here as they come; a page
  // whose text cannot be built yet is said so and the clipboard kept.
  return CopyTextToClipboard(
      [this] {
        const CopyPage page =
            ChooseCopyPage(TabShown(kit_, "TabMain"), TabShown(kit_, "TabPost"), TabShown(kit_, "TabShosai"));
        return PageCopyText(page, PageBuilders{}, doc_.Settings.OptionSet.ChkNotRefTmp == 0);
      },
      kClipCopyTitle, "このページのコピーにはまだ対応していません．");
}

void OutputCommands::BtnClipCopy_Click(int Index) {
  if (!CopyGridToClip(Index)) return;
  if (const char* done = CopyDoneText(Index)) {
    MsgBox(MakeMsg(MsgIcon::Information, MsgButtons::Ok, kClipCopyTitle, done));
  }
}

void OutputCommands::OutPutCopy() { CopyGridToClip(kCopyPageIndex); }

const std::string& OutputCommands::OutputName() {
  if (outputNameSource_ != doc_.Paths.DataFileName || outputName_.empty()) {
    outputNameSource_ = doc_.Paths.DataFileName;
    outputName_ = doc_.Paths.DataFileName;
  }
  return outputName_;
}

std::string OutputCommands::PatternName() const {
  const int current = doc_.Model.Patterns.Current;
  if (current < 1 || current > kMaxLoadPatterns) return {};
  return doc_.Model.Patterns.Rec[current].Name;
}

std::optional<std::string> OutputCommands::AskOutputPath(const char* title, const char* filter, const char* suffix,
                                                         std::string& folder) {
  platform::FileDialogRequest request;
  request.kind = platform::FileDialogKind::Save;
  request.title = title;
  request.filter = filter;
  request.defaultSuffix = suffix;
  request.initialDir = folder;
  request.fileName = ProposedOutputName(OutputName(), PatternName());
  std::optional<std::string> path = platform::ShowFileDialog(request);
  if (!path || path->empty()) return std::nullopt;
  const ChosenOutput chosen = SplitChosenPath(*path);
  if (chosen.FileName.empty()) return std::nullopt;
  folder = chosen.Folder;
  OutputName();
  outputName_ = chosen.FileName;
  return JoinPath(chosen.Folder, chosen.FileName);
}

QImage OutputCommands::RenderPicture(int widthPixels, int heightPixels) {
  platform::QImageCanvas canvas(widthPixels, heightPixels);
  canvas.SetFont(picture_.Pic1->Canvas().Font());
  // A full-extent diagram picture on show is saved in its place, over the
  // same window; the picture then goes back to the model view.
  if (doc_.AniOutKind >= 1) {
    const int kind = doc_.AniOutKind - 1;
    DrawFullDiagramPicture(canvas, doc_, MakeAnimationSetup(doc_), kind);
    picture_.LeaveDiagramPicture();
    return canvas.Image().copy();
  }
  DrawInputs in = picture_.PictureInputs();
  in.PicWidthTwips = platform::PixelsToTwips(widthPixels);
  in.PicHeightTwips = platform::PixelsToTwips(heightPixels);
  PassResult result;
  try {
    result = RunModelViewPass(canvas, doc_, in);
  } catch (...) {
    picture_.Dsp_Pic();
    throw;
  }
  // The picture and what it leaves in the document go back to the window's
  // own size.
  picture_.Dsp_Pic();
  if (result.Status == PassStatus::ScaleError || result.Status == PassStatus::Stopped) {
    throw std::runtime_error(result.Message ? result.Message->text : "the picture could not be drawn");
  }
  return canvas.Image().copy();
}

void OutputCommands::OutPutBmp() {
  std::string& folder = doc_.Settings.Folders.BmpDir;
  const std::optional<std::string> path =
      AskOutputPath("BMP形式で保存", "BMPﾌｧｲﾙ(*.bmp)|*.bmp", "bmp", folder);
  const std::string pattern = PatternName();
  if (path && !folder.empty()) {
    const std::optional<BmpSizeSettings> size = ShowBmpSizeSet(doc_.Settings.BmpSizeSet);
    if (size) {
      doc_.Settings.BmpSizeSet = *size;
      const std::optional<PixelSize> pixels =
          BitmapPixelSize(*size, platform::kTwipsPerPixel, platform::kTwipsPerPixel);
      if (!pixels) {
        MsgBox(MakeMsg(MsgIcon::Warning, MsgButtons::Ok, "BMP出力",
                       "画像の幅と高さは1～" + std::to_string(kMaxBitmapSide) + "ピクセルで指定してください．"));
      } else {
        try {
          QByteArray bytes;
          {
            const BusyCursor busy;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            if (!RenderPicture(pixels->Width, pixels->Height).save(&buffer, "BMP")) {
              throw std::runtime_error("the bitmap could not be encoded");
            }
            textfile::WriteFileAtomic(*path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
          }
          if (MsgBox(MakeMsg(MsgIcon::Information, MsgButtons::YesNo, "BMP出力",
                             *path + kDoneSuffix + kOpenQuestion)) == platform::MsgAnswer::Yes) {
            platform::OpenWithDesktop(*path);
          }
          if (picture_.Pic1->isEnabled()) picture_.Pic1->setFocus();
        } catch (const std::exception&) {
          MsgBox(MakeMsg(MsgIcon::Error, MsgButtons::Ok, "BMPイメージ出力", "BMP出力に失敗しました．"));
        }
      }
    }
  }
  if (path) outputName_ = CutBackOutputName(outputName_, pattern);
}

void OutputCommands::OutPutDxf() {
  std::string& folder = doc_.Settings.Folders.DxfOutDir;
  const std::optional<std::string> path =
      AskOutputPath("DXF形式で保存", "DXFﾌｧｲﾙ(*.dxf)|*.dxf", "dxf", folder);
  if (!path) return;
  try {
    {
      const BusyCursor busy;
      DxfLines(doc_, picture_.Pic1->Canvas().FontSize()).SaveAs(*path);
    }
    MsgBox(MakeMsg(MsgIcon::Information, MsgButtons::Ok, "DXF出力", *path + kDoneSuffix));
  } catch (const std::exception&) {
    MsgBox(MakeMsg(MsgIcon::Error, MsgButtons::Ok, "DXF出力", "DXFファイルの出力に失敗しました．"));
  }
  outputName_ = CutBackOutputName(outputName_, PatternName());
}

void OutputCommands::OutPutCad() {
  const std::string& name = doc_.Paths.CadName;
  const std::string program = CadProgramPath(doc_.Paths);
  if (program.empty()) {
    // Nothing is written for a CAD program that is not there.
    MsgBox(MakeMsg(MsgIcon::Warning, MsgButtons::Ok, "ＣＡＤ作図",
                   "作図するCADプログラムが選択されていません．CADレイヤー設定でCADプログラムを選択してください．"));
    return;
  }
  if (MsgBox(MakeMsg(MsgIcon::Information, MsgButtons::OkCancel, "ＣＡＤ作図", name + "に作図します．")) !=
      platform::MsgAnswer::Ok) {
    return;
  }
  try {
    {
      const BusyCursor busy;
      CadDrawingLines(doc_, picture_.Pic1->Canvas().FontSize()).SaveAs(JoinPath(doc_.Paths.WorkDir, kCadDrawingFile));
    }
    const platform::ProcessStartResult started = platform::StartProcess(program, {});
    if (!started.ok) throw std::runtime_error(started.error);
  } catch (const std::exception&) {
    MsgBox(MakeMsg(MsgIcon::Error, MsgButtons::Ok, name + "作図", name + "作図に失敗しました．"));
  }
}

namespace {

// The steps of a report whose failure a message names.
struct ReportStepFailure {
  const char* step;
  std::string cause;
};

std::string ControlText(platform::FormKit& kit, const char* name) {
  QWidget* control = kit.FindControl(name);
  if (auto* line = qobject_cast<QLineEdit*>(control)) return line->text().toStdString();
  if (auto* combo = qobject_cast<QComboBox*>(control)) return combo->currentText().toStdString();
  return {};
}

}  // namespace

CsvExportInputs OutputCommands::CsvInputs() {
  const DrawInputs picture = picture_.PictureInputs();
  CsvExportInputs in;
  in.Window.Pages = picture.Pages;
  in.Window.AccelerationTexts = picture.AccelerationTexts;
  in.Window.WindowCaption = kit_.Form()->windowTitle().toStdString();
  in.Window.PatternNameText = ControlText(kit_, "TxtPLoadName");
  in.Complete = doc_.Settings.OptionSet.ChkNotRefTmp != 0;
  return in;
}

void OutputCommands::OutPutCsv() {
  const DrawInputs picture = picture_.PictureInputs();
  if (const std::optional<CsvRefusal> refusal = CsvPageRefusal(doc_, picture.Pages)) {
    MsgBox(MakeMsg(MsgIcon::Warning, MsgButtons::Ok, refusal->Title, refusal->Text));
    return;
  }
  std::string& folder = doc_.Settings.Folders.CsvDir;
  const std::optional<std::string> path = AskOutputPath("CSV形式で保存", "CSVﾌｧｲﾙ(*.csv)|*.csv", "csv", folder);
  const std::string pattern = PatternName();
  if (!path) return;
  const CsvExportInputs in = CsvInputs();
  bool written = false;
  try {
    const BusyCursor busy;
    BuildCsvExport(doc_, in).SaveAs(*path);
    written = true;
  } catch (const std::exception&) {
    MsgBox(MakeMsg(MsgIcon::Error, MsgButtons::Ok, "CSV出力", kCsvFailure));
  }
  if (written && MsgBox(MakeMsg(MsgIcon::Information, MsgButtons::YesNo, "CSV出力",
                                *path + kDoneSuffix + kOpenQuestion)) == platform::MsgAnswer::Yes) {
    platform::OpenWithDesktop(*path);
  }
  outputName_ = CutBackOutputName(outputName_, pattern);
}

// In a continuous calculation the page shown is written whatever it holds:
// no refusal, no dialog, no question; the run collects the failure.
void OutputCommands::BatchCsv(const std::string& path) {
  const BusyCursor busy;
  try {
    BuildCsvExport(doc_, CsvInputs()).SaveAs(path);
  } catch (const std::exception& e) {
    throw std::runtime_error(std::string(kCsvFailure) + "\n" + platform::ErrorText(e));
  }
}

HtmlExportInputs OutputCommands::HtmlInputs() {
  const DrawInputs picture = picture_.PictureInputs();
  HtmlExportInputs in;
  in.Window.Pages = picture.Pages;
  in.Window.AccelerationTexts = picture.AccelerationTexts;
  in.Window.WindowCaption = kit_.Form()->windowTitle().toStdString();
  in.Window.PatternNameText = ControlText(kit_, "TxtPLoadName");
  in.Window.ShosaiText = ControlText(kit_, "ComboShosai");
  in.Window.ToriNodeText = ControlText(kit_, "ComboToriNode");
  in.ResultShown = doc_.ResultShown;
  return in;
}

// The page is built whole before anything is written; the bitmap goes
// first, and a page that cannot be written takes its new bitmap with it.
void OutputCommands::WriteHtml(const std::string& path, const HtmlTemplates& templates, HtmlExportInputs& in) {
  const BusyCursor busy;
  in.ImageName = HtmlImageName(path);
  const std::vector<std::string> page = BuildHtmlPage(doc_, templates, in);
  const std::string image = (std::filesystem::path(path).parent_path() / in.ImageName).string();
  BatchBitmap(image);
  try {
    SaveHtmlPage(path, page);
  } catch (...) {
    std::error_code ignored;
    std::filesystem::remove(image, ignored);
    throw;
  }
}

void OutputCommands::OutPutHtml() {
  HtmlExportInputs in = HtmlInputs();
  if (const std::optional<HtmlRefusal> refusal = HtmlPageRefusal(doc_, in.Window.Pages, in.ResultShown)) {
    MsgBox(MakeMsg(MsgIcon::Warning, MsgButtons::Ok, refusal->Title, refusal->Text));
    return;
  }
  std::variant<HtmlTemplates, HtmlRefusal> templates;
  try {
    templates = ReadHtmlTemplates({doc_.Paths.WorkDir, doc_.Paths.AppDir});
  } catch (const std::exception&) {
    MsgBox(MakeMsg(MsgIcon::Error, MsgButtons::Ok, kHtmlTitle, kHtmlFailure));
    return;
  }
  if (const HtmlRefusal* refusal = std::get_if<HtmlRefusal>(&templates)) {
    MsgBox(MakeMsg(MsgIcon::Warning, MsgButtons::Ok, refusal->Title, refusal->Text));
    return;
  }
  std::string& folder = doc_.Settings.Folders.HtmlDir;
  const std::optional<std::string> path =
      AskOutputPath("HTML形式で保存", "HTMLﾌｧｲﾙ(*.htm)|*.htm;*.html", "htm", folder);
  const std::string pattern = PatternName();
  if (!path) return;
  bool written = false;
  try {
    WriteHtml(*path, std::get<HtmlTemplates>(templates), in);
    written = true;
  } catch (const std::exception&) {
    MsgBox(MakeMsg(MsgIcon::Error, MsgButtons::Ok, kHtmlTitle, kHtmlFailure));
  }
  if (written && MsgBox(MakeMsg(MsgIcon::Information, MsgButtons::YesNo, kHtmlTitle,
                                *path + kDoneSuffix + kOpenQuestion)) == platform::MsgAnswer::Yes) {
    platform::OpenWithDesktop(*path);
  }
  outputName_ = CutBackOutputName(outputName_, pattern);
}

void OutputCommands::BatchHtml(const std::string& path) {
  try {
    if (!batchHtml_) {
      std::variant<HtmlTemplates, HtmlRefusal> read = ReadHtmlTemplates({doc_.Paths.WorkDir, doc_.Paths.AppDir});
      if (const HtmlRefusal* refusal = std::get_if<HtmlRefusal>(&read)) throw std::runtime_error(refusal->Text);
      batchHtml_ = std::make_shared<const HtmlTemplates>(std::move(std::get<HtmlTemplates>(read)));
    }
    HtmlExportInputs in = HtmlInputs();
    if (const std::optional<HtmlRefusal> refusal = HtmlPageRefusal(doc_, in.Window.Pages, in.ResultShown)) {
      throw std::runtime_error(refusal->Text);
    }
    WriteHtml(path, *batchHtml_, in);
  } catch (const std::exception& e) {
    throw std::runtime_error(std::string(kHtmlFailure) + "\n" + platform::ErrorText(e));
  }
}

void OutputCommands::WriteReportFiles(const DrawInputs& picture) {
  ReportDataInputs data;
  data.Pages = picture.Pages;
  data.AccelerationTexts = picture.AccelerationTexts;
  data.WindowCaption = kit_.Form()->windowTitle().toStdString();
  data.PatternNameText = ControlText(kit_, "TxtPLoadName");
  data.ShosaiText = ControlText(kit_, "ComboShosai");
  data.ToriNodeText = ControlText(kit_, "ComboToriNode");
  try {
    if (SavePreViewImg(doc_, picture) == ReportFileOutcome::NothingToReport ||
        WriteReportData(doc_, data) == ReportFileOutcome::NothingToReport) {
      throw ReportStepFailure{"作業ファイルの書き込み", "節点が2つ未満のモデルは出力できません．"};
    }
  } catch (const std::exception& e) {
    throw ReportStepFailure{"作業ファイルの書き込み", platform::ErrorText(e)};
  }
}

void OutputCommands::BatchReportFiles() {
  const BusyCursor busy;
  try {
    WriteReportFiles(picture_.PictureInputs());
  } catch (const ReportStepFailure& f) {
    throw std::runtime_error(std::string(f.step) + "：" + f.cause);
  }
}

void OutputCommands::BatchPdf(const std::string& path) {
  const BusyCursor busy;
  ReportPages pages;
  try {
    pages = RunReport(doc_);
  } catch (const std::exception& e) {
    throw std::runtime_error("レイアウト：" + platform::ErrorText(e));
  }
  try {
    // The continuous calculation writes its PDFs without a password.
    WriteReportPdf(pages, path, doc_.Model.Title, std::nullopt);
  } catch (const std::exception& e) {
    throw std::runtime_error("PDFの書き込み：" + platform::ErrorText(e));
  }
}

// The picture at the size it has on screen.
void OutputCommands::BatchBitmap(const std::string& path) {
  const BusyCursor busy;
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  const int width = std::max(1, picture_.Pic1->width());
  const int height = std::max(1, picture_.Pic1->height());
  if (!RenderPicture(width, height).save(&buffer, "BMP")) throw std::runtime_error("the bitmap could not be encoded");
  textfile::WriteFileAtomic(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

void OutputCommands::FillBatchHooks(BatchHooks& hooks) {
  hooks.WriteReportFiles = [this] { BatchReportFiles(); };
  hooks.Outputs[static_cast<std::size_t>(BatchOutput::Pdf)] = [this](const BatchOutputTarget& t) { BatchPdf(t.Path); };
  hooks.Outputs[static_cast<std::size_t>(BatchOutput::Bitmap)] = [this](const BatchOutputTarget& t) {
    BatchBitmap(t.Path);
  };
  hooks.Outputs[static_cast<std::size_t>(BatchOutput::Csv)] = [this](const BatchOutputTarget& t) { BatchCsv(t.Path); };
  hooks.Outputs[static_cast<std::size_t>(BatchOutput::Html)] = [this](const BatchOutputTarget& t) { BatchHtml(t.Path); };
  // The HTML templates are read and checked once, as the run starts: a
  // missing or malformed file stops the run with its message before any
  // pattern is written.
  std::function<void(const BatchRunChoice&)> before = std::move(hooks.RunStarting);
  hooks.RunStarting = [this, before](const BatchRunChoice& choice) {
    if (before) before(choice);
    batchHtml_.reset();
    if (!choice.Output(BatchOutput::Html)) return;
    std::variant<HtmlTemplates, HtmlRefusal> read = ReadHtmlTemplates({doc_.Paths.WorkDir, doc_.Paths.AppDir});
    if (const HtmlRefusal* refusal = std::get_if<HtmlRefusal>(&read)) throw std::runtime_error(refusal->Text);
    batchHtml_ = std::make_shared<const HtmlTemplates>(std::move(std::get<HtmlTemplates>(read)));
  };
}

std::optional<ReportPages> OutputCommands::MakeReport(const char* title, const char* failure) {
  const DrawInputs picture = picture_.PictureInputs();
  if (const std::optional<ReportRefusal> refusal = ReportPageRefusal(doc_, picture.Pages)) {
    MsgBox(MakeMsg(MsgIcon::Warning, MsgButtons::Ok, refusal->Title, refusal->Text));
    return std::nullopt;
  }
  try {
    const BusyCursor busy;
    WriteReportFiles(picture);
    try {
      return RunReport(doc_);
    } catch (const std::exception& e) {
      throw ReportStepFailure{"レイアウト", platform::ErrorText(e)};
    }
  } catch (const ReportStepFailure& f) {
    MsgBox(MakeMsg(MsgIcon::Error, MsgButtons::Ok, title,
                   std::string(failure) + "（" + f.step + "）\n" + f.cause));
    return std::nullopt;
  }
}

int OutputCommands::ShowPreview(ReportPreview& preview) { return platform::ExecModal(preview); }

void OutputCommands::BtnPreView_Click() { OpenReportPreview(PreviewMode::Full, "プレビュー", "プレビューに失敗しました．"); }

void OutputCommands::OutPutPdf() {
  const std::string written = OpenReportPreview(PreviewMode::Pdf, "PDF出力", "PDF出力に失敗しました．");
  if (!written.empty() && MsgBox(MakeMsg(MsgIcon::Information, MsgButtons::YesNo, "PDF出力",
                                         written + kDoneSuffix + kOpenQuestion)) == platform::MsgAnswer::Yes) {
    platform::OpenWithDesktop(written);
  }
}

std::string OutputCommands::OpenReportPreview(PreviewMode mode, const char* title, const char* failure) {
  std::optional<ReportPages> pages = MakeReport(title, failure);
  if (!pages) return {};
  const std::string pattern = PatternName();
  OutputName();
  ReportPreview preview(std::move(*pages), mode,
                        PdfTarget{&doc_.Settings.Folders.PdfDir, &outputName_, pattern, doc_.Model.Title}, pdfPanel_,
                        kit_.Form());
  const bool written = ShowPreview(preview) == QDialog::Accepted && !preview.WrittenPdf().empty();
  outputName_ = CutBackOutputName(outputName_, pattern);
  return written ? preview.WrittenPdf() : std::string();
}

std::optional<BmpSizeSettings> OutputCommands::ShowBmpSizeSet(const BmpSizeSettings& current) {
  const std::optional<BmpSizeAnswer> answer = ShowBmpSizeSetDialog(
      current, false, doc_.Templates.TemplateDir, doc_.Templates.TplReadOnly == 1, kit_.Form());
  if (!answer) return std::nullopt;
  return answer->Size;
}

}  // namespace frame
