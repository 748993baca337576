#include "section/ui/panels/calc_pages.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>
#include <functional>

#include "common/basic/format_pattern.h"
#include "common/basic/number_text.h"
#include "common/format/number_format.h"
#include "common/program_files/path_files.h"
#include "common/ui/number_box_keys.h"
#include "common/undo/undo_log.h"
#include "common/solver/run_shortage.h"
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
#include "section/ui/panels/page_rows.h"

namespace section {

namespace {

using platform::ControlKind;
using platform::ControlRow;

constexpr ControlRow kCalcControls[] = {
    {"TabClc", ControlKind::TabControl, "", {60, kTabTop + kEditTabsHeight + 1500, 4320, 2880}},
    {"TabClc0", ControlKind::TabPage, "TabClc", {}, "有限要素法"},
    {"TabClc1", ControlKind::TabPage, "TabClc", {}, "線積分方式"},
    // The material-grade files' list as wide as the shipped file's name
    // "付属材質データ（鋼材）" needs in the forms' font; the materials' list
    // beside it as wide as the longest grade before its description.
    {"ComboZaisituPath", ControlKind::ComboBox, "TabClc0", {120, kTabTop + 90, 2400, 330}},
    {"ComboZai", ControlKind::ComboBox, "TabClc0", {2580, kTabTop + 90, 1680, 330}},
    {"LblYoungNote", ControlKind::Label, "TabClc0", {120, kTabTop + 450, 4140, 480},
     "材質で任意を選択すると横弾性係数が入力できるようになります。"},
    {"", ControlKind::Label, "TabClc0", {120, kTabTop + 1035, 2100, 255}, "横弾性係数"},
    {"TxtYoung", ControlKind::TextBox, "TabClc0", {2280, kTabTop + 990, 1020, 330}},
    {"LblYangTan", ControlKind::Label, "TabClc0", {3330, kTabTop + 1035, 930, 255}},
    {"", ControlKind::Label, "TabClc0", {120, kTabTop + 1395, 2100, 255}, "ねじりモーメント"},
    {"TxtTrq", ControlKind::TextBox, "TabClc0", {2280, kTabTop + 1350, 1020, 330}},
    {"LblTrqTan", ControlKind::Label, "TabClc0", {3330, kTabTop + 1395, 930, 255}},
    {"", ControlKind::Label, "TabClc0", {120, kTabTop + 1755, 2100, 255}, "ねじり角算出用長さ (mm)"},
    {"TxtLen", ControlKind::TextBox, "TabClc0", {2280, kTabTop + 1710, 1020, 330}},
    {"", ControlKind::Label, "TabClc0", {120, kTabTop + 2055, 4140, 255}, "未入力か０の場合はいずれも1として計算します。"},
    {"LblClc", ControlKind::Label, "TabClc1", {120, kTabTop + 60, 4140, 255}, "線積分による断面性能計算を行います。", 0},
    {"LblClc", ControlKind::Label, "TabClc1", {120, kTabTop + 345, 4140, 780},
     "複数に分割された断面やどうしてもメッシュ作成がうまくできず有限要素法が使えない場合に使用してください。", 1},
    {"LblClc", ControlKind::Label, "TabClc1", {120, kTabTop + 1155, 4140, 540},
     "ねじりの断面性能は平均板厚による矩形の値を面積比で補正したものになり精度は高くありません。", 2},
    {"BtnClc", ControlKind::CommandButton, "", {2280, kTabTop + kEditTabsHeight + 4500, 2100, 480}, "計算実行"},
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

constexpr char kManyCellsWarning[] =
    "グリッドピッチが細かいのでメッシュ作成時に節点数か要素数の規定値を越える可能性があります。";

// The title of a refused mesh command: the limit or the check that refused.
const char* MeshRefusalTitle(MeshCommandStatus status) {
  switch (status) {
    case MeshCommandStatus::BadOutline: return kOuterOutlineTitle;
    case MeshCommandStatus::NoGrid: return kGridTitle;
    case MeshCommandStatus::NodeLimit: return "節点数チェック";
    case MeshCommandStatus::ElementLimit: return "要素数チェック";
    default: return kMeshTitle;
  }
}

// The title of a refused calculation: the line integral's own, or for the
// finite elements an input check, the node limit, the nodes found twice or
// a fault of the solution.
const char* CalcRefusalTitle(CalcMethod method, CalcStatus status) {
  if (method == CalcMethod::LineIntegral) return kStripScanTitle;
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

// Whether the mouse holds one of the watched controls, and the call once
// it lets go, after the control has taken the release (a scroll bar then
// stops its repeat).
class MouseHold : public QObject {
 public:
  MouseHold(QObject* parent, std::function<void()> released) : QObject(parent), released_(std::move(released)) {}
  void Watch(QWidget* control) { control->installEventFilter(this); }
  bool Held() const { return held_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
      held_ = true;
    } else if (event->type() == QEvent::MouseButtonRelease && held_) {
      held_ = false;
      QTimer::singleShot(0, this, released_);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> released_;
  bool held_ = false;
};

}  // namespace

CalcPages::CalcPages(QWidget* shapePage, QWidget* meshPage, platform::FormKit& kit, SectionDoc& doc, CalcPagesHost& host)
    : kit_(kit), doc_(doc), host_(host), window_(kit.Form()->window()) {
  kit.Build(kCalcControls, shapePage);
  kit.Build(kMeshControls, meshPage);
  TabClc = kit.Get<QTabWidget>("TabClc");
  // The notes of the line-integral page run over several lines.
  for (QLabel* note : kit.Array<QLabel, 3>("LblClc")) note->setWordWrap(true);
  ComboZaisituPath = kit.Get<QComboBox>("ComboZaisituPath");
  ComboZai = kit.Get<QComboBox>("ComboZai");
  ComboZaisituPath->setToolTip("材質フルパス名称を選択");
  ComboZai->setToolTip("材質を選択");
  kit.Get<QLabel>("LblYoungNote")->setWordWrap(true);
  TxtYoung = kit.Get<QLineEdit>("TxtYoung");
  LblYangTan = kit.Get<QLabel>("LblYangTan");
  LblTrqTan = kit.Get<QLabel>("LblTrqTan");
  TxtTrq = kit.Get<QLineEdit>("TxtTrq");
  TxtLen = kit.Get<QLineEdit>("TxtLen");
  BtnClc = kit.Get<QPushButton>("BtnClc");
  BtnMesh = kit.Get<QPushButton>("BtnMesh");
  QWidget* gridFrame = kit.Control("FrmGrid");
  HScrSeido = kit.Make<QScrollBar>(gridFrame, "HScrSeido", {1920, 315, 1740, 255}, Qt::Horizontal);
  HScrSeido->setRange(kMinGridAccuracy, kMaxGridAccuracy);
  HScrBunK = kit.Make<QScrollBar>(gridFrame, "HScrBunK", {1920, 675, 1740, 255}, Qt::Horizontal);
  HScrBunK->setRange(kMinArcFactor, kMaxArcFactor);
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
  // No grid or mesh edit at the start: their release options are chosen,
  // before their handlers are wired.
  OptGMod[2]->setChecked(true);
  OptMeshEdit[2]->setChecked(true);

  QWidget* root = kit.Form();
  platform::OnChoose(root, ComboZaisituPath, [this] {
    if (!filling_) ComboZaisituPath_Click();
  });
  platform::OnChoose(root, ComboZai, [this] {
    if (!filling_) ComboZai_Click();
  });
  auto* hold = new MouseHold(root, [this] {
    if (!manyCellsDue_) return;
    manyCellsDue_ = false;
    WarnManyCells();
  });
  hold->Watch(HScrSeido);
  hold->Watch(HScrBunK);
  barHold_ = hold;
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
  for (const char* name : {"ChkMesh", "ChkElemNo", "ChkNodeNo", "ChkNodeElem"}) {
    const std::string n = name;
    platform::OnCheck(root, kit.Get<QCheckBox>(name), [this, n] { Switch_Click(n); });
  }
  // The calculation's three inputs take digits and one decimal point, and
  // select their text when they take the focus.
  auto* inputKeys = new ui::NumberBoxKeys(2, root);
  for (QLineEdit* box : {TxtYoung, TxtTrq, TxtLen}) inputKeys->Watch(box);
  platform::OnChange(root, TxtTrq, [this] { TxtTrq_Change(); });
  platform::OnChange(root, TxtLen, [this] { TxtLen_Change(); });
  platform::OnChange(root, TxtYoung, [this] { TxtYoung_Change(); });
  platform::OnTabClick(root, TabClc, [this](int previous) { TabClc_Click(previous); });
  ShowModel();
}

void CalcPages::ShowModel() {
  filling_ = true;
  const SectionDoc& doc = doc_;
  const SectionFileSettings& f = doc.Model.FileSettings;
  TxtYoung->setText(QString::fromStdString(f.YoungText));
  TxtTrq->setText(QString::fromStdString(f.TrqText));
  TxtLen->setText(QString::fromStdString(f.LenText));
  ShowUnitLabels();
  ChkNodeElem->setChecked(f.DspNodeElem);
  ChkMesh->setChecked(f.DspMesh);
  ChkElemNo->setChecked(f.DspElemNo);
  ChkNodeNo->setChecked(f.DspNodeNo);
  ShowMaterialChoice();
  const MeshSettings grid = MeshSettingsOf(doc.Model, static_cast<GridType>(doc.Model.CalcSettings.GrType));
  HScrSeido->setValue(grid.accuracy);
  HScrBunK->setValue(grid.arcFactor);
  LblSeido->setText(QString::number(grid.accuracy));
  LblBunK->setText(QString::number(grid.arcFactor));
  const int type = std::clamp<int>(doc.Model.CalcSettings.GrType, 0, 2);
  OptGrType[static_cast<std::size_t>(type)]->setChecked(true);
  filling_ = false;
}

bool CalcPages::LoadMaterialFiles() {
  SectionDoc& doc = doc_;
  const program_files::ZaisituPathList list = program_files::ReadZaisituPath(
      doc.Session.Paths.AppDir, doc.Session.Paths.WorkDir, doc.Session.ZaisituPathNow, [](const platform::MsgShown& question) {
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
  SectionDoc& doc = doc_;
  const int i = ComboZaisituPath->currentIndex();
  if (i < 0 || i >= static_cast<int>(zaisituFiles_.size())) {
    materials_ = {};
  } else {
    doc.Session.ZaisituPathNow = zaisituFiles_[static_cast<std::size_t>(i)];
    materials_ = ReadMaterialList(doc.Session.ZaisituPathNow);
    if (!materials_.fileFound)
      platform::MsgBox("材質ファイル（ZaisituFullPath(ComboZaisituPath.ListIndex)）が見つかりません．",
                       platform::MsgButtons::Ok, platform::MsgIcon::Warning, "材質ファイルチェック");
  }
  filling_ = true;
  platform::SetComboItems(ComboZai, materials_.Texts());
  // The material chosen before: the data's own, else the last run's.
  const std::string& before =
      doc.Model.FileSettings.MaterialName.empty() ? doc.Session.Settings.LastMaterial : doc.Model.FileSettings.MaterialName;
  ComboZai->setCurrentIndex(materials_.IndexOf(before));
  filling_ = false;
  ComboZai_Click(byUser);
}

void CalcPages::ComboZai_Click(bool byUser) {
  SectionDoc& doc = doc_;
  const int i = ComboZai->currentIndex();
  if (i < 0) return;
  const std::string chosen = ComboZai->itemText(i).toStdString();
  if (byUser) RecordSectionChange(doc.Model, doc.Session, UndoKind::Material, doc.Model.FileSettings.MaterialName, chosen);
  doc.Model.FileSettings.MaterialName = chosen;
  doc.Session.Settings.LastMaterial = chosen;
  if (i >= static_cast<int>(materials_.materials.size())) {
    // "任意": the shear modulus is typed.
    TxtYoung->setEnabled(true);
    if (byUser) TxtYoung->setFocus();
  } else {
    const std::string g = MaterialShearText(materials_.materials[static_cast<std::size_t>(i)].shearModulus,
                                            ForceUnitsOf(doc.Model.FileSettings.TanniSys).factor);
    filling_ = true;
    TxtYoung->setText(QString::fromStdString(g));
    filling_ = false;
    doc.Model.FileSettings.YoungText = g;
    TxtYoung->setEnabled(false);
  }
  if (!byUser) return;
  doc.Model.Result.Valid = false;
  doc.Session.DataChanged = true;
  DspClcResult();
  host_.ShowUndoRedo();
  host_.ReDraw();
}

void CalcPages::ChooseMaterial(const std::string& text) {
  if (ComboZai->count() == 0) return;
  filling_ = true;
  ComboZai->setCurrentIndex(MaterialEntryOf(text));
  filling_ = false;
  ComboZai_Click(false);
  SectionDoc& doc = doc_;
  doc.Model.Result.Valid = false;
  doc.Session.DataChanged = true;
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
  const int i = MaterialEntryOf(doc_.Model.FileSettings.MaterialName);
  ComboZai->setCurrentIndex(i);
  TxtYoung->setEnabled(i >= static_cast<int>(materials_.materials.size()));
}

void CalcPages::HScrSeido_Change() {
  LblSeido->setText(QString::number(HScrSeido->value()));
  if (filling_) return;
  doc_.Model.FileSettings.SeidoText = std::to_string(HScrSeido->value());
  ReplaceGrid(true);
}

void CalcPages::HScrBunK_Change() {
  LblBunK->setText(QString::number(HScrBunK->value()));
  if (filling_) return;
  doc_.Model.FileSettings.BunKText = std::to_string(HScrBunK->value());
  ReplaceGrid(false);
}

void CalcPages::OptGrType_Click(int index) {
  if (filling_) return;
  doc_.Model.CalcSettings.GrType = static_cast<std::int16_t>(index);
  ReplaceGrid(true);
}

void CalcPages::BtnGridRiset_Click() {
  // Lines moved or deleted by hand are dropped and the grid laid afresh.
  ReplaceGrid(true);
  host_.FocusPicture();
}

void CalcPages::BtnGridHelp_Click() {
  ShowGridHelp(GridHelpKind::Grid, window_);
  host_.FocusPicture();
}

void CalcPages::BtnGtTypeHelp_Click() {
  ShowGridHelp(GridHelpKind::SingularTypes, window_);
  host_.FocusPicture();
}

void CalcPages::ReplaceGrid(bool topology) {
  SectionDoc& doc = doc_;
  BtnMesh->setEnabled(false);
  if (topology && !doc.Model.Shape.Empty()) host_.OutlinePass(doc.Model, true);
  if (!SetGridPos()) {
    // No grid for the present conditions: neither a mesh nor results.
    doc.Model.Mesh.DiscardMesh();
    doc.Model.Result.Valid = false;
    DspClcResult();
    host_.ReDraw();
  }
}

bool CalcPages::SetGridPos() {
  SectionDoc& doc = doc_;
  if (doc.Model.Shape.Empty() || doc.Session.FemUnavailable) return false;
  const MeshCommandResult r = PlaceModelGrid(doc.Model, static_cast<GridType>(doc.Model.CalcSettings.GrType));
  if (r.status != MeshCommandStatus::Done) {
    BtnMesh->setEnabled(false);
    platform::MsgBox(r.message, platform::MsgButtons::Ok, platform::MsgIcon::Warning, MeshRefusalTitle(r.status));
    // The outline to repair is on the shape page.
    if (r.status == MeshCommandStatus::BadOutline) host_.ShowPage(PicturePage::Shape);
    return false;
  }
  doc.Session.DataChanged = true;
  BtnMesh->setEnabled(true);
  DspClcResult();
  host_.ReDraw();
  // The grid stands, drawn; so many cells may make a mesh beyond the node
  // or element limit, which the user may want to avoid before meshing.
  // The last grid laid decides: one of fewer cells takes back a warning
  // still waiting.
  manyCellsDue_ = false;
  if (r.manyCells) WarnManyCells();
  return true;
}

void CalcPages::WarnManyCells() {
  if (static_cast<const MouseHold*>(barHold_)->Held()) {
    manyCellsDue_ = true;
    return;
  }
  platform::MsgBox(kManyCellsWarning, platform::MsgButtons::Ok, platform::MsgIcon::Warning, kGridTitle);
}

void CalcPages::GridOfTheSection() {
  SectionDoc& doc = doc_;
  SectionMesh& m = doc.Model.Mesh;
  if (m.GridNX <= 0 || m.GridNY <= 0) {
    BtnMesh->setEnabled(false);
    return;
  }
  if (HasPlacedGrid(m)) {
    BtnMesh->setEnabled(true);
    return;
  }
  // The placement gives the outline's loops for the present tolerance; the
  // lines as read (some moved by hand) and the mesh read with them stay.
  const SectionMesh read = m;
  const bool changed = doc.Session.DataChanged;
  const bool placed = SetGridPos();
  doc.Session.DataChanged = changed;
  if (!placed) return;
  const SectionMesh laid = m;
  m = read;
  m.GridPitch = laid.GridPitch;
  m.Outline = laid.Outline;
  m.OutlinePtCnt = laid.OutlinePtCnt;
  m.LoopCnt = laid.LoopCnt;
  BtnMesh->setEnabled(true);
  host_.ReDraw();
}

void CalcPages::MeshPageShown() {
  const SectionDoc& doc = doc_;
  if (!HasPlacedGrid(doc.Model.Mesh) && doc.Model.Mesh.ElemCnt == 0) SetGridPos();
}

void CalcPages::StoreInputs() {
  SectionFileSettings& f = doc_.Model.FileSettings;
  f.YoungText = TxtYoung->text().toStdString();
  f.TrqText = TxtTrq->text().toStdString();
  f.LenText = TxtLen->text().toStdString();
}

void CalcPages::Switch_Click(const std::string& name) {
  if (filling_) return;
  SectionFileSettings& f = doc_.Model.FileSettings;
  const auto on = [&](const char* box) { return kit_.Get<QCheckBox>(box)->isChecked(); };
  if (name == "ChkNodeElem") f.DspNodeElem = on("ChkNodeElem");
  else if (name == "ChkMesh") f.DspMesh = on("ChkMesh");
  else if (name == "ChkElemNo") f.DspElemNo = on("ChkElemNo");
  else if (name == "ChkNodeNo") f.DspNodeNo = on("ChkNodeNo");
  host_.ReDraw();
}

bool CalcPages::BtnMesh_Click() {
  SectionDoc& doc = doc_;
  SetEditMode(doc.View.Edit, "ALL");
  // Grid editing on the picture ends (its option's handler runs when it
  // was not chosen yet).
  OptGMod[2]->setChecked(true);
  MeshCommandResult result;
  {
    // While the mesher runs its button is off and its progress window
    // shows; the window closes on every way out, before any message.
    BtnMesh->setEnabled(false);
    const platform::WaitCursor wait;
    RunProgress progress(RunProgress::Kind::Mesh, window_);
    result = MakeModelMesh(doc.Model, static_cast<GridType>(doc.Model.CalcSettings.GrType), progress.MeshCallback());
  }
  DspClcResult();
  // A limit, or a grid that could not be laid, leaves the button off until
  // the grid is laid again (at a lower accuracy).
  const bool again = result.status != MeshCommandStatus::NodeLimit && result.status != MeshCommandStatus::ElementLimit &&
                     result.status != MeshCommandStatus::NoGrid && result.status != MeshCommandStatus::BadOutline;
  BtnMesh->setEnabled(again);
  if (result.status == MeshCommandStatus::Stopped) {
    // The user stopped it and confirmed: no mesh, the grid shown again.
    host_.ReDraw();
    return false;
  }
  if (result.status != MeshCommandStatus::Done) {
    platform::MsgBox(result.message, platform::MsgButtons::Ok, platform::MsgIcon::Warning, MeshRefusalTitle(result.status));
    host_.ReDraw();
    return false;
  }
  host_.ShowPage(PicturePage::Mesh);
  OptMeshEdit[2]->setChecked(true);
  MakeMeshMain(true);
  return true;
}

void CalcPages::MakeMeshMain(bool giveFocus) {
  SectionMesh& mesh = doc_.Model.Mesh;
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
  SectionDoc& doc = doc_;
  SetEditMode(doc.View.Edit, "ALL");
  StoreInputs();
  const CalcMethod method =
      TabClc->currentIndex() == 1 || doc.Session.FemUnavailable ? CalcMethod::LineIntegral : CalcMethod::FiniteElement;
  host_.ShowMethodFrames(method == CalcMethod::FiniteElement);
  if (method == CalcMethod::FiniteElement && !doc.Model.Mesh.HasMesh()) {
    // An outline the mesher refuses is named at once: offering to mesh it
    // would only bring the same refusal again.
    const TraceResult outline = TraceModelOutline(doc.Model);
    if (outline.check.fault != OutlineFault::None) {
      platform::MsgBox(OutlineMessage(outline.check, OutlineStep::GridPlacement), platform::MsgButtons::Ok,
                       platform::MsgIcon::Warning, MeshRefusalTitle(MeshCommandStatus::BadOutline));
      return false;
    }
    host_.ShowPage(PicturePage::Mesh);
    if (platform::MsgBox("メッシュが作成されていません．現条件でメッシュを作成して計算を実行してもよろしいですか？",
                         platform::MsgButtons::OkCancel, platform::MsgIcon::Warning,
                         "計算条件チェック") != platform::MsgAnswer::Ok)
      return false;
    if (!BtnMesh_Click()) return false;
  }
  const CalcInputs inputs = ReadCalcInputs(doc.Model.FileSettings.YoungText, doc.Model.FileSettings.TrqText, doc.Model.FileSettings.LenText);
  if (inputs.momentCorrected) TxtTrq->setText("1");
  if (inputs.lengthCorrected) TxtLen->setText("1");
  StoreInputs();
  CalcOutcome outcome;
  std::string shortage;
  {
    // The finite-element run shows the engine's progress window, closed
    // on every way out before any message; the line integral shows none.
    const platform::WaitCursor wait;
    RunProgress progress(RunProgress::Kind::Torsion, window_);
    try {
      outcome = Calculate(doc.Model, method, inputs, doc.Session.Paths.WorkDir, progress.CalcCallback());
    } catch (const std::exception& e) {
      // The system refused the run memory or a thread: it ends in words,
      // the outline and its mesh as they were.
      if (!solver::IsShortOfResources(e)) throw;
      shortage = solver::ShortOfResourcesText("計算精度を下げるか、");
    }
  }
  if (!shortage.empty()) {
    DspClcResult();
    platform::MsgBox(shortage, platform::MsgButtons::Ok, platform::MsgIcon::Error, kCalcTitle);
    host_.ReDraw();
    return false;
  }
  DspClcResult();
  if (outcome.status != CalcStatus::Done) {
    if (outcome.status == CalcStatus::BadShearModulus) host_.ShowPage(PicturePage::Shape);  // where the box stands
    // The line integral refuses an outline it cannot scan as an error.
    const bool scanRefused = method == CalcMethod::LineIntegral && outcome.status == CalcStatus::BadOutline;
    platform::MsgBox(outcome.message, platform::MsgButtons::Ok,
                     scanRefused ? platform::MsgIcon::Error : platform::MsgIcon::Warning,
                     CalcRefusalTitle(method, outcome.status));
    host_.ReDraw();
    return false;
  }
  if (!outcome.filesMessage.empty())
    platform::MsgBox(outcome.filesMessage, platform::MsgButtons::Ok, platform::MsgIcon::Warning, kCalcTitle);
  host_.CalculationDone();
  host_.ShowPage(PicturePage::Results);
  return true;
}

void CalcPages::ReleaseEditOptions(std::string_view kept) {
  if (kept != "GMod" && !OptGMod[2]->isChecked()) OptGMod[2]->setChecked(true);
  if (kept != "MeshEdit" && !OptMeshEdit[2]->isChecked()) OptMeshEdit[2]->setChecked(true);
}

void CalcPages::OptGMod_Click(int index) {
  if (index < 2) host_.ShowEditMode("GMod");
  const OptionOutcome outcome = SelectGridEdit(doc_.View.Edit, doc_.Model, index);
  if (!outcome.Refusal.empty()) platform::MsgBox(outcome.Refusal, platform::MsgButtons::Ok, platform::MsgIcon::Warning, "グリッド編集");
  DspClcResult();
  host_.ReDraw();
}

void CalcPages::OptMeshEdit_Click(int index) {
  if (index < 2) host_.ShowEditMode("MeshEdit");
  const OptionOutcome outcome = SelectMeshEdit(doc_.View.Edit, index);
  if (!outcome.Refusal.empty()) platform::MsgBox(outcome.Refusal, platform::MsgButtons::Ok, platform::MsgIcon::Warning, "メッシュ編集");
  host_.ReDraw();
}

void CalcPages::ChgClcMethod() {
  // The tabs are set by the program here, not by the user: no undo steps.
  const undo::CommandRecordingOff quiet(doc_.Session.Undo);
  if (doc_.Session.FemUnavailable) {
    host_.ShowPage(PicturePage::Shape);
    host_.EnableMeshPage(false);
    host_.ShowMethodFrames(false);
    platform::MsgBox("有限要素法の計算はできませんが線積分方式で計算できます。", platform::MsgButtons::Ok,
                     platform::MsgIcon::Information, "計算方法変更");
    TabClc->setCurrentIndex(1);
    TabClc->setTabEnabled(0, false);
    return;
  }
  host_.EnableMeshPage(true);
  host_.ShowMethodFrames(true);
  TabClc->setTabEnabled(0, true);
  TabClc->setCurrentIndex(0);
}

void CalcPages::DspClcResult() { host_.DspClcResult(); }

void CalcPages::SetTanni(std::int16_t oldTanniSys) {
  // A material of the list gives its own modulus in the new unit.
  const std::optional<double> material = ChosenShearModulus();
  const UnitSwitch s =
      SwitchForceUnits(ForceUnitsOf(oldTanniSys).factor, doc_.Model.FileSettings.TanniSys, TxtTrq->text().toStdString(),
                       TxtYoung->text().toStdString(), material.has_value(), material.value_or(0));
  ShowUnitLabels();
  if (!s.converted) return;
  TxtTrq->setText(QString::fromStdString(s.torqueText));
  TxtYoung->setText(QString::fromStdString(s.youngText));
  StoreInputs();
  doc_.Session.DataChanged = true;
}

void CalcPages::ShowUnitLabels() {
  const ForceUnits units = ForceUnitsOf(doc_.Model.FileSettings.TanniSys);
  LblYangTan->setText(QString::fromStdString("(" + units.stress + ")"));
  LblTrqTan->setText(QString::fromStdString("(" + units.moment + ")"));
}

void CalcPages::ToleranceChanged() {
  // Points now coincide (or part) that did not before: the outline and a
  // grid that could be meshed are made again with the new tolerance.
  if (!BtnMesh->isEnabled()) return;
  host_.OutlinePass(doc_.Model, true);
  SetGridPos();
}

void CalcPages::TabClc_Click(int previous) {
  RecordSectionChange(doc_.Model, doc_.Session, UndoKind::MethodPage, std::to_string(previous), std::to_string(TabClc->currentIndex()));
  host_.ShowUndoRedo();
}

void CalcPages::TxtTrq_Change() { InputChanged(TxtTrq, UndoKind::Torque, doc_.Model.FileSettings.TrqText); }

void CalcPages::TxtLen_Change() { InputChanged(TxtLen, UndoKind::Length, doc_.Model.FileSettings.LenText); }

void CalcPages::InputChanged(const QLineEdit* box, UndoKind undoKind, std::string& kept) {
  if (filling_) return;
  SectionDoc& doc = doc_;
  const std::string before = kept;
  kept = box->text().toStdString();
  doc.Session.DataChanged = true;
  RecordSectionChange(doc.Model, doc.Session, undoKind, before, kept);
  host_.ShowUndoRedo();
  InputsChanged();
}

void CalcPages::TxtYoung_Change() {
  if (filling_) return;
  SectionDoc& doc = doc_;
  doc.Model.FileSettings.YoungText = TxtYoung->text().toStdString();
  // The typed modulus goes into the data file: closing asks to save it.
  doc.Session.DataChanged = true;
  InputsChanged();
}

void CalcPages::InputsChanged() {
  // The values on show were calculated with the inputs before: none of
  // them is shown or put out any more.
  doc_.Model.Result.Valid = false;
  DspClcResult();
  host_.ReDraw();
}

void CalcPages::ReplayInput(UndoKind kind, const std::string& text) {
  QLineEdit* box = kind == UndoKind::Torque ? TxtTrq : TxtLen;
  box->setText(QString::fromStdString(text));
  box->setFocus();
}

}  // namespace section
