#include "frame/ui/generate/lattice_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <utility>

#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
#include "common/format/number_format.h"
#include "common/ui/file_text_boxes.h"
#include "frame/generate/generate_numbers.h"
#include "frame/picking/multi_select.h"
#include "frame/ui/number_box_keys.h"
#include "platform/core/message_box.h"
#include "platform/qt/form_events.h"
#include "platform/qt/form_values.h"
#include "platform/qt/modal.h"

namespace frame {

namespace {

using platform::ControlKind;
using platform::ControlRow;

constexpr ControlRow kControls[] = {
    {"Frame1", ControlKind::Frame, "", {120, 120, 6600, 2760}, "格子で壁・床を作成する面の四隅の節点を選択"},
    {"", ControlKind::Label, "Frame1", {1560, 300, 1500, 270}, "Ｘ座標"},
    {"", ControlKind::Label, "Frame1", {3240, 300, 1500, 270}, "Ｙ座標"},
    {"", ControlKind::Label, "Frame1", {4920, 300, 1500, 270}, "Ｚ座標"},
    {"GetGridWallNode", ControlKind::CommandButton, "Frame1", {4200, 2040, 2280, 360}, "イメージ上で節点を指示"},
    {"", ControlKind::Label, "Frame1", {120, 2100, 1200, 300}, "面の大きさ"},
    {"", ControlKind::Label, "Frame1", {1320, 2100, 300, 300}, "横"},
    {"LblWallSizeW", ControlKind::Label, "Frame1", {1680, 2100, 1400, 300}},
    {"", ControlKind::Label, "Frame1", {3240, 2100, 300, 300}, "縦"},
    {"LblWallSizeH", ControlKind::Label, "Frame1", {3600, 2100, 1400, 300}},
    {"Label3", ControlKind::Label, "Frame1", {120, 2400, 6300, 300}, "注）座標値・大きさ等の単位はｍｍとする．", 0},
    {"Frame2", ControlKind::Frame, "", {120, 3000, 6600, 3780}, "格子設定"},
    {"Frame3", ControlKind::Frame, "Frame2", {120, 300, 3000, 660}, "自動分割設定"},
    {"FraOpt", ControlKind::OptionGroup, "Frame3", {120, 270, 2800, 330}},
    {"OptBunkatu", ControlKind::OptionButton, "FraOpt", {0, 0, 900, 330}, "標準", 0},
    {"OptBunkatu", ControlKind::OptionButton, "FraOpt", {930, 0, 900, 330}, "高", 1},
    {"OptBunkatu", ControlKind::OptionButton, "FraOpt", {1860, 0, 900, 330}, "任意", 2},
    {"", ControlKind::Label, "Frame2", {3300, 420, 900, 300}, "分割数"},
    {"", ControlKind::Label, "Frame2", {4200, 420, 300, 300}, "横"},
    {"TxtBunkatuW", ControlKind::TextBox, "Frame2", {4500, 360, 700, 330}},
    {"", ControlKind::Label, "Frame2", {5300, 420, 300, 300}, "縦"},
    {"TxtBunkatuH", ControlKind::TextBox, "Frame2", {5600, 360, 700, 330}},
    {"", ControlKind::Label, "Frame2", {120, 1140, 1200, 300}, "板厚(mm)"},
    {"TxtItaatu", ControlKind::TextBox, "Frame2", {1320, 1080, 900, 330}},
    {"", ControlKind::Label, "Frame2", {2400, 1140, 600, 300}, "材質"},
    {"ComboZai", ControlKind::ComboBox, "Frame2", {3000, 1080, 3300, 330}},
    {"", ControlKind::Label, "Frame2", {1320, 1560, 1500, 300}, "縦格子"},
    {"", ControlKind::Label, "Frame2", {2940, 1560, 1500, 300}, "横格子"},
    {"", ControlKind::Label, "Frame2", {4560, 1560, 1500, 300}, " 外周"},
    {"", ControlKind::Label, "Frame2", {120, 1920, 1200, 300}, "材料番号"},
    {"ComboZaiNo", ControlKind::ComboBox, "Frame2", {1320, 1860, 1000, 330}},
    {"LblZaiNoW", ControlKind::Label, "Frame2", {2940, 1890, 1000, 300}},
    {"LblZaiNoE", ControlKind::Label, "Frame2", {4560, 1890, 1000, 300}},
    {"", ControlKind::Label, "Frame2", {120, 2340, 1200, 300}, "材料名称"},
    {"", ControlKind::Label, "Frame2", {120, 3060, 1200, 300}, "断面形状"},
    {"LblVesnorH", ControlKind::Label, "Frame2", {1320, 3060, 1560, 300}},
    {"LblVesnorW", ControlKind::Label, "Frame2", {2940, 3060, 1560, 300}},
    {"LblVesnorE", ControlKind::Label, "Frame2", {4560, 3060, 1560, 300}},
    {"Label3", ControlKind::Label, "Frame2", {120, 3420, 6300, 300}, "注）板厚・断面形状の単位はｍｍとする．", 1},
    {"Frame4", ControlKind::Frame, "", {120, 6900, 2400, 780}, "格子点総質量(kg)"},
    {"TxtGridMass", ControlKind::TextBox, "Frame4", {120, 330, 2100, 330}, "0"},
    {"FrmLoad", ControlKind::Frame, "", {2640, 6900, 4080, 1380}, "格子点総荷重"},
    {"Frame5", ControlKind::Frame, "", {120, 7800, 2400, 1080}, "作成情報"},
    {"", ControlKind::Label, "Frame5", {120, 330, 1200, 300}, "追加節点数"},
    {"LblAddNode", ControlKind::Label, "Frame5", {1380, 330, 800, 300}},
    {"", ControlKind::Label, "Frame5", {120, 690, 1200, 300}, "追加要素数"},
    {"LblAddElem", ControlKind::Label, "Frame5", {1380, 690, 800, 300}},
    {"BtnOK", ControlKind::CommandButton, "", {3840, 8430, 1380, 450}, "作成実行"},
    {"BtnCancel", ControlKind::CommandButton, "", {5340, 8430, 1380, 450}, "ｷｬﾝｾﾙ"},
};

std::string Mm(double v) { return basic::Trim(format::FormatAutoTrim(v)); }

}  // namespace

LatticeDialog::LatticeDialog(const ModelTables& model, LatticeSetup setup, GeneratorState& marks, std::function<void()> redraw,
                   QWidget* parent)
    : QDialog(parent), model_(model), setup_(std::move(setup)), marks_(marks), redraw_(std::move(redraw)), kit_(this) {
  setObjectName("GridWall");
  setWindowTitle("格子壁・床作成");
  kit_.Build(kControls);
  QWidget* f1 = kit_.Get<QWidget>("Frame1");
  QWidget* f2 = kit_.Get<QWidget>("Frame2");
  QWidget* fl = kit_.Get<QWidget>("FrmLoad");
  const char* axes[] = {"Ｘ方向", "Ｙ方向", "Ｚ方向"};
  for (int i = 0; i < 4; ++i) {
    const auto u = static_cast<std::size_t>(i);
    const double y = 600 + i * 360;
    kit_.MakeLabel(f1, QString("No.%1").arg(i + 1), {120, y, 600, 300});
    ComboWallNodeNo[u] = kit_.Make<QComboBox>(f1, platform::IndexedName("ComboWallNodeNo", i), {720, y - 30, 780, 330});
    LblZahyoX[u] = kit_.Make<QLabel>(f1, platform::IndexedName("LblZahyoX", i), {1560, y, 1500, 300});
    LblZahyoY[u] = kit_.Make<QLabel>(f1, platform::IndexedName("LblZahyoY", i), {3240, y, 1500, 300});
    LblZahyoZ[u] = kit_.Make<QLabel>(f1, platform::IndexedName("LblZahyoZ", i), {4920, y, 1500, 300});
    platform::SetComboItems(ComboWallNodeNo[u], platform::NumberItems(model_.Nodes.Count));
    ComboWallNodeNo[u]->setCurrentIndex(-1);
    platform::OnChoose(this, ComboWallNodeNo[u], [this, i] { ComboWallNodeNo_Click(i); });
  }
  for (int i = 0; i < 3; ++i) {
    const auto u = static_cast<std::size_t>(i);
    TxtZairyoMeisho[u] =
        kit_.Make<QLineEdit>(f2, platform::IndexedName("TxtZairyoMeisho", i), {1320.0 + i * 1620, 2280, 1560, 330});
    ui::KeepFileText(TxtZairyoMeisho[u]);
    LblZairyoMeisho[u] =
        kit_.Make<QLabel>(f2, platform::IndexedName("LblZairyoMeisho", i), {1320.0 + i * 1620, 2640, 1560, 300});
    LblZairyoMeisho[u]->setText(QString::fromStdString(LatticeSuffix(setup_.Serial, i)));
    kit_.MakeLabel(fl, axes[i], {120, 330.0 + i * 330, 900, 300});
    TxtGridLoad[u] = kit_.Make<QLineEdit>(fl, platform::IndexedName("TxtGridLoad", i), {1080, 300.0 + i * 330, 2700, 300}, "0");
  }
  LblWallSizeW = kit_.Get<QLabel>("LblWallSizeW");
  LblWallSizeH = kit_.Get<QLabel>("LblWallSizeH");
  OptBunkatu = kit_.Array<QRadioButton, 3>("OptBunkatu");
  TxtBunkatuW = kit_.Get<QLineEdit>("TxtBunkatuW");
  TxtBunkatuH = kit_.Get<QLineEdit>("TxtBunkatuH");
  TxtItaatu = kit_.Get<QLineEdit>("TxtItaatu");
  ComboZai = kit_.Get<QComboBox>("ComboZai");
  ComboZaiNo = kit_.Get<QComboBox>("ComboZaiNo");
  LblZaiNoW = kit_.Get<QLabel>("LblZaiNoW");
  LblZaiNoE = kit_.Get<QLabel>("LblZaiNoE");
  LblVesnorH = kit_.Get<QLabel>("LblVesnorH");
  LblVesnorW = kit_.Get<QLabel>("LblVesnorW");
  LblVesnorE = kit_.Get<QLabel>("LblVesnorE");
  TxtGridMass = kit_.Get<QLineEdit>("TxtGridMass");
  LblAddNode = kit_.Get<QLabel>("LblAddNode");
  LblAddElem = kit_.Get<QLabel>("LblAddElem");
  BtnOK = kit_.Get<QPushButton>("BtnOK");
  BtnCancel = kit_.Get<QPushButton>("BtnCancel");
  GetGridWallNode = kit_.Get<QPushButton>("GetGridWallNode");
  kit_.Get<QWidget>("FrmLoad")->setProperty("title", QString::fromStdString("格子点総荷重 " + setup_.ForceLabel));
  auto* positive = new NumberBoxKeys(2, this);
  positive->Watch(TxtItaatu);
  positive->Watch(TxtGridMass);
  auto* whole = new NumberBoxKeys(0, this);
  whole->Watch(TxtBunkatuW);
  whole->Watch(TxtBunkatuH);
  auto* signedKeys = new NumberBoxKeys(3, this);
  for (QLineEdit* box : TxtGridLoad) signedKeys->Watch(box);

  std::vector<std::string> grades;
  for (const LatticeGrade& g : setup_.Grades) grades.push_back(g.Name);
  platform::SetComboItems(ComboZai, grades);
  ComboZai->setCurrentIndex(setup_.GradeIndex >= 0 && setup_.GradeIndex < ComboZai->count() ? setup_.GradeIndex : 0);
  std::vector<std::string> free;
  for (int m : setup_.FreeMaterials) free.push_back(std::to_string(m));
  platform::SetComboItems(ComboZaiNo, free);
  ComboZaiNo->setCurrentIndex(-1);
  OptBunkatu[0]->setChecked(true);

  platform::OnSelect(this, OptBunkatu, [this](int) { OptBunkatu_Click(); });
  platform::OnChange(this, TxtBunkatuW, [this] { Recompute(); });
  platform::OnChange(this, TxtBunkatuH, [this] { Recompute(); });
  platform::OnChange(this, TxtItaatu, [this] { Recompute(); });
  platform::OnChoose(this, ComboZaiNo, [this] { Recompute(); });
  platform::OnClick(this, BtnOK, [this] { BtnOK_Click(); });
  platform::OnClick(this, BtnCancel, [this] { BtnCancel_Click(); });
  platform::OnClick(this, GetGridWallNode, [this] { GetGridWallNode_Click(); });
  platform::SetFixedTwipsSize(this, 6840, 9000);
  Recompute();
  // Four corners picked on the picture are chosen in the lists.
  if (marks_.LatticePickMode == 5) {
    const std::array<std::int16_t, 5> picked = marks_.LatticeCorner;
    for (std::size_t k = 1; k <= 4; ++k) {
      const int node = picked[k];
      ComboWallNodeNo[k - 1]->setCurrentIndex(node >= 1 && node <= model_.Nodes.Count ? node - 1 : -1);
    }
    for (int i = 0; i < 4; ++i) ComboWallNodeNo_Click(i);
  }
}

// Closed in any other way than by OK or by the pick button, the dialog
// ends the corner pick and its marks.
LatticeDialog::~LatticeDialog() {
  if (!keepPickState_) EndLatticePick(marks_);
}

void LatticeDialog::GetGridWallNode_Click() {
  StartLatticePick(marks_);
  keepPickState_ = true;
  reject();
}

void LatticeDialog::ComboWallNodeNo_Click(int Index) {
  const auto u = static_cast<std::size_t>(Index);
  const int node = ComboWallNodeNo[u]->currentIndex() + 1;
  if (node >= 1 && node <= model_.Nodes.Count) {
    const NodeRecord& r = model_.Nodes.Rec[node];
    const double f = setup_.LengthFactor;
    LblZahyoX[u]->setText(QString::fromStdString(Mm(r.X / f)));
    LblZahyoY[u]->setText(QString::fromStdString(Mm(r.Y / f)));
    LblZahyoZ[u]->setText(QString::fromStdString(Mm(r.Z / f)));
  }
  Recompute();
  marks_.LatticePickMode = 5;
  for (std::size_t k = 1; k <= 4; ++k) {
    marks_.LatticeCorner[k] = static_cast<std::int16_t>(ComboWallNodeNo[k - 1]->currentIndex() + 1);
  }
  if (redraw_) redraw_();
}

void LatticeDialog::OptBunkatu_Click() { Recompute(); }

void LatticeDialog::ClearResults() {
  for (QLabel* l : {LblVesnorH, LblVesnorW, LblVesnorE, LblAddNode, LblAddElem}) l->clear();
  BtnOK->setEnabled(false);
  grid_.reset();
}

// Corners, divisions, sections and the lattice, from the step a change
// concerns on; OK is usable exactly when a lattice stands.
void LatticeDialog::Recompute() {
  if (busy_) return;
  busy_ = true;
  ClearResults();
  LblWallSizeW->clear();
  LblWallSizeH->clear();
  std::array<int, 4> nodes{};
  for (std::size_t i = 0; i < 4; ++i) nodes[i] = ComboWallNodeNo[i]->currentIndex() + 1;
  corners_ = OrderCorners(model_, nodes);
  const double f = setup_.LengthFactor;
  const int mode = OptBunkatu[0]->isChecked() ? 3 : OptBunkatu[1]->isChecked() ? 5 : 0;
  TxtBunkatuW->setEnabled(mode == 0);
  TxtBunkatuH->setEnabled(mode == 0);
  if (corners_) {
    LblWallSizeW->setText(QString::fromStdString(Mm(corners_->W / f)));
    LblWallSizeH->setText(QString::fromStdString(Mm(corners_->H / f)));
    if (mode > 0) {
      const LatticeDivisions d = AutoDivisions(corners_->H, corners_->W, mode);
      TxtBunkatuW->setText(QString::number(d.NW));
      TxtBunkatuH->setText(QString::number(d.NH));
    }
  }
  const int row = ComboZaiNo->currentIndex();
  const bool threeFree = row >= 0 && ComboZaiNo->count() - row >= 3;
  LblZaiNoW->setText(threeFree ? ComboZaiNo->itemText(row + 1) : QString());
  LblZaiNoE->setText(threeFree ? ComboZaiNo->itemText(row + 2) : QString());
  const double t = Number(TxtItaatu->text().toStdString());
  const int nW = WholeNumber(TxtBunkatuW->text().toStdString());
  const int nH = WholeNumber(TxtBunkatuH->text().toStdString());
  if (corners_ && t > 0 && nW >= 1 && nH >= 1) {
    LblVesnorH->setText(QString::fromStdString(FlatBarText(corners_->W / f / nW, t)));
    LblVesnorW->setText(QString::fromStdString(FlatBarText(corners_->H / f / nH, t)));
    LblVesnorE->setText(QString::fromStdString(FlatBarText(t, t)));
    if (threeFree) {
      grid_ = MakeLatticeGrid(*corners_, nH, nW, ComboZaiNo->currentText().toInt(), LblZaiNoW->text().toInt(),
                              LblZaiNoE->text().toInt());
    }
    if (grid_) {
      LblAddNode->setText(QString::number(grid_->Points.size() - 1));
      LblAddElem->setText(QString::number(grid_->Members.size() - 1));
      BtnOK->setEnabled(true);
    }
  }
  busy_ = false;
}

void LatticeDialog::BtnOK_Click() {
  if (!grid_ || !corners_) return;
  const int points = static_cast<int>(grid_->Points.size()) - 1;
  const int members = static_cast<int>(grid_->Members.size()) - 1;
  if (model_.Elems.Count + members >= kMaxElems - 1 || model_.Nodes.Count + points >= kMaxNodes - 1) {
    const bool elems = model_.Elems.Count + members >= kMaxElems - 1;
    platform::MsgBox(elems ? "最大要素数を越えますので格子壁は作成できません" : "最大節点数を越えますので格子壁は作成できません",
                     platform::MsgButtons::Ok, platform::MsgIcon::Warning, "要素数チェック");
    return;
  }
  LatticeChoice c;
  c.Grid = *grid_;
  const double f = setup_.LengthFactor;
  const int nW = WholeNumber(TxtBunkatuW->text().toStdString());
  const int nH = WholeNumber(TxtBunkatuH->text().toStdString());
  LatticeBuild& b = c.Build;
  b.Material = {ComboZaiNo->currentText().toInt(), LblZaiNoW->text().toInt(), LblZaiNoE->text().toInt()};
  for (std::size_t i = 0; i < 3; ++i) {
    b.Name[i] = TxtZairyoMeisho[i]->text().toStdString() + LblZairyoMeisho[i]->text().toStdString();
    b.TotalLoad[i] = Number(TxtGridLoad[i]->text().toStdString());
  }
  b.ThicknessMm = Number(TxtItaatu->text().toStdString());
  b.WidthMm = {corners_->W / f / nW, corners_->H / f / nH, b.ThicknessMm};
  c.GradeIndex = std::max(0, ComboZai->currentIndex());
  if (c.GradeIndex < static_cast<int>(setup_.Grades.size())) b.Grade = setup_.Grades[static_cast<std::size_t>(c.GradeIndex)];
  b.TotalMassKg = Number(TxtGridMass->text().toStdString());
  Choice = std::move(c);
  marks_.LatticePickMode = 0;
  marks_.LatticeCorner = {};
  keepPickState_ = true;
  accept();
}

void LatticeDialog::BtnCancel_Click() { reject(); }

std::optional<LatticeChoice> ShowLatticeDialog(const ModelTables& model, LatticeSetup setup, GeneratorState& marks,
                                               std::function<void()> redraw, QWidget* parent) {
  LatticeDialog dialog(model, std::move(setup), marks, std::move(redraw), parent);
  platform::ExecModal(dialog);
  return dialog.Choice;
}

}  // namespace frame
