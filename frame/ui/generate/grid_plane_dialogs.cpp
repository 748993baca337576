/*
 * Builds and runs the two modal dialogs that set up copying and moving a grid plane. Each
 * constructor lays out its controls from a table, connects the handlers and loads the values from
 * the shared GeneratorState. While a dialog is open, its handlers write the picked node and side
 * into that state and call redraw, so the plane can be highlighted in the picture; leaving through
 * a button or the close box turns the highlight off. The distances are checked and stored on OK,
 * and the caller then reads them from the same state.
 */
#include "frame/ui/generate/grid_plane_dialogs.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <utility>
#include <vector>

#include "common/basic/number_text.h"
#include "frame/generate/generate_numbers.h"
#include "frame/generate/grid_plane.h"
#include "frame/ui/number_box_keys.h"
#include "platform/core/message_box.h"
#include "platform/qt/form_events.h"
#include "platform/qt/form_values.h"
#include "platform/qt/modal.h"

namespace frame {

namespace {

using platform::ControlKind;
using platform::ControlRow;

// Each row gives name, kind, container, place (left, top, width, height in twips), text and array
// index. Places inside a container count from its corner. The names are looked up again in the
// constructor and must match there. The gap between BtnLenAll's row and ChkSupCopy at 5640 is
// filled by the five TxtCopyLen boxes, which the constructor makes.
constexpr ControlRow kCopyControls[] = {
    {"Label1", ControlKind::Label, "", {120, 180, 1300, 300}, "基準節点", 0},
    {"ComboCopyNode", ControlKind::ComboBox, "", {1500, 120, 1200, 330}},
    {"Label1", ControlKind::Label, "", {120, 600, 2400, 300}, "コピー面選択", 1},
    {"FraSide", ControlKind::OptionGroup, "", {240, 900, 4200, 1020}},
    {"OptCopySide", ControlKind::OptionButton, "FraSide", {0, 0, 4200, 330}, "X-Z面（Y軸方向に作成）", 0},
    {"OptCopySide", ControlKind::OptionButton, "FraSide", {0, 345, 4200, 330}, "Y-Z面（X軸方向に作成）", 1},
    {"OptCopySide", ControlKind::OptionButton, "FraSide", {0, 690, 4200, 330}, "X-Y面（Z軸方向に作成）", 2},
    {"Label2", ControlKind::Label, "", {120, 2040, 3600, 300}, "コピー位置の指定方法を選択"},
    {"FraType", ControlKind::OptionGroup, "", {240, 2340, 3600, 330}},
    {"OptCopyType", ControlKind::OptionButton, "FraType", {0, 0, 1600, 330}, "面間スパン", 0},
    {"OptCopyType", ControlKind::OptionButton, "FraType", {1700, 0, 1600, 330}, "絶対距離", 1},
    {"Label1", ControlKind::Label, "", {120, 2820, 1300, 300}, "コピー回数", 3},
    {"ComboCopyCnt", ControlKind::ComboBox, "", {1500, 2760, 900, 330}},
    {"Label1", ControlKind::Label, "", {120, 3240, 1300, 300}, "コピー位置", 2},
    {"LblLenTan", ControlKind::Label, "", {1500, 3240, 900, 300}, "(mm)"},
    {"BtnLenAll", ControlKind::CommandButton, "", {2640, 3600, 2400, 360}, "全て先頭と同じスパン"},
    {"BtnClr", ControlKind::CommandButton, "", {2640, 4020, 2400, 360}, "全てクリア"},
    {"ChkSupCopy", ControlKind::CheckBox, "", {120, 5640, 4900, 300}, "支持条件はコピーしない"},
    {"ChkLoadCopy", ControlKind::CheckBox, "", {120, 6000, 4900, 300}, "荷重条件はコピーしない"},
    {"ChkElemGen", ControlKind::CheckBox, "", {120, 6360, 4900, 300}, "作成軸方向に要素を作成"},
    {"FrmElem", ControlKind::Frame, "", {120, 6720, 4920, 1500}, "作成軸方向の要素条件"},
    {"Label4", ControlKind::Label, "FrmElem", {120, 360, 1300, 300}, "材料番号"},
    {"ComboCopyZai", ControlKind::ComboBox, "FrmElem", {1500, 300, 1000, 330}},
    {"Label5", ControlKind::Label, "FrmElem", {120, 750, 1300, 300}, "部材回転角"},
    {"TxtCopyZaiRA", ControlKind::TextBox, "FrmElem", {1500, 690, 1000, 330}, "0"},
    {"ChkMinZ", ControlKind::CheckBox, "FrmElem", {120, 1110, 4600, 300}, "最下部の節点には要素は作らない"},
    {"ChkHi", ControlKind::CheckBox, "", {120, 8400, 2000, 330}, "強調表示"},
    {"BtnOK", ControlKind::CommandButton, "", {2160, 8340, 1380, 450}, "コピー実行"},
    {"BtnCancel", ControlKind::CommandButton, "", {3660, 8340, 1380, 450}, "ｷｬﾝｾﾙ"},
};

// The index ties a clear button to its box: BtnClr 1 empties TxtMoveLen 1, the Y distance. The
// same index selects the DistX, DistY or DistZ field in the constructor and on OK.
constexpr ControlRow kMoveControls[] = {
    {"Label1", ControlKind::Label, "", {120, 180, 1300, 300}, "基準節点", 0},
    {"ComboKijunNode", ControlKind::ComboBox, "", {1500, 120, 1200, 330}},
    {"Label1", ControlKind::Label, "", {120, 600, 2400, 300}, "移動対象通り面", 1},
    {"FraSide", ControlKind::OptionGroup, "", {240, 900, 3600, 330}},
    {"OptTaishoSide", ControlKind::OptionButton, "FraSide", {0, 0, 1150, 330}, "X-Z面", 0},
    {"OptTaishoSide", ControlKind::OptionButton, "FraSide", {1200, 0, 1150, 330}, "Y-Z面", 1},
    {"OptTaishoSide", ControlKind::OptionButton, "FraSide", {2400, 0, 1150, 330}, "X-Y面", 2},
    {"Label1", ControlKind::Label, "", {120, 1440, 1300, 300}, "移動距離", 2},
    {"LblLenTan", ControlKind::Label, "", {1500, 1440, 900, 300}, "(mm)"},
    {"Label1", ControlKind::Label, "", {240, 1860, 900, 300}, "Ｘ方向", 3},
    {"TxtMoveLen", ControlKind::TextBox, "", {1200, 1800, 1500, 330}, "", 0},
    {"BtnClr", ControlKind::CommandButton, "", {2760, 1800, 360, 330}, "C", 0},
    {"Label1", ControlKind::Label, "", {240, 2280, 900, 300}, "Ｙ方向", 4},
    {"TxtMoveLen", ControlKind::TextBox, "", {1200, 2220, 1500, 330}, "", 1},
    {"BtnClr", ControlKind::CommandButton, "", {2760, 2220, 360, 330}, "C", 1},
    {"Label1", ControlKind::Label, "", {240, 2700, 900, 300}, "Ｚ方向", 5},
    {"TxtMoveLen", ControlKind::TextBox, "", {1200, 2640, 1500, 330}, "", 2},
    {"BtnClr", ControlKind::CommandButton, "", {2760, 2640, 360, 330}, "C", 2},
    {"ChkHi", ControlKind::CheckBox, "", {120, 3300, 1500, 330}, "強調表示"},
    {"BtnOK", ControlKind::CommandButton, "", {1200, 3780, 1380, 450}, "移動実行"},
    {"BtnCancel", ControlKind::CommandButton, "", {2700, 3780, 1380, 450}, "ｷｬﾝｾﾙ"},
};

// Passing the text through a number gives the boxes one uniform notation, however the value was
// typed before.
std::string NumberText(const std::string& text) { return basic::CStr(Number(text)); }
double BoxNumber(const QLineEdit* box) { return Number(box->text().toStdString()); }
void SetText(QLineEdit* box, const std::string& text) { box->setText(QString::fromStdString(text)); }

// The plane picture shared by both dialogs: a changed choice shows only
// while the highlight is on; ticking the box shows or clears it; leaving the
// dialog clears it.
void RedrawHighlighted(const GeneratorState& state, const std::function<void()>& redraw) {
  // An empty redraw function is allowed and skipped, here and in the two functions below.
  if (state.PlaneHighlightOn == 1 && redraw) redraw();
}

void SetHighlight(GeneratorState& state, bool on, const std::function<void()>& redraw) {
  // The flag is set before the redraw, which goes for switching off too: the picture is then drawn
  // without the plane.
  state.PlaneHighlightOn = on ? 1 : 0;
  if (redraw) redraw();
}

void ClearHighlight(GeneratorState& state, const std::function<void()>& redraw) {
  // Returning early makes a second call do nothing, so a button handler and closeEvent may both
  // end the highlight without drawing twice.
  if (state.PlaneHighlightOn != 1) return;
  state.PlaneHighlightOn = 0;
  if (redraw) redraw();
}

}  // namespace

// Base node, side and count are saved in the initializer list because the constructor body already
// calls handlers that write Side and CountIndex. Saved any later, an out-of-range count replaced
// by 0 would pass for the opening value on cancel.
GridPlaneCopyDialog::GridPlaneCopyDialog(GeneratorState& state, int nodeCount, const std::string& lengthLabel,
                   std::function<void()> redraw, QWidget* parent)
    : QDialog(parent),
      state_(state),
      redraw_(std::move(redraw)),
      openBase_(state.GridCopy.BaseNodeIndex),
      openSide_(state.GridCopy.Side),
      openCount_(state.GridCopy.CountIndex),
      kit_(this) {
  setObjectName("ElemCopy");
  setWindowTitle("通りコピー機能設定");
  kit_.Build(kCopyControls);
  ComboCopyNode = kit_.Get<QComboBox>("ComboCopyNode");
  OptCopySide = kit_.Array<QRadioButton, 3>("OptCopySide");
  OptCopyType = kit_.Array<QRadioButton, 2>("OptCopyType");
  ComboCopyCnt = kit_.Get<QComboBox>("ComboCopyCnt");
  LblLenTan = kit_.Get<QLabel>("LblLenTan");
  BtnLenAll = kit_.Get<QPushButton>("BtnLenAll");
  BtnClr = kit_.Get<QPushButton>("BtnClr");
  ChkSupCopy = kit_.Get<QCheckBox>("ChkSupCopy");
  ChkLoadCopy = kit_.Get<QCheckBox>("ChkLoadCopy");
  ChkElemGen = kit_.Get<QCheckBox>("ChkElemGen");
  FrmElem = kit_.Get<QGroupBox>("FrmElem");
  ComboCopyZai = kit_.Get<QComboBox>("ComboCopyZai");
  TxtCopyZaiRA = kit_.Get<QLineEdit>("TxtCopyZaiRA");
  ChkMinZ = kit_.Get<QCheckBox>("ChkMinZ");
  ChkHi = kit_.Get<QCheckBox>("ChkHi");
  BtnOK = kit_.Get<QPushButton>("BtnOK");
  BtnCancel = kit_.Get<QPushButton>("BtnCancel");
  auto* keys = new NumberBoxKeys(3, this);
  // The five boxes stand 390 twips apart: the first at 3600, the last at 3600 + 4 × 390 = 5160.
  for (int i = 0; i < 5; ++i) {
    TxtCopyLen[static_cast<std::size_t>(i)] =
        kit_.Make<QLineEdit>(this, platform::IndexedName("TxtCopyLen", i), {1500, 3600.0 + i * 390, 1000, 330});
    keys->Watch(TxtCopyLen[static_cast<std::size_t>(i)]);
  }
  keys->Watch(TxtCopyZaiRA);

  GridCopyParams& p = state_.GridCopy;
  platform::SetComboItems(ComboCopyNode, platform::NumberItems(nodeCount));
  std::vector<std::string> mats;
  // The list starts at 0, so the list position equals the material number. Entry 0 stands for no
  // material, which BtnOK_Click refuses when members are to be made.
  for (int m = 0; m <= 200; ++m) mats.push_back(std::to_string(m));
  platform::SetComboItems(ComboCopyZai, mats);
  platform::OnChoose(this, ComboCopyNode, [this] { ComboCopyNode_Click(); });
  platform::OnSelect(this, OptCopySide, [this](int i) { OptCopySide_Click(i); });
  platform::OnSelect(this, OptCopyType, [this](int i) { OptCopyType_Click(i); });
  platform::OnChoose(this, ComboCopyCnt, [this] { ComboCopyCnt_Click(); });
  platform::OnCheck(this, ChkElemGen, [this] { ChkElemGen_Click(); });
  platform::OnCheck(this, ChkHi, [this] { ChkHi_Click(); });
  platform::OnClick(this, BtnLenAll, [this] { BtnLenAll_Click(); });
  platform::OnClick(this, BtnClr, [this] { BtnClr_Click(); });
  platform::OnClick(this, BtnOK, [this] { BtnOK_Click(); });
  platform::OnClick(this, BtnCancel, [this] { BtnCancel_Click(); });

  // A remembered position can lie beyond the list, such as 40 in a model that now has 30 nodes; it
  // then falls back to the first entry.
  ComboCopyNode->setCurrentIndex(p.BaseNodeIndex >= 0 && p.BaseNodeIndex < nodeCount ? p.BaseNodeIndex : 0);
  // The handlers are called directly after the setters because Qt sends no change signal when a
  // value stays the same. The calls bring the state and the visible boxes in line with the
  // controls.
  ComboCopyNode_Click();
  OptCopySide[static_cast<std::size_t>(std::clamp<int>(p.Side, 0, 2))]->setChecked(true);
  OptCopySide_Click(std::clamp<int>(p.Side, 0, 2));
  // The list position is one less than the number of copies: position 0 means one copy, position 4
  // means five.
  platform::SetComboItems(ComboCopyCnt, platform::NumberItems(5));
  ComboCopyCnt->setCurrentIndex(p.CountIndex >= 0 && p.CountIndex < 5 ? p.CountIndex : 0);
  ComboCopyCnt_Click();
  // All five boxes are filled, hidden ones included, so raising the count shows the stored spans.
  for (std::size_t i = 0; i < 5; ++i) SetText(TxtCopyLen[i], NumberText(p.Spans[i]));
  {
    // The stored values are spans, and the dialog opens in span mode. Without the blocker, ticking
    // the button could run OptCopyType_Click(0), which takes the boxes for running sums: 3000 and
    // 5000 would turn into 3000 and 2000. For that reason the mode and BtnLenAll are set by hand
    // below.
    const QSignalBlocker quiet(OptCopyType[0]);
    OptCopyType[0]->setChecked(true);
  }
  p.PositionMode = 0;
  BtnLenAll->show();
  ComboCopyZai->setCurrentIndex(p.MemberMat >= 0 && p.MemberMat <= 200 ? p.MemberMat : 0);
  SetText(TxtCopyZaiRA, NumberText(p.MemberAngle));
  ChkMinZ->setChecked(p.SkipLowest == 1);
  ChkSupCopy->setChecked(p.NoSupports == 1);
  ChkLoadCopy->setChecked(p.NoLoads == 1);
  ChkElemGen->setChecked(p.MakeMembers == 1);
  // Needed when the box stays unticked: no signal comes then, and the member frame would remain
  // visible.
  ChkElemGen_Click();
  LblLenTan->setText(QString::fromStdString(lengthLabel));
  ChkHi->setChecked(false);
  platform::SetFixedTwipsSize(this, 5160, 8940);
}

void GridPlaneCopyDialog::ComboCopyNode_Click() {
  // An empty list has position -1, which is stored as 0. BaseNodeIndex itself is not written until
  // OK.
  state_.PlaneHighlightNode = static_cast<std::int16_t>(std::max(0, ComboCopyNode->currentIndex()));
  RedrawHighlighted(state_, redraw_);
}

// The side goes into the parameters at once, not on OK, which is why cancelling has to put the old
// one back.
void GridPlaneCopyDialog::OptCopySide_Click(int Index) {
  state_.GridCopy.Side = static_cast<std::int16_t>(Index);
  RedrawHighlighted(state_, redraw_);
  // The box about the lowest nodes is hidden for X-Y planes, which are copied along Z. It keeps
  // its tick while hidden, and OK still stores it.
  ChkMinZ->setVisible(Index != 2);
}

void GridPlaneCopyDialog::ComboCopyCnt_Click() {
  state_.GridCopy.CountIndex = static_cast<std::int16_t>(std::max(0, ComboCopyCnt->currentIndex()));
  // Box i is shown up to and including CountIndex: position 2 shows boxes 0, 1 and 2.
  for (int i = 0; i < 5; ++i) TxtCopyLen[static_cast<std::size_t>(i)]->setVisible(i <= state_.GridCopy.CountIndex);
}

// Switching turns the spans into running sums (distances from the base
// plane) and back; hidden boxes stay as they are.
void GridPlaneCopyDialog::OptCopyType_Click(int Index) {
  // n is the index of the last visible box. Box 0 reads the same in both modes, so the loops leave
  // it alone.
  const int n = state_.GridCopy.CountIndex;
  state_.GridCopy.PositionMode = static_cast<std::int16_t>(Index);
  if (Index == 1) {
    BtnLenAll->hide();
    // Runs upward, so each box adds the sum already formed before it: spans 3000, 4000, 5000
    // become 3000, 7000, 12000.
    for (int i = 1; i <= n; ++i) {
      const auto u = static_cast<std::size_t>(i);
      SetText(TxtCopyLen[u], basic::CStr(BoxNumber(TxtCopyLen[u]) + BoxNumber(TxtCopyLen[u - 1])));
    }
  } else {
    BtnLenAll->show();
    // Runs downward, so the box before still holds its running sum: 12000 - 7000 = 5000, then 7000
    // - 3000 = 4000. Upward, box 1 would already be 4000 and box 2 would come out as 8000.
    for (int i = n; i >= 1; --i) {
      const auto u = static_cast<std::size_t>(i);
      SetText(TxtCopyLen[u], basic::CStr(BoxNumber(TxtCopyLen[u]) - BoxNumber(TxtCopyLen[u - 1])));
    }
  }
}

void GridPlaneCopyDialog::ChkElemGen_Click() { FrmElem->setVisible(ChkElemGen->isChecked()); }

void GridPlaneCopyDialog::ChkHi_Click() { SetHighlight(state_, ChkHi->isChecked(), redraw_); }

void GridPlaneCopyDialog::BtnLenAll_Click() {
  // The text of box 0 is copied to the hidden boxes too, so a count raised afterwards continues
  // with the same span. The button is hidden in distance mode, where equal values would not mean
  // equal spans.
  for (std::size_t i = 1; i < 5; ++i) TxtCopyLen[i]->setText(TxtCopyLen[0]->text());
}

void GridPlaneCopyDialog::BtnClr_Click() {
  for (QLineEdit* box : TxtCopyLen) box->setText("0");
}

void GridPlaneCopyDialog::EndHighlight() { ClearHighlight(state_, redraw_); }

// Checks first, then stores: after a refusal the dialog stays open, with spans and member settings
// in the state unchanged. Side, count and position mode are already there from their handlers.
void GridPlaneCopyDialog::BtnOK_Click() {
  GridCopyParams& p = state_.GridCopy;
  const int n = p.CountIndex;
  std::vector<double> values;
  // Takes the n + 1 visible boxes; numbers left in hidden ones play no part in the check.
  for (int i = 0; i <= n; ++i) values.push_back(BoxNumber(TxtCopyLen[static_cast<std::size_t>(i)]));
  // The flag tells the check whether the values are distances from the base plane or single spans.
  // The result holds a refusal text, empty when the values pass, and the spans.
  const CopySpans spans = CheckCopyPositions(values, p.PositionMode == 1);
  std::string refusal = spans.Refusal;
  const int mat = ComboCopyZai->currentIndex();
  // The material matters just when members are to be made, and a refusal of the positions comes
  // first, so one message is shown at a time.
  if (refusal.empty() && ChkElemGen->isChecked() && (mat < 1 || mat > 200)) {
    refusal = "材料番号は１～２００の範囲で設定してください．";
  }
  if (!refusal.empty()) {
    platform::MsgBox(refusal, platform::MsgButtons::Ok, platform::MsgIcon::Warning, "通りコピー機能");
    return;
  }
  for (int i = 0; i <= n; ++i) {
    const auto u = static_cast<std::size_t>(i);
    // Spans is kept as spans in both modes, because the constructor loads it that way. In distance
    // mode the boxes after the first therefore take the values worked out by the check; the first
    // distance equals the first span and keeps its typed text. Entries above n keep their earlier
    // values.
    p.Spans[u] = (p.PositionMode == 1 && i > 0) ? basic::CStr(spans.Spans[u]) : TxtCopyLen[u]->text().toStdString();
  }
  p.BaseNodeIndex = static_cast<std::int16_t>(std::max(0, ComboCopyNode->currentIndex()));
  p.MemberMat = static_cast<std::int16_t>(std::max(0, mat));
  p.MemberAngle = TxtCopyZaiRA->text().toStdString();
  p.SkipLowest = platform::BoxValue(ChkMinZ);
  p.NoSupports = platform::BoxValue(ChkSupCopy);
  p.NoLoads = platform::BoxValue(ChkLoadCopy);
  p.MakeMembers = platform::BoxValue(ChkElemGen);
  // The highlight ends before accept, so the picture is clear by the time the caller starts
  // building.
  EndHighlight();
  accept();
}

// Base node, side and count go back to their opening values. This counts beyond the dialog:
// RunGridCopyMove writes the copy parameters into the settings after a cancel as well.
// PositionMode needs no restoring, as the constructor sets it to 0 each time.
void GridPlaneCopyDialog::BtnCancel_Click() {
  state_.GridCopy.BaseNodeIndex = openBase_;
  state_.GridCopy.Side = openSide_;
  state_.GridCopy.CountIndex = openCount_;
  EndHighlight();
  reject();
}

void GridPlaneCopyDialog::closeEvent(QCloseEvent* event) {
  // The close box cancels, highlight included.
  if (result() != QDialog::Accepted) {
    state_.GridCopy.BaseNodeIndex = openBase_;
    state_.GridCopy.Side = openSide_;
    state_.GridCopy.CountIndex = openCount_;
    EndHighlight();
  }
  QDialog::closeEvent(event);
}

GridPlaneMoveDialog::GridPlaneMoveDialog(GeneratorState& state, int nodeCount, const std::string& lengthLabel,
                   std::function<void()> redraw, QWidget* parent)
    : QDialog(parent), state_(state), redraw_(std::move(redraw)), kit_(this) {
  setObjectName("ElemMove");
  setWindowTitle("通り移動機能設定");
  kit_.Build(kMoveControls);
  ComboKijunNode = kit_.Get<QComboBox>("ComboKijunNode");
  OptTaishoSide = kit_.Array<QRadioButton, 3>("OptTaishoSide");
  LblLenTan = kit_.Get<QLabel>("LblLenTan");
  TxtMoveLen = kit_.Array<QLineEdit, 3>("TxtMoveLen");
  BtnClr = kit_.Array<QPushButton, 3>("BtnClr");
  ChkHi = kit_.Get<QCheckBox>("ChkHi");
  BtnOK = kit_.Get<QPushButton>("BtnOK");
  BtnCancel = kit_.Get<QPushButton>("BtnCancel");
  auto* keys = new NumberBoxKeys(3, this);
  for (QLineEdit* box : TxtMoveLen) keys->Watch(box);

  // Held as const because opening the dialog leaves GridMove untouched; the handlers keep their
  // picks elsewhere in the state until OK.
  const GridMoveParams& p = state_.GridMove;
  platform::SetComboItems(ComboKijunNode, platform::NumberItems(nodeCount));
  LblLenTan->setText(QString::fromStdString(lengthLabel));
  SetText(TxtMoveLen[0], NumberText(p.DistX));
  SetText(TxtMoveLen[1], NumberText(p.DistY));
  SetText(TxtMoveLen[2], NumberText(p.DistZ));
  platform::OnChoose(this, ComboKijunNode, [this] { ComboKijunNode_Click(); });
  platform::OnSelect(this, OptTaishoSide, [this](int i) { OptTaishoSide_Click(i); });
  platform::OnCheck(this, ChkHi, [this] { ChkHi_Click(); });
  platform::OnClick(this, BtnClr, [this](int i) { BtnClr_Click(i); });
  platform::OnClick(this, BtnOK, [this] { BtnOK_Click(); });
  platform::OnClick(this, BtnCancel, [this] { BtnCancel_Click(); });
  // The same fallback as in the copy dialog: a position outside the node list selects the first
  // entry.
  ComboKijunNode->setCurrentIndex(p.BaseNodeIndex >= 0 && p.BaseNodeIndex < nodeCount ? p.BaseNodeIndex : 0);
  ComboKijunNode_Click();
  const int side = std::clamp<int>(p.Side, 0, 2);
  OptTaishoSide[static_cast<std::size_t>(side)]->setChecked(true);
  // While this dialog is open the side is held in GridCopy.Side, the field the copy dialog uses
  // too. GridMove.Side follows in BtnOK_Click.
  state_.GridCopy.Side = static_cast<std::int16_t>(side);
  platform::SetFixedTwipsSize(this, 4260, 4380);
}

// Writes the node for the highlight; the base node of the move is read from the list on OK.
void GridPlaneMoveDialog::ComboKijunNode_Click() {
  state_.PlaneHighlightNode = static_cast<std::int16_t>(std::max(0, ComboKijunNode->currentIndex()));
  RedrawHighlighted(state_, redraw_);
}

void GridPlaneMoveDialog::OptTaishoSide_Click(int Index) {
  state_.GridCopy.Side = static_cast<std::int16_t>(Index);
  RedrawHighlighted(state_, redraw_);
}

void GridPlaneMoveDialog::ChkHi_Click() { SetHighlight(state_, ChkHi->isChecked(), redraw_); }

void GridPlaneMoveDialog::BtnClr_Click(int Index) { TxtMoveLen[static_cast<std::size_t>(Index)]->setText("0"); }

void GridPlaneMoveDialog::EndHighlight() { ClearHighlight(state_, redraw_); }

void GridPlaneMoveDialog::BtnOK_Click() {
  // One distance other than 0 is enough: 0, 0, 500 passes, and so does a negative value. Three
  // zeros would move nothing, so the dialog stays open.
  if (BoxNumber(TxtMoveLen[0]) == 0 && BoxNumber(TxtMoveLen[1]) == 0 && BoxNumber(TxtMoveLen[2]) == 0) {
    platform::MsgBox("移動距離が未入力です", platform::MsgButtons::Ok, platform::MsgIcon::Warning, "通り移動機能");
    return;
  }
  GridMoveParams& p = state_.GridMove;
  // The distances are stored as typed; the constructor turns them into uniform notation the next
  // time the dialog opens.
  p.DistX = TxtMoveLen[0]->text().toStdString();
  p.DistY = TxtMoveLen[1]->text().toStdString();
  p.DistZ = TxtMoveLen[2]->text().toStdString();
  p.BaseNodeIndex = static_cast<std::int16_t>(std::max(0, ComboKijunNode->currentIndex()));
  // The side is taken from the buttons themselves. If none were ticked, the previous side would
  // stay.
  for (int s = 0; s < 3; ++s) {
    if (OptTaishoSide[static_cast<std::size_t>(s)]->isChecked()) p.Side = static_cast<std::int16_t>(s);
  }
  EndHighlight();
  accept();
}

// No opening values are restored in GridMove, because nothing in it is written before OK.
void GridPlaneMoveDialog::BtnCancel_Click() {
  EndHighlight();
  reject();
}

void GridPlaneMoveDialog::closeEvent(QCloseEvent* event) {
  // Called without testing the result: there are no parameters to put back, and ClearHighlight
  // returns at once if a button has already ended the highlight.
  EndHighlight();
  QDialog::closeEvent(event);
}

// Returns once the dialog is closed. On true, state.GridCopy holds the checked values for
// CopyGridPlane. redraw is called while the dialog is open, so whatever it refers to has to live
// until this function returns.
bool ShowGridCopyDialog(GeneratorState& state, int nodeCount, const std::string& lengthLabel,
                        std::function<void()> redraw, QWidget* parent) {
  GridPlaneCopyDialog dialog(state, nodeCount, lengthLabel, std::move(redraw), parent);
  return platform::ExecModal(dialog) == QDialog::Accepted;
}

// Works as the copy version does, with the result in state.GridMove for MoveGridPlane.
bool ShowGridMoveDialog(GeneratorState& state, int nodeCount, const std::string& lengthLabel,
                        std::function<void()> redraw, QWidget* parent) {
  GridPlaneMoveDialog dialog(state, nodeCount, lengthLabel, std::move(redraw), parent);
  return platform::ExecModal(dialog) == QDialog::Accepted;
}

}  // namespace frame
