/*
 * Sends the calculated results out of the section window: to the clipboard, a workbook, CSV, HTML,
 * bitmap and DXF files, or a CAD program. The text outputs build panel, header and header line
 * afresh from the document at each click, while the bitmap and HTML outputs take the picture from
 * the host. Commands that need a file name go through AskPath, which carries one proposed name
 * from output to output and a folder for each kind. SetPrintBtn decides which buttons are usable
 * and has to be called whenever the results, the CAD settings or the registration offer change.
 */
#include "section/ui/commands/output_commands.h"

#include <QImage>
#include <QPushButton>
#include <QWidget>
#include <exception>
#include <filesystem>

#include "common/ui/written_file_open.h"
#include "common/ui/pasted_workbook.h"
#include "common/report/header_line.h"
#include "common/text/split_fields.h"
#include "common/textfile/file_error.h"
#include "common/ui/bitmap_file.h"
#include "common/ui/cad/cad_drawing_command.h"
#include "common/html/html_files.h"
#include "common/textfile/text_file.h"
#include "platform/core/file_dialog.h"
#include "platform/core/message_box.h"
#include "platform/core/twips.h"
#include "platform/qt/clipboard.h"
#include "platform/qt/desktop.h"
#include "platform/qt/form_kit.h"
#include "platform/qt/wait_cursor.h"
#include "section/outputs/result_html.h"
#include "section/outputs/section_drawing_files.h"
#include "section/ui/dialogs/cad_dxf_dialog.h"

