/*
 * Lets the user edit a working copy of the shortcut keys and hands it back only when OK is
 * confirmed. Edits go into form_; the grid and the name box are refreshed from it. One combo box
 * serves the whole grid: CommitKeyCombo stores its choice for editedRow_ and may then lay it over
 * the current row. The button handlers that read or replace form_ commit that box first, so a
 * choice still open is not lost. Commands count from 1 in form_ and editedRow_, while the grid's
 * rows count from 0.
 */
#include "common/ui/commands/shortcut_key_dialog.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>
#include <exception>
#include <filesystem>
#include <utility>

#include "common/ui/written_file_open.h"
#include "common/textfile/line_source.h"
#include "common/textfile/text_file.h"
#include "common/ui/file_text_boxes.h"
#include "platform/core/file_dialog.h"
#include "platform/core/message_box.h"
#include "platform/core/twips.h"
#include "platform/qt/desktop.h"
#include "platform/qt/form_events.h"
#include "platform/qt/modal.h"
#include "platform/qt/number_list_keys.h"

namespace commands {

namespace {

using platform::ControlKind;
using platform::ControlRow;
using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;

// The names are the keys by which the constructor fetches the widgets from kit_, so a name changed
// here must change there too.
constexpr ControlRow kShortCutControls[] = {
    {"Label1", ControlKind::Label, "", {120, 180, 600, 300}, "セット"},
    {"TxtShortCutSetName", ControlKind::TextBox, "", {720, 120, 3600, 330}, "", -1, 0},
    {"BtnInit", ControlKind::CommandButton, "", {4560, 120, 1200, 375}, "初期化", -1, 2},
    {"BtnInPort", ControlKind::CommandButton, "", {5880, 120, 1200, 375}, "インポート", -1, 3},
    {"BtnExport", ControlKind::CommandButton, "", {7200, 120, 1200, 375}, "エクスポート", -1, 4},
    {"BtnOK", ControlKind::CommandButton, "", {5040, 6720, 1620, 420}, "確定", -1, 5},
    {"BtnCancel", ControlKind::CommandButton, "", {6780, 6720, 1620, 420}, "ｷｬﾝｾﾙ", -1, 6},
};

// Twips, like the control table. The grid ends at 120 + 8280 = 8400, the right edge of BtnExport
// and BtnCancel, and at 600 + 5940 = 6540, above the lower buttons at 6720.
constexpr double kGridLeft = 120, kGridTop = 600, kGridWidth = 8280, kGridHeight = 5940;
// Together 7500 of the grid's 8280 twips, which leaves room for the vertical scroll bar.
constexpr double kNameColumn = 5000, kKeyColumn = 2500;
constexpr const char* kCsvFilter = "CSVﾌｧｲﾙ(*.csv)|*.csv";

// Qt reads the bytes as UTF-8, the encoding toStdString gives back, so texts pass between form_
// and the widgets unchanged.
QString Q(const std::string& s) { return QString::fromStdString(s); }

// The folder and name of a chosen file.
std::pair<std::string, std::string> SplitPath(const std::string& path) {
  // "work/keys.csv" gives "work" and "keys.csv"; a path that ends in a separator gives an empty
  // name.
  const std::filesystem::path p(path);
  return {p.parent_path().string(), p.filename().string()};
}

}  // namespace

// Widgets are created and filled before the signals are connected, so that filling them cannot
// start a commit.
ShortCutKeySet::ShortCutKeySet(const ShortCutScheme& scheme, const ShortCutTable& table, std::string workDir,
                               QWidget* parent)
    : QDialog(parent), form_(scheme, table), workDir_(std::move(workDir)), kit_(this) {
  setObjectName("ShortCutKeySet");
  setWindowTitle("ショートカットキーの設定");
  kit_.Build(kShortCutControls);
  TxtShortCutSetName = kit_.Get<QLineEdit>("TxtShortCutSetName");
  ui::KeepFileText(TxtShortCutSetName);
  BtnOK = kit_.Get<QPushButton>("BtnOK");
  BtnCancel = kit_.Get<QPushButton>("BtnCancel");
  BtnInit = kit_.Get<QPushButton>("BtnInit");
  BtnInPort = kit_.Get<QPushButton>("BtnInPort");
  BtnExport = kit_.Get<QPushButton>("BtnExport");

  GridShortCut = kit_.Make<QTableWidget>(this, "GridShortCut", {kGridLeft, kGridTop, kGridWidth, kGridHeight},
                                         form_.Scheme().CommandCount(), 2);
  GridShortCut->setHorizontalHeaderLabels({"コマンド名", "ショートカットキー"});
  GridShortCut->verticalHeader()->hide();
  GridShortCut->verticalHeader()->setDefaultSectionSize(static_cast<int>(platform::TwipsToPixels(300)));
  GridShortCut->setColumnWidth(0, static_cast<int>(platform::TwipsToPixels(kNameColumn)));
  GridShortCut->setColumnWidth(1, static_cast<int>(platform::TwipsToPixels(kKeyColumn)));
  GridShortCut->setEditTriggers(QAbstractItemView::NoEditTriggers);
  GridShortCut->setSelectionBehavior(QAbstractItemView::SelectRows);
  GridShortCut->setSelectionMode(QAbstractItemView::SingleSelection);
  // Both items of a row are created here because ShowKeys and CommitKeyCombo write to the key
  // cell's item without testing for null.
  for (int c = 1; c <= form_.Scheme().CommandCount(); ++c) {
    auto* name = new QTableWidgetItem(Q(form_.Scheme().Command(c).Name));
    GridShortCut->setItem(c - 1, 0, name);
    GridShortCut->setItem(c - 1, 1, new QTableWidgetItem());
  }

  // As a child of the viewport the box shares the coordinates visualRect returns, so a cell's
  // rectangle can be used for it directly.
  ComboShortCutKey = new QComboBox(GridShortCut->viewport());
  ComboShortCutKey->setObjectName("ComboShortCutKey");
  platform::PickTypedNumbers(ComboShortCutKey);
  ComboShortCutKey->setStyleSheet("QComboBox { background-color: rgb(255, 255, 192); }");
  // "なし" takes index 0 and slot k lands at index k, so the combo index is itself the number that
  // CommitKey takes and KeyOfCommand holds.
  ComboShortCutKey->addItem("なし");
  for (int k = 1; k <= kShortCutSlotCount; ++k) ComboShortCutKey->addItem(Q(ShortCutKeySlots()[static_cast<std::size_t>(k)].Name));
  ComboShortCutKey->setMaxVisibleItems(20);
  ComboShortCutKey->hide();

  TxtShortCutSetName->setText(Q(form_.SetName));
  ShowKeys();

  QObject::connect(GridShortCut, &QTableWidget::cellClicked, this, [this](int row, int) { GridShortCut_Click(row + 1); });
  // Covers moves by keyboard as well as by mouse. A move within the row leaves the box as it is.
  QObject::connect(GridShortCut, &QTableWidget::currentCellChanged, this,
                   [this](int row, int, int previous, int) {
                     if (row != previous) CommitKeyCombo(true);
                   });
  // Scrolling stores the choice and closes the box; a click on a row opens it again.
  QObject::connect(GridShortCut->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
    if (editedRow_ > 0 && ComboShortCutKey->isVisible()) CommitKeyCombo(false);
  });
  platform::OnClick(this, BtnOK, [this] { BtnOK_Click(); });
  platform::OnClick(this, BtnCancel, [this] { BtnCancel_Click(); });
  platform::OnClick(this, BtnInit, [this] { BtnInit_Click(); });
  platform::OnClick(this, BtnInPort, [this] { BtnInPort_Click(); });
  platform::OnClick(this, BtnExport, [this] { BtnExport_Click(); });
  platform::SetFixedTwipsSize(this, 8520, 7260);
}

