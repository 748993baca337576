/*
 * Produces the outputs of the page on show: clipboard text, spreadsheet, bitmap, DXF, CAD, CSV,
 * HTML, PDF and print. The interactive commands ask for a path and report by message, while the
 * batch functions take a target and throw, so that a continuous calculation can collect the
 * failures. Both share the same builders and read the window's values afresh for each output.
 * Between calls the object keeps the proposed output name, the workbooks to be continued and the
 * HTML templates of the current run. The report outputs first write work files and then lay out
 * the pages from them.
 */
#include "frame/ui/commands/output_commands.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QPrintDialog>
#include <QPrinter>
#include <QTabWidget>
#include <ctime>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <variant>

#include "common/ui/written_file_open.h"
#include "common/report/print_job.h"
#include "common/report/report_step_error.h"
#include "common/text/split_fields.h"
#include "common/ui/cad/cad_drawing_command.h"
#include "common/ui/pasted_workbook.h"
#include "common/textfile/text_file.h"
#include "common/ui/report/report_print.h"
#include "common/ui/report/report_render.h"
#include "common/xlsx/sheet_book.h"
#include "frame/animation/animation_frames.h"
#include "frame/csv/csv_export.h"
#include "frame/document/frame_doc.h"
#include "frame/drawing/model_view_pass.h"
#include "frame/export/export_files.h"
#include "frame/files/data_file_reader.h"
#include "frame/html/html_export.h"
#include "frame/input/input_paste.h"
#include "frame/input/table_copy.h"
#include "frame/report/layout/report_run.h"
#include "frame/report/report_data_writer.h"
#include "frame/report/report_picture_writer.h"
#include "frame/tabtext/detail_page_text.h"
#include "frame/tabtext/full_report_text.h"
#include "frame/tabtext/material_page_text.h"
#include "frame/tabtext/plane_detail_text.h"
#include "frame/tabtext/quantity_page_text.h"
#include "frame/ui/clip_copy.h"
#include "frame/ui/commands/batch_command.h"
#include "frame/ui/picture/picture_pane.h"
#include "frame/ui/settings/bmp_size_dialog.h"
#include "frame/ui/settings/pre_view_set_dialog.h"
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
#include "platform/qt/wait_cursor.h"

