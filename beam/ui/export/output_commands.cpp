/*
 * Writes the current pattern's model, results and picture out as bitmap, HTML, CSV, DXF, CAD
 * drawing, clipboard text or workbook. The text outputs take their data from View(), which joins
 * the model with captions read from the window's labels, while pictures and drawing input come
 * from the host. Bitmap, HTML and CSV follow one path: ask for a file, write it under a wait
 * cursor, report a failure, offer to open the result. They share outputName_, which lasts until
 * another data file is held. The workbook outputs keep their books in outBook_ and copyBook_
 * between calls, so that a later paste can add a sheet.
 */
#include "beam/ui/export/output_commands.h"

#include <QBuffer>
#include <QByteArray>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <exception>
#include <functional>
#include <filesystem>
#include <stdexcept>
#include <variant>
#include <vector>

#include "beam/document/beam_doc.h"
#include "beam/export/clip_data.h"
#include "beam/export/csv_export.h"
#include "beam/export/html_export.h"
#include "beam/shell/bmp_templates.h"
#include "common/ui/written_file_open.h"
#include "common/ui/pasted_workbook.h"
#include "common/report/header_line.h"
#include "common/html/html_files.h"
#include "common/report/output_names.h"
#include "common/text/split_fields.h"
#include "common/ui/bitmap_file.h"
#include "common/ui/cad/cad_drawing_command.h"
#include "common/ui/picture_settings/bmp_size_dialog.h"
#include "platform/core/message_box.h"
#include "platform/core/twips.h"
#include "platform/qt/clipboard.h"
#include "platform/qt/desktop.h"
#include "platform/qt/form_kit.h"
#include "platform/qt/wait_cursor.h"
#include "platform/qt/wrapping_controls.h"