void ShortCutKeySet::ShowKeys() {
  for (int c = 1; c <= form_.Scheme().CommandCount(); ++c) GridShortCut->item(c - 1, 1)->setText(Q(form_.KeyText(c)));
}

// The order matters: the old row is stored before editedRow_ moves on. With row 3 open and the
// grid's current row at index 4, the choice goes to command 3 and the box reopens on 4 + 1 = 5.
void ShortCutKeySet::CommitKeyCombo(bool reopen) {
  ComboShortCutKey->hide();
  // 0 means that no row is open; the combo then still holds an old index, which must not reach a
  // command.
  if (editedRow_ > 0) {
    form_.CommitKey(editedRow_, ComboShortCutKey->currentIndex());
    GridShortCut->item(editedRow_ - 1, 1)->setText(Q(form_.KeyText(editedRow_)));
  }
  // currentRow is -1 when the grid has no current cell, which gives 0 and ends below with the box
  // closed.
  editedRow_ = GridShortCut->currentRow() + 1;
  if (!reopen || editedRow_ < 1) {
    editedRow_ = 0;
    return;
  }
  const QRect cell = GridShortCut->visualRect(GridShortCut->model()->index(editedRow_ - 1, 1));
  ComboShortCutKey->setGeometry(cell.left(), cell.top(), cell.width(), std::max(cell.height(), 20));
  ComboShortCutKey->setCurrentIndex(form_.KeyOfCommand[static_cast<std::size_t>(editedRow_)]);
  ComboShortCutKey->show();
  // The typed name goes into form_ before OpenRow and is read back after it, so that the call
  // works on what the user sees and the box shows what it leaves.
  form_.SetName = TxtShortCutSetName->text().toStdString();
  form_.OpenRow();
  TxtShortCutSetName->setText(Q(form_.SetName));
  ComboShortCutKey->setFocus();
}