namespace frame {
namespace {

using platform::MakeMsg;
using platform::MsgBox;
using platform::MsgButtons;
using platform::MsgIcon;

// These are the values BtnOutPut_Click receives as Index, so they must stay in step with the
// indexes of the output buttons.
constexpr int kOutPrint = 0, kOutPdf = 1, kOutBmp = 2, kOutCsv = 3, kOutHtml = 4, kOutDxf = 5, kOutCad = 6,
              kOutCopy = 7, kOutExcel = 8;

constexpr const char* kDoneSuffix = " に出力が完了しました．";
// The step of a report that writes its two work files.
constexpr const char* kWorkFilesStep = "作業ファイルの書き込み";
// Used when encoding fails, and when a drawing pass fails without a message of its own.
constexpr const char* kPictureFailure = "図の画像を作れませんでした．";

// The confirmation of each table's copy button, by copy index.
const char* CopyDoneText(int index) {
  // An index without a text, such as 9, gives nullptr, and BtnClipCopy_Click then copies without a
  // confirmation.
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
  // The cast yields null both for a missing control and for one of another type, so both cases
  // give -1.
  const auto* tabs = qobject_cast<const QTabWidget*>(kit.FindControl(name));
  return tabs != nullptr ? tabs->currentIndex() : -1;
}

// Reads a line edit or a combo box. A missing control or one of another kind gives an empty text,
// not an error.
std::string ControlText(platform::FormKit& kit, const char* name) {
  QWidget* control = kit.FindControl(name);
  if (auto* line = qobject_cast<QLineEdit*>(control)) return line->text().toStdString();
  if (auto* combo = qobject_cast<QComboBox*>(control)) return combo->currentText().toStdString();
  return {};
}

// The values of the window that the reports, the CSV export and the page
// texts take besides the document.
ReportDataInputs WindowValues(platform::FormKit& kit, const DrawInputs& picture) {
  // The page numbers and acceleration texts come from the caller's picture inputs, so a command
  // works with the same page throughout. The other texts are read from the controls at this
  // moment.
  ReportDataInputs in;
  in.Pages = picture.Pages;
  in.AccelerationTexts = picture.AccelerationTexts;
  in.PatternNameText = ControlText(kit, "TxtPLoadName");
  in.ShosaiText = ControlText(kit, "ComboShosai");
  in.ToriNodeText = ControlText(kit, "ComboToriNode");
  in.ZaiBetuText = ControlText(kit, "ComboZaiBetu");
  return in;
}

}  // namespace

// The qualifier is needed: inside the class the plain name would find this member and not the
// function of the namespace.
void OutputCommands::ApplyOutTemplate() { frame::ApplyOutTemplate(doc_.Session.OutTemplateTable, doc_.Session.OutTemplate); }

void OutputCommands::BtnOutPut_Click(int Index) {
  // The other outputs are filled by the reports and the file exports.
  switch (Index) {
    case kOutPrint:
      OutPutPrint();
      return;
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
    case kOutExcel:
      OutPutExcel();
      return;
    default:
      return;
  }
}

// An index out of range also counts as success, because CopyGridText answers it with an empty
// text. Only a failed copy gives false.
bool OutputCommands::CopyGridToClip(int Index) { return CopyGridText(Index).has_value(); }

std::string OutputCommands::PageText() const {
  // The three tab strips together decide which page's text is built. A strip the window lacks
  // enters as -1.
  const CopyPage page =
      ChooseCopyPage(TabShown(kit_, "TabMain"), TabShown(kit_, "TabPost"), TabShown(kit_, "TabShosai"));
  // Builders that have been set take the place of the document's own. In both cases the templates
  // are applied only while ChkNotRefTmp is 0.
  if (pageBuilders_) return PageCopyText(page, *pageBuilders_, doc_.Session.Settings.OptionSet.ChkNotRefTmp == 0);
  // The builders below hold this object by reference, so they must not be kept beyond this call.
  const ReportDataInputs in = WindowValues(kit_, picture_.PictureInputs());
  // Gives the page functions, which share one parameter list, the two-argument form PageBuilders
  // expects. The full report takes a different input type and therefore has its own lambda.
  const auto builder = [this, &in](auto append) {
    return [this, &in, append](std::string& text, bool withTemplate) {
      append(text, doc_.Model, doc_.Session, doc_.View, in, withTemplate);
    };
  };
  PageBuilders builders;
  builders.FullReport = [this, &in](std::string& text, bool withTemplate) {
    AppendFullReport(text, doc_.Model, doc_.Session, doc_.View, FullReportInputs{in, {}}, withTemplate);
  };
  builders.MemberDetail = builder(AppendMemberDetailText);
  builders.GridLineDetail = builder(AppendPlaneDetailText);
  builders.PerMaterial = builder(AppendMaterialPageText);
  builders.Quantity = builder(AppendQuantityPageText);
  return PageCopyText(page, builders, doc_.Session.Settings.OptionSet.ChkNotRefTmp == 0);
}

// The result has three cases: the copied text, an empty text for an index out of range, and
// nullopt when the copy failed. Callers must test for nullopt before they use the text.
std::optional<std::string> OutputCommands::CopyGridText(int Index) {
  if (Index < 0 || Index > kCopyPageIndex) {
    platform::Clipboard::SetText("");  // nothing to copy: the clipboard ends empty
    return std::string();
  }
  // An input table is copied as the model holds it: a row being edited is
  // written back first.
  if (IsPasteTarget(Index) && commitEditors_) commitEditors_();
  std::string text;
  // The text is kept while it is handed to the clipboard, so the caller gets exactly what was
  // copied and the page is not built a second time.
  const bool copied = CopyTextToClipboard(
      [&] { return text = Index != kCopyPageIndex ? TableCopyText(doc_.Model, doc_.View.Grids, Index) : PageText(); },
      kClipCopyTitle);
  if (!copied) return std::nullopt;
  return text;
}

namespace {

constexpr char kExcelTitle[] = "エクセルへ貼り付け";
constexpr char kExcelFailure[] =
    "エクセルへの貼り付けに失敗しました.エクセルが正常にインストールされているか確認してみてください．";

// A cell of the settings, or the default cell when the text names none.
xlsx::SheetCellPos CellOr(const std::string& cell, const char* fallback) {
  // "B5" gives that cell, while an empty or unreadable text gives the fallback, such as "A3". The
  // inner default applies only if the fallback cannot be read either.
  const std::optional<xlsx::SheetCellPos> at = xlsx::ParseSheetCell(cell);
  return at ? *at : xlsx::ParseSheetCell(fallback).value_or(xlsx::SheetCellPos{});
}

// localtime_r fills the caller's structure and does not use the shared buffer of localtime.
std::tm LocalNow() {
  const std::time_t t = std::time(nullptr);
  std::tm now{};
  localtime_r(&t, &now);
  return now;
}

}  // namespace

// Failures leave this function as exceptions. PasteIntoBook turns them into a message, and
// ExcelBatchStep lets them through to the run.
std::string OutputCommands::WriteIntoBook(std::optional<KeptSheetBook>& kept,
                                          const std::function<void(xlsx::SheetBook&)>& fill) {
  const platform::WaitCursor busy;
  return xlsx::WriteIntoBook(kept, doc_.Session.Paths.WorkDir, LocalNow(), fill);
}

// Writes, tells the user about a failure and opens the file. With keep set the book stays in kept
// for the next paste; without it the book is dropped on both the good and the failing way out.
bool OutputCommands::PasteIntoBook(std::optional<KeptSheetBook>& kept, bool keep,
                                   const std::function<void(xlsx::SheetBook&)>& fill) {
  std::string written;
  try {
    written = WriteIntoBook(kept, fill);
    // Marked only after the write has succeeded, so a failed attempt leaves the state of a kept
    // book as it was.
    if (kept) kept->Shown = true;
  } catch (const std::exception&) {
    if (!keep) kept.reset();
    MsgBox(MakeMsg(MsgIcon::Warning, MsgButtons::Ok, kExcelTitle, kExcelFailure));
    return false;
  }
  if (!keep) kept.reset();
  // A written file that cannot be opened stays for the user to open: the
  // message names it.
  return ui::OpenPastedWorkbook(written);
}

void OutputCommands::BtnCopyExcel_Click(int Index) {
  // The text reaches the clipboard here as well, so it is still there to paste by hand if the
  // workbook cannot be written.
  const std::optional<std::string> text = CopyGridText(Index);
  if (!text) return;
  const bool sameBook = doc_.Session.Settings.OptionSet.ChkExcelSameBook != 0;
  PasteIntoBook(copyBook_, sameBook, [&](xlsx::SheetBook& book) {
    // With the same-book option each copy gets a sheet of its own; otherwise the text goes to the
    // first sheet.
    const std::size_t sheet = sameBook ? book.AddSheet() : 0;
    book.PasteText(sheet, xlsx::SheetCellPos{}, *text);
    book.Activate(sheet);
  });
}

std::string OutputCommands::PicturePng() {
  // A size the settings do not give (never set, or out of range, as a
  // continuous calculation may meet without the size dialog) falls back
  // to the picture's size on screen.
  const std::optional<PixelSize> pixels =
      BitmapPixelSize(doc_.Session.Settings.BmpSizeSet, platform::kTwipsPerPixel, platform::kTwipsPerPixel);
  // The lower bound of 1 matters for a widget without extent, since an image of width or height 0
  // cannot be saved.
  const int width = pixels ? pixels->Width : std::max(1, picture_.Pic1->width());
  const int height = pixels ? pixels->Height : std::max(1, picture_.Pic1->height());
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // The image is encoded into memory, so no temporary file is needed. A failed encoding becomes an
  // exception, which the callers treat like a failed write.
  if (!RenderPicture(width, height).save(&buffer, "PNG")) throw std::runtime_error(kPictureFailure);
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// Gathers label, cells and text now and returns the function that fills a workbook later. The
// settings and the current pattern may change afterwards without affecting it; only the picture is
// drawn when the function runs.
std::function<void(xlsx::SheetBook&)> OutputCommands::OutputSheet(std::string text, bool addSheet) {
  OptionSetSettings& options = doc_.Session.Settings.OptionSet;
  const BmpSizeSettings& size = doc_.Session.Settings.BmpSizeSet;
  const bool pastePicture = options.ChkExlImgPaste != 0;
  // The default cell is written back to the settings here, but only when no picture is to be
  // pasted.
  if (!pastePicture && options.ResCell.empty()) options.ResCell = "A1";
  // A picture needs both the option and a cell to go to. With the option on and the cell empty,
  // only the text is pasted.
  const bool picture = pastePicture && !size.ImgCell.empty();
  // The text cell comes from the bitmap settings when pictures are pasted, with "A3" as fallback,
  // and otherwise from the general options, with "A1".
  const xlsx::SheetPasteCells cells{pastePicture ? CellOr(size.ResCell, "A3") : CellOr(options.ResCell, "A1"),
                              CellOr(size.ImgCell, "H3")};
  const int current = doc_.Model.Model.Patterns.Current;
  // A pattern number outside 1 to kMaxLoadPatterns must not index the records, so the label stays
  // empty.
  std::string label =
      current >= 1 && current <= kMaxLoadPatterns ? NumberedItemText(current, doc_.Model.Model.Patterns.Rec[current].Name)
                                                  : std::string();
  return [this, text = std::move(text), label = std::move(label), picture, cells, addSheet](xlsx::SheetBook& book) {
    // The picture is drawn afresh for every attempt.
    const xlsx::PatternSheet sheet{label, text, picture ? PicturePng() : std::string()};
    // A pattern of a shared workbook gets its own labelled sheet. A single output goes to sheet 0,
    // where the label is not used.
    if (addSheet) {
      book.Activate(xlsx::AddPatternSheet(book, sheet, cells));
      return;
    }
    book.PasteText(0, cells.Text, sheet.Text);
    if (picture) book.PastePicture(0, cells.Picture, sheet.PicturePng);
    book.Activate(0);
  };
}

// False comes back only when the size dialog was not confirmed. A failed copy or paste has already
// been shown to the user and counts as done.
bool OutputCommands::OutPutExcel() {
  const std::optional<std::string> text = CopyGridText(kCopyPageIndex);
  if (!text) return true;  // the failure was shown; nothing reaches the spreadsheet
  BmpSizeSettings& size = doc_.Session.Settings.BmpSizeSet;
  if (doc_.Session.Settings.OptionSet.ChkExlImgPaste != 0) {
    // The dialog may turn the picture off.
    if (!RunBmpSizeSet(doc_, true, kit_.Form())) return false;
    // The defaults are set after the dialog, so cells left empty there become "H3" for the picture
    // and "A3" for the text before OutputSheet reads them.
    if (size.ImgCell.empty()) size.ImgCell = "H3";
    if (size.ResCell.empty()) size.ResCell = "A3";
  }
  const bool sameBook = doc_.Session.Settings.OptionSet.ChkExcelSameBook != 0;
  // OutputSheet reads the picture option again, which is how a change made in the dialog takes
  // effect.
  PasteIntoBook(outBook_, sameBook, OutputSheet(*text, sameBook));
  return true;
}

// Takes the page text directly, so the clipboard is left alone during a run. A sheet is always
// added, whatever the same-book option says.
void OutputCommands::ExcelBatchStep(int ordinal) {
  if (ordinal <= 1) outBook_.reset();
  WriteIntoBook(outBook_, OutputSheet(PageText(), true));
}

void OutputCommands::OpenExcelOutput() {
  // Without a book that has been written there is nothing to open.
  if (!outBook_ || outBook_->Path.empty()) return;
  outBook_->Shown = true;
  ui::OpenPastedWorkbook(outBook_->Path);
}

void OutputCommands::BtnClipCopy_Click(int Index) {
  // CopyGridToClip returns false on a failed copy, and the confirmation must not follow then.
  if (!CopyGridToClip(Index)) return;
  if (const char* done = CopyDoneText(Index)) {
    MsgBox(MakeMsg(MsgIcon::Information, MsgButtons::Ok, kClipCopyTitle, done));
  }
}

void OutputCommands::OutPutCopy() { CopyGridToClip(kCopyPageIndex); }

const std::string& OutputCommands::OutputName() {
  // The name starts again from the data file's name when another file is loaded or the name has
  // become empty. Otherwise the name left by the previous output is proposed again.
  if (outputNameSource_ != doc_.Session.Paths.DataFileName || outputName_.empty()) {
    outputNameSource_ = doc_.Session.Paths.DataFileName;
    outputName_ = doc_.Session.Paths.DataFileName;
  }
  return outputName_;
}

std::string OutputCommands::PatternName() const {
  const int current = doc_.Model.Model.Patterns.Current;
  // Pattern numbers start at 1. With no valid current pattern the name is empty, and the callers
  // pass that on as it is.
  if (current < 1 || current > kMaxLoadPatterns) return {};
  return doc_.Model.Model.Patterns.Rec[current].Name;
}

std::optional<std::string> OutputCommands::AskOutputPath(const char* title, const char* filter, const char* suffix,
                                                         std::string& folder) {
  // Called for its effect: outputName_ must match the loaded data file before it is handed to the
  // dialog on the next line.
  OutputName();
  return report::AskOutputPath({title, filter, suffix}, outputName_, PatternName(), folder);
}

// Draws the picture at any size on a canvas of its own. The drawing pass also leaves values in the
// document, so every way out of the model view branch redraws the window first.
QImage OutputCommands::RenderPicture(int widthPixels, int heightPixels) {
  platform::QImageCanvas canvas(widthPixels, heightPixels);
  // The font of the picture on screen is taken over, since a new canvas does not know it.
  canvas.SetFont(picture_.Pic1->Canvas().Font());
  // A full-extent diagram picture on show is saved in its place, over the
  // same window; the picture then goes back to the model view.
  if (doc_.View.AniOutKind >= 1) {
    // AniOutKind counts from 1 and 0 means no diagram picture, so a value of 1 draws kind 0.
    const int kind = doc_.View.AniOutKind - 1;
    DrawFullDiagramPicture(canvas, doc_.Model, doc_.Session, doc_.View, MakeAnimationSetup(doc_.Model, doc_.Session.Settings, doc_.View), kind);
    picture_.LeaveDiagramPicture();
    // The copy owns its pixels and outlives the canvas, which ends with this function.
    return canvas.Image().copy();
  }
  DrawInputs in = picture_.PictureInputs();
  // The pass expects its size in twips. Only the size differs from the window's inputs; page,
  // texts and the rest stay the same.
  in.PicWidthTwips = platform::PixelsToTwips(widthPixels);
  in.PicHeightTwips = platform::PixelsToTwips(heightPixels);
  PassResult result;
  try {
    result = RunModelViewPass(canvas, doc_.Model, doc_.Session, doc_.View, in);
  } catch (...) {
    // The redraw comes before the exception goes on, or the document would keep values that belong
    // to the other size.
    picture_.Dsp_Pic();
    throw;
  }
  // The picture and what it leaves in the document go back to the window's
  // own size.
  picture_.Dsp_Pic();
  // Checked after the redraw, so this throw too leaves the window in order. The pass's own message
  // is preferred to the general text.
  if (result.Status == PassStatus::ScaleError || result.Status == PassStatus::Stopped) {
    throw std::runtime_error(result.Message ? result.Message->text : kPictureFailure);
  }
  return canvas.Image().copy();
}

// The whole file is built in memory before the disk is touched, so a failed drawing leaves an
// existing file as it was.
void OutputCommands::WritePictureBmp(const std::string& path, int widthPixels, int heightPixels) {
  const platform::WaitCursor busy;
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!RenderPicture(widthPixels, heightPixels).save(&buffer, "BMP")) {
    throw std::runtime_error(kPictureFailure);
  }
  textfile::WriteFileAtomic(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

void OutputCommands::OutPutBmp() {
  std::string& folder = doc_.Session.Settings.Folders.BmpDir;
  const std::optional<std::string> path =
      AskOutputPath("BMP形式で保存", "BMPﾌｧｲﾙ(*.bmp)|*.bmp", "bmp", folder);
  const std::string pattern = PatternName();
  // The size dialog appears only once a path has been chosen. Cancelling it writes nothing, yet
  // the name is still cut back below.
  if (path && !folder.empty()) {
    const std::optional<BmpSizeSettings> size = ShowBmpSizeSet(doc_.Session.Settings.BmpSizeSet);
    if (size) {
      // The answer is stored before its size is checked, so the dialog opens with the same values
      // next time even if they were refused.
      doc_.Session.Settings.BmpSizeSet = *size;
      const std::optional<PixelSize> pixels =
          BitmapPixelSize(*size, platform::kTwipsPerPixel, platform::kTwipsPerPixel);
      if (!pixels) {
        MsgBox(MakeMsg(MsgIcon::Warning, MsgButtons::Ok, "BMP出力",
                       "画像の幅と高さは1～" + std::to_string(kMaxBitmapSide) + "ピクセルで指定してください．"));
      } else {
        try {
          WritePictureBmp(*path, pixels->Width, pixels->Height);
          ui::OfferToOpenWrittenFile(*path, "BMP出力", kit_.Form());
          if (picture_.Pic1->isEnabled()) picture_.Pic1->setFocus();
        } catch (const std::exception&) {
          MsgBox(MakeMsg(MsgIcon::Error, MsgButtons::Ok, "BMPイメージ出力", "BMP出力に失敗しました．"));
        }
      }
    }
  }
  // The pattern's name is taken off again whether or not the file was written. Otherwise the next
  // output would start from a name that still carries this pattern.
  if (path) outputName_ = report::CutBackOutputName(outputName_, pattern);
}

void OutputCommands::OutPutDxf() {
  std::string& folder = doc_.Session.Settings.Folders.DxfOutDir;
  const std::optional<std::string> path =
      AskOutputPath("DXF形式で保存", "DXFﾌｧｲﾙ(*.dxf)|*.dxf", "dxf", folder);
  if (!path) return;
  try {
    {
      const platform::WaitCursor busy;
      // The font size of the picture on screen sets the size of the texts in the drawing.
      DxfLines(doc_.Model, doc_.Session, doc_.View, picture_.Pic1->Canvas().FontSize()).SaveAs(*path);
    }
    MsgBox(MakeMsg(MsgIcon::Information, MsgButtons::Ok, "DXF出力", *path + kDoneSuffix));
  } catch (const std::exception&) {
    MsgBox(MakeMsg(MsgIcon::Error, MsgButtons::Ok, "DXF出力", "DXFファイルの出力に失敗しました．"));
  }
  outputName_ = report::CutBackOutputName(outputName_, PatternName());
}

void OutputCommands::OutPutCad() {
  // The shared CAD command chooses the drawing file and calls back with its path; only the
  // drawing's content is supplied here.
  cad::RunCadDrawing(doc_.Session.Paths, [this](const std::string& drawingFile) {
    CadDrawingLines(doc_.Model, doc_.Session, doc_.View, picture_.Pic1->Canvas().FontSize()).SaveAs(drawingFile);
  });
}

CsvExportInputs OutputCommands::CsvInputs() {
  const DrawInputs picture = picture_.PictureInputs();
  CsvExportInputs in;
  in.Window = WindowValues(kit_, picture);
  // The same switch that PageText reads, in the opposite sense: a value other than 0 means the
  // complete table here and no templates there.
  in.Complete = doc_.Session.Settings.OptionSet.ChkNotRefTmp != 0;
  return in;
}

void OutputCommands::OutPutCsv() {
  const DrawInputs picture = picture_.PictureInputs();
  // A page that cannot be exported is refused before the user is asked for a path.
  if (const std::optional<CsvRefusal> refusal = CsvPageRefusal(doc_.View.Grids, picture.Pages)) {
    MsgBox(MakeMsg(MsgIcon::Warning, MsgButtons::Ok, refusal->Title, refusal->Text));
    return;
  }
  std::string& folder = doc_.Session.Settings.Folders.CsvDir;
  const std::optional<std::string> path = AskOutputPath("CSV形式で保存", "CSVﾌｧｲﾙ(*.csv)|*.csv", "csv", folder);
  const std::string pattern = PatternName();
  if (!path) return;
  const CsvExportInputs in = CsvInputs();
  // The flag moves the offer to open the file behind the try block. The wait cursor is gone by
  // then, and a failure while opening is not reported as a failed export.
  bool written = false;
  try {
    const platform::WaitCursor busy;
    BuildCsvExport(doc_.Model, doc_.Session, doc_.View, in).SaveAs(*path);
    written = true;
  } catch (const std::exception&) {
    MsgBox(MakeMsg(MsgIcon::Error, MsgButtons::Ok, "CSV出力", kCsvFailure));
  }
  if (written) ui::OfferToOpenWrittenFile(*path, "CSV出力", kit_.Form());
  outputName_ = report::CutBackOutputName(outputName_, pattern);
}

// In a continuous calculation the page shown is written whatever it holds:
// no refusal, no dialog, no question; the run collects the failure.
void OutputCommands::BatchCsv(const std::string& path) {
  const platform::WaitCursor busy;
  try {
    // The inputs are read from the window for each call, so the file follows the pattern shown at
    // that moment.
    BuildCsvExport(doc_.Model, doc_.Session, doc_.View, CsvInputs()).SaveAs(path);
  } catch (const std::exception& e) {
    throw std::runtime_error(std::string(kCsvFailure) + "\n" + platform::ErrorText(e));
  }
}

HtmlExportInputs OutputCommands::HtmlInputs() {
  const DrawInputs picture = picture_.PictureInputs();
  // ImageName is still unset here, because it depends on the path; WriteHtml fills it in.
  HtmlExportInputs in;
  in.Window = WindowValues(kit_, picture);
  in.ResultShown = doc_.Session.ResultShown;
  return in;
}

// The page is built whole before anything is written; the bitmap goes
// first, and a page that cannot be written takes its new bitmap with it.
void OutputCommands::WriteHtml(const std::string& path, const HtmlTemplates& templates, HtmlExportInputs& in) {
  const platform::WaitCursor busy;
  // Set before the page is built, since the builder receives the name of the picture along with
  // the other inputs.
  in.ImageName = html::HtmlImageName(path);
  const std::vector<std::string> page = BuildHtmlPage(doc_.Model, doc_.Session, doc_.View, templates, in);
  // The picture is written by BatchBitmap and so has its size on screen, in the interactive export
  // as well.
  html::SaveHtmlPageWithPicture(path, page, [this](const std::string& picture) { BatchBitmap(picture); });
}

void OutputCommands::OutPutHtml() {
  HtmlExportInputs in = HtmlInputs();
  if (const std::optional<HtmlRefusal> refusal = HtmlPageRefusal(doc_.View, in.Window.Pages, in.ResultShown)) {
    MsgBox(MakeMsg(MsgIcon::Warning, MsgButtons::Ok, refusal->Title, refusal->Text));
    return;
  }
  std::variant<HtmlTemplates, HtmlRefusal> templates;
  try {
    // The templates are read before a path is asked for, so missing or unusable ones end the
    // command early. The result holds either the templates or a refusal with its message.
    templates = ReadHtmlTemplates({doc_.Session.Paths.WorkDir, doc_.Session.Paths.AppDir});
  } catch (const std::exception&) {
    MsgBox(MakeMsg(MsgIcon::Error, MsgButtons::Ok, kHtmlTitle, kHtmlFailure));
    return;
  }
  if (const HtmlRefusal* refusal = std::get_if<HtmlRefusal>(&templates)) {
    MsgBox(MakeMsg(MsgIcon::Warning, MsgButtons::Ok, refusal->Title, refusal->Text));
    return;
  }
  std::string& folder = doc_.Session.Settings.Folders.HtmlDir;
  const std::optional<std::string> path =
      AskOutputPath("HTML形式で保存", "HTMLﾌｧｲﾙ(*.htm)|*.htm;*.html", "htm", folder);
  const std::string pattern = PatternName();
  if (!path) return;
  bool written = false;
  try {
    // The get cannot fail here, because the refusal case has returned above.
    WriteHtml(*path, std::get<HtmlTemplates>(templates), in);
    written = true;
  } catch (const std::exception&) {
    MsgBox(MakeMsg(MsgIcon::Error, MsgButtons::Ok, kHtmlTitle, kHtmlFailure));
  }
  if (written) ui::OfferToOpenWrittenFile(*path, kHtmlTitle, kit_.Form());
  outputName_ = report::CutBackOutputName(outputName_, pattern);
}

void OutputCommands::BatchHtml(const std::string& path) {
  try {
    // Normally the templates have been read as the run started. They are read here only if that
    // has not happened, and then kept for the patterns that follow.
    if (!batchHtml_) {
      std::variant<HtmlTemplates, HtmlRefusal> read = ReadHtmlTemplates({doc_.Session.Paths.WorkDir, doc_.Session.Paths.AppDir});
      if (const HtmlRefusal* refusal = std::get_if<HtmlRefusal>(&read)) throw std::runtime_error(refusal->Text);
      batchHtml_ = std::make_shared<const HtmlTemplates>(std::move(std::get<HtmlTemplates>(read)));
    }
    HtmlExportInputs in = HtmlInputs();
    // A continuous calculation shows no message for a page that cannot be exported; the refusal's
    // text becomes the exception and gets the general failure line in front of it below.
    if (const std::optional<HtmlRefusal> refusal = HtmlPageRefusal(doc_.View, in.Window.Pages, in.ResultShown)) {
      throw std::runtime_error(refusal->Text);
    }
    WriteHtml(path, *batchHtml_, in);
  } catch (const std::exception& e) {
    throw std::runtime_error(std::string(kHtmlFailure) + "\n" + platform::ErrorText(e));
  }
}

void OutputCommands::WriteReportFiles(const DrawInputs& picture) {
  const ReportDataInputs data = WindowValues(kit_, picture);
  try {
    // The picture file comes first. If it finds nothing to report, the data file is not written at
    // all.
    if (SavePreViewImg(doc_.Model, doc_.Session, doc_.View, picture) == ReportFileOutcome::NothingToReport ||
        WriteReportData(doc_.Model, doc_.Session, doc_.View, data) == ReportFileOutcome::NothingToReport) {
      throw report::ReportStepError(kWorkFilesStep, "節点が2つ未満のモデルは出力できません．");
    }
  } catch (const report::ReportStepError&) {
    // Passed on unchanged, so that a failure which already names its step is not wrapped a second
    // time by the next handler.
    throw;
  } catch (const std::exception& e) {
    throw report::ReportStepError(kWorkFilesStep, platform::ErrorText(e));
  }
}

void OutputCommands::BatchReportFiles() {
  const platform::WaitCursor busy;
  try {
    WriteReportFiles(picture_.PictureInputs());
  } catch (const report::ReportStepError& e) {
    // The run collects plain runtime errors, so the step and its reason are put into one text
    // here.
    throw std::runtime_error(report::ReportStepNote(e));
  }
}

// The report of the work files laid out for a continuous calculation's
// output; a failure names the step.
report::ReportPages OutputCommands::BatchReportPages() {
  try {
    // Lays out what the work files hold, so BatchReportFiles must have run for the current pattern
    // before.
    return RunReport(doc_.Model, doc_.Session);
  } catch (const std::exception& e) {
    throw std::runtime_error("レイアウト：" + platform::ErrorText(e));
  }
}

void OutputCommands::BatchPdf(const std::string& path) {
  const platform::WaitCursor busy;
  // Stands outside the try block, so a layout failure keeps its own prefix and is not labelled as
  // a failure to write the PDF.
  const report::ReportPages pages = BatchReportPages();
  try {
    // The continuous calculation writes its PDFs without a password.
    report::WriteReportPdf(pages, path, doc_.Model.Model.Title, std::nullopt);
  } catch (const std::exception& e) {
    throw std::runtime_error("PDFの書き込み：" + platform::ErrorText(e));
  }
}

// The report on the report printer as one job named after the pattern's
// output; no progress window and no message: the run reports a failure.
void OutputCommands::BatchPrint(const std::string& jobName) {
  const platform::WaitCursor busy;
  const report::ReportPages pages = BatchReportPages();
  const report::ReportSettings& s = doc_.Session.Settings.PreView;
  const std::unique_ptr<QPrinter> printer = report::ReportPrinter(s);
  const report::PrintRun run = report::PrintReport(pages, *printer, s.OptPrintMode, jobName, s.PrinterName, false, nullptr);
  // Every outcome other than Printed counts as a failure for the run.
  if (run.Outcome != report::PrintOutcome::Printed) throw std::runtime_error(report::PrintFailureText(run));
}

// The printer dialog of the continuous calculation's settings: the report
// printer chosen there is kept in the report settings.
std::optional<std::string> OutputCommands::BatchPrinterSetup() {
  return report::ReportPrinterSetup(doc_.Session.Settings.PreView, kit_.Form());
}

// The picture at the size it has on screen.
void OutputCommands::BatchBitmap(const std::string& path) {
  WritePictureBmp(path, std::max(1, picture_.Pic1->width()), std::max(1, picture_.Pic1->height()));
}

// Connects the batch functions to the hooks of a continuous calculation. The hooks hold this
// object's address, so it must outlive them.
void OutputCommands::FillBatchHooks(BatchHooks& hooks) {
  hooks.WriteReportFiles = [this] { BatchReportFiles(); };
  hooks.Outputs[static_cast<std::size_t>(batch::Output::Pdf)] = [this](const BatchOutputTarget& t) { BatchPdf(t.Path); };
  hooks.Outputs[static_cast<std::size_t>(batch::Output::Bitmap)] = [this](const BatchOutputTarget& t) {
    BatchBitmap(t.Path);
  };
  hooks.Outputs[static_cast<std::size_t>(batch::Output::Csv)] = [this](const BatchOutputTarget& t) { BatchCsv(t.Path); };
  hooks.Outputs[static_cast<std::size_t>(batch::Output::Html)] = [this](const BatchOutputTarget& t) { BatchHtml(t.Path); };
  hooks.Outputs[static_cast<std::size_t>(batch::Output::Print)] = [this](const BatchOutputTarget& t) {
    // A print job has no file, so it takes the target's base name as job name where the others
    // take the path.
    BatchPrint(t.BaseName);
  };
  // The first pattern of a run starts a new workbook; the later ones add
  // their sheets to it, which is opened when the run has ended.
  hooks.Outputs[static_cast<std::size_t>(batch::Output::Spreadsheet)] = [this](const BatchOutputTarget& t) {
    ExcelBatchStep(t.Ordinal);
  };
  hooks.RunEnded = [this](bool wroteSpreadsheet) {
    // The workbook is opened once at the end of the run, and only if a sheet was written.
    if (wroteSpreadsheet) OpenExcelOutput();
  };
  hooks.PrinterName = [this] { return report::PrinterInfoOf(doc_.Session.Settings.PreView).Name; };
  hooks.PrinterSetup = [this] { return BatchPrinterSetup(); };
  // The HTML templates are read and checked once, as the run starts: a
  // missing or malformed file stops the run with its message before any
  // pattern is written.
  std::function<void(const batch::RunChoice&)> before = std::move(hooks.RunStarting);
  hooks.RunStarting = [this, before](const batch::RunChoice& choice) {
    // An earlier start hook runs first and may stop the run by throwing; the templates are then
    // left untouched.
    if (before) before(choice);
    // Cleared even when the run writes no HTML, so templates edited between two runs are never
    // taken from the earlier one.
    batchHtml_.reset();
    if (!choice.Output(batch::Output::Html)) return;
    std::variant<HtmlTemplates, HtmlRefusal> read = ReadHtmlTemplates({doc_.Session.Paths.WorkDir, doc_.Session.Paths.AppDir});
    if (const HtmlRefusal* refusal = std::get_if<HtmlRefusal>(&read)) throw std::runtime_error(refusal->Text);
    batchHtml_ = std::make_shared<const HtmlTemplates>(std::move(std::get<HtmlTemplates>(read)));
  };
}

// Writes the work files and lays them out. An empty result means that the user has already seen
// the reason, so callers just stop.
std::optional<report::ReportPages> OutputCommands::MakeReport(const char* title) {
  const DrawInputs picture = picture_.PictureInputs();
  if (const std::optional<ReportRefusal> refusal = ReportPageRefusal(doc_.View.Grids, picture.Pages)) {
    MsgBox(MakeMsg(MsgIcon::Warning, MsgButtons::Ok, refusal->Title, refusal->Text));
    return std::nullopt;
  }
  try {
    const platform::WaitCursor busy;
    WriteReportFiles(picture);
    // The inner try gives a layout failure its step name; the outer handler then reports every
    // step in the same way.
    try {
      return RunReport(doc_.Model, doc_.Session);
    } catch (const std::exception& e) {
      throw report::ReportStepError("レイアウト", platform::ErrorText(e));
    }
  } catch (const report::ReportStepError& e) {
    // The wait cursor belongs to the try block and has ended before this message opens.
    MsgBox(report::ReportStepFailure(e, title));
    return std::nullopt;
  }
}

int OutputCommands::ShowPreview(report::ReportPreview& preview) { return platform::ExecModal(preview); }

void OutputCommands::BtnPreView_Click() { OpenReportPreview(report::PreviewMode::Full, "プレビュー"); }

void OutputCommands::OutPutPdf() {
  // The path is empty when the window was closed without writing a PDF, and no question follows
  // then.
  const std::string written = OpenReportPreview(report::PreviewMode::Pdf, "PDF出力");
  if (!written.empty()) ui::OfferToOpenWrittenFile(written, "PDF出力", kit_.Form());
}

TemplateEditorOutcome OutputCommands::ShowTemplateEditor() { return RunPreViewSet(doc_, false, kit_.Form()); }

std::string OutputCommands::JobPageTitle() const {
  const ShownPages pages = picture_.PictureInputs().Pages;
  // Main page 0 holds the input tables. Only three of them have a title, and the others give an
  // empty one; every other main page uses the pattern name shown in the window.
  if (pages.TabMain == 0) {
    switch (pages.TabPre) {
      case 0: return "節点データ";
      case 4: return "要素データ";
      case 5: return "材料データ";
      default: return {};
    }
  }
  return ControlText(kit_, "TxtPLoadName");
}

// Opens the report window for the preview, the PDF output and the print settings. Returns the path
// of the PDF written there, or an empty text if none was written or no report could be made.
std::string OutputCommands::OpenReportPreview(report::PreviewMode mode, const char* title) {
  // The window's template list applies the current template as it opens,
  // before the report is laid out, so the first pages follow the list.
  auto templates = std::make_unique<OutTemplateChoice>(doc_, nullptr);
  templates->Load();
  // The settings alone need no report: nothing is written.
  std::optional<report::ReportPages> pages = report::ReportPages{};
  if (mode != report::PreviewMode::PrintSettings) {
    pages = MakeReport(title);
    if (!pages) {
      // Loading the list may have changed the template in use, so it is put back when no window
      // opens.
      templates->RestoreSaved();
      return {};
    }
  }
  const std::string pattern = PatternName();
  report::ReportSettings& settings = doc_.Session.Settings.PreView;
  // The naming yields two texts: During applies while the window is open, After is what the
  // settings keep once it has closed.
  const report::JobNaming job = report::NameJob(text::CutExtension(OutputName()), settings.PrintJobName,
                                mode == report::PreviewMode::Pdf ? std::string() : JobPageTitle());
  settings.PrintJobName = job.During;
  // The window works on the document's own settings, title and comment through these pointers, so
  // what it changes there needs no copying back.
  report::PreviewSettings edit{&settings, &doc_.Model.Model.Title, &doc_.Model.Model.Comment, job.During,
                       [this] { return MakeReport("プレビュー更新"); },
                       &doc_.Session.Settings.PreViewWindow};
  bool written = false;
  std::string path;
  {
    report::ReportPreview preview(std::move(*pages), mode,
                          report::PdfTarget{&doc_.Session.Settings.Folders.PdfDir, &outputName_, pattern},
                          pdfPanel_, std::move(edit), kit_.Form());
    // The list is given up by the unique_ptr and handed to the preview. The plain pointer serves
    // to set its callbacks and must not be deleted here.
    OutTemplateChoice* choice = templates.release();
    preview.AddTemplateChoice(choice);
    // The settings alone have no report to lay out again.
    if (mode != report::PreviewMode::PrintSettings) {
      // Holds the preview by reference and is valid only inside this block. If the new report
      // fails, the pages on show stay.
      choice->Refresh = [this, &preview, title] {
        if (std::optional<report::ReportPages> again = MakeReport(title)) preview.ReplacePages(std::move(*again));
      };
    }
    choice->OpenEditor = [this] { return ShowTemplateEditor(); };
    const int result = ShowPreview(preview);
    // Both conditions are needed: a window closed without acceptance does not count as output even
    // if it names a file.
    written = result == QDialog::Accepted && !preview.WrittenPdf().empty();
    path = preview.WrittenPdf();
  }
  settings.PrintJobName = job.After;
  // Done after the block, because the window works on outputName_ through a pointer until it is
  // gone.
  outputName_ = report::CutBackOutputName(outputName_, pattern);
  return written ? path : std::string();
}

void OutputCommands::BtnPrintConfig_Click() {
  // The settings open on any page: with the report beside them while
  // results are shown and the page can be reported, alone otherwise.
  const bool reportable = doc_.Session.ResultShown && !ReportPageRefusal(doc_.View.Grids, picture_.PictureInputs().Pages);
  OpenReportPreview(reportable ? report::PreviewMode::Print : report::PreviewMode::PrintSettings, "印刷設定");
}

void OutputCommands::OutPutPrint() {
  const DrawInputs picture = picture_.PictureInputs();
  // MakeReport checks this again below. Checking first keeps the user from confirming a print that
  // the page would then refuse.
  if (const std::optional<ReportRefusal> refusal = ReportPageRefusal(doc_.View.Grids, picture.Pages)) {
    MsgBox(MakeMsg(MsgIcon::Warning, MsgButtons::Ok, refusal->Title, refusal->Text));
    return;
  }
  report::ReportSettings& settings = doc_.Session.Settings.PreView;
  if (report::RefusedWithoutPrinter(settings, kit_.Form())) return;
  if (MsgBox(MakeMsg(MsgIcon::Warning, MsgButtons::OkCancel, "印刷実行",
                     report::PrinterInfoOf(settings).Name + "で印刷を実行してもよろしいですか？")) != platform::MsgAnswer::Ok) {
    return;
  }
  // The pattern text is always used as the page title here, unlike in the preview, where
  // JobPageTitle may name an input table.
  const report::JobNaming job =
      report::NameJob(text::CutExtension(OutputName()), settings.PrintJobName, ControlText(kit_, "TxtPLoadName"));
  settings.PrintJobName = job.During;
  {
    // The progress window comes up before the report's files are written,
    // and goes with this block on every way out.
    report::PrintProgressWindow progress(report::PrinterInfoOf(settings).Name, kit_.Form());
    progress.PreparingReport();
    progress.show();
    // Lets the progress window paint itself before the report is built, which blocks the event
    // loop.
    QApplication::processEvents();
    if (std::optional<report::ReportPages> pages = MakeReport("印刷実行")) {
      const std::unique_ptr<QPrinter> printer = report::ReportPrinter(settings);
      report::PrintReport(*pages, *printer, settings.OptPrintMode, job.During, settings.PrinterName, true, kit_.Form(),
                  &progress);
    }
  }
  // Reached whether or not the report could be made, so the job name used during printing does not
  // stay in the settings.
  settings.PrintJobName = job.After;
}

std::optional<BmpSizeSettings> OutputCommands::ShowBmpSizeSet(const BmpSizeSettings& current) {
  const std::optional<BmpSizeAnswer> answer = ShowBmpSizeSetDialog(
      current, false, doc_.Session.Templates.TemplateDir, doc_.Session.Templates.TplReadOnly == 1, kit_.Form());
  // A cancelled dialog gives nullopt, and OutPutBmp then writes nothing and leaves the stored size
  // alone.
  if (!answer) return std::nullopt;
  return answer->Size;
}

}  // namespace frame
