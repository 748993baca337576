/*
 * Lets the user tick load patterns and output forms for a batch calculation and shows the results
 * of the last run on a second tab. The constructor builds the controls, has Form_Load fill them
 * from the binding, the session and the names, and only then connects the handlers. Changes of a
 * tick or folder go through MarkExistingFiles, which refreshes existing_, and BtnClc_Click relies
 * on that to ask before overwriting. An accepted choice leaves through Result. The session carries
 * ticks, numbering and column widths to the next opening, while folders and output ticks are
 * written through the binding's pointers.
 */
#include "common/ui/batch/batch_set_dialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <exception>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "common/ui/written_file_open.h"
#include "common/textfile/text_file.h"
#include "common/report/output_names.h"
#include "platform/core/file_dialog.h"
#include "common/ui/report/report_print.h"
#include "platform/core/message_box.h"
#include "platform/qt/desktop.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/form_events.h"

namespace batch {

namespace {

using platform::ControlKind;
using platform::ControlRow;
using platform::MakeMsg;
using platform::MsgBox;
using platform::MsgButtons;
using platform::MsgIcon;
using platform::TwipsRect;

constexpr const char* kRunTitle = "連続計算実行";
constexpr const char* kLogTitle = "連続計算ログ保存";
constexpr const char* kFrame2Caption = "連続計算する荷重パターン名をチェック";
// Replaces kFrame2Caption while at least one ticked pattern would overwrite a file; it explains
// the red names.
constexpr const char* kFrame2Marked =
    "連続計算する荷重パターン名をチェック  （赤で表示される荷重パターン名には既存の出力ファイルが存在します）";
constexpr const char* kAddNumberCaption = "荷重パターン番号を付加して出力";

// A parent stands before the rows that name it. Rows sharing a name form an array told apart by
// the number after the caption, and the order of the ChkOutPut rows (print, PDF, BMP, CSV, HTML,
// spreadsheet) is the order of RunChoice::Outputs and of the kept outputs.
constexpr ControlRow kBatchControls[] = {
    {"SSTab1", ControlKind::TabControl, "", {120, 120, 11160, 8520}},
    {"Page0", ControlKind::TabPage, "SSTab1", {}, "設定"},
    {"Page1", ControlKind::TabPage, "SSTab1", {}, "直前連続計算最大値一覧"},
    {"Frame2", ControlKind::Frame, "Page0", {120, 480, 10860, 3900}, kFrame2Caption},
    {"BtnCheck", ControlKind::CommandButton, "Page0", {120, 4440, 3000, 375}, "荷重パターン名全てチェック", 0, 60},
    {"BtnCheck", ControlKind::CommandButton, "Page0", {3240, 4440, 2400, 375}, "全てのチェックを外す", 1, 61},
    {"Frame1", ControlKind::Frame, "Page0", {120, 4920, 10860, 2460}, "出力したい形式を選択"},
    {"ChkOutPut", ControlKind::CheckBox, "Frame1", {240, 300, 1500, 300}, "印刷", 0, 62},
    {"Label4", ControlKind::Label, "Frame1", {1800, 330, 1000, 270}, "ﾌﾟﾘﾝﾀ名="},
    {"LblPrtInfo", ControlKind::Label, "Frame1", {2800, 330, 5400, 270}, "", 0},
    {"BtnPrtSetup", ControlKind::CommandButton, "Frame1", {8400, 270, 2280, 360}, "プリンタ設定", -1, 63},
    {"ChkOutPut", ControlKind::CheckBox, "Frame1", {240, 690, 2100, 300}, "PDF出力   出力先=", 1, 64},
    {"LblPdfOutPath", ControlKind::Label, "Frame1", {2400, 720, 7200, 270}, ""},
    {"BtnSelectFolder", ControlKind::CommandButton, "Frame1", {9720, 660, 960, 360}, "参照", 0, 65},
    {"ChkOutPut", ControlKind::CheckBox, "Frame1", {240, 1080, 2100, 300}, "BMP出力   出力先=", 2, 66},
    {"LblBmpOutPath", ControlKind::Label, "Frame1", {2400, 1110, 7200, 270}, ""},
    {"BtnSelectFolder", ControlKind::CommandButton, "Frame1", {9720, 1050, 960, 360}, "参照", 1, 67},
    {"ChkOutPut", ControlKind::CheckBox, "Frame1", {240, 1470, 2100, 300}, "CSV出力   出力先=", 3, 68},
    {"LblCsvOutPath", ControlKind::Label, "Frame1", {2400, 1500, 7200, 270}, ""},
    {"BtnSelectFolder", ControlKind::CommandButton, "Frame1", {9720, 1440, 960, 360}, "参照", 2, 69},
    {"ChkOutPut", ControlKind::CheckBox, "Frame1", {240, 1860, 2100, 300}, "HTML出力  出力先=", 4, 70},
    {"LblHtmlOutPath", ControlKind::Label, "Frame1", {2400, 1890, 7200, 270}, ""},
    {"BtnSelectFolder", ControlKind::CommandButton, "Frame1", {9720, 1830, 960, 360}, "参照", 3, 71},
    {"ChkOutPut", ControlKind::CheckBox, "Frame1", {240, 2160, 10400, 270},
     "EXCEL出力 (新たにEXCELを起動して荷重パターン毎にシートを追加して計算結果を貼り付けます。)", 5, 72},
    {"ChkAddPloadNo", ControlKind::CheckBox, "Page0", {120, 7560, 300, 300}, "", -1, 73},
    {"LblAddPloadNo", ControlKind::Label, "Page0", {450, 7575, 4800, 270}, kAddNumberCaption},
    {"BtnClc", ControlKind::CommandButton, "Page0", {5880, 7500, 2520, 450}, "連続計算実行(&G)", -1, 74},
    {"BtnCancel", ControlKind::CommandButton, "Page0", {8520, 7500, 2460, 450}, "キャンセル", 0, 75},
    {"BtnLogOut", ControlKind::CommandButton, "Page1", {120, 7500, 2400, 450}, "ログファイル出力", -1, 76},
    {"BtnColWidReset", ControlKind::CommandButton, "Page1", {2640, 7500, 2400, 450}, "カラム幅リセット", -1, 77},
    {"BtnCancel", ControlKind::CommandButton, "Page1", {8520, 7500, 2460, 450}, "閉じる", 1, 78},
};

// Indexed like BtnSelectFolder, LblOutPath and the binding's Folders: 0 PDF, 1 BMP, 2 CSV, 3 HTML.
// The check box of the same output is one further on, because ChkOutPut starts with printing.
constexpr std::array<const char*, 4> kFolderPrompts{"PDF出力先を選択してください。", "BMP出力先を選択してください。",
                                                    "CSC出力先を選択してください。", "HTML出力先を選択してください。"};

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Black is set outright rather than the style being cleared, so a name that was red goes back to
// black on the next marking.
void Colour(QWidget* w, bool red) { w->setStyleSheet(red ? "color: rgb(255, 0, 0);" : "color: rgb(0, 0, 0);"); }

}  // namespace

// Gives an empty string for a folder slot the binding leaves null and for outputs that have no
// folder, such as printing and the spreadsheet.
std::string OutputFolder(const DialogBinding& binding, Output output) {
  const auto at = [&](std::size_t i) { return binding.Folders[i] != nullptr ? *binding.Folders[i] : std::string(); };
  switch (output) {
    case Output::Pdf: return at(0);
    case Output::Bitmap: return at(1);
    case Output::Csv: return at(2);
    case Output::Html: return at(3);
    default: return {};
  }
}

// The table's controls must exist before the pattern boxes, which are placed inside Frame2, and
// the grid's model gets its size before the widget is made on it.
BatchSetDialog::BatchSetDialog(DialogBinding binding, DialogSession& session, const PatternNames& names,
                               std::string printerName, std::function<std::optional<std::string>()> printerSetup,
                               QWidget* parent)
    : QDialog(parent), binding_(std::move(binding)), session_(session), names_(names),
      printerSetup_(std::move(printerSetup)), kit_(this) {
  setObjectName("BatchSet");
  setWindowTitle("連続計算");
  kit_.Build(kBatchControls);
  SSTab1 = kit_.Get<QTabWidget>("SSTab1");
  Frame2 = kit_.Get<QGroupBox>("Frame2");
  for (int k = 0; k < kMaxPatterns; ++k) {
    // Ten boxes to a column, filled downwards: k = 23 lands in column 2, row 3, at left 120 + 2 *
    // 2130 = 4380 and top 300 + 3 * 345 = 1335.
    const double left = 120 + (k / 10) * 2130, top = 300 + (k % 10) * 345;
    ChkPloadName[static_cast<std::size_t>(k)] = static_cast<QCheckBox*>(kit_.Build(
        ControlRow{"ChkPloadName", ControlKind::CheckBox, "Frame2", TwipsRect{left, top, 2070, 300},
                   "荷重パターン名を表示", k, k}));
  }
  BtnCheck = kit_.Array<QPushButton, 2>("BtnCheck");
  ChkOutPut = kit_.Array<QCheckBox, kOutputCount>("ChkOutPut");
  LblOutPath = {kit_.Get<QLabel>("LblPdfOutPath"), kit_.Get<QLabel>("LblBmpOutPath"),
                kit_.Get<QLabel>("LblCsvOutPath"), kit_.Get<QLabel>("LblHtmlOutPath")};
  BtnSelectFolder = kit_.Array<QPushButton, 4>("BtnSelectFolder");
  // This label has an index in the table, so it is found under its name with the index, unlike the
  // lone controls around it.
  LblPrtInfo = kit_.Get<QLabel>("LblPrtInfo(0)");
  BtnPrtSetup = kit_.Get<QPushButton>("BtnPrtSetup");
  ChkAddPloadNo = kit_.Get<QCheckBox>("ChkAddPloadNo");
  LblAddPloadNo = kit_.Get<QLabel>("LblAddPloadNo");
  BtnClc = kit_.Get<QPushButton>("BtnClc");
  BtnClc->setToolTip("計算を実行します");
  BtnCancel = kit_.Array<QPushButton, 2>("BtnCancel");
  BtnLogOut = kit_.Get<QPushButton>("BtnLogOut");
  BtnColWidReset = kit_.Get<QPushButton>("BtnColWidReset");
  // The batch PDFs carry no password, whatever the preview's panel says.
  ChkOutPut[1]->setToolTip("パスワードなしのPDFを出力します");

  grid_.SetCols(Columns());
  // One row more than there are patterns: row 0 holds the headings, so pattern k sits in row k.
  grid_.SetRows(kMaxPatterns + 1);
  grid_.SetFixedRows(1);
  grid_.SetFixedCols(1);
  GridBatchRes = new platform::FlexGrid(grid_, SSTab1->widget(1));
  kit_.Register("GridBatchRes", GridBatchRes);
  platform::SetTwips(GridBatchRes, {120, 480, 10860, 6900});

  LblPrtInfo->setText(Q(printerName));
  // Without a setup callback the button stays disabled; BtnPrtSetup_Click checks again, since
  // calling an empty std::function throws.
  BtnPrtSetup->setEnabled(static_cast<bool>(printerSetup_));
  // Runs before the handlers are connected, so the many ticks it sets do not each search the disk
  // for existing files; it marks them once itself at the end.
  Form_Load();

  platform::OnClick(this, BtnClc, [this] { BtnClc_Click(); });
  platform::OnClick(this, BtnCancel, [this](int i) { BtnCancel_Click(i); });
  platform::OnClick(this, BtnCheck, [this](int i) { BtnCheck_Click(i); });
  platform::OnClick(this, BtnSelectFolder, [this](int i) { BtnSelectFolder_Click(i); });
  platform::OnClick(this, BtnPrtSetup, [this] { BtnPrtSetup_Click(); });
  platform::OnClick(this, BtnColWidReset, [this] { BtnColWidReset_Click(); });
  platform::OnClick(this, BtnLogOut, [this] { BtnLogOut_Click(); });
  // Patterns, outputs and numbering all decide which file names a run would write, so a change to
  // any of them renews existing_ and the red marks.
  platform::OnCheck(this, ChkPloadName, [this](int) { MarkExistingFiles(); });
  platform::OnCheck(this, ChkOutPut, [this](int) { MarkExistingFiles(); });
  platform::OnCheck(this, ChkAddPloadNo, [this] { MarkExistingFiles(); });
  platform::SetFixedTwipsSize(this, 11400, 8760);
}

BatchSetDialog::~BatchSetDialog() = default;

// Later steps override earlier ones: named patterns start ticked, then the ticks of the last run
// replace that, then the kept outputs are applied, then a hidden spreadsheet output is cleared.
void BatchSetDialog::Form_Load() {
  for (int k = 1; k <= kMaxPatterns; ++k) {
    // Names count from 1 and boxes from 0, so pattern 1 is box 0.
    QCheckBox* box = ChkPloadName[static_cast<std::size_t>(k - 1)];
    const std::string& name = names_[static_cast<std::size_t>(k)];
    if (!name.empty()) {
      box->setText(Q(name));
      box->setChecked(true);
    } else {
      // An unnamed pattern shows just its number and cannot be ticked, which keeps it out of every
      // run.
      box->setText(Q(" " + std::to_string(k)));
      box->setEnabled(false);
    }
  }
  // Patterns sharing a name need their number to be told apart, so numbering is ticked and locked.
  // BtnClc_Click sees the disabled box and leaves the user's own kept choice alone.
  if (HasDuplicatePatternNames(names_)) {
    ChkAddPloadNo->setChecked(true);
    ChkAddPloadNo->setEnabled(false);
    LblAddPloadNo->setText(QString::fromUtf8(kAddNumberCaption) + QString::fromUtf8("(同名有)"));
    Colour(LblAddPloadNo, true);
  } else {
    ChkAddPloadNo->setChecked(session_.KeptAddNumber);
  }
  for (int i = 0; i < 4; ++i) {
    const std::string folder = binding_.Folders[static_cast<std::size_t>(i)] != nullptr
                                   ? *binding_.Folders[static_cast<std::size_t>(i)]
                                   : std::string();
    if (!folder.empty()) {
      platform::ShowPath(LblOutPath[static_cast<std::size_t>(i)], folder);
    } else {
      // An output without a folder has nowhere to write; i + 1 skips the print box, so folder 0
      // (PDF) belongs to box 1.
      ChkOutPut[static_cast<std::size_t>(i + 1)]->setEnabled(false);
    }
  }
  // With no run to show, the results tab is closed off and the settings tab stays in front.
  if (!binding_.Summary->HoldsRun()) {
    SSTab1->setTabEnabled(1, false);
    BtnLogOut->hide();
  } else {
    // Kept widths count only if the first is above zero; otherwise, as before the results were
    // ever closed with their own button, the opening widths apply.
    const std::vector<int>& widths =
        !session_.KeptWidths.empty() && session_.KeptWidths[0] > 0 ? session_.KeptWidths : binding_.OpeningWidths;
    // Stops at the shorter of columns and widths, so a short list leaves the remaining columns as
    // they are.
    for (int c = 0; c < Columns() && static_cast<std::size_t>(c) < widths.size(); ++c) {
      grid_.SetColWidth(c, widths[static_cast<std::size_t>(c)]);
    }
    for (int c = 1; c < Columns(); ++c) grid_.SetColAlignment(c, platform::FlexAlignment::LeftCenter);
    FillSummaryGrid();
    for (int k = 1; k <= kMaxPatterns; ++k) {
      QCheckBox* box = ChkPloadName[static_cast<std::size_t>(k - 1)];
      // A pattern that has lost its name since the last run is disabled here and stays unticked,
      // whatever the session kept.
      if (box->isEnabled()) box->setChecked(session_.KeptPatterns[static_cast<std::size_t>(k)]);
    }
    SSTab1->setCurrentIndex(1);
  }
  if (binding_.KeptOutputs != nullptr) {
    // Only the value 1 ticks a box; BtnClc_Click writes back 1 or 0.
    for (std::size_t o = 0; o < ChkOutPut.size(); ++o) ChkOutPut[o]->setChecked((*binding_.KeptOutputs)[o] == 1);
  }
  // Has to follow the kept outputs: otherwise a tick kept from earlier would remain on a box the
  // user can no longer see and go into the run.
  if (binding_.SpreadsheetHidden) {
    ChkOutPut[5]->setChecked(false);
    ChkOutPut[5]->hide();
  }
  MarkExistingFiles();
}

// Row 0 of the log supplies the headings, and column 0 is numbered here rather than taken from the
// log. Each log row must hold at least Columns() entries.
void BatchSetDialog::FillSummaryGrid() {
  grid_.SetTextMatrix(0, 0, "No");
  const SummaryLog& log = *binding_.Summary;
  for (int c = 1; c < Columns(); ++c) grid_.SetTextMatrix(0, c, log.Row(0)[static_cast<std::size_t>(c)]);
  for (int k = 1; k <= kMaxPatterns; ++k) {
    const auto row = log.Row(k);
    grid_.SetTextMatrix(k, 0, " " + std::to_string(k));
    for (int c = 1; c < Columns(); ++c) {
      // Column 1 decides for the whole row: if it is empty, as for a pattern that was not
      // calculated, the other cells are blanked too and just the number remains.
      grid_.SetTextMatrix(k, c, row[1].empty() ? std::string() : row[static_cast<std::size_t>(c)]);
    }
  }
}

// Reads the boxes as they stand now and checks nothing; patterns go to places 1 to kMaxPatterns,
// outputs keep the order of ChkOutPut.
RunChoice BatchSetDialog::Ticked() const {
  RunChoice choice;
  for (int k = 1; k <= kMaxPatterns; ++k) {
    choice.Patterns[static_cast<std::size_t>(k)] = ChkPloadName[static_cast<std::size_t>(k - 1)]->isChecked();
  }
  for (std::size_t o = 0; o < ChkOutPut.size(); ++o) choice.Outputs[o] = ChkOutPut[o]->isChecked();
  choice.AddNumber = ChkAddPloadNo->isChecked();
  return choice;
}

// Searches for the files the present ticks would write and keeps the answer in existing_, which
// both the red marks here and the overwrite question in BtnClc_Click use.
void BatchSetDialog::MarkExistingFiles() {
  RunChoice ticked = Ticked();
  PatternNames captions;
  for (int k = 1; k <= kMaxPatterns; ++k) {
    captions[static_cast<std::size_t>(k)] = ChkPloadName[static_cast<std::size_t>(k - 1)]->text().toStdString();
  }
  existing_ = FindExistingOutputs(
      ticked, captions, binding_.DataTitle, [this](Output o) { return OutputFolder(binding_, o); },
      [](const std::string& path) {
        std::error_code ec;
        // The error_code form does not throw; a path that cannot be examined counts as not
        // existing.
        return std::filesystem::exists(path, ec);
      });
  for (int k = 1; k <= kMaxPatterns; ++k) {
    Colour(ChkPloadName[static_cast<std::size_t>(k - 1)], existing_.Patterns[static_cast<std::size_t>(k)]);
  }
  Frame2->setTitle(existing_.Any ? kFrame2Marked : kFrame2Caption);
}

// Each refusal returns with the window still open, so the user can correct the choice. The outputs
// and numbering are kept only once all questions are passed.
void BatchSetDialog::BtnClc_Click() {
  RunChoice choice = Ticked();
  // Stored before the checks, so the pattern ticks are remembered even if the run is then refused.
  session_.KeptPatterns = choice.Patterns;
  if (choice.PatternCount() == 0) {
    MsgBox(MakeMsg(MsgIcon::Warning, MsgButtons::Ok, kRunTitle, "出力対象の荷重パターン名が選択されていません。"));
    return;
  }
  // Every pattern would be calculated first and then fail to print: the
  // run is refused before it starts, as every print command is.
  if (choice.Output(Output::Print) && binding_.Printing != nullptr &&
      report::RefusedWithoutPrinter(*binding_.Printing, this)) {
    return;
  }
  // Uses the result of the last marking, and any answer but Yes leaves the window open.
  if (existing_.Any &&
      MsgBox(MakeMsg(MsgIcon::Warning, MsgButtons::YesNo, kRunTitle,
                     "赤で表示されている荷重パターン名の既存の" + existing_.Kinds +
                         "出力ファイルを上書きしてもよろしいですか？")) != platform::MsgAnswer::Yes) {
    return;
  }
  if (binding_.KeptOutputs != nullptr) {
    for (std::size_t o = 0; o < choice.Outputs.size(); ++o) (*binding_.KeptOutputs)[o] = choice.Outputs[o] ? 1 : 0;
  }
  // A tick forced by duplicate names is not the user's choice and is not carried over to other
  // data.
  if (ChkAddPloadNo->isEnabled()) session_.KeptAddNumber = choice.AddNumber;
  // Set before accept(), so the choice is in place when the window closes.
  Result = choice;
  accept();
}

// Index 1 is the close button of the results tab and keeps the column widths for the next opening;
// index 0 on the settings tab discards without storing them.
void BatchSetDialog::BtnCancel_Click(int Index) {
  if (Index == 1) {
    session_.KeptWidths.assign(static_cast<std::size_t>(Columns()), 0);
    for (int c = 0; c < Columns(); ++c) session_.KeptWidths[static_cast<std::size_t>(c)] = grid_.ColWidth(c);
  }
  reject();
}

void BatchSetDialog::BtnCheck_Click(int Index) {
  for (QCheckBox* box : ChkPloadName) {
    if (Index == 0) {
      // Ticking all passes over unnamed patterns, which are disabled; clearing needs no such test.
      if (box->isEnabled()) box->setChecked(true);
    } else {
      box->setChecked(false);
    }
  }
}

void BatchSetDialog::BtnSelectFolder_Click(int Index) {
  if (Index < 0 || Index > 3) return;
  platform::FileDialogRequest request;
  request.kind = platform::FileDialogKind::Folder;
  request.title = kFolderPrompts[static_cast<std::size_t>(Index)];
  // Points at the caller's own string, so a folder stored through it outlives this window. A null
  // slot ends the call before any dialog appears.
  std::string* slot = binding_.Folders[static_cast<std::size_t>(Index)];
  if (slot == nullptr) return;
  request.initialDir = *slot;
  const std::optional<std::string> chosen = platform::ShowFileDialog(request);
  if (!chosen) return;
  std::string folder = *chosen;
  while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
  // Tested before the slot is changed, so a folder that refuses writing leaves the previous one in
  // force.
  if (!CanWriteInto(folder)) {
    MsgBox(MakeMsg(MsgIcon::Warning, MsgButtons::Ok, "フォルダチェック",
                   folder.empty() ? std::string("選択した場所には書き込みできません．")
                                  : folder + "には書き込みできません．"));
    return;
  }
  *slot = folder;
  platform::ShowPath(LblOutPath[static_cast<std::size_t>(Index)], folder);
  // The new folder may hold files of the same names, or the old one may have been the reason for
  // the red marks.
  MarkExistingFiles();
}

void BatchSetDialog::BtnPrtSetup_Click() {
  if (!printerSetup_) return;
  // An empty result leaves the printer name shown as it was.
  if (const std::optional<std::string> name = printerSetup_()) LblPrtInfo->setText(Q(*name));
}

void BatchSetDialog::BtnColWidReset_Click() {
  for (int c = 0; c < Columns() && static_cast<std::size_t>(c) < binding_.ResetWidths.size(); ++c) {
    grid_.SetColWidth(c, binding_.ResetWidths[static_cast<std::size_t>(c)]);
  }
}

void BatchSetDialog::BtnLogOut_Click() {
  std::string scratch;
  // With a LogFolder bound, the reference changes the caller's string; otherwise the folder lives
  // in scratch and is forgotten on return.
  std::string& folder = binding_.LogFolder != nullptr ? *binding_.LogFolder : scratch;
  if (folder.empty()) folder = binding_.DataFolder;
  platform::FileDialogRequest request;
  request.kind = platform::FileDialogKind::Save;
  request.title = "連続計算ログを保存する";
  request.filter = "ゼンク構造解析12－連続計算ログ(*.LOG)|*.LOG";
  request.defaultSuffix = "log";
  request.initialDir = folder;
  request.overwritePrompt = true;
  // The data file's title stays as it is: later runs name their files
  // after it.
  request.fileName = LogProposedName(binding_.DataTitle, session_.RunStamp);
  const std::optional<std::string> chosen = platform::ShowFileDialog(request);
  if (!chosen || chosen->empty()) return;
  const report::ChosenOutput parts = report::SplitChosenPath(*chosen);
  if (parts.FileName.empty() || parts.Folder.empty()) return;
  const std::string path = (std::filesystem::path(parts.Folder) / parts.FileName).string();
  // A failed write is reported and leaves the window open, with the log title and folder still
  // unchanged.
  try {
    textfile::WriteLines(path, LogLines(*binding_.Summary, binding_.DataTitle));
  } catch (const std::exception&) {
    MsgBox(MakeMsg(MsgIcon::Error, MsgButtons::Ok, kLogTitle, "連続計算ログの保存に失敗しました．"));
    return;
  }
  session_.LogTitle = parts.FileName;
  // Writes through the reference, so the next save starts in the folder just used.
  folder = parts.Folder;
  if (MsgBox(MakeMsg(MsgIcon::Information, MsgButtons::YesNo, kLogTitle,
                     "連続計算のログを" + path + "に保存しました．ログファイルを開きますか？")) ==
      platform::MsgAnswer::Yes) {
    ui::OpenWrittenFile(path, kLogTitle, parentWidget());
  }
  // Saving a log asks for no run, so the window closes as rejected. The column widths are not kept
  // on this way out.
  reject();
}

}  // namespace batch