void ShortCutKeySet::GridShortCut_Click(int row) {
  if (row < 1 || row > form_.Scheme().CommandCount()) return;
  {
    // Without the blocker setCurrentCell would run CommitKeyCombo through currentCellChanged, and
    // the call below would run it a second time.
    const QSignalBlocker quiet(GridShortCut);
    GridShortCut->setCurrentCell(row - 1, 1);
    GridShortCut->selectRow(row - 1);
  }
  // Needed also when the row is already current: after a scroll closed the box, no
  // currentCellChanged comes to reopen it.
  CommitKeyCombo(true);
}

bool ShortCutKeySet::TakeSetName(const char* title) {
  form_.SetName = TxtShortCutSetName->text().toStdString();
  const std::string refused = form_.SetNameRefusal();
  if (refused.empty()) return true;
  platform::MsgBox(refused, MsgButtons::Ok, MsgIcon::Warning, title);
  return false;
}

// Either refusal leaves the dialog open with Result unset, so the user can correct the entry and
// press OK again.
void ShortCutKeySet::BtnOK_Click() {
  CommitKeyCombo(false);
  const std::string duplicate = form_.DuplicateMessage();
  if (!duplicate.empty()) {
    platform::MsgBox(duplicate, MsgButtons::Ok, MsgIcon::Warning, "重複チェック");
    return;
  }
  if (!TakeSetName("ショートカットキーの設定")) return;
  Result = form_.Table();
  accept();
}

void ShortCutKeySet::BtnCancel_Click() { reject(); }

void ShortCutKeySet::BtnInit_Click() {
  // Committing also sets editedRow_ to 0, so the old choice cannot be written over the initial
  // keys later. If the question is declined, that choice stays in the grid.
  CommitKeyCombo(false);
  if (platform::MsgBox("ショートカットキーの設定を初期化してもよろしいですか？", MsgButtons::OkCancel,
                       MsgIcon::Warning, "初期化") != MsgAnswer::Ok) {
    return;
  }
  form_.Initialise();
  TxtShortCutSetName->setText(Q(form_.SetName));
  ShowKeys();
}

