#include "frame/ui/input/node_page.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "common/basic/number_text.h"
#include "common/ui/number_boxes.h"
#include "frame/document/frame_doc.h"
#include "frame/input/page_commit.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/form_events.h"
#include "platform/qt/form_values.h"

namespace frame {

using platform::ControlKind;
using platform::ControlRow;
using platform::IndexedName;
using platform::SetOptionValue;

namespace {

constexpr ControlRow kNodeCommands[] = {
    {"LblNodeCnt", ControlKind::Label, "", {120, 540, 1800, 270}},
    {"BtnNodeCmd", ControlKind::CommandButton, "", {1980, 480, 600, 360}, "追加", 0},
    {"BtnNodeCmd", ControlKind::CommandButton, "", {2610, 480, 600, 360}, "挿入", 1},
    {"BtnNodeCmd", ControlKind::CommandButton, "", {3240, 480, 600, 360}, "削除", 2},
};

}  // namespace

NodePage::NodePage(QWidget* page, platform::FormKit& kit, FrameDoc& doc, InputHost& host)
    : InputPage(page, kit, doc, host) {
  kit_.Build(kNodeCommands, page);
  LblNodeCnt = kit_.Get<QLabel>("LblNodeCnt");
  BtnNodeCmd = kit_.Array<QPushButton, 3>("BtnNodeCmd");
  platform::OnClick(this, BtnNodeCmd, [this](int i) { BtnNodeCmd_Click(i); });
  MakeCopyExcel(page, 0, {4200, 480, 1095, 360});

  TabSagyo = kit_.Make<QTabWidget>(page, "TabSagyo", {120, 960, 5175, 2400});
  QWidget* region = kit_.AddPage(TabSagyo, "作業領域設定");
  QWidget* onPicture = kit_.AddPage(TabSagyo, "イメージ上で処理");
  const char* axes[] = {"X", "Y", "Z"};
  kit_.MakeLabel(region, "基準点", {120, 480, 840, 330});
  kit_.MakeLabel(region, "大きさ", {120, 870, 840, 330});
  for (int i = 0; i < 3; ++i) {
    TxtRyoikiKijun[i] =
        kit_.Make<QLineEdit>(region, IndexedName("TxtRyoikiKijun", i), {960.0 + i * 1380, 480, 1320, 330});
    TxtRyoikiLen[i] = kit_.Make<QLineEdit>(region, IndexedName("TxtRyoikiLen", i), {960.0 + i * 1380, 870, 1320, 330});
    TxtRyoikiKijun[i]->setToolTip(axes[i]);
    TxtRyoikiLen[i]->setToolTip(axes[i]);
  }
  kit_.MakeLabel(region, "ピッチ", {120, 1260, 840, 330});
  TxtSnapPit = kit_.Make<QLineEdit>(region, "TxtSnapPit", {960, 1260, 1320, 330});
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
  for (int i = 0; i < 3; ++i) {
    OptNodeImg[i] = kit_.Make<QRadioButton>(nodeModes, IndexedName("OptNodeImg", i), {i * 1200.0, 0, 1140, 360},
                                            nodeModeCaptions[i]);
  }
  platform::OnSelect(this, OptNodeImg, [this](int i) { OptNodeImg_Click(i); });

  GridSetten = kit_.Make<platform::FlexGrid>(page, "GridSetten", {120, 3480, 5175, 5055}, doc_.Grids.GridSetten);
  for (int i = 0; i < 3; ++i) {
    TxtPos[i] = kit_.Make<QLineEdit>(page, IndexedName("TxtPos", i), {570.0 + i * 1000, 3780, 1000, 300});
    TxtPos[i]->hide();
  }
  ComboSup = kit_.Make<QComboBox>(page, "ComboSup", {3570, 3780, 1200, 300});
  ComboSup->hide();
}

void NodePage::Leave() {
  OptNodeImg[0]->setChecked(true);
  Set_Txt_Setten(0);
  CommitNodePage(doc_.Model);
}

void NodePage::BtnNodeCmd_Click(int) {}  // editing commands
void NodePage::Set_Txt_Setten(int) {}    // input tables
void NodePage::SortNode(int) {}          // editing commands

void NodePage::OptNodeImg_Click(int Index) { doc_.Pick.NodePickMode = static_cast<std::int16_t>(Index); }

void NodePage::EndPicking() { OptNodeImg[0]->setChecked(true); }

void NodePage::EscapePicking() {
  PickState& pick = doc_.Pick;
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
  RyoikiRecord& r = doc_.Ryoiki;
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

void NodePage::LockWorkingPlane() {
  for (QRadioButton* option : OptSagyoPlane) option->setEnabled(false);
  int index = 1;
  if (doc_.FramePlane == "XY") {
    index = 0;
  } else if (doc_.FramePlane == "YZ") {
    index = 2;
  } else {
    doc_.FramePlane = "XZ";
  }
  OptSagyoPlane[index]->setEnabled(true);
  SetOptionValue(OptSagyoPlane[index], true);
}

}  // namespace frame