namespace beam {
namespace {


using platform::MakeMsg;
using platform::MsgBox;
using platform::MsgButtons;
using platform::MsgIcon;

constexpr char kCsvTitle[] = "CSV出力";
constexpr char kCsvFailure[] = "CSV出力に失敗しました．他のソフトでファイルが開かれていないか確認して下さい。";
// Follows the full path in the message, hence the leading blank.
constexpr char kDoneSuffix[] = " に出力が完了しました．";

// The completion question of a file output; Yes opens the file.
void AskToOpen(const std::string& path, const char* title) {
  ui::OfferToOpenWrittenFile(path, title);
}

}  // namespace

// The buttons are placed against controls that the kit already knows, so those must exist before
// this object is made. The three references are kept, and what they refer to must outlive it.
OutputCommands::OutputCommands(platform::FormKit& kit, BeamDoc& doc, OutputCommandsHost& host)
    : kit_(kit), doc_(doc), host_(host) {
  MakeCopyExcelButtons();
}

void OutputCommands::MakeCopyExcelButtons() {
  // Each stands beside its table's paste button, or where its page has no
  // room there beside another button of its row (the moving conditions'
  // after the picture's editing options) or below a button of its page
  // (the results' below the column-width button, the material names'
  // below the material list's).
  struct Place {
    // The control's name as the form kit looks it up, with its index in brackets where it has one.
    const char* Neighbour;
    bool Below;
  };
  // Entry i becomes BtnCopyExcel(i). ShowCopyExcelButtons counts on entries 0 to 2 being the
  // nodes, moving conditions and results, so the order must stay.
  constexpr Place kPlaces[kCopyExcelButtons] = {
      {"BtnClipPaste(0)", false}, {"FrmMvNodeImg", false}, {"BtnColWid", true},
      {"BtnTplRead(0)", false},   {"BtnClipPaste(4)", false},
  };
  for (int i = 0; i < kCopyExcelButtons; ++i) {
    const Place& place = kPlaces[static_cast<std::size_t>(i)];
    QWidget* neighbour = kit_.FindControl(place.Neighbour);
    // Without its neighbour a button is not made and its slot stays null, which is why
    // ShowCopyExcelButtons tests each pointer.
    if (neighbour == nullptr) continue;
    // Starts as the neighbour's own rectangle, so the new button inherits the height and whichever
    // coordinate is not moved. Beside a neighbour at Left 1000 and Width 600 it lands at Left
    // 1630; below one at Top 200 and Height 300 it lands at Top 545.
    platform::TwipsRect at = kit_.TwipsGeometry(neighbour);
    if (place.Below) {
      at.Top += at.Height + 45;
    } else {
      at.Left += at.Width + 30;
    }
    // Set only after the placing, which still needs the neighbour's width.
    at.Width = 900;
    QPushButton* b = kit_.Make<platform::CommandButton>(neighbour->parentWidget(), platform::IndexedName("BtnCopyExcel", i),
                                                        at, "ｴｸｾﾙ");
    b->setToolTip("コピーしてからエクセルを起動して貼り付け");
    BtnCopyExcel[static_cast<std::size_t>(i)] = b;
  }
}

// Buttons 3 and 4, of the material names and the load patterns, are left as they are.
void OutputCommands::ShowCopyExcelButtons(bool shown) {
  for (int i = 0; i <= 2; ++i) {
    if (QPushButton* b = BtnCopyExcel[static_cast<std::size_t>(i)]) b->setVisible(shown);
  }
}

// Built afresh at each call, so the captions and the date are those of the moment.
// Patterns.Current is used as an index without a check and must name an existing record.
BeamOutputView OutputCommands::View() {
  const std::string pattern = doc_.Model.Patterns.Rec[doc_.Model.Patterns.Current].Name;
  const std::string header =
      report::MakeFileNameDateLine(doc_.Session.Settings.PreView, doc_.Session.CaptionFileName, pattern, report::LocalDate());
  BeamOutputView view = OutputViewOf(doc_.Model, doc_.Session, host_.ResultSettings(), header);
  // The labels of the picture as the window shows them.
  const auto caption = [this](const char* name, std::string& to) {
    // A control that is missing or is no label leaves the value that OutputViewOf put there.
    if (const auto* label = qobject_cast<const QLabel*>(kit_.FindControl(name))) to = platform::ShownNumber(label);
  };
  caption("LblJuryo", view.TotalMassLabel);
  caption("LblYMax", view.YMax);
  caption("LblYMaxPos", view.YMaxPos);
  caption("LblMMax", view.MMax);
  caption("LblMMaxPos", view.MMaxPos);
  caption("LblMOMax", view.MOMax);
  caption("LblMOMaxPos", view.MOMaxPos);
  caption("LblMSafeMin", view.MSafeMin);
  caption("LblMSafeMinPos", view.MSafeMinPos);
  return view;
}

OutputCommands::OutputsUsable OutputCommands::ShowOutputButtons(bool resultsShown) {
  const bool calculated = resultsShown;
  // The print set-up (BtnPrintConfig) works with or without results.
  for (const char* name : {"BtnCsvOut", "BtnExcelOut", "BtnPreView", "BtnPdfOut", "BtnPrintOut", "BtnBmpOut",
                           "BtnHtmlOut", "BtnDxfOut", "BtnClipOut"}) {
    // The cast gives null for a missing control as well as for one that is no push button; either
    // is passed over.
    if (auto* b = qobject_cast<QPushButton*>(kit_.FindControl(name))) b->setEnabled(calculated);
  }
  // The CAD drawing also needs a CAD program to start.
  const bool cad = !doc_.Session.Paths.CadName.empty() && !doc_.Session.Paths.CadExe.empty();
  if (auto* b = qobject_cast<QPushButton*>(kit_.FindControl("BtnCadOut"))) b->setEnabled(calculated && cad);
  // Cad tells only whether a CAD program is set: with a program but no results the pair is {false,
  // true}, while the button itself is disabled.
  return {calculated, cad};
}

// Hands out the member itself, not a copy, so a caller can change the kept name in place. An
// untitled document falls back to the caption's file name.
std::string& OutputCommands::OutputName() {
  const std::string& data = doc_.Session.Paths.DataFileName.empty() ? doc_.Session.CaptionFileName : doc_.Session.Paths.DataFileName;
  // The name is taken anew when the data file differs from the one it came from, or when it is
  // empty. If the data file is "a" and an output left "b" here, "b" is returned until the data
  // file is no longer "a".
  if (outputNameSource_ != data || outputName_.empty()) {
    outputNameSource_ = data;
    outputName_ = data;
  }
  return outputName_;
}

std::string OutputCommands::PatternName() const { return doc_.Model.Patterns.Rec[doc_.Model.Patterns.Current].Name; }

void OutputCommands::BtnBmpOut_Click() {
  // Held as a copy, so the name is cut back at the end with the same pattern name that was
  // proposed.
  const std::string pattern = PatternName();
  const std::optional<std::string> path = report::AskOutputPath({"BMP形式で保存", "BMPﾌｧｲﾙ(*.bmp)|*.bmp", "bmp"},
                                                                OutputName(), pattern, doc_.Session.Settings.Folders.BmpDir);
  if (!path) return;
  const std::optional<picture_settings::BmpSizeAnswer> answer = picture_settings::ShowBmpSizeSetDialog(
      BeamBmpTemplates(), doc_.Session.Settings.BmpSize, false, doc_.Session.TemplateDir, doc_.Session.TemplateReadOnly, kit_.Form());
  if (answer) {
    // Kept before it is checked, so a size refused below is what the dialog is given next time.
    doc_.Session.Settings.BmpSize = answer->Size;
    const std::optional<picture_settings::PixelSize> pixels = BeamBitmapSize(answer->Size, platform::kTwipsPerPixel);
    if (!pixels) {
      MsgBox(MakeMsg(MsgIcon::Warning, MsgButtons::Ok, "BMP出力",
                     "画像の幅と高さは1～" + std::to_string(picture_settings::kMaxBitmapSide) +
                         "ピクセルで指定してください．"));
    } else {
      // The flag moves the question about opening out of the try block: by then the wait cursor is
      // gone, and a failure to open is not reported as a failure to write.
      bool written = false;
      try {
        const platform::WaitCursor busy;
        ui::SaveBitmapFile(host_.PictureImage(pixels->Width, pixels->Height), *path);
        written = true;
      } catch (const std::exception&) {
        MsgBox(MakeMsg(MsgIcon::Error, MsgButtons::Ok, "BMPイメージ出力", "BMP出力に失敗しました．"));
      }
      if (written) AskToOpen(*path, "BMP出力");
    }
  }
  // Reached also when the size dialog was cancelled or the writing failed; only a cancelled file
  // dialog leaves the name untouched.
  outputName_ = report::CutBackOutputName(outputName_, pattern);
}

// The page is composed in full before SaveHtmlPageWithPicture is called, so a throw while
// composing comes before that call. The image name inside the page is derived from path, and the
// callback saves the picture as the screen shows it, with no size asked. Failures go to the
// caller, which shows the message.
void OutputCommands::WriteHtml(const std::string& path, const BeamHtmlTemplates& templates) {
  const std::vector<std::string> page = BeamHtmlPage(doc_.Model, View(), doc_.Session.OutTemplate, templates, html::HtmlImageName(path));
  html::SaveHtmlPageWithPicture(path, page, [this](const std::string& picture) {
    ui::SaveBitmapFile(host_.ShownPicture(), picture);
  });
}

void OutputCommands::BtnHtmlOut_Click() {
  constexpr char kTitle[] = "HTML出力";
  // The templates are checked before the dialog: nothing is asked for a
  // page that could not be made.
  std::variant<BeamHtmlTemplates, BeamHtmlRefusal> templates;
  // Reading can fail in two ways: an exception gets the general message, while a refusal comes
  // back as a value and brings its own text.
  try {
    templates = ReadBeamHtmlTemplates({doc_.Session.Paths.WorkDir, doc_.Session.Paths.AppDir});
  } catch (const std::exception&) {
    MsgBox(MakeMsg(MsgIcon::Error, MsgButtons::Ok, kTitle, "HTML出力に失敗しました．"));
    return;
  }
  if (const BeamHtmlRefusal* refusal = std::get_if<BeamHtmlRefusal>(&templates)) {
    MsgBox(MakeMsg(MsgIcon::Warning, MsgButtons::Ok, kTitle, refusal->Text));
    return;
  }
  const std::string pattern = PatternName();
  const std::optional<std::string> path =
      report::AskOutputPath({"HTML形式で保存", "HTMLﾌｧｲﾙ(*.htm)|*.htm;*.html", "htm"}, OutputName(), pattern,
                            doc_.Session.Settings.Folders.HtmlDir);
  if (!path) return;
  bool written = false;
  try {
    const platform::WaitCursor busy;
    // The refusal case has returned above, so the variant holds templates here and std::get cannot
    // throw.
    WriteHtml(*path, std::get<BeamHtmlTemplates>(templates));
    written = true;
  } catch (const std::exception&) {
    MsgBox(MakeMsg(MsgIcon::Error, MsgButtons::Ok, kTitle, "HTML出力に失敗しました．"));
  }
  if (written) AskToOpen(*path, kTitle);
  outputName_ = report::CutBackOutputName(outputName_, pattern);
}

void OutputCommands::BtnDxfOut_Click() {
  // The DXF proposes the output name without the pattern's.
  const std::optional<std::string> path = report::AskOutputPath(
      {"DXF形式で保存", "DXFﾌｧｲﾙ(*.dxf)|*.dxf", "dxf", false}, OutputName(), PatternName(), doc_.Session.Settings.Folders.DxfDir);
  if (!path) return;
  // Taken once, so the length tested and the drawing written come from the same input. The test is
  // written as "not greater than zero" so that a NaN length ends the command too; no message is
  // shown.
  const BeamCompositionInput in = host_.CompositionInput();
  // A beam of no length has no drawing.
  if (!(in.TotalLength > 0)) return;
  try {
    {
      // Lives only in this inner block, so the normal cursor is back before the completion message
      // waits for the user.
      const platform::WaitCursor busy;
      BeamDxfLines(in, doc_.Session.Settings.LaySet).SaveAs(*path);
    }
    MsgBox(MakeMsg(MsgIcon::Information, MsgButtons::Ok, "DXF出力", *path + kDoneSuffix));
  } catch (const std::exception&) {
    MsgBox(MakeMsg(MsgIcon::Error, MsgButtons::Ok, "DXF出力", "DXFファイルの出力に失敗しました．"));
  }
}

void OutputCommands::BtnCadOut_Click() {
  cad::RunCadDrawing(doc_.Session.Paths, [this](const std::string& drawingFile) {
    const BeamCompositionInput in = host_.CompositionInput();
    // The callback returns nothing, so a throw is its way of telling RunCadDrawing that no drawing
    // was written.
    if (!(in.TotalLength > 0)) throw std::runtime_error("the beam has no length");
    BeamCadDrawingLines(in, doc_.Session.Settings.LaySet).SaveAs(drawingFile);
  });
}

void OutputCommands::BtnClipOut_Click() {
  platform::Clipboard::Clear();
  // Table 2 is the results, the same number that BtnCopyExcel(2) passes.
  platform::Clipboard::SetText(MakeClipData(2, doc_.Model, View(), doc_.Session.OutTemplate));
  MsgBox(MakeMsg(MsgIcon::Information, MsgButtons::Ok, "クリップコピー", "計算結果をクリップボードにコピーしました．"));
}

bool OutputCommands::AskSheetPicture() {
  // A reference into the settings, so the answer assigned below lasts for later outputs. Cancel
  // returns before anything is changed.
  picture_settings::BmpSizeSettings& size = doc_.Session.Settings.BmpSize;
  const std::optional<picture_settings::BmpSizeAnswer> answer =
      picture_settings::ShowBmpSizeSetDialog(BeamBmpTemplates(), size, true, doc_.Session.TemplateDir, false, kit_.Form());
  if (!answer) return false;
  size = answer->Size;
  // "エクセルに画像は貼り付けない" turns the option off from now on.
  if (answer->ExcelPastePicture) doc_.Session.Settings.Options.ChkExlImgPaste = *answer->ExcelPastePicture;
  // Blank cells get defaults because FillSheet takes an empty ImgCell to mean that no picture is
  // pasted.
  if (size.ImgCell.empty()) size.ImgCell = "A3";
  if (size.ResCell.empty()) size.ResCell = "A15";
  // True even when the dialog has just turned the picture off: FillSheet reads the option again
  // and then pastes the text alone.
  return true;
}

std::string OutputCommands::SheetPicturePng() {
  // A size the settings do not give (never set, or out of range) falls
  // back to the picture's size on screen.
  const std::optional<picture_settings::PixelSize> pixels =
      BeamSheetPictureSize(doc_.Session.Settings.BmpSize, platform::kTwipsPerPixel);
  // The screen picture is fetched only for the fallback. It supplies just the dimensions, and an
  // empty one of 0 by 0 is raised to 1 by 1; the image itself is drawn anew by PictureImage.
  const QImage shown = pixels ? QImage() : host_.ShownPicture();
  const QImage image = host_.PictureImage(pixels ? pixels->Width : std::max(1, shown.width()),
                                          pixels ? pixels->Height : std::max(1, shown.height()));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) throw std::runtime_error("the picture could not be made");
  // The length is given explicitly because PNG data contains zero bytes, at which a plain C string
  // would end.
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// Pastes text number 10, the whole calculation data, either into a sheet added for the pattern or
// into sheet 0. The cells and the picture are settled first and serve both cases.
void OutputCommands::FillSheet(xlsx::SheetBook& book, bool addSheet) {
  const std::string text = MakeClipData(10, doc_.Model, View(), doc_.Session.OutTemplate);
  BeamOptions& options = doc_.Session.Settings.Options;
  const picture_settings::BmpSizeSettings& size = doc_.Session.Settings.BmpSize;
  // With the picture the data stands at the cell beside a picture, else at
  // the options' cell.
  const bool withPicture = options.ChkExlImgPaste == 1;
  // Written back to the settings, not just used here, so the blank cell is A1 from now on.
  if (!withPicture && options.ResCell.empty()) options.ResCell = "A1";
  const std::string& textCell = withPicture ? size.ResCell : options.ResCell;
  // A cell text that cannot be parsed falls back to the first cell of the sheet instead of failing
  // the output.
  const xlsx::SheetPasteCells cells{xlsx::ParseSheetCell(textCell).value_or(xlsx::SheetCellPos{}),
                                    xlsx::ParseSheetCell(size.ImgCell).value_or(xlsx::SheetCellPos{})};
  // An empty string stands for "no picture" from here on, and the picture is drawn only when it is
  // needed.
  const std::string png = withPicture && !size.ImgCell.empty() ? SheetPicturePng() : std::string();
  if (addSheet) {
    // The pattern as its list shows it: the number in three places, a
    // blank and the name.
    const int p = doc_.Model.Patterns.Current;
    std::string label = std::to_string(p);
    // Pattern 7 becomes two blanks and "7", pattern 12 one blank and "12". The size test is needed
    // because the subtraction is unsigned: for a number of four digits, 3 - 4 would wrap to a huge
    // count.
    label = std::string(label.size() < 3 ? 3 - label.size() : 0, ' ') + label + " " + doc_.Model.Patterns.Rec[p].Name;
    book.Activate(xlsx::AddPatternSheet(book, {label, text, png}, cells));
    return;
  }
  book.PasteText(0, cells.Text, text);
  if (!png.empty()) book.PastePicture(0, cells.Picture, png);
  book.Activate(0);
}

namespace {

constexpr char kExcelTitle[] = "エクセルへ貼り付け";
constexpr char kExcelFailure[] =
    "エクセルへの貼り付けに失敗しました.エクセルが正常にインストールされているか確認してみてください．";

// The workbook written with fill and opened by the desktop; a failure is
// reported once. A workbook not kept is let go of.
void PasteIntoBook(std::optional<xlsx::KeptSheetBook>& kept, bool keep, const std::string& folder,
                   const std::function<void(xlsx::SheetBook&)>& fill) {
  // Declared outside the try block and held as a string of its own, since it is still needed after
  // the book may have been let go.
  std::string path;
  try {
    const platform::WaitCursor busy;
    path = xlsx::WriteIntoBook(kept, folder, report::LocalDate(), fill);
    kept->Shown = true;
  } catch (const std::exception&) {
    // With keep set, the book stays in place even after a failure, and the next paste goes on with
    // it.
    if (!keep) kept.reset();
    platform::MsgBox(kExcelFailure, platform::MsgButtons::Ok, platform::MsgIcon::Warning, kExcelTitle);
    return;
  }
  if (!keep) kept.reset();
  // A written file that cannot be opened stays for the user to open: the
  // message names it.
  ui::OpenPastedWorkbook(path);
}

}  // namespace

void OutputCommands::BtnExcelOut_Click() {
  // The dialog comes first because its answer can change the options that FillSheet reads; its
  // Cancel ends the command before any book is touched.
  if (doc_.Session.Settings.Options.ChkExlImgPaste == 1 && !AskSheetPicture()) return;
  // One flag decides two things: whether the data gets an added sheet, and whether the book is
  // kept for the next paste. A running batch forces both.
  const bool addSheet = doc_.Session.Settings.Options.ChkExcelSameBook != 0 || doc_.Session.BatchRunning;
  PasteIntoBook(outBook_, addSheet, doc_.Session.Paths.WorkDir, [&](xlsx::SheetBook& book) { FillSheet(book, addSheet); });
}

void OutputCommands::BtnCopyExcel_Click(int Index) {
  // Text still being typed in an open row must reach the model before the table is read from it.
  host_.CommitEditors();
  // Made before the clipboard is cleared, so a throw here leaves the clipboard's old content.
  const std::string text = MakeClipData(Index, doc_.Model, View(), doc_.Session.OutTemplate);
  platform::Clipboard::Clear();
  platform::Clipboard::SetText(text);
  // The tables go to copyBook_, apart from outBook_, so they do not mix with the sheets of the
  // whole-data output.
  const bool sameBook = doc_.Session.Settings.Options.ChkExcelSameBook != 0;
  PasteIntoBook(copyBook_, sameBook, doc_.Session.Paths.WorkDir, [&](xlsx::SheetBook& book) {
    // At the sheet's first cell, as a paste into a new sheet starts.
    const std::size_t sheet = sameBook ? book.AddSheet() : 0;
    book.PasteText(sheet, xlsx::SheetCellPos{}, text);
    book.Activate(sheet);
  });
}

void OutputCommands::BatchSpreadsheet(int ordinal) {
  if (ordinal <= 1) {
    // Drops a book kept from earlier outputs, so the run does not add its sheets to that one.
    outBook_.reset();
    // The picture's size is asked for at the first pattern only.
    if (doc_.Session.Settings.Options.ChkExlImgPaste == 1 && !AskSheetPicture()) return;
  }
  // Called directly and not through PasteIntoBook: an exception reaches the caller without a
  // message, the file is not opened, and the book stays in outBook_ for the next pattern.
  xlsx::WriteIntoBook(outBook_, doc_.Session.Paths.WorkDir, report::LocalDate(),
                      [&](xlsx::SheetBook& book) { FillSheet(book, true); });
}

void OutputCommands::OpenBatchSpreadsheet() {
  // Nothing to open when no book was started or it has no file yet.
  if (!outBook_ || outBook_->Path.empty()) return;
  outBook_->Shown = true;
  ui::OpenPastedWorkbook(outBook_->Path);
}

void OutputCommands::BtnCsvOut_Click() {
  // The name proposed is the output name with the pattern's name; nothing
  // the window keeps changes unless a file is chosen.
  const std::string pattern = PatternName();
  const std::optional<std::string> path = report::AskOutputPath({"CSV形式で保存", "CSVﾌｧｲﾙ(*.csv)|*.csv", "csv"},
                                                                OutputName(), pattern, doc_.Session.Settings.Folders.CsvDir);
  if (!path) return;
  bool written = false;
  try {
    const platform::WaitCursor busy;
    // View() is evaluated inside the try block, so a failure while collecting the data is reported
    // like a failure to write.
    WriteBeamCsv(*path, doc_.Model, View(), doc_.Session.OutTemplate);
    written = true;
  } catch (const std::exception&) {
    MsgBox(MakeMsg(MsgIcon::Error, MsgButtons::Ok, kCsvTitle, kCsvFailure));
  }
  if (written) AskToOpen(*path, kCsvTitle);
  outputName_ = report::CutBackOutputName(outputName_, pattern);
}

}  // namespace beam
