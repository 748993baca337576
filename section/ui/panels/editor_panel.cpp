#include "section/ui/panels/editor_panel.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
#include "common/format/number_format.h"
#include "platform/core/message_box.h"
#include "platform/qt/form_events.h"
#include "platform/qt/form_kit.h"
#include "platform/qt/picture_box.h"
#include "common/undo/undo_log.h"
#include "section/editor/shape_rotation.h"
#include "section/files/section_undo_files.h"
#include "section/ui/main_window.h"
#include "section/ui/panels/page_rows.h"
#include "section/ui/picture/picture_pane.h"

namespace section {

namespace {

using platform::ControlKind;
using platform::ControlRow;

constexpr ControlRow kShapePageControls[] = {
    {"TabElem", ControlKind::TabControl, "", {60, kTabTop + 60, 4320, 4080}},
    {"TabElem0", ControlKind::TabPage, "TabElem", {}, "形状作成"},
    {"TabElem1", ControlKind::TabPage, "TabElem", {}, "形状編集"},
    {"FraElemGen", ControlKind::OptionGroup, "TabElem0", {120, kTabTop + 120, 4020, 360}},
    {"OptElemGen", ControlKind::OptionButton, "FraElemGen", {0, 30, 960, 300}, "矩形", 0},
    {"OptElemGen", ControlKind::OptionButton, "FraElemGen", {1000, 30, 960, 300}, "連続線", 1},
    {"OptElemGen", ControlKind::OptionButton, "FraElemGen", {2000, 30, 960, 300}, "円", 2},
    {"OptElemGen", ControlKind::OptionButton, "FraElemGen", {3000, 30, 960, 300}, "削除", 3},
    {"FrmGen", ControlKind::Frame, "TabElem0", {120, kTabTop + 600, 4020, 1680}, "座標入力（スナップ基点が原点）"},
    {"", ControlKind::Label, "FrmGen", {1080, 300, 1300, 255}, "X(mm)"},
    {"", ControlKind::Label, "FrmGen", {2460, 300, 1300, 255}, "Y(mm)"},
    {"LblGen", ControlKind::Label, "FrmGen", {120, 630, 900, 255}, "始点", 0},
    {"TxtX0", ControlKind::TextBox, "FrmGen", {1080, 585, 1300, 330}},
    {"TxtY0", ControlKind::TextBox, "FrmGen", {2460, 585, 1300, 330}},
    {"LblGen", ControlKind::Label, "FrmGen", {120, 1050, 900, 255}, "終点", 1},
    {"TxtX1", ControlKind::TextBox, "FrmGen", {1080, 1005, 1300, 330}},
    {"TxtY1", ControlKind::TextBox, "FrmGen", {2460, 1005, 1300, 330}},
    {"BtnElemGen", ControlKind::CommandButton, "FrmGen", {2460, 1380, 1300, 270}, "作成"},
    {"FraElemMod", ControlKind::OptionGroup, "TabElem1", {120, kTabTop + 120, 4020, 360}},
    {"OptElemMod", ControlKind::OptionButton, "FraElemMod", {0, 30, 1300, 300}, "径変更", 3},
    {"OptElemMod", ControlKind::OptionButton, "FraElemMod", {1340, 30, 1300, 300}, "ストレッチ", 5},
    {"OptElemMod", ControlKind::OptionButton, "FraElemMod", {2680, 30, 1300, 300}, "トリム", 7},
    {"ChkStretch", ControlKind::CheckBox, "TabElem1", {120, kTabTop + 540, 4020, 300}, "ｽﾄﾚｯﾁ方向を水平・垂直とする"},
    {"FrmDim", ControlKind::Frame, "TabElem1", {120, kTabTop + 900, 4020, 1560}, "寸法線"},
    {"FraDim", ControlKind::OptionGroup, "FrmDim", {120, 300, 3800, 720}},
    {"OptDim", ControlKind::OptionButton, "FraDim", {0, 0, 1850, 300}, "水平・垂直", 2},
    {"OptDim", ControlKind::OptionButton, "FraDim", {1900, 0, 1850, 300}, "平行", 3},
    {"OptDim", ControlKind::OptionButton, "FraDim", {0, 380, 1850, 300}, "角度", 4},
    {"OptDim", ControlKind::OptionButton, "FraDim", {1900, 380, 1850, 300}, "寸法削除", 5},
    {"BtnDimClr", ControlKind::CommandButton, "FrmDim", {120, 1080, 1200, 360}, "全消去"},
    {"", ControlKind::Label, "TabElem1", {120, kTabTop + 2655, 1200, 255}, "回転角(度)"},
    {"TxtRotate", ControlKind::TextBox, "TabElem1", {1380, kTabTop + 2610, 1200, 330}},
    {"BtnRotate", ControlKind::CommandButton, "TabElem1", {2700, kTabTop + 2580, 1200, 390}, "回転"},
    {"FrmSnap", ControlKind::Frame, "", {60, kTabTop + 4200, 4320, 1260}, "スナップ"},
    {"", ControlKind::Label, "FrmSnap", {120, 345, 900, 255}, "基点"},
    {"TxtPbaseX", ControlKind::TextBox, "FrmSnap", {1020, 300, 1000, 330}},
    {"TxtPbaseY", ControlKind::TextBox, "FrmSnap", {2100, 300, 1000, 330}},
    {"BtnGetPbase", ControlKind::CommandButton, "FrmSnap", {3180, 270, 1020, 390}, "基点指示"},
    {"", ControlKind::Label, "FrmSnap", {120, 795, 900, 255}, "ﾋﾟｯﾁ"},
    {"TxtPitch", ControlKind::TextBox, "FrmSnap", {1020, 750, 1000, 330}},
    {"FraSnapDsp", ControlKind::OptionGroup, "FrmSnap", {2100, 750, 2160, 330}},
    {"OptSnapDsp", ControlKind::OptionButton, "FraSnapDsp", {0, 15, 1040, 300}, "点表示", 0},
    {"OptSnapDsp", ControlKind::OptionButton, "FraSnapDsp", {1080, 15, 1040, 300}, "非表示", 1},
};

std::string BoxText(const QLineEdit* box) { return box->text().toStdString(); }

}  // namespace

EditorPanel::EditorPanel(Vesnor12& window, QWidget* page) : w_(window) {
  platform::FormKit& kit = w_.Kit();
  kit.Build(kShapePageControls, page);
  TabElem = kit.Get<QTabWidget>("TabElem");
  OptElemGen = kit.Array<QRadioButton, 4>("OptElemGen");
  OptElemMod = kit.Array<QRadioButton, 8>("OptElemMod");
  OptDim = kit.Array<QRadioButton, 6>("OptDim");
  FrmGen = kit.Get<QGroupBox>("FrmGen");
  LblGen = kit.Array<QLabel, 2>("LblGen");
  TxtX0 = kit.Get<QLineEdit>("TxtX0");
  TxtY0 = kit.Get<QLineEdit>("TxtY0");
  TxtX1 = kit.Get<QLineEdit>("TxtX1");
  TxtY1 = kit.Get<QLineEdit>("TxtY1");
  BtnElemGen = kit.Get<QPushButton>("BtnElemGen");
  TxtPbaseX = kit.Get<QLineEdit>("TxtPbaseX");
  TxtPbaseY = kit.Get<QLineEdit>("TxtPbaseY");
  TxtPitch = kit.Get<QLineEdit>("TxtPitch");
  BtnGetPbase = kit.Get<QPushButton>("BtnGetPbase");
  BtnGetPbase->setToolTip("スナップの基点をイメージ上で指示できます");
  OptSnapDsp = kit.Array<QRadioButton, 2>("OptSnapDsp");
  ChkStretch = kit.Get<QCheckBox>("ChkStretch");
  TxtRotate = kit.Get<QLineEdit>("TxtRotate");
  BtnRotate = kit.Get<QPushButton>("BtnRotate");
  BtnDimClr = kit.Get<QPushButton>("BtnDimClr");
  OptSnapDsp[0]->setChecked(true);
  FrmGen->setVisible(false);

  QWidget* root = kit.Form();
  for (int i = 0; i < 4; ++i) platform::OnSelect(root, OptElemGen[static_cast<std::size_t>(i)], [this, i] { OptElemGen_Click(i); });
  for (int i : {3, 5, 7}) platform::OnSelect(root, OptElemMod[static_cast<std::size_t>(i)], [this, i] { OptElemMod_Click(i); });
  for (int i = 2; i <= 5; ++i) platform::OnSelect(root, OptDim[static_cast<std::size_t>(i)], [this, i] { OptDim_Click(i); });
  platform::OnClick(root, BtnElemGen, [this] { w_.RunCommand("edit.generate"); });
  platform::OnClick(root, BtnGetPbase, [this] { w_.RunCommand("edit.base_point"); });
  platform::OnClick(root, BtnRotate, [this] { w_.RunCommand("edit.rotate"); });
  platform::OnClick(root, BtnDimClr, [this] { BtnDimClr_Click(); });
  for (QLineEdit* box : {TxtPbaseX, TxtPbaseY, TxtPitch}) platform::OnChange(root, box, [this] { SnapBoxes_Change(); });
  for (QRadioButton* option : OptSnapDsp) platform::OnSelect(root, option, [this] { w_.ReDraw(); });
  platform::OnCheck(root, ChkStretch, [this] { w_.Doc().ViewState.StretchOrtho = ChkStretch->isChecked(); });
  // Leaving a tab of TabElem ends the modes of the other one.
  platform::OnTabClick(root, TabElem, [this](int previous) { TabElem_Click(previous); });
}

void EditorPanel::TabElem_Click(int previous) {
  SectionDoc& doc = w_.Doc();
  const bool recording = doc.Undo.UndoSwitches[1];
  {
    const undo::CommandRecordingOff quiet(doc.Undo);
    SetEditMode(doc.Edit, previous == 0 ? "ElemGen" : "ElemMod");
    ClearOptions();
    w_.CalcSnapPos();
    w_.ReDraw();
  }
  if (recording) {
    RecordSectionChange(doc, kUndoTabElem, std::to_string(previous), std::to_string(TabElem->currentIndex()));
    w_.ShowUndoRedo();
  }
}

TypedCoordinates EditorPanel::Boxes() const { return {BoxText(TxtX0), BoxText(TxtY0), BoxText(TxtX1), BoxText(TxtY1)}; }

void EditorPanel::SetBoxes(const TypedCoordinates& boxes) {
  TxtX0->setText(QString::fromStdString(boxes.X0));
  TxtY0->setText(QString::fromStdString(boxes.Y0));
  TxtX1->setText(QString::fromStdString(boxes.X1));
  TxtY1->setText(QString::fromStdString(boxes.Y1));
}

void EditorPanel::ShowSnap() {
  filling_ = true;
  const ShapeEditState& e = w_.Doc().Edit;
  TxtPbaseX->setText(QString::fromStdString(basic::Trim(format::FormatAutoTrim(e.OriginX))));
  TxtPbaseY->setText(QString::fromStdString(basic::Trim(format::FormatAutoTrim(e.OriginY))));
  TxtPitch->setText(QString::fromStdString(basic::Trim(format::FormatAutoTrim(e.SnapPitch))));
  filling_ = false;
}

void EditorPanel::SnapBoxes_Change() {
  if (filling_) return;
  ShapeEditState& e = w_.Doc().Edit;
  e.OriginX = basic::Val(BoxText(TxtPbaseX));
  e.OriginY = basic::Val(BoxText(TxtPbaseY));
  e.SnapPitch = basic::Val(BoxText(TxtPitch));
  w_.CalcSnapPos();
  w_.ReDraw();
}

bool EditorPanel::SnapDotsShown() const { return OptSnapDsp[0]->isChecked(); }

void EditorPanel::ClearOptions() { ClearOptionsBut(nullptr); }

void EditorPanel::ClearOptionsBut(const QRadioButton* kept) {
  const auto clear = [kept](QRadioButton* option) {
    if (option == nullptr || option == kept || !option->isChecked()) return;
    option->blockSignals(true);
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(true);
    option->blockSignals(false);
  };
  for (QRadioButton* o : OptElemGen) clear(o);
  for (QRadioButton* o : OptElemMod) clear(o);
  for (QRadioButton* o : OptDim) clear(o);
  // An editor option ends the picture's pan or zoom option too.
  if (kept != nullptr)
    for (QRadioButton* o : w_.Picture().OptImgMode) clear(o);
  FrmGen->setVisible(false);
  TxtX0->setEnabled(true);
  TxtY0->setEnabled(true);
}

void EditorPanel::Show(const OptionOutcome& outcome) {
  if (!outcome.Refusal.empty()) {
    platform::MsgBox(outcome.Refusal, platform::MsgButtons::Ok, platform::MsgIcon::Warning, "形状編集");
    ClearOptions();
    return;
  }
  FrmGen->setVisible(outcome.ShowGenPanel);
  TxtY1->setVisible(outcome.ShowSecondY);
  if (!outcome.Labels[0].empty()) LblGen[0]->setText(QString::fromStdString(outcome.Labels[0]));
  if (!outcome.Labels[1].empty()) LblGen[1]->setText(QString::fromStdString(outcome.Labels[1]));
  if (outcome.BoxesSet) SetBoxes(outcome.Boxes);
  TxtX0->setEnabled(true);
  TxtY0->setEnabled(true);
  w_.CalcSnapPos();
  w_.ReDraw();
  w_.Picture().Pic1->setFocus();
}

// Each option ends every other mode, and the other options show it.
void EditorPanel::OptElemGen_Click(int index) {
  ClearOptionsBut(OptElemGen[static_cast<std::size_t>(index)]);
  Show(SelectGeneration(w_.Doc(), index));
}
void EditorPanel::OptElemMod_Click(int index) {
  ClearOptionsBut(OptElemMod[static_cast<std::size_t>(index)]);
  Show(SelectModification(w_.Doc(), index));
}
void EditorPanel::OptDim_Click(int index) {
  ClearOptionsBut(OptDim[static_cast<std::size_t>(index)]);
  Show(SelectDimension(w_.Doc(), index));
}
void EditorPanel::BtnGetPbase_Click() { Show(SelectBasePoint(w_.Doc())); }

void EditorPanel::BtnElemGen_Click() {
  const GenerationOutcome outcome = section::BtnElemGen(w_.Doc(), Boxes(), w_.Steps());
  if (!outcome.Refusal.empty()) {
    platform::MsgBox(outcome.Refusal, platform::MsgButtons::Ok, platform::MsgIcon::Warning, "要素作成");
    return;
  }
  if (!outcome.Made) return;
  SetBoxes(outcome.Boxes);
  TxtX0->setEnabled(outcome.StartBoxesEnabled);
  TxtY0->setEnabled(outcome.StartBoxesEnabled);
  ShowSnap();
  w_.AfterEdit();
}

void EditorPanel::BtnDimClr_Click() {
  if (platform::MsgBox("寸法データをすべて消去してもよろしいですか？", platform::MsgButtons::YesNo,
                       platform::MsgIcon::Warning, "全消去") != platform::MsgAnswer::Yes)
    return;
  SectionDoc& doc = w_.Doc();
  RecordDimStep(doc);
  ClrModeFlags(doc);
  w_.AfterEdit();
}

void EditorPanel::BtnRotate_Click() {
  if (RotateShape(w_.Doc(), BoxText(TxtRotate), w_.Steps())) w_.AfterEdit();
}

}  // namespace section