namespace section {
namespace {

namespace fs = std::filesystem;
using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;

using platform::ControlKind;
using platform::ControlRow;

// The output buttons' panel lies below its button, over the picture and the
// tabs, closed until the button opens it.
constexpr platform::TwipsRect kOutputPanelPlace{8790, 500, 5820, 540};
// Positions are in twips, and buttons inside the panel count from its corner. They are 780 wide at
// a step of 820: the seventh starts at 60 + 6 * 820 = 4980 and ends at 5760, which with a margin
// of 60 gives the panel's width of 5820. The panel's right edge, 8790 + 5820 = 14610, meets that
// of its opening button, 13470 + 1140. Another button needs a wider panel and a new left edge.
constexpr ControlRow kOutputControls[] = {
    {"BtnOutPutEtc", ControlKind::CommandButton, "", {13470, 60, 1140, 420}, "ﾌｧｲﾙ出力"},
    {"PicOutPutBtn", ControlKind::Panel, "", kOutputPanelPlace},
    {"BtnExcelOut", ControlKind::CommandButton, "PicOutPutBtn", {60, 60, 780, 420}, "E&XL"},
    {"BtnClipCopy", ControlKind::CommandButton, "PicOutPutBtn", {880, 60, 780, 420}, "COP&Y"},
    {"BtnCadOut", ControlKind::CommandButton, "PicOutPutBtn", {1700, 60, 780, 420}, "C&AD"},
    {"BtnDxfOut", ControlKind::CommandButton, "PicOutPutBtn", {2520, 60, 780, 420}, "&DXF"},
    {"BtnHtmlOut", ControlKind::CommandButton, "PicOutPutBtn", {3340, 60, 780, 420}, "&HTML"},
    {"BtnCsvOut", ControlKind::CommandButton, "PicOutPutBtn", {4160, 60, 780, 420}, "CS&V"},
    {"BtnBmpOut", ControlKind::CommandButton, "PicOutPutBtn", {4980, 60, 780, 420}, "&BMP"},
};

// Pairs a control's name with its tooltip.
struct Tip {
  const char* Button;
  const char* Text;
};
// Each name must match a row of kOutputControls, because the constructor uses the control it finds
// without a test. Buttons whose captions say enough have no row here.
constexpr Tip kTips[] = {
    {"BtnExcelOut", "クリップボードにコピーしてからエクセルを起動して貼り付け"},
    {"BtnClipCopy", "クリップボードにコピー"},
    {"BtnCsvOut", "計算結果をＣＳＶテキストファイルに出力します"},
    {"BtnHtmlOut", "イメージ付き計算結果をＨＴＭＬ形式で出力します。"},
};

void OfferToOpen(const std::string& path, const char* title) { ui::OfferToOpenWrittenFile(path, title); }

// A failure's message with what the system said of it.
std::string WithCause(const char* message, const std::exception& e) {
  // With an empty cause the message stands alone, without a trailing line break.
  const std::string cause = textfile::FailureReason(e);
  return cause.empty() ? std::string(message) : std::string(message) + "\n" + cause;
}

}  // namespace

// The controls are built first, since the tooltips and the panel settings look them up by name.
// Whether the buttons are enabled is left to SetPrintBtn.
OutputCommands::OutputCommands(platform::FormKit& kit, SectionDoc& doc, OutputCommandsHost& host)
    : kit_(kit), doc_(doc), host_(host), window_(kit.Form()->window()) {
  kit_.Build(kOutputControls);
  for (const Tip& tip : kTips) kit_.Control(tip.Button)->setToolTip(QString::fromUtf8(tip.Text));
  // The panel lies over the picture and the tabs, so it needs a filled background or they would
  // show through between the buttons.
  kit_.Control("PicOutPutBtn")->setAutoFillBackground(true);
  kit_.Control("PicOutPutBtn")->hide();
}

ResultPanel OutputCommands::Panel() const { return ResultPanelOf(doc_.Model); }

OutputHeader OutputCommands::Header() const {
  return OutputHeaderOf(doc_.Model, doc_.Session.Settings, doc_.Session.CurFileName);
}

std::string OutputCommands::HeaderText() const {
  // std::tm counts years from 1900 and months from 0, so tm_year 100 with tm_mon 0 becomes year
  // 2000, month 1.
  const std::tm today = report::LocalDate();
  return HeaderLine(Header(), OutputDate{today.tm_year + 1900, today.tm_mon + 1, today.tm_mday});
}

void OutputCommands::HidePanel() { kit_.Control("PicOutPutBtn")->hide(); }

void OutputCommands::WithdrawRegistration() {
  // The button follows at once through SetPrintBtn, even while valid results remain.
  registrationOffered_ = false;
  SetPrintBtn();
}

// Sets the flag only; the registration button changes at the next SetPrintBtn, so a caller has to
// follow up with that.
void OutputCommands::OfferRegistration() { registrationOffered_ = true; }

void OutputCommands::BtnOutPutEtc_Click() {
  QWidget* panel = kit_.Control("PicOutPutBtn");
  // The place is worked out at each opening, because the picture's title may have moved, appeared
  // or gone since the last one.
  if (panel->isHidden()) PlacePanel();
  panel->setVisible(panel->isHidden());
  // Raised after it is shown, so that sibling widgets it overlaps do not cover it.
  if (panel->isVisible()) panel->raise();
}

// The panel opens below its button, lowered below the picture's title
// where it would cover it.
void OutputCommands::PlacePanel() {
  QWidget* panel = kit_.Control("PicOutPutBtn");
  // Starts from the fixed place each time, so an earlier lowering does not add up.
  platform::TwipsRect place = kOutputPanelPlace;
  kit_.SetTwipsGeometry(panel, place);
  const std::optional<QRect> title = host_.PictureTitleRect();
  if (!title || panel->parentWidget() == nullptr) return;
  // The title comes in the window's pixels and the panel's geometry in its parent's, so the title
  // is mapped before the two are compared.
  const QRect titleInParent(panel->parentWidget()->mapFrom(window_, title->topLeft()), title->size());
  if (!panel->geometry().intersects(titleInParent)) return;
  // QRect::bottom() is the last row inside the rectangle: a title at top 40 with height 20 has
  // bottom 59, so the panel starts at pixel 60, converted to twips. Only the top changes; left
  // edge and size stay.
  place.Top = platform::PixelsToTwips(titleInParent.bottom() + 1);
  kit_.SetTwipsGeometry(panel, place);
}

void OutputCommands::SetPrintBtn() {
  const SectionDoc& doc = doc_;
  const bool results = doc.Model.Result.Valid;
  kit_.Control("BtnOutPutEtc")->setEnabled(results);
  // This button is built by another command, so it is looked up with FindControl and passed over
  // when absent. It needs valid results as well as the offer.
  if (QWidget* reg = kit_.FindControl("BtnZaiRec")) reg->setEnabled(results && registrationOffered_);
  host_.ShowReportButtons(results);
  for (const char* name : {"BtnExcelOut", "BtnClipCopy", "BtnDxfOut", "BtnHtmlOut", "BtnCsvOut", "BtnBmpOut"})
    kit_.Control(name)->setEnabled(results);
  // Both the CAD program's name and its executable must be set.
  kit_.Control("BtnCadOut")->setEnabled(results && !doc.Session.Paths.CadName.empty() && !doc.Session.Paths.CadExe.empty());
  // Without results the opening button is disabled too, so a panel left open could not be closed
  // with it.
  if (!results) HidePanel();
}

// folder is read as the starting folder and written back only when a path is accepted, so callers
// pass the setting itself. On cancel it keeps its value.
std::optional<std::string> OutputCommands::AskPath(const char* title, const char* filter, const char* suffix,
                                                   std::string& folder) {
  // The section's file name is used only while no output name is kept; after that the last chosen
  // name is proposed. The extension is cut each time, so a name saved as "beam.csv" is proposed as
  // "beam" for the next kind of output.
  if (outputName_.empty()) outputName_ = doc_.Session.CurFileName;
  outputName_ = text::CutExtension(outputName_);
  platform::FileDialogRequest request;
  request.kind = platform::FileDialogKind::Save;
  request.title = title;
  request.initialDir = folder;
  request.fileName = outputName_;
  request.filter = filter;
  request.defaultSuffix = suffix;
  const std::optional<std::string> chosen = platform::ShowFileDialog(request);
  if (!chosen || chosen->empty()) return std::nullopt;
  const fs::path path(*chosen);
  // A path lacking either a name or a folder counts as a cancel.
  if (path.filename().empty() || path.parent_path().empty()) return std::nullopt;
  folder = path.parent_path().string();
  outputName_ = path.filename().string();
  return path.string();
}

void OutputCommands::BtnClipCopy_Click() {
  platform::Clipboard::Clear();
  platform::Clipboard::SetText(ResultText(Panel(), Header(), HeaderText()));
}

void OutputCommands::BtnExcelOut_Click() {
  // The clipboard is filled first, so the text can still be pasted by hand if the workbook fails.
  BtnClipCopy_Click();
  const std::string text = ResultText(Panel(), Header(), HeaderText());
  try {
    std::string path;
    {
      // The inner block ends the wait cursor before the workbook is opened or a failure message
      // appears.
      const platform::WaitCursor busy;
      path = xlsx::WriteIntoBook(book_, doc_.Session.Paths.WorkDir, report::LocalDate(), [&](xlsx::SheetBook& book) {
        book.PasteText(0, xlsx::SheetCellPos{}, text);
        book.Activate(0);
      });
    }
    // Every paste starts a workbook of its own, as a new spreadsheet would.
    book_.reset();
    // A written file that cannot be opened stays for the user to open: the
    // message names it.
    ui::OpenPastedWorkbook(path);
  } catch (const std::exception&) {
    // Also dropped after a failure, so the next paste does not go on with a half-made book.
    book_.reset();
    platform::MsgBox("エクセルへの貼り付けに失敗しました.", MsgButtons::Ok, MsgIcon::Warning, "エクセルへ貼り付け");
  }
}

void OutputCommands::BtnCsvOut_Click() {
  HidePanel();
  const std::optional<std::string> path =
      AskPath("CSV形式で保存", "CSVﾌｧｲﾙ(*.csv)|*.csv", "csv", doc_.Session.Settings.CsvDir);
  if (!path) return;
  try {
    const platform::WaitCursor busy;
    ResultCsv(Panel(), Header(), HeaderText()).SaveAs(*path);
  } catch (const std::exception& e) {
    platform::MsgBox(WithCause("CSV出力に失敗しました．他のソフトでファイルが開かれていないか確認して下さい。", e),
                     MsgButtons::Ok, MsgIcon::Error, "CSV出力");
    // Leaves here so that a file which could not be written is not offered for opening.
    return;
  }
  OfferToOpen(*path, "CSV出力");
}

void OutputCommands::BtnHtmlOut_Click() {
  HidePanel();
  const SectionDoc& doc = doc_;
  // The layout files are looked for in the work folder, where the user
  // keeps edited ones, then beside the program.
  std::string folder = doc.Session.Paths.WorkDir;
  // The program's folder is used only if the layout file is missing from the work folder and
  // present there. If neither has it, the work folder stays and the check below reports the error.
  if (!fs::exists(fs::path(folder) / kHtmlLayoutFile) && !doc.Session.Paths.AppDir.empty() &&
      fs::exists(fs::path(doc.Session.Paths.AppDir) / kHtmlLayoutFile))
    folder = doc.Session.Paths.AppDir;
  // The layout files are checked before the dialog asks for a name.
  const ResultHtml check = MakeResultHtml(folder, "check.htm", Panel(), Header(), HeaderText());
  if (!check.error.empty()) {
    platform::MsgBox(check.error, MsgButtons::Ok, MsgIcon::Warning, "HTML出力");
    return;
  }
  const std::optional<std::string> path =
      AskPath("HTML形式で保存", "HTMLﾌｧｲﾙ(*.htm)|*.htm;*.html", "htm", doc_.Session.Settings.HtmlDir);
  if (!path) return;
  try {
    const platform::WaitCursor busy;
    const ResultHtml page = MakeResultHtml(folder, *path, Panel(), Header(), HeaderText());
    // Thrown so that a layout error arising since the check ends in the same message as a failed
    // write.
    if (!page.error.empty()) throw std::runtime_error(page.error);
    // The image goes into the page's own folder under the name the page gives it, and before the
    // page, so a failed image leaves no new page behind.
    ui::SaveBitmapFile(host_.PictureImage(), (fs::path(*path).parent_path() / page.imageName).string());
    html::SaveHtmlPage(*path, page.lines);
  } catch (const std::exception& e) {
    platform::MsgBox(WithCause("HTML出力に失敗しました．", e), MsgButtons::Ok, MsgIcon::Error, "HTML出力");
    return;
  }
  OfferToOpen(*path, "HTML出力");
}

void OutputCommands::BtnBmpOut_Click() {
  HidePanel();
  const std::optional<std::string> path =
      AskPath("BMP形式で保存", "BMPﾌｧｲﾙ(*.bmp)|*.bmp", "bmp", doc_.Session.Settings.BmpDir);
  if (!path) return;
  try {
    ui::SaveBitmapFile(host_.PictureImage(), *path);
  } catch (const std::exception& e) {
    platform::MsgBox(WithCause("BMP出力に失敗しました．", e), MsgButtons::Ok, MsgIcon::Error, "BMPイメージ出力");
    return;
  }
  OfferToOpen(*path, "BMP出力");
}

void OutputCommands::BtnDxfOut_Click() {
  HidePanel();
  const SectionDoc& doc = doc_;
  // The mesh can be chosen only when it has at least one element. The empty first argument stands
  // where the CAD command passes its program's name.
  const std::optional<CadDrawingChoice> choice = AskCadDrawing("", doc.Model.Mesh.ElemCnt >= 1, window_);
  if (!choice) return;
  const std::optional<std::string> path =
      AskPath("DXF形式で保存", "DXFﾌｧｲﾙ(*.dxf)|*.dxf", "dxf", doc_.Session.DxfOutFolder);
  if (!path) return;
  // The drawing only points into the model: the shape is always given, the mesh is null unless
  // chosen. It must not outlive this call.
  const SectionDrawing drawing{&doc.Model.Shape, *choice == CadDrawingChoice::Mesh ? &doc.Model.Mesh : nullptr};
  try {
    const platform::WaitCursor busy;
    textfile::WriteTextFile(*path, SectionDxfText(drawing, cad::DxfStyle{doc.Session.CadLayerName, doc.Session.CadLayerColour}));
  } catch (const std::exception& e) {
    platform::MsgBox(WithCause("DXFファイルの出力に失敗しました．", e), MsgButtons::Ok, MsgIcon::Error, "DXF出力");
    return;
  }
  platform::MsgBox(*path + " に出力が完了しました．", MsgButtons::Ok, MsgIcon::Information, "DXF出力");
}

void OutputCommands::BtnCadOut_Click() {
  HidePanel();
  const SectionDoc& doc = doc_;
  const std::optional<CadDrawingChoice> choice = AskCadDrawing(doc.Session.Paths.CadName, doc.Model.Mesh.ElemCnt >= 1, window_);
  if (!choice) return;
  const SectionDrawing drawing{&doc.Model.Shape, *choice == CadDrawingChoice::Mesh ? &doc.Model.Mesh : nullptr};
  // No save dialog here: RunCadDrawing supplies the file name and the callback writes the drawing
  // to it. The callback refers to local variables, so it has to run before this method returns.
  cad::RunCadDrawing(doc.Session.Paths, [&](const std::string& drawingFile) {
    textfile::WriteTextFile(drawingFile, SectionCadText(drawing, doc.Session.CadLayerName, doc.Session.CadLayerColour));
  });
}

}  // namespace section