void ShortCutKeySet::BtnExport_Click() {
  CommitKeyCombo(false);
  if (!TakeSetName("ショートカット・キーエクスポート")) return;
  platform::FileDialogRequest request;
  request.kind = platform::FileDialogKind::Save;
  request.title = "CSV形式で保存";
  request.filter = kCsvFilter;
  request.defaultSuffix = "csv";
  request.initialDir = workDir_;
  const std::optional<std::string> path = platform::ShowFileDialog(request);
  // A path without a file name counts as a cancel.
  if (!path || path->empty() || SplitPath(*path).second.empty()) return;
  try {
    // Writes the dialog's present state, confirmed or not; the table in force is untouched.
    textfile::WriteLines(*path, form_.FileLines());
  } catch (const std::exception&) {
    platform::MsgBox("ショートカットキーのエクスポートに失敗しました．他のソフトでファイルが開かれていないか確認して下さい。",
                     MsgButtons::Ok, MsgIcon::Error, "ショートカットキー・エクスポート");
    return;
  }
  ui::OfferToOpenWrittenFile(*path, "ショートカット・キーエクスポート", this);
}

void ShortCutKeySet::BtnInPort_Click() {
  CommitKeyCombo(false);
  constexpr const char* kTitle = "ショートカットキー・インポート";
  if (platform::MsgBox("ショートカットキーの設定をインポートしてもよろしいですか？", MsgButtons::OkCancel,
                       MsgIcon::Warning, kTitle) != MsgAnswer::Ok) {
    return;
  }
  platform::FileDialogRequest request;
  request.kind = platform::FileDialogKind::Open;
  request.title = "ショートカットキー設定をインポートする";
  request.filter = kCsvFilter;
  request.defaultSuffix = "csv";
  request.initialDir = workDir_;
  const std::optional<std::string> path = platform::ShowFileDialog(request);
  if (!path || path->empty()) return;
  // Held in an optional so that only the opening is inside the try block while the lines remain
  // usable after it.
  std::optional<textfile::LineSource> lines;
  try {
    lines.emplace(textfile::LineSource::Open(*path));
  } catch (const std::exception&) {
    platform::MsgBox("ショートカットキー設定のインポートに失敗しました．", MsgButtons::Ok, MsgIcon::Error, kTitle);
    return;
  }
  form_.SetName = TxtShortCutSetName->text().toStdString();
  // On refusal the name box and the grid are not refreshed from form_.
  if (!form_.Import(*lines)) {
    platform::MsgBox("選択したファイルはショートカットキーの設定データではありません．", MsgButtons::Ok,
                     MsgIcon::Warning, kTitle);
    return;
  }
  TxtShortCutSetName->setText(Q(form_.SetName));
  ShowKeys();
}

bool RunShortCutKeySet(const ShortCutScheme& scheme, ShortCutTable& table, const std::string& workDir,
                       QWidget* parent) {
  ShortCutKeySet dialog(scheme, table, workDir, parent);
  platform::ExecModal(dialog);
  // Closing without OK leaves the caller's table and the key file as they were.
  if (dialog.result() != QDialog::Accepted || !dialog.Result) return false;
  // The keys work at once; the file keeps them for the next start.
  table = *dialog.Result;
  // The file's lines come from a form, so a new one is built over the table just taken over.
  const ShortCutKeyForm written(scheme, table);
  try {
    textfile::WriteLines((std::filesystem::path(workDir) / scheme.File().FileName).string(), written.FileLines());
  } catch (const std::exception&) {
    platform::MsgBox("ショートカットキーの設定を保存できませんでした．設定は今回の起動中だけ有効です．", MsgButtons::Ok,
                     MsgIcon::Error, "ショートカットキーの設定");
  }
  return true;
}

}  // namespace commands
