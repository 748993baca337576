#include "frame/ui/input/node_page.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <algorithm>
#include <exception>

#include "common/basic/number_text.h"
#include "common/ui/number_boxes.h"
#include "frame/document/frame_doc.h"
#include "frame/files/model_files.h"
#include "frame/input/grid_layouts.h"
#include "frame/input/grid_refill.h"
#include "frame/input/page_commit.h"
#include "frame/input/renumbering.h"
#include "frame/input/sorting.h"
#include "frame/input/work_region.h"
#include "frame/ui/generate/generator_commands.h"
#include "frame/ui/input/bulk_edit_entry.h"
#include "frame/ui/input/input_pages.h"
#include "frame/ui/input/model_rewrite.h"
#include "frame/ui/support_picker_dialog.h"
#include "platform/core/message_box.h"
#include "platform/core/system_error_text.h"
#include "platform/core/twips.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/form_events.h"
#include "platform/qt/form_values.h"

namespace frame {

using platform::ControlKind;
using platform::ControlRow;
using platform::IndexedName;
using platform::SetOptionValue;

namespace {

// Where the support-kind picker opens, from the main window's top left.
constexpr double kSupportPickerLeft = 4980;
constexpr double kSupportPickerTop = 5320;

constexpr ControlRow kNodeCommands[] = {
    {"LblNodeCnt", ControlKind::Label, "", {120, 540, 1800, 270}},
    {"BtnNodeCmd", ControlKind::CommandButton, "", {1980, 480, 600, 360}, "追加", 0},
    {"BtnNodeCmd", ControlKind::CommandButton, "", {2610, 480, 600, 360}, "挿入", 1},
    {"BtnNodeCmd", ControlKind::CommandButton, "", {3240, 480, 600, 360}, "削除", 2},
};

}  // namespace

NodePage::NodePage(QWidget* page, platform::FormKit& kit, FrameDoc& doc, InputHost& host)
    : InputPage(page, kit, doc, host), settenRows_(doc.Model, doc.Session.Settings) {
  kit_.Build(kNodeCommands, page);
  LblNodeCnt = kit_.Get<QLabel>("LblNodeCnt");
  BtnNodeCmd = kit_.Array<QPushButton, 3>("BtnNodeCmd");
  platform::OnClick(this, BtnNodeCmd, [this](int i) { BtnNodeCmd_Click(i); });
  MakeCopyButtons(page, 0, {4200, 480, 1095, 360});

  TabSagyo = kit_.Make<QTabWidget>(page, "TabSagyo", {120, 960, 5175, 2400});
  QWidget* region = kit_.AddPage(TabSagyo, "作業領域設定");
  QWidget* onPicture = kit_.AddPage(TabSagyo, "イメージ上で処理");
  // Beside the tabs of TabSagyo, left of the paste button.
  BtnGetRyoiki = kit_.Make<QPushButton>(page, "BtnGetRyoiki", {3300, 900, 870, 330}, "領域取得");
  BtnGetRyoiki->setToolTip("節点の座標から作業領域を自動取得します");
  platform::OnClick(this, BtnGetRyoiki, [this] { BtnGetRyoiki_Click(); });
  // The base point in the first row, the size in the second, each box with
  // its caption before it.
  const char* baseCaptions[] = {"基点Ｘ", "基点Ｙ", "基点Ｚ"};
  const char* sizeCaptions[] = {"Ｗ(X)", "Ｄ(Y)", "Ｈ(Z)"};
  for (int i = 0; i < 3; ++i) {
    const double left = 120.0 + i * 1620;
    kit_.MakeLabel(region, baseCaptions[i], {left, 510, 720, 270});
    TxtRyoikiKijun[i] = kit_.Make<QLineEdit>(region, IndexedName("TxtRyoikiKijun", i), {left + 720, 480, 840, 330});
    kit_.MakeLabel(region, sizeCaptions[i], {left, 900, 720, 270});
    TxtRyoikiLen[i] = kit_.Make<QLineEdit>(region, IndexedName("TxtRyoikiLen", i), {left + 720, 870, 840, 330});
  }
  kit_.MakeLabel(region, "ｽﾅｯﾌﾟﾋﾟｯﾁ", {120, 1290, 900, 270});
  TxtSnapPit = kit_.Make<QLineEdit>(region, "TxtSnapPit", {1020, 1260, 840, 330});
  const char* pitchSteps[] = {"▼", "▲"};
  const char* pitchTips[] = {"スナップピッチを小さくします", "スナップピッチを大きくします"};
  for (int i = 0; i < 2; ++i) {
    BtnSnapPit[static_cast<std::size_t>(i)] =
        kit_.Make<QPushButton>(region, IndexedName("BtnSnapPit", i), {1890.0 + i * 240, 1260, 240, 330}, pitchSteps[i]);
    BtnSnapPit[static_cast<std::size_t>(i)]->setToolTip(pitchTips[i]);
  }
  QWidget* shown = kit_.OptionGroup(region, {2400, 1260, 2640, 330});
  const char* shownCaptions[] = {"非表示", "領域表示"};
  for (int i = 0; i < 2; ++i) {
    OptRyoikiDsp[i] =
        kit_.Make<QRadioButton>(shown, IndexedName("OptRyoikiDsp", i), {i * 1320.0, 0, 1260, 330}, shownCaptions[i]);
  }
  QWidget* plane = kit_.OptionGroup(region, {120, 1680, 4920, 330});
  const char* planeCaptions[] = {"ＸＹ", "ＸＺ", "ＹＺ"};
  for (int i = 0; i < 3; ++i) {
    OptSagyoPlane[i] =
        kit_.Make<QRadioButton>(plane, IndexedName("OptSagyoPlane", i), {i * 1320.0, 0, 1260, 330}, planeCaptions[i]);
  }
  QWidget* nodeModes = kit_.OptionGroup(onPicture, {120, 540, 4920, 360});
  const char* nodeModeCaptions[] = {"解除", "追加", "移動"};
  const char* nodeModeTips[] = {"イメージ上で処理を解除します", "イメージ上で節点を追加します",
                                "イメージ上で節点を移動します"};
  for (int i = 0; i < 3; ++i) {
    OptNodeImg[i] = kit_.Make<QRadioButton>(nodeModes, IndexedName("OptNodeImg", i), {i * 1200.0, 0, 1140, 360},
                                            nodeModeCaptions[i]);
    OptNodeImg[i]->setToolTip(nodeModeTips[i]);
  }
  platform::OnSelect(this, OptNodeImg, [this](int i) { OptNodeImg_Click(i); });
  // The wizard that builds nodes and members in bulk, below the picture's
  // node modes.
  BtnNodeGen = kit_.Make<QPushButton>(onPicture, "BtnNodeGen", {120, 1140, 3000, 450}, "　構造作成　ウィザード");
  BtnNodeGen->setToolTip("等ピッチの構造を作成します");
  platform::OnClick(this, BtnNodeGen, [this] { BtnNodeGen_Click(); });

  GridSetten = kit_.Make<platform::FlexGrid>(page, "GridSetten", {120, 3480, 5175, 5055}, doc_.View.Grids.GridSetten);
  for (int i = 0; i < 3; ++i) {
    TxtPos[i] = kit_.Make<QLineEdit>(page, IndexedName("TxtPos", i), {570.0 + i * 1000, 3780, 1000, 300});
    TxtPos[i]->hide();
  }
  ComboSup = kit_.Make<QComboBox>(page, "ComboSup", {3570, 3780, 1200, 300});
  ComboSup->hide();
  platform::SetComboItems(ComboSup, std::vector<std::string>(SupportKinds().begin(), SupportKinds().end()));
  // Just above the node grid's support column, in the empty lower corner of
  // TabSagyo: the grid takes all the height below.
  BtnSupportHelp = kit_.Make<QPushButton>(page, IndexedName("BtnEtcCmd", 3), {3900, 2940, 1275, 360}, "支持解説>>");
  BtnSupportHelp->setToolTip("支持の種類を一覧から選択できます");
  BtnSupportHelp->setEnabled(false);
  platform::OnClick(this, BtnSupportHelp, [this] { BtnEtcCmd_Click(3); });

  // The boxes lie over columns 1 to 3, the list over column 4.
  setten_ = std::make_unique<GridRowEditor>(
      kit_, doc_, host_, GridSetten, settenRows_,
      std::vector<GridRowEditor::Control>{{TxtPos[0], 580}, {TxtPos[1], 1590}, {TxtPos[2], 2590}, {ComboSup, 3500}},
      this);
  setten_->RowEditorHook = [this](int Mode) { Set_Txt_Setten(Mode); };
  setten_->Append = [this] { platform::Press(BtnNodeCmd[0]); };
  setten_->RightClick = [this](int) { BulkEditNodes(doc_, host_); };
  setten_->PressDropsCentreOfGravity = true;
  GridSetten->setToolTip(kBulkEditTip);
}

NodePage::~NodePage() = default;

void NodePage::BtnNodeGen_Click() {
  Set_Txt_Setten(0);
  RunStructureWizard(doc_, host_, page_->window());
}

void NodePage::Leave() {
  OptNodeImg[0]->setChecked(true);
  Set_Txt_Setten(0);
  CommitNodePage(doc_.Model.Model);
}

// Every command is one undoable step: the snapshot comes first, before
// the checks of insert and delete; an add refused at the table bound
// changes nothing and leaves no undo entry.
void NodePage::BtnNodeCmd_Click(int Index) {
  if (Index == 0 && doc_.Model.Model.Nodes.Count >= kMaxNodes) {
    platform::MsgBox("これ以上節点数は増やせません", platform::MsgButtons::Ok, platform::MsgIcon::Warning, "節点追加");
    return;
  }
  try {
    AddUndoSnapshot(doc_.Model, doc_.Session);
  } catch (const std::exception& e) {
    platform::MsgBox(platform::ErrorText(e), platform::MsgButtons::Ok, platform::MsgIcon::Warning,
                     Index == 1 ? "節点挿入" : Index == 2 ? "節点削除" : "節点追加");
    return;
  }
  {
    const undo::CommandRecordingOff quiet(doc_.Session.Undo);
    switch (Index) {
      case 0: AddNodeRow(); break;
      case 1: InsertNodeRow(); break;
      case 2: DeleteNodeRow(); break;
      default: break;
    }
    host_.Dsp_Pic();
  }
}

void NodePage::Set_Txt_Setten(int Mode) {
  setten_->Set(Mode);
  BtnSupportHelp->setEnabled(!ComboSup->isHidden());
}

void NodePage::BtnEtcCmd_Click(int Index) {
  if (Index != 3 || ComboSup->isHidden()) return;
  const QPoint corner = page_->window()->pos() + QPoint(platform::TwipsToWholePixels(kSupportPickerLeft),
                                                        platform::TwipsToWholePixels(kSupportPickerTop));
  const int kind = ShowSupSele(ComboSup->currentIndex(), page_->window(), corner);
  // The list's own change handling stores the kind in the row being edited.
  if (kind >= 0 && kind < ComboSup->count()) ComboSup->setCurrentIndex(kind);
  ComboSup->setFocus();
}

bool NodePage::RowEditorOpen() const { return setten_->IsOpen(); }

// Renumbers the nodes in ascending coordinate order under the axis
// priority of the menu entry, as one undo step.
void NodePage::SortNode(int Mode) {
  const std::string title = "節点番号ソート";
  host_.ShowMainPage(0);
  host_.ShowInputPage(InputPages::kNodePage);
  Set_Txt_Setten(0);
  const std::array<const char*, 3> axes = NodeSortAxisLetters(Mode);
  if (!ConfirmModelRewrite(doc_, title, doc_.Model.Model.Nodes.Count == 0, "節点がありませんので節点を設定してください.",
                           std::string("節点番号を ") + axes[0] + " " + axes[1] + " " + axes[2] +
                               " の優先順位で座標値の昇順でソートします．ソートを実行してもよろしいですか？")) {
    return;
  }
  SortNodes(doc_.Model.Model, doc_.Session.Settings.View, Mode);
  AfterModelRewrite(doc_, host_);
}

// The new node takes the coordinates of the row editor's boxes (the row
// last edited) and joins the display group, so that it is shown; its grid
// row goes before the centre-of-gravity row. No number changes, so only
// the node grid takes a row.
void NodePage::AddNodeRow() {
  Set_Txt_Setten(0);
  std::array<double, 3> xyz{};
  for (std::size_t i = 0; i < 3; ++i) xyz[i] = NumberReading(TxtPos[i]->text().toStdString()).value_or(0);
  const int node = *AppendNode(doc_.Model.Model, xyz);
  doc_.Session.Settings.View.GroupNodeIn.at(static_cast<std::size_t>(node)) = 1;
  ClrCalcFlag(doc_.Model, 0);
  doc_.Session.ResultShown = false;
  doc_.Session.DataChanged = true;

  platform::FlexGridModel& grid = GridSetten->Model();
  int row = grid.Rows();
  if (row > grid.FixedRows() && grid.TextMatrix(row - 1, node_col::kLabel) == kCentreOfGravityLabel) --row;
  {
    const QSignalBlocker block(GridSetten);
    grid.AddItem("", row);
    settenRows_.WriteRow(node, grid, row);
    grid.SetRow(row);
    grid.ShowCell(row, grid.Col());
  }
  LblNodeCnt->setText(QString::number(doc_.Model.Model.Nodes.Count));
  Set_Txt_Setten(1);
}

// The new node goes before the node of the row being edited, at its place;
// the editor stays on its row, which now shows the new node.
void NodePage::InsertNodeRow() {
  const int node = setten_->Editor().EditKey();
  if (node < 1) return;
  if (doc_.Model.Model.Nodes.Count >= kMaxNodes) {
    platform::MsgBox("これ以上節点数は増やせません", platform::MsgButtons::Ok, platform::MsgIcon::Warning, "節点挿入");
    return;
  }
  const int row = setten_->Editor().EditRow();
  Set_Txt_Setten(0);
  InsertNode(doc_.Model.Model, doc_.Session.Settings.View.GroupNodeIn, node);
  NodesRenumbered();
  ReopenOnRow(row);
}

// A node that something names is not deleted: the box lists its users.
void NodePage::DeleteNodeRow() {
  const char* title = "節点削除";
  if (doc_.Session.Settings.View.GroupDspOn != 0) {
    platform::MsgBox("節点の削除は表示グループ設定を解除して行ってください．", platform::MsgButtons::Ok,
                     platform::MsgIcon::Warning, title);
    return;
  }
  const int node = setten_->Editor().EditKey();
  if (doc_.Model.Model.Nodes.Count == 0 || node < 1 || node > doc_.Model.Model.Nodes.Count) return;
  const int row = setten_->Editor().EditRow();
  Set_Txt_Setten(0);
  const NodeUsers users = DelNode(doc_.Model.Model, doc_.Session.Settings.View, node);
  if (!users.Empty()) {
    platform::MsgBox(NodeInUseText(node, users, doc_.Model.Model.Patterns.Current), platform::MsgButtons::Ok,
                     platform::MsgIcon::Warning, title);
    ReopenOnRow(row);
    return;
  }
  NodesRenumbered();
  ReopenOnRow(std::min(row, static_cast<int>(doc_.Model.Model.Nodes.Count)));
}

// Node numbers changed: the results no longer hold, the data differs from
// its file, and every grid shows the new numbers.
void NodePage::NodesRenumbered() {
  ClrCalcFlag(doc_.Model, 0);
  doc_.Session.ResultShown = false;
  doc_.Session.DataChanged = true;
  host_.Dsp_Grid_All();
}

void NodePage::ReopenOnRow(int row) {
  platform::FlexGridModel& grid = GridSetten->Model();
  if (row < grid.FixedRows() || row >= grid.Rows()) return;
  {
    const QSignalBlocker block(GridSetten);
    grid.SetRow(row);
  }
  Set_Txt_Setten(-1);
}

void NodePage::OptNodeImg_Click(int Index) { doc_.View.Pick.NodePickMode = static_cast<std::int16_t>(Index); }

void NodePage::EndPicking() { OptNodeImg[0]->setChecked(true); }

void NodePage::EscapePicking() {
  PickState& pick = doc_.View.Pick;
  if (pick.NodePickMode == 1) {
    if (pick.PickStep == 1) {
      platform::Press(BtnNodeCmd[2]);  // the node placed by the first click
      Set_Txt_Setten(0);
      pick.PickStep = 0;
    } else {
      OptNodeImg[0]->setChecked(true);
    }
  } else if (pick.NodePickMode == 2) {
    if (pick.PickStep == 1) {
      for (int i = 0; i < 3; ++i) {
        TxtPos[i]->setText(QString::fromStdString(basic::PlainNumberText(pick.MoveOrigin[i])));
      }
      Set_Txt_Setten(0);
      pick.PickStep = 0;
    } else {
      OptNodeImg[0]->setChecked(true);
    }
  }
}

// The boxes show the stored values as plain decimal texts, and the record
// takes the numbers of the boxes back, so both agree.
void NodePage::ShowDrawingRegion() {
  RyoikiRecord& r = doc_.Model.Ryoiki;
  for (int i = 0; i < 3; ++i) {
    TxtRyoikiKijun[i]->setText(QString::fromStdString(basic::CStr(r.Kijun[i])));
    TxtRyoikiLen[i]->setText(QString::fromStdString(basic::CStr(r.Len[i])));
  }
  TxtSnapPit->setText(QString::fromStdString(basic::CStr(r.SnapPit)));
  for (int i = 0; i < 3; ++i) {
    r.Kijun[i] = ui::NumberInBox(TxtRyoikiKijun[i]);
    r.Len[i] = ui::NumberInBox(TxtRyoikiLen[i]);
  }
  r.SnapPit = ui::NumberInBox(TxtSnapPit);
  // Selecting the options only shows the stored choice: while start-up
  // loads, their click handlers neither redraw nor move the focus.
  const int plane = r.RegionPlane == "XY" ? 0 : r.RegionPlane == "YZ" ? 2 : 1;
  SetOptionValue(OptSagyoPlane[plane], true);
  if (r.RegionShown == 0 || r.RegionShown == 1) SetOptionValue(OptRyoikiDsp[r.RegionShown], true);
}

void NodePage::BtnGetRyoiki_Click() {
  const std::optional<RegionBox> box = RegionFromNodes(doc_.Model.Model.Nodes);
  if (!box) return;
  RyoikiRecord& r = doc_.Model.Ryoiki;
  r.Kijun = box->Base;
  r.Len = box->Len;
  r.RegionShown = 1;
  ShowDrawingRegion();
  host_.Dsp_Pic();
}

void NodePage::LockWorkingPlane() {
  for (QRadioButton* option : OptSagyoPlane) option->setEnabled(false);
  int index = 1;
  if (doc_.Model.FramePlane == "XY") {
    index = 0;
  } else if (doc_.Model.FramePlane == "YZ") {
    index = 2;
  } else {
    doc_.Model.FramePlane = "XZ";
  }
  OptSagyoPlane[index]->setEnabled(true);
  SetOptionValue(OptSagyoPlane[index], true);
}

}  // namespace frame
