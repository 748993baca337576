#include "section/ui/panels/calc_pages.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>

#include "common/basic/format_pattern.h"
#include "common/basic/number_text.h"
#include "common/format/number_format.h"
#include "common/program_files/path_files.h"
#include "platform/core/message_box.h"
#include "platform/qt/form_events.h"
#include "platform/qt/form_kit.h"
#include "platform/qt/form_values.h"
#include "platform/qt/picture_box.h"
#include "platform/qt/wait_cursor.h"
#include "section/analysis/result_units.h"
#include "section/analysis/section_calculation.h"
#include "section/editor/edit_options.h"
#include "section/files/section_undo_files.h"
#include "section/outputs/result_panel.h"
#include "section/ui/dialogs/grid_help_dialog.h"
#include "section/ui/dialogs/run_progress.h"
#include "section/ui/main_window.h"
#include "section/ui/panels/page_rows.h"
#include "section/ui/picture/picture_pane.h"

namespace section {

namespace {

using platform::ControlKind;
using platform::ControlRow;

constexpr ControlRow kCalcControls[] = {
    {"TabClc", ControlKind::TabControl, "", {60, kTabTop + 5580, 4320, 2400}},
    {"TabClc0", ControlKind::TabPage, "TabClc", {}, "有限要素法"},
    {"TabClc1", ControlKind::TabPage, "TabClc", {}, "線積分方式"},
    {"ComboZaisituPath", ControlKind::ComboBox, "TabClc0", {120, kTabTop + 90, 1740, 330}},
    {"ComboZai", ControlKind::ComboBox, "TabClc0", {1920, kTabTop + 90, 2160, 330}},
    {"", ControlKind::Label, "TabClc0", {120, kTabTop + 555, 2100, 255}, "横弾性係数"},
    {"TxtYoung", ControlKind::TextBox, "TabClc0", {2280, kTabTop + 510, 1800, 330}},
    {"", ControlKind::Label, "TabClc0", {120, kTabTop + 915, 2100, 255}, "ねじりモーメント"},
    {"TxtTrq", ControlKind::TextBox, "TabClc0", {2280, kTabTop + 870, 1800, 330}},
    {"", ControlKind::Label, "TabClc0", {120, kTabTop + 1275, 2100, 255}, "ねじり角算出用長さ (mm)"},
    {"TxtLen", ControlKind::TextBox, "TabClc0", {2280, kTabTop + 1230, 1800, 330}},
    {"", ControlKind::Label, "TabClc0", {120, kTabTop + 1620, 4140, 255}, "未入力か０の場合はいずれも1として計算します。"},
    {"LblClc", ControlKind::Label, "TabClc1", {120, kTabTop + 60, 4140, 255}, "線積分による断面性能計算を行います。", 0},
    {"LblClc", ControlKind::Label, "TabClc1", {120, kTabTop + 345, 4140, 780},
     "複数に分割された断面やどうしてもメッシュ作成がうまくできず有限要素法が使えない場合に使用してください。", 1},
    {"LblClc", ControlKind::Label, "TabClc1", {120, kTabTop + 1155, 4140, 540},
     "ねじりの断面性能は平均板厚による矩形の値を面積比で補正したものになり精度は高くありません。", 2},
    {"BtnClc", ControlKind::CommandButton, "", {2280, kTabTop + 8100, 2100, 480}, "計算実行"},
};

constexpr ControlRow kMeshControls[] = {
    {"FrmGrid", ControlKind::Frame, "", {120, kTabTop + 60, 4200, 2280}, "グリッド配置条件"},
    {"", ControlKind::Label, "FrmGrid", {120, 330, 1800, 255}, "グリッドピッチ精度"},
    {"LblSeido", ControlKind::Label, "FrmGrid", {3720, 330, 360, 255}, "3"},
    {"", ControlKind::Label, "FrmGrid", {120, 690, 1800, 255}, "円・円弧分割係数"},
    {"LblBunK", ControlKind::Label, "FrmGrid", {3720, 690, 360, 255}, "3"},
    {"", ControlKind::Label, "FrmGrid", {120, 1050, 1800, 255}, "特異点タイプ"},
    {"FraGrType", ControlKind::OptionGroup, "FrmGrid", {120, 1320, 3120, 330}},
    {"OptGrType", ControlKind::OptionButton, "FraGrType", {0, 15, 1000, 300}, "標準", 2},
    {"OptGrType", ControlKind::OptionButton, "FraGrType", {1040, 15, 1000, 300}, "A", 0},
    {"OptGrType", ControlKind::OptionButton, "FraGrType", {2080, 15, 1000, 300}, "Ｂ", 1},
    {"BtnGtTypeHelp", ControlKind::CommandButton, "FrmGrid", {3360, 1290, 420, 390}, "？"},
    {"BtnMesh", ControlKind::CommandButton, "FrmGrid", {120, 1770, 2100, 420}, "メッシュ作成"},
    {"BtnGridHelp", ControlKind::CommandButton, "FrmGrid", {2880, 1770, 1200, 420}, "解説"},
    {"FrmGMod", ControlKind::Frame, "", {120, kTabTop + 2460, 4200, 1500}, "グリッド線をイメージ上で編集"},
    {"FraGMod", ControlKind::OptionGroup, "FrmGMod", {120, 300, 3960, 660}},
    {"OptGMod", ControlKind::OptionButton, "FraGMod", {0, 15, 1260, 300}, "移動", 0},
    {"OptGMod", ControlKind::OptionButton, "FraGMod", {1320, 15, 1260, 300}, "削除", 1},
    {"OptGMod", ControlKind::OptionButton, "FraGMod", {0, 345, 3960, 300}, "イメージ上で編集を解除", 2},
    {"BtnGridRiset", ControlKind::CommandButton, "FrmGMod", {120, 1020, 1200, 390}, "初期化"},
    {"FrmMeshEdit", ControlKind::Frame, "", {120, kTabTop + 4080, 4200, 1080}, "メッシュをイメージ上で編集"},
    {"FraMeshEdit", ControlKind::OptionGroup, "FrmMeshEdit", {120, 300, 3960, 660}},
    {"OptMeshEdit", ControlKind::OptionButton, "FraMeshEdit", {0, 15, 1260, 300}, "リメッシュ", 0},
    {"OptMeshEdit", ControlKind::OptionButton, "FraMeshEdit", {1320, 15, 1260, 300}, "節点移動", 1},
    {"OptMeshEdit", ControlKind::OptionButton, "FraMeshEdit", {0, 345, 3960, 300}, "イメージ上で編集を解除", 2},
    {"ChkMesh", ControlKind::CheckBox, "", {120, kTabTop + 5280, 4200, 300}, "メッシュを表示"},
    {"ChkElemNo", ControlKind::CheckBox, "", {120, kTabTop + 5640, 4200, 300}, "要素番号を表示"},
    {"ChkNodeNo", ControlKind::CheckBox, "", {120, kTabTop + 6000, 4200, 300}, "節点番号を表示"},
    {"ChkNodeElem", ControlKind::CheckBox, "", {120, kTabTop + 6360, 4200, 300}, "節点数・要素数を表示"},
};

constexpr ControlRow kResultControls[] = {
    {"LstResult", ControlKind::ListBox, "", {60, kTabTop + 60, 4320, 4800}},
    {"ChkZusin", ControlKind::CheckBox, "", {120, kTabTop + 4980, 4200, 300}, "図心位置を表示"},
    {"ChkGenten", ControlKind::CheckBox, "", {120, kTabTop + 5340, 4200, 300}, "図心原点を図形左下とする"},
    {"ChkMaxStress", ControlKind::CheckBox, "", {120, kTabTop + 5700, 4200, 300}, "最大せん断応力の位置を表示"},
    {"ChkFillColor", ControlKind::CheckBox, "", {120, kTabTop + 6060, 2000, 300}, "塗り潰し"},
    {"ChkRevColor", ControlKind::CheckBox, "", {2220, kTabTop + 6060, 2000, 300}, "赤青反転"},
    {"ChkDim", ControlKind::CheckBox, "", {120, kTabTop + 6420, 4200, 300}, "寸法を表示"},
    {"", ControlKind::Label, "", {120, kTabTop + 6885, 1800, 255}, "等値線分割数"},
    {"TxtBai", ControlKind::TextBox, "", {1980, kTabTop + 6840, 1000, 330}},
    {"", ControlKind::Label, "", {3060, kTabTop + 6885, 1320, 255}, "(10以下は10）"},
};

// The captions of the result rows, in the rows' order; the twist's caption
// carries the length it is taken over and is made when it is shown.
constexpr const char* kResultCaptions[kResultRows] = {
    "図心座標 Ｘ",          "図心座標 Ｙ",          "断面積 Ａ",
    "断面２次ﾓｰﾒﾝﾄ IyB",    "断面２次ﾓｰﾒﾝﾄ IzB",    "断面２次半径 iyB",
    "断面２次半径 izB",     "断面係数 ZyB",         "断面係数 ZzB",
    "断面係数 ZyB’",        "断面係数 ZzB’",        "有効断面２次極ﾓｰﾒﾝﾄ IxB’",
    "有効極断面係数 ZxB’",  "最大せん断応力 τmax", "ねじり角",
    "回転半径 ｒ ",          "Ｙ方向せん断有効断面積", "Ｚ方向せん断有効断面積",
    "最小断面２次半径 ivB"};

// The title of a refused mesh command: the limit or the check that refused.
const char* MeshRefusalTitle(MeshCommandStatus status) {
  switch (status) {
    case MeshCommandStatus::BadOutline: return "外周要素チェック";
    case MeshCommandStatus::NoGrid: return "グリッド配置";
    case MeshCommandStatus::NodeLimit: return "節点数チェック";
    case MeshCommandStatus::ElementLimit: return "要素数チェック";
    default: return "メッシュ作成";
  }
}

// The title of a refused calculation: the line integral's own, or for the
// finite elements an input check, the node limit, the nodes found twice or
// a fault of the solution.
const char* CalcRefusalTitle(CalcMethod method, CalcStatus status) {
  if (method == CalcMethod::LineIntegral) return "断面性能計算(線積分方式）";
  switch (status) {
    case CalcStatus::NoMesh:
    case CalcStatus::BadShearModulus: return "計算条件チェック";
    case CalcStatus::NodeLimit: return "節点数チェック";
    case CalcStatus::DuplicateNode: return "計算中止(1)";
    case CalcStatus::BadElement:
    case CalcStatus::Singular:
    case CalcStatus::ZeroTorsion: return "計算中止(2)";
    default: return kCalcTitle;
  }
}

}  // namespace

CalcPages::CalcPages(Vesnor12& window, QWidget* shapePage, QWidget* meshPage, QWidget* resultPage) : w_(window) {
  platform::FormKit& kit = w_.Kit();
  kit.Build(kCalcControls, shapePage);
  kit.Build(kMeshControls, meshPage);
  kit.Build(kResultControls, resultPage);
  TabClc = kit.Get<QTabWidget>("TabClc");
  // The notes of the line-integral page run over several lines.
  for (QLabel* note : kit.Array<QLabel, 3>("LblClc")) note->setWordWrap(true);
  ComboZaisituPath = kit.Get<QComboBox>("ComboZaisituPath");
  ComboZai = kit.Get<QComboBox>("ComboZai");
  ComboZaisituPath->setToolTip("材質フルパス名称を選択");
  ComboZai->setToolTip("材質を選択");
  TxtYoung = kit.Get<QLineEdit>("TxtYoung");
  TxtYoung->setToolTip("材質で任意を選択すると横弾性係数が入力できるようになります。");
  TxtTrq = kit.Get<QLineEdit>("TxtTrq");
  TxtLen = kit.Get<QLineEdit>("TxtLen");
  BtnClc = kit.Get<QPushButton>("BtnClc");
  BtnMesh = kit.Get<QPushButton>("BtnMesh");
  QWidget* gridFrame = kit.Control("FrmGrid");
  HScrSeido = kit.Make<QScrollBar>(gridFrame, "HScrSeido", {1920, 315, 1740, 255}, Qt::Horizontal);
  HScrSeido->setRange(1, 20);
  HScrBunK = kit.Make<QScrollBar>(gridFrame, "HScrBunK", {1920, 675, 1740, 255}, Qt::Horizontal);
  HScrBunK->setRange(1, 5);
  for (QScrollBar* bar : {HScrSeido, HScrBunK}) {
    bar->setSingleStep(1);
    bar->setPageStep(1);
  }
  LblSeido = kit.Get<QLabel>("LblSeido");
  LblBunK = kit.Get<QLabel>("LblBunK");
  OptGrType = kit.Array<QRadioButton, 3>("OptGrType");
  BtnGtTypeHelp = kit.Get<QPushButton>("BtnGtTypeHelp");
  BtnGridHelp = kit.Get<QPushButton>("BtnGridHelp");
  BtnGridRiset = kit.Get<QPushButton>("BtnGridRiset");
  OptGMod = kit.Array<QRadioButton, 3>("OptGMod");
  OptGMod[0]->setToolTip("指示したグリッド線を移動");
  OptGMod[1]->setToolTip("指示したグリッド線を削除");
  OptMeshEdit = kit.Array<QRadioButton, 3>("OptMeshEdit");
  ChkMesh = kit.Get<QCheckBox>("ChkMesh");
  ChkElemNo = kit.Get<QCheckBox>("ChkElemNo");
  ChkNodeNo = kit.Get<QCheckBox>("ChkNodeNo");
  ChkNodeElem = kit.Get<QCheckBox>("ChkNodeElem");
  LstResult = kit.Get<QListWidget>("LstResult");
  ChkZusin = kit.Get<QCheckBox>("ChkZusin");
  ChkGenten = kit.Get<QCheckBox>("ChkGenten");
  ChkMaxStress = kit.Get<QCheckBox>("ChkMaxStress");
  ChkFillColor = kit.Get<QCheckBox>("ChkFillColor");
  ChkRevColor = kit.Get<QCheckBox>("ChkRevColor");
  ChkDim = kit.Get<QCheckBox>("ChkDim");
  TxtBai = kit.Get<QLineEdit>("TxtBai");

  QWidget* root = kit.Form();
  platform::OnClick(root, BtnClc, [this] { w_.RunCommand("calc.run"); });
  platform::OnClick(root, BtnMesh, [this] { w_.RunCommand("calc.mesh"); });
  platform::OnChoose(root, ComboZaisituPath, [this] {
    if (!filling_) ComboZaisituPath_Click();
  });
  platform::OnChoose(root, ComboZai, [this] {
    if (!filling_) ComboZai_Click();
  });
  QObject::connect(HScrSeido, &QScrollBar::valueChanged, root, [this] { HScrSeido_Change(); });
  QObject::connect(HScrBunK, &QScrollBar::valueChanged, root, [this] { HScrBunK_Change(); });
  for (int i = 0; i < 3; ++i)
    platform::OnSelect(root, OptGrType[static_cast<std::size_t>(i)], [this, i] { OptGrType_Click(i); });
  platform::OnClick(root, BtnGridRiset, [this] { BtnGridRiset_Click(); });
  platform::OnClick(root, BtnGridHelp, [this] { BtnGridHelp_Click(); });
  platform::OnClick(root, BtnGtTypeHelp, [this] { BtnGtTypeHelp_Click(); });
  for (int i = 0; i < 3; ++i) {
    platform::OnSelect(root, OptGMod[static_cast<std::size_t>(i)], [this, i] { OptGMod_Click(i); });
    platform::OnSelect(root, OptMeshEdit[static_cast<std::size_t>(i)], [this, i] { OptMeshEdit_Click(i); });
  }
  for (const char* name : {"ChkMesh", "ChkElemNo", "ChkNodeNo", "ChkNodeElem", "ChkZusin", "ChkGenten", "ChkMaxStress",
                           "ChkFillColor", "ChkRevColor", "ChkDim"}) {
    const std::string n = name;
    platform::OnCheck(root, kit.Get<QCheckBox>(name), [this, n] { Switch_Click(n); });
  }
  platform::OnChange(root, TxtBai, [this] {
    if (filling_) return;
    if (basic::Val(TxtBai->text().toStdString()) > 10000) {
      TxtBai->setText("10000");
      return;
    }
    w_.Doc().FileSettings.ContourDivText = TxtBai->text().toStdString();
    w_.ReDraw();
  });
  ShowModel();
}

void CalcPages::ShowModel() {
  filling_ = true;
  const SectionDoc& doc = w_.Doc();
  const SectionFileSettings& f = doc.FileSettings;
  TxtYoung->setText(QString::fromStdString(f.YoungText));
  TxtTrq->setText(QString::fromStdString(f.TrqText));
  TxtLen->setText(QString::fromStdString(f.LenText));
  TxtBai->setText(QString::fromStdString(f.ContourDivText));
  ChkZusin->setChecked(f.DspZusin);
  ChkGenten->setChecked(f.GentenMode);
  ChkMaxStress->setChecked(f.DspMaxStress);
  ChkNodeElem->setChecked(f.DspNodeElem);
  ChkMesh->setChecked(f.DspMesh);
  ChkElemNo->setChecked(f.DspElemNo);
  ChkNodeNo->setChecked(f.DspNodeNo);
  ChkDim->setChecked(doc.ViewState.DspDim);
  ChkFillColor->setChecked(doc.ViewState.DspFill);
  ChkRevColor->setChecked(doc.ViewState.DspRevColor);
  ShowMaterialChoice();
  const MeshSettings grid = MeshSettingsOf(doc, static_cast<GridType>(doc.CalcSettings.GrType));
  HScrSeido->setValue(grid.accuracy);
  HScrBunK->setValue(grid.arcFactor);
  LblSeido->setText(QString::number(grid.accuracy));
  LblBunK->setText(QString::number(grid.arcFactor));
  const int type = std::clamp<int>(doc.CalcSettings.GrType, 0, 2);
  OptGrType[static_cast<std::size_t>(type)]->setChecked(true);
  filling_ = false;
}

bool CalcPages::LoadMaterialFiles() {
  SectionDoc& doc = w_.Doc();
  const program_files::ZaisituPathList list = program_files::ReadZaisituPath(
      doc.Paths.AppDir, doc.Paths.WorkDir, doc.ZaisituPathNow, [](const platform::MsgShown& question) {
        const platform::MsgAnswer a = platform::MsgBox(question);
        return a == platform::MsgAnswer::Yes || a == platform::MsgAnswer::Ok;
      });
  if (list.EndProgram) return false;
  zaisituFiles_ = list.ZaisituFiles;
  filling_ = true;
  platform::SetComboItems(ComboZaisituPath, list.ZaisituNames);
  ComboZaisituPath->setEnabled(list.ComboEnabled);
  if (!zaisituFiles_.empty())
    ComboZaisituPath->setCurrentIndex(std::clamp(list.SelectedIndex, 0, static_cast<int>(zaisituFiles_.size()) - 1));
  filling_ = false;
  ComboZaisituPath_Click(false);
  return true;
}

void CalcPages::ComboZaisituPath_Click(bool byUser) {
  SectionDoc& doc = w_.Doc();
  const int i = ComboZaisituPath->currentIndex();
  if (i < 0 || i >= static_cast<int>(zaisituFiles_.size())) {
    materials_ = {};
  } else {
    doc.ZaisituPathNow = zaisituFiles_[static_cast<std::size_t>(i)];
    materials_ = ReadMaterialList(doc.ZaisituPathNow);
    if (!materials_.fileFound)
      platform::MsgBox("材質ファイル（ZaisituFullPath(ComboZaisituPath.ListIndex)）が見つかりません．",
                       platform::MsgButtons::Ok, platform::MsgIcon::Warning, "材質ファイルチェック");
  }
  filling_ = true;
  platform::SetComboItems(ComboZai, materials_.Texts());
  // The material chosen before: the data's own, else the last run's.
  const std::string& before =
      doc.FileSettings.MaterialName.empty() ? doc.Settings.LastMaterial : doc.FileSettings.MaterialName;
  ComboZai->setCurrentIndex(materials_.IndexOf(before));
  filling_ = false;
  ComboZai_Click(byUser);
}

void CalcPages::ComboZai_Click(bool byUser) {
  SectionDoc& doc = w_.Doc();
  const int i = ComboZai->currentIndex();
  if (i < 0) return;
  const std::string chosen = ComboZai->itemText(i).toStdString();
  if (byUser) RecordSectionChange(doc, kUndoMaterial, doc.FileSettings.MaterialName, chosen);
  doc.FileSettings.MaterialName = chosen;
  doc.Settings.LastMaterial = chosen;
  if (i >= static_cast<int>(materials_.materials.size())) {
    // "任意": the shear modulus is typed.
    TxtYoung->setEnabled(true);
    if (byUser) TxtYoung->setFocus();
  } else {
    const std::string g = MaterialShearText(materials_.materials[static_cast<std::size_t>(i)].shearModulus,
                                            ForceUnitsOf(doc.FileSettings.TanniSys).factor);
    filling_ = true;
    TxtYoung->setText(QString::fromStdString(g));
    filling_ = false;
    doc.FileSettings.YoungText = g;
    TxtYoung->setEnabled(false);
  }
  if (!byUser) return;
  doc.Result.Valid = false;
  doc.DataChanged = true;
  DspClcResult();
  w_.ShowUndoRedo();
  w_.ReDraw();
}

void CalcPages::ChooseMaterial(const std::string& text) {
  if (ComboZai->count() == 0) return;
  filling_ = true;
  ComboZai->setCurrentIndex(MaterialEntryOf(text));
  filling_ = false;
  ComboZai_Click(false);
  SectionDoc& doc = w_.Doc();
  doc.Result.Valid = false;
  doc.DataChanged = true;
  DspClcResult();
}

int CalcPages::MaterialEntryOf(const std::string& text) const {
  const int i = ComboZai->findText(QString::fromStdString(text));
  return i < 0 ? ComboZai->count() - 1 : i;
}

std::optional<double> CalcPages::ChosenShearModulus() const {
  const int i = ComboZai->currentIndex();
  if (i < 0 || i >= static_cast<int>(materials_.materials.size())) return std::nullopt;
  return materials_.materials[static_cast<std::size_t>(i)].shearModulus;
}

// The material the model names, chosen in the list without changing the
// shear modulus the model holds: a material the list does not hold leaves
// "任意", so that a data file's modulus is never replaced unasked.
void CalcPages::ShowMaterialChoice() {
  if (ComboZai->count() == 0) return;
  const int i = MaterialEntryOf(w_.Doc().FileSettings.MaterialName);
  ComboZai->setCurrentIndex(i);
  TxtYoung->setEnabled(i >= static_cast<int>(materials_.materials.size()));
}

void CalcPages::HScrSeido_Change() {
  LblSeido->setText(QString::number(HScrSeido->value()));
  if (filling_) return;
  w_.Doc().FileSettings.SeidoText = std::to_string(HScrSeido->value());
  ReplaceGrid(true);
}

void CalcPages::HScrBunK_Change() {
  LblBunK->setText(QString::number(HScrBunK->value()));
  if (filling_) return;
  w_.Doc().FileSettings.BunKText = std::to_string(HScrBunK->value());
  ReplaceGrid(false);
}

void CalcPages::OptGrType_Click(int index) {
  if (filling_) return;
  w_.Doc().CalcSettings.GrType = static_cast<std::int16_t>(index);
  ReplaceGrid(true);
}

void CalcPages::BtnGridRiset_Click() {
  // Lines moved or deleted by hand are dropped and the grid laid afresh.
  ReplaceGrid(true);
  w_.Picture().Pic1->setFocus();
}

void CalcPages::BtnGridHelp_Click() {
  ShowGridHelp(GridHelpKind::Grid, &w_);
  w_.Picture().Pic1->setFocus();
}

void CalcPages::BtnGtTypeHelp_Click() {
  ShowGridHelp(GridHelpKind::SingularTypes, &w_);
  w_.Picture().Pic1->setFocus();
}

void CalcPages::ReplaceGrid(bool topology) {
  SectionDoc& doc = w_.Doc();
  BtnMesh->setEnabled(false);
  if (topology && w_.Steps().OutlinePass && !doc.Shape.Empty()) w_.Steps().OutlinePass(doc);
  if (!SetGridPos()) {
    // No grid for the present conditions: neither a mesh nor results.
    doc.Mesh.DiscardMesh();
    doc.Result.Valid = false;
    DspClcResult();
    w_.ReDraw();
  }
}

bool CalcPages::SetGridPos() {
  SectionDoc& doc = w_.Doc();
  if (doc.Shape.Empty() || doc.FemUnavailable) return false;
  const MeshCommandResult r = PlaceModelGrid(doc, static_cast<GridType>(doc.CalcSettings.GrType));
  if (r.status != MeshCommandStatus::Done) {
    BtnMesh->setEnabled(false);
    platform::MsgBox(r.message, platform::MsgButtons::Ok, platform::MsgIcon::Warning, MeshRefusalTitle(r.status));
    return false;
  }
  doc.DataChanged = true;
  BtnMesh->setEnabled(true);
  DspClcResult();
  w_.ReDraw();
  return true;
}

void CalcPages::MeshPageShown() {
  const SectionDoc& doc = w_.Doc();
  if (!HasPlacedGrid(doc.Mesh) && doc.Mesh.ElemCnt == 0) SetGridPos();
}

void CalcPages::StoreInputs() {
  SectionFileSettings& f = w_.Doc().FileSettings;
  f.YoungText = TxtYoung->text().toStdString();
  f.TrqText = TxtTrq->text().toStdString();
  f.LenText = TxtLen->text().toStdString();
}

void CalcPages::Switch_Click(const std::string& name) {
  if (filling_) return;
  SectionDoc& doc = w_.Doc();
  SectionFileSettings& f = doc.FileSettings;
  SectionViewState& v = doc.ViewState;
  const auto on = [&](const char* box) { return w_.Get<QCheckBox>(box)->isChecked(); };
  if (name == "ChkZusin") f.DspZusin = on("ChkZusin");
  else if (name == "ChkGenten") f.GentenMode = on("ChkGenten");
  else if (name == "ChkMaxStress") f.DspMaxStress = on("ChkMaxStress");
  else if (name == "ChkNodeElem") f.DspNodeElem = on("ChkNodeElem");
  else if (name == "ChkMesh") f.DspMesh = on("ChkMesh");
  else if (name == "ChkElemNo") f.DspElemNo = on("ChkElemNo");
  else if (name == "ChkNodeNo") f.DspNodeNo = on("ChkNodeNo");
  else if (name == "ChkDim") v.DspDim = on("ChkDim");
  else if (name == "ChkFillColor") v.DspFill = on("ChkFillColor");
  else if (name == "ChkRevColor") v.DspRevColor = on("ChkRevColor");
  if (name == "ChkGenten") DspClcResult();
  w_.ReDraw();
}

bool CalcPages::BtnMesh_Click() {
  SectionDoc& doc = w_.Doc();
  SetEditMode(doc.Edit, "ALL");
  // Grid editing on the picture ends (its option's handler runs when it
  // was not chosen yet).
  OptGMod[2]->setChecked(true);
  MeshCommandResult result;
  {
    // While the mesher runs its button is off and its progress window
    // shows; the window closes on every way out, before any message.
    BtnMesh->setEnabled(false);
    const platform::WaitCursor wait;
    RunProgress progress(RunProgress::Kind::Mesh, &w_);
    result = MakeModelMesh(doc, static_cast<GridType>(doc.CalcSettings.GrType), progress.MeshCallback());
  }
  DspClcResult();
  // A limit, or a grid that could not be laid, leaves the button off until
  // the grid is laid again (at a lower accuracy).
  const bool again = result.status != MeshCommandStatus::NodeLimit && result.status != MeshCommandStatus::ElementLimit &&
                     result.status != MeshCommandStatus::NoGrid && result.status != MeshCommandStatus::BadOutline;
  BtnMesh->setEnabled(again);
  if (result.status == MeshCommandStatus::Stopped) {
    // The user stopped it and confirmed: no mesh, the grid shown again.
    w_.ReDraw();
    return false;
  }
  if (result.status != MeshCommandStatus::Done) {
    platform::MsgBox(result.message, platform::MsgButtons::Ok, platform::MsgIcon::Warning, MeshRefusalTitle(result.status));
    w_.ReDraw();
    return false;
  }
  w_.ShowPage(PicturePage::Mesh);
  OptMeshEdit[2]->setChecked(true);
  MakeMeshMain(true);
  return true;
}

void CalcPages::MakeMeshMain(bool giveFocus) {
  SectionMesh& mesh = w_.Doc().Mesh;
  if (!mesh.HasMesh()) {
    // The mesh that kept the button off is gone.
    if (clcOffForNodes_) BtnClc->setEnabled(true);
    clcOffForNodes_ = false;
    return;
  }
  const DuplicateNodes dup = FindDuplicateNodes(mesh);
  if (dup.Found()) {
    BtnClc->setEnabled(false);
    clcOffForNodes_ = true;
    if (mesh.DupNodeWarned == 0) {
      mesh.DupNodeWarned = 1;
      platform::MsgBox(DuplicateNodeMessage(mesh.Nodes[dup.i].no, mesh.Nodes[dup.j].no), platform::MsgButtons::Ok,
                       platform::MsgIcon::Warning, kMeshTitle);
    }
    return;
  }
  BtnClc->setEnabled(true);
  clcOffForNodes_ = false;
  if (giveFocus && BtnClc->isVisible()) BtnClc->setFocus();
}

bool CalcPages::BtnClc_Click() {
  SectionDoc& doc = w_.Doc();
  SetEditMode(doc.Edit, "ALL");
  StoreInputs();
  const CalcMethod method =
      TabClc->currentIndex() == 1 || doc.FemUnavailable ? CalcMethod::LineIntegral : CalcMethod::FiniteElement;
  if (method == CalcMethod::FiniteElement && !doc.Mesh.HasMesh()) {
    w_.ShowPage(PicturePage::Mesh);
    if (platform::MsgBox("メッシュが作成されていません．現条件でメッシュを作成して計算を実行してもよろしいですか？",
                         platform::MsgButtons::OkCancel, platform::MsgIcon::Warning,
                         "計算条件チェック") != platform::MsgAnswer::Ok)
      return false;
    if (!BtnMesh_Click()) return false;
  }
  const CalcInputs inputs = ReadCalcInputs(doc.FileSettings.YoungText, doc.FileSettings.TrqText, doc.FileSettings.LenText);
  if (inputs.momentCorrected) TxtTrq->setText("1");
  if (inputs.lengthCorrected) TxtLen->setText("1");
  StoreInputs();
  CalcOutcome outcome;
  {
    // The finite-element run shows the engine's progress window, closed
    // on every way out before any message; the line integral shows none.
    const platform::WaitCursor wait;
    RunProgress progress(RunProgress::Kind::Torsion, &w_);
    outcome = Calculate(doc, method, inputs, doc.Paths.WorkDir, progress.CalcCallback());
  }
  DspClcResult();
  if (outcome.status != CalcStatus::Done) {
    if (outcome.status == CalcStatus::BadShearModulus) w_.ShowPage(PicturePage::Shape);  // where the box stands
    platform::MsgBox(outcome.message, platform::MsgButtons::Ok, platform::MsgIcon::Warning, CalcRefusalTitle(method, outcome.status));
    w_.ReDraw();
    return false;
  }
  if (!outcome.filesMessage.empty())
    platform::MsgBox(outcome.filesMessage, platform::MsgButtons::Ok, platform::MsgIcon::Warning, kCalcTitle);
  w_.ShowPage(PicturePage::Results);
  return true;
}

void CalcPages::OptGMod_Click(int index) {
  const OptionOutcome outcome = SelectGridEdit(w_.Doc(), index);
  if (!outcome.Refusal.empty()) platform::MsgBox(outcome.Refusal, platform::MsgButtons::Ok, platform::MsgIcon::Warning, "グリッド編集");
  DspClcResult();
  w_.ReDraw();
}

void CalcPages::OptMeshEdit_Click(int index) {
  const OptionOutcome outcome = SelectMeshEdit(w_.Doc(), index);
  if (!outcome.Refusal.empty()) platform::MsgBox(outcome.Refusal, platform::MsgButtons::Ok, platform::MsgIcon::Warning, "メッシュ編集");
  w_.ReDraw();
}

void CalcPages::ChgClcMethod() {
  if (w_.Doc().FemUnavailable) {
    w_.Tab1->setCurrentIndex(0);
    w_.Tab1->setTabEnabled(1, false);
    platform::MsgBox("有限要素法の計算はできませんが線積分方式で計算できます。", platform::MsgButtons::Ok,
                     platform::MsgIcon::Information, "計算方法変更");
    TabClc->setCurrentIndex(1);
    TabClc->setTabEnabled(0, false);
    return;
  }
  w_.Tab1->setTabEnabled(1, true);
  TabClc->setCurrentIndex(0);
  TabClc->setTabEnabled(0, true);
}

void CalcPages::DspClcResult() {
  LstResult->clear();
  const SectionDoc& doc = w_.Doc();
  const SectionResult& r = doc.Result;
  if (!r.Valid) return;
  const auto rows = DisplayedResultRows(doc);
  for (int k = 0; k < kResultRows; ++k) {
    const ResultRow& row = rows[static_cast<std::size_t>(k)];
    if (!row.shown) continue;
    std::string caption = kResultCaptions[k];
    if (k == 14) caption += "(L=" + basic::Format(std::floor(r.LenL), "0") + ")";
    LstResult->addItem(QString::fromStdString(caption + " =" + ResultValueText(doc, row.value) + " " +
                                              row.unit));
  }
}

}  // namespace section
