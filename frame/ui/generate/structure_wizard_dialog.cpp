/*
 * Lets the user describe a regular grid of nodes with axis and diagonal members, and returns the
 * checked description for creation. Values travel as text in a WizardParams: ShowParams puts one
 * into the controls, from the remembered defaults or from a template, and BoxParams collects one
 * for OK or for saving a template. Change handlers keep dependent boxes in step, such as material
 * names, base node and overall size, and kijunGuard_ stops them from undoing each other. In a
 * plane build LockPlaneAxis disables the axis normal to the plane, and later loads respect that.
 * The model is read but not changed; the result is left in Choice.
 */
#include "frame/ui/generate/structure_wizard_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "common/basic/number_text.h"
#include "common/ui/file_text_boxes.h"
#include "frame/generate/generate_numbers.h"
#include "frame/generate/wizard_files.h"
#include "frame/ui/number_box_keys.h"
#include "platform/core/message_box.h"
#include "platform/qt/form_events.h"
#include "platform/qt/form_values.h"
#include "platform/qt/modal.h"

namespace frame {

namespace {

using platform::ControlKind;
using platform::ControlRow;
using platform::IndexedName;

constexpr char kCheckTitle[] = "作成条件チェック";
// The first three name the axis members and the last three the diagonals, in the order of the
// check boxes. BtnZaiMeishoDef_Click relies on this with i and i + 3. Four full-width characters
// take 12 bytes in UTF-8, so 16 leaves room for the end mark.
constexpr char kBuiltInNames[6][16] = {"Ｘ軸方向", "Ｙ軸方向", "Ｚ軸方向", "ＸＹ対角", "ＸＺ対角", "ＹＺ対角"};

// Only controls that occur once, or in small fixed sets, are listed. The rows repeated per axis
// and per template are made in the constructor inside these frames. Label1 has index 3 here
// because the constructor uses 0 to 2 for the axis captions.
constexpr ControlRow kFrames[] = {
    {"Frame1", ControlKind::Frame, "", {120, 120, 5400, 2640}, "節点作成条件"},
    {"Label2", ControlKind::Label, "Frame1", {1200, 240, 900, 270}, "ピッチ"},
    {"LblPitTan", ControlKind::Label, "Frame1", {2100, 240, 900, 270}, "(mm)"},
    {"Label3", ControlKind::Label, "Frame1", {3300, 240, 900, 270}, "段数"},
    {"Label1", ControlKind::Label, "Frame1", {120, 1740, 1000, 330}, "基準座標", 3},
    {"LblKijunNo", ControlKind::Label, "Frame1", {120, 2160, 1000, 330}, "基準節点"},
    {"ComboKijunNo", ControlKind::ComboBox, "Frame1", {1200, 2160, 1200, 330}},
    {"ChkSupType", ControlKind::CheckBox, "Frame1", {2520, 2160, 2800, 330}, "Ｚ軸１段目を全固定とする"},
    {"Frame5", ControlKind::Frame, "", {5640, 120, 1800, 1560}, "構造寸法(mm)"},
    {"Frame2", ControlKind::Frame, "", {120, 2880, 7320, 2040}, "軸方向要素作成条件"},
    {"", ControlKind::Label, "Frame2", {3360, 240, 1000, 270}, "材料番号"},
    {"", ControlKind::Label, "Frame2", {4440, 240, 840, 270}, "回転角"},
    {"", ControlKind::Label, "Frame2", {5360, 240, 1800, 270}, "材料名称"},
    {"ChkElemZ", ControlKind::CheckBox, "Frame2", {120, 1680, 5000, 300}, "Ｚ軸１段目のＸ軸とＹ軸要素は作らない"},
    {"Frame3", ControlKind::Frame, "", {120, 5040, 7320, 2040}, "対角要素作成条件"},
    {"", ControlKind::Label, "Frame3", {3360, 240, 1000, 270}, "材料番号"},
    {"", ControlKind::Label, "Frame3", {4440, 240, 840, 270}, "回転角"},
    {"", ControlKind::Label, "Frame3", {5360, 240, 1800, 270}, "材料名称"},
    {"ChkBrElem", ControlKind::CheckBox, "Frame3", {120, 1680, 5000, 300}, "構造内部の対角要素は作らない"},
    {"Frame4", ControlKind::Frame, "", {120, 7200, 7320, 660}, "荷重条件・質量・注目フラグ条件"},
    {"ChkLoadSet", ControlKind::CheckBox, "Frame4", {120, 270, 7000, 300},
     "既存の荷重設定および質量・注目フラグは全てクリアする"},
    {"BtnZaiNo", ControlKind::CommandButton, "", {120, 7980, 3840, 390}, "材料番号をＸ軸方向の作成要素から連番とする"},
    // High enough for their captions on two lines.
    {"BtnZaiMeishoEx", ControlKind::CommandButton, "", {4020, 7980, 1080, 420}, "既存の材料名称"},
    {"BtnZaiMeishoDef", ControlKind::CommandButton, "", {5160, 7980, 1140, 420}, "材料名称ﾃﾞﾌｫﾙﾄ"},
    {"BtnZaiMeishoClr", ControlKind::CommandButton, "", {6360, 7980, 1080, 420}, "材料名称クリア"},
    {"BtnOK", ControlKind::CommandButton, "", {3120, 8520, 1380, 450}, "新規作成", 0},
    {"BtnOK", ControlKind::CommandButton, "", {4560, 8520, 1380, 450}, "追加作成", 1},
    {"BtnCancel", ControlKind::CommandButton, "", {6060, 8520, 1380, 450}, "ｷｬﾝｾﾙ"},
    {"Frame6", ControlKind::Frame, "", {7560, 120, 4320, 8850}, "テンプレート"},
    {"Label7", ControlKind::Label, "Frame6", {660, 270, 3500, 300}, "タイトルを入力して保存します↓"},
    {"Frame7", ControlKind::OptionGroup, "Frame6", {120, 5520, 2000, 330}},
    {"OptBtnMode", ControlKind::OptionButton, "Frame7", {0, 0, 900, 330}, "読込", 0},
    {"OptBtnMode", ControlKind::OptionButton, "Frame7", {960, 0, 900, 330}, "削除", 1},
    {"Label6", ControlKind::Label, "Frame6", {2160, 5520, 2100, 330}, "↑数字ボタンの動作"},
    {"BtnTplAllClr", ControlKind::CommandButton, "Frame6", {120, 6000, 2400, 390}, " テンプレート 全削除"},
};

// Brings typed text into the standard form of its number, so "05" becomes "5".
std::string NumberText(const std::string& text) { return basic::CStr(Number(text)); }

std::string Text(const QLineEdit* box) { return box->text().toStdString(); }
std::string Text(const QComboBox* box) { return box->currentText().toStdString(); }
void SetText(QLineEdit* box, const std::string& text) { box->setText(QString::fromStdString(text)); }
// Sets the edit field without choosing a list entry, which works on editable boxes only. For the
// material boxes the change also runs their name lookup.
void SetText(QComboBox* box, const std::string& text) { box->setEditText(QString::fromStdString(text)); }
// Just the value 1 counts as checked; any other stored value clears the box.
void SetCheck(QCheckBox* box, std::int16_t v) { box->setChecked(v == 1); }

}  // namespace

// Builds the fixed controls, then the repeated rows, connects the handlers and only then shows the
// remembered values, because ShowParams relies on the material handlers to bring in names from the
// model. The plane lock comes last, so that it overrides what was remembered.
StructureWizardDialog::StructureWizardDialog(const WizardSetup& setup, const ModelTables& model, QWidget* parent)
    : QDialog(parent), setup_(setup), model_(model), kit_(this) {
  setObjectName("NodeSet");
  setWindowTitle("構造作成ウィザード");
  kit_.Build(kFrames);
  QWidget* f1 = kit_.Get<QWidget>("Frame1");
  QWidget* f2 = kit_.Get<QWidget>("Frame2");
  QWidget* f3 = kit_.Get<QWidget>("Frame3");
  QWidget* f5 = kit_.Get<QWidget>("Frame5");
  QWidget* f6 = kit_.Get<QWidget>("Frame6");
  const char* axisCaptions[] = {"Ｘ軸方向", "Ｙ軸方向", "Ｚ軸方向"};
  const char* axisLetters[] = {"Ｘ", "Ｙ", "Ｚ"};
  const char* elemCaptions[] = {"Ｘ軸方向の要素を作成する", "Ｙ軸方向の要素を作成する", "Ｚ軸方向の要素を作成する"};
  const char* brCaptions[] = {"ＸＹ面の対角要素を作成する", "ＸＺ面の対角要素を作成する", "ＹＺ面の対角要素を作成する"};
  auto* pitKeys = new NumberBoxKeys(2, this);
  auto* wholeKeys = new NumberBoxKeys(0, this);
  std::vector<std::string> materials;
  for (int m = 1; m <= kMaxMaterials; ++m) materials.push_back(std::to_string(m));
  // One pass makes everything that belongs to axis i, in three frames at once. Rows are 390 twips
  // apart: for i = 2 the row starts at 540 + 780 = 1320, above the base coordinates at 1740.
  for (int i = 0; i < 3; ++i) {
    const auto u = static_cast<std::size_t>(i);
    const double y = 540 + i * 390;
    // Indexes 0 to 2 are the axis numbers; LockPlaneAxis finds the caption to disable through
    // them.
    kit_.Make<QLabel>(f1, IndexedName("Label1", i), {120, y, 1000, 330}, axisCaptions[i]);
    TxtPit[u] = kit_.Make<QLineEdit>(f1, IndexedName("TxtPit", i), {1200, y, 1500, 330});
    BtnClr[u] = kit_.Make<QPushButton>(f1, IndexedName("BtnClr", i), {2760, y, 360, 330}, "C");
    TxtStep[u] = kit_.Make<QLineEdit>(f1, IndexedName("TxtStep", i), {3300, y, 900, 330});
    // The three base coordinates close enough that the last clear button
    // ends inside the frame's border.
    kit_.Make<QLabel>(f1, IndexedName("Label1", 21 + i), {1200.0 + i * 1380, 1740, 240, 330}, axisLetters[i]);
    TxtKijun[u] = kit_.Make<QLineEdit>(f1, IndexedName("TxtKijun", i), {1440.0 + i * 1380, 1740, 810, 330});
    // For i = 2 the button starts at 2270 + 2760 = 5030 and ends at 5330, within the frame width
    // of 5400.
    BtnKijunClr[u] = kit_.Make<QPushButton>(f1, IndexedName("BtnKijunClr", i), {2270.0 + i * 1380, 1740, 300, 330}, "C");
    LblSunpou[u] = kit_.Make<QLabel>(f5, IndexedName("LblSunpou", i), {120, 360.0 + i * 360, 1560, 300});
    const double row = 540 + i * 390;
    ChkElemGen[u] = kit_.Make<QCheckBox>(f2, IndexedName("ChkElemGen", i), {120, row, 3120, 330}, elemCaptions[i]);
    ComboZaiNo[u] = kit_.Make<QComboBox>(f2, IndexedName("ComboZaiNo", i), {3360, row, 1000, 330});
    TxtZaiRA[u] = kit_.Make<QLineEdit>(f2, IndexedName("TxtZaiRA", i), {4440, row, 840, 330});
    TxtZaiMeisho[u] = kit_.Make<QLineEdit>(f2, IndexedName("TxtZaiMeisho", i), {5360, row, 1840, 330});
    ui::KeepFileText(TxtZaiMeisho[u]);
    ChkBrElemGen[u] = kit_.Make<QCheckBox>(f3, IndexedName("ChkBrElemGen", i), {120, row, 3120, 330}, brCaptions[i]);
    ComboBrZaiNo[u] = kit_.Make<QComboBox>(f3, IndexedName("ComboBrZaiNo", i), {3360, row, 1000, 330});
    TxtBrZaiRA[u] = kit_.Make<QLineEdit>(f3, IndexedName("TxtBrZaiRA", i), {4440, row, 840, 330});
    TxtBrZaiMeisho[u] = kit_.Make<QLineEdit>(f3, IndexedName("TxtBrZaiMeisho", i), {5360, row, 1840, 330});
    ui::KeepFileText(TxtBrZaiMeisho[u]);
    for (QComboBox* combo : {ComboZaiNo[u], ComboBrZaiNo[u]}) {
      // Has to be set before any value is shown, since SetText writes to the edit field. It also
      // lets the user type a number instead of choosing one.
      combo->setEditable(true);
      platform::SetComboItems(combo, materials);
    }
    pitKeys->WatchWholeText(TxtPit[u], false);
    wholeKeys->WatchWholeText(TxtStep[u], false);
    wholeKeys->Watch(TxtZaiRA[u]);
    wholeKeys->Watch(TxtBrZaiRA[u]);
  }
  // Enter goes from an axis's pitch to its count, and from the count to the
  // next axis's pitch.
  for (std::size_t i = 0; i < 3; ++i) {
    pitKeys->EnterMovesTo(TxtPit[i], TxtStep[i]);
    // The remainder takes the Z count back to the X pitch, so Enter runs round all six boxes.
    wholeKeys->EnterMovesTo(TxtStep[i], TxtPit[(i + 1) % 3]);
  }
  for (int r = 0; r < kWizardTemplates; ++r) {
    const auto u = static_cast<std::size_t>(r);
    const double y = 660 + r * 480;
    // The caption is the template number, one more than the index. TemplatePath expects this
    // number.
    BtnTplRead[u] = kit_.Make<QPushButton>(f6, IndexedName("BtnTplRead", r), {120, y, 480, 390}, std::to_string(r + 1).c_str());
    TxtTplCom[u] = kit_.Make<QLineEdit>(f6, IndexedName("TxtTplCom", r), {660, y, 2760, 390});
    ui::KeepFileText(TxtTplCom[u]);
    BtnTplSave[u] = kit_.Make<QPushButton>(f6, IndexedName("BtnTplSave", r), {3480, y, 660, 390}, "保存");
  }
  LblPitTan = kit_.Get<QLabel>("LblPitTan");
  LblKijunNo = kit_.Get<QLabel>("LblKijunNo");
  ComboKijunNo = kit_.Get<QComboBox>("ComboKijunNo");
  ChkSupType = kit_.Get<QCheckBox>("ChkSupType");
  ChkElemZ = kit_.Get<QCheckBox>("ChkElemZ");
  ChkBrElem = kit_.Get<QCheckBox>("ChkBrElem");
  ChkLoadSet = kit_.Get<QCheckBox>("ChkLoadSet");
  BtnZaiNo = kit_.Get<QPushButton>("BtnZaiNo");
  BtnZaiMeishoEx = kit_.Get<QPushButton>("BtnZaiMeishoEx");
  BtnZaiMeishoDef = kit_.Get<QPushButton>("BtnZaiMeishoDef");
  BtnZaiMeishoClr = kit_.Get<QPushButton>("BtnZaiMeishoClr");
  BtnOK = kit_.Array<QPushButton, 2>("BtnOK");
  BtnCancel = kit_.Get<QPushButton>("BtnCancel");
  OptBtnMode = kit_.Array<QRadioButton, 2>("OptBtnMode");
  BtnTplAllClr = kit_.Get<QPushButton>("BtnTplAllClr");
  LblPitTan->setText(QString::fromStdString(setup_.LengthLabel));

  for (int i = 0; i < 3; ++i) {
    const auto u = static_cast<std::size_t>(i);
    platform::OnClick(this, BtnClr[u], [this, i] { BtnClr_Click(i); });
    platform::OnClick(this, BtnKijunClr[u], [this, i] { BtnKijunClr_Click(i); });
    platform::OnChange(this, TxtKijun[u], [this, i] { TxtKijun_Change(i); });
    platform::OnChange(this, TxtPit[u], [this] { Dsp_Sunpou(); });
    platform::OnChange(this, TxtStep[u], [this] { Dsp_Sunpou(); });
    // Follows the edit text, so a typed number, a chosen entry and a value set by code all look up
    // the material name.
    connect(ComboZaiNo[u], &QComboBox::editTextChanged, this, [this, i] { ComboZaiNo_Change(i); });
    connect(ComboBrZaiNo[u], &QComboBox::editTextChanged, this, [this, i] { ComboBrZaiNo_Change(i); });
  }
  platform::OnChoose(this, ComboKijunNo, [this] { ComboKijunNo_Click(); });
  platform::OnClick(this, BtnOK, [this](int i) { BtnOK_Click(i); });
  platform::OnClick(this, BtnCancel, [this] { BtnCancel_Click(); });
  platform::OnClick(this, BtnZaiNo, [this] { BtnZaiNo_Click(); });
  platform::OnClick(this, BtnZaiMeishoEx, [this] { BtnZaiMeishoEx_Click(); });
  platform::OnClick(this, BtnZaiMeishoDef, [this] { BtnZaiMeishoDef_Click(); });
  platform::OnClick(this, BtnZaiMeishoClr, [this] { BtnZaiMeishoClr_Click(); });
  platform::OnClick(this, BtnTplRead, [this](int i) { BtnTplRead_Click(i); });
  platform::OnClick(this, BtnTplSave, [this](int i) { BtnTplSave_Click(i); });
  platform::OnClick(this, BtnTplAllClr, [this] { BtnTplAllClr_Click(); });
  platform::SetFixedTwipsSize(this, 12000, 9120);

  // The name boxes first, so that a material that has a name shows it.
  ShowParams(setup_.Params, false);
  // With no nodes there is nothing to add to and no base node to pick, which leaves creation from
  // scratch. With nodes the first button is renamed to say that it updates; its mode is Replace in
  // both cases.
  if (model_.Nodes.Count == 0) {
    ComboKijunNo->clear();
    ComboKijunNo->setEnabled(false);
    LblKijunNo->setEnabled(false);
    BtnOK[1]->setEnabled(false);
  } else {
    platform::SetComboItems(ComboKijunNo, platform::NumberItems(model_.Nodes.Count));
    // No node is chosen at the start, so the base coordinates from the defaults stand.
    ComboKijunNo->setCurrentIndex(-1);
    BtnOK[0]->setText("更新作成");
  }
  OptBtnMode[0]->setChecked(true);
  bool anyTitle = false;
  for (int r = 0; r < kWizardTemplates; ++r) {
    // An empty title means that there is no template to load. From here on the enabled state of
    // BtnTplRead records that a template exists, and BtnTplSave_Click asks about overwriting on
    // the strength of it.
    const std::string title = ReadWizardTemplateTitle(TemplatePath(r + 1));
    TxtTplCom[static_cast<std::size_t>(r)]->setText(QString::fromStdString(title));
    BtnTplRead[static_cast<std::size_t>(r)]->setEnabled(!title.empty());
    anyTitle = anyTitle || !title.empty();
  }
  BtnTplAllClr->setEnabled(anyTitle);
  // Must follow ShowParams, which on this first load fills all the boxes, including those about to
  // be locked.
  if (!setup_.FramePlane.empty()) LockPlaneAxis();
  // The change handlers run only when a text really changes; this call makes sure that the sizes
  // are shown in any case.
  Dsp_Sunpou();
}

// k counts from 1. The plane flag goes into the name together with the number, so the kind of
// build has a say in which file is used.
std::string StructureWizardDialog::TemplatePath(int k) const {
  return (std::filesystem::path(setup_.TemplateFolder) / WizardTemplateName(!setup_.FramePlane.empty(), k)).string();
}

// Serves two cases. With onlyEnabled false, for the remembered defaults, it fills every box. With
// true, for a template, it leaves the disabled grid boxes and check boxes alone, so a template
// cannot undo the plane lock. The order of names and numbers differs as well: if material 3 is
// called "A" in the model and "B" in the values, the defaults end up showing "A" and a template
// "B".
void StructureWizardDialog::ShowParams(const WizardParams& p, bool onlyEnabled) {
  for (std::size_t i = 0; i < 3; ++i) {
    if (!onlyEnabled || TxtPit[i]->isEnabled()) SetText(TxtPit[i], NumberText(p.Pit[i]));
    if (!onlyEnabled || TxtStep[i]->isEnabled()) SetText(TxtStep[i], NumberText(p.Step[i]));
    if (!onlyEnabled || ChkElemGen[i]->isEnabled()) SetCheck(ChkElemGen[i], p.ElemGen[i]);
  }
  SetCheck(ChkElemZ, p.ElemZ);
  SetCheck(ChkSupType, p.SupType);
  SetCheck(ChkLoadSet, p.LoadSet);
  // On load the names come first and an existing material name then
  // replaces a remembered one; a template's names stand.
  if (!onlyEnabled) {
    for (std::size_t i = 0; i < 3; ++i) SetText(TxtZaiMeisho[i], p.ZaiMeisho[i]);
  }
  for (std::size_t i = 0; i < 3; ++i) {
    // Runs ComboZaiNo_Change, which may overwrite the name box. The names are therefore set before
    // this loop in one case and after it in the other.
    SetText(ComboZaiNo[i], NumberText(p.ZaiNo[i]));
    SetText(TxtZaiRA[i], NumberText(p.ZaiRA[i]));
  }
  if (onlyEnabled) {
    for (std::size_t i = 0; i < 3; ++i) SetText(TxtZaiMeisho[i], p.ZaiMeisho[i]);
  }
  for (std::size_t i = 0; i < 3; ++i) {
    if (!onlyEnabled || ChkBrElemGen[i]->isEnabled()) SetCheck(ChkBrElemGen[i], p.BrElemGen[i]);
    if (!onlyEnabled) SetText(TxtBrZaiMeisho[i], p.BrZaiMeisho[i]);
    // On the first load the stored text goes in as it is, so an empty number stays empty.
    SetText(ComboBrZaiNo[i], onlyEnabled ? NumberText(p.BrZaiNo[i]) : p.BrZaiNo[i]);
    SetText(TxtBrZaiRA[i], NumberText(p.BrZaiRA[i]));
    if (onlyEnabled) SetText(TxtBrZaiMeisho[i], p.BrZaiMeisho[i]);
  }
  SetCheck(ChkBrElem, p.BrElem);
  for (std::size_t i = 0; i < 3; ++i) {
    // A changed coordinate also clears the base node selection, through TxtKijun_Change.
    if (!onlyEnabled || TxtKijun[i]->isEnabled()) SetText(TxtKijun[i], NumberText(p.Kijun[i]));
  }
}

// Collects the texts exactly as typed, with no check or conversion. Disabled boxes are read as
// well, so whatever is locked must hold a value that fits the build.
WizardParams StructureWizardDialog::BoxParams() const {
  WizardParams p;
  for (std::size_t i = 0; i < 3; ++i) {
    p.Pit[i] = Text(TxtPit[i]);
    p.Step[i] = Text(TxtStep[i]);
    p.ElemGen[i] = platform::BoxValue(ChkElemGen[i]);
    p.ZaiNo[i] = Text(ComboZaiNo[i]);
    p.ZaiRA[i] = Text(TxtZaiRA[i]);
    p.ZaiMeisho[i] = Text(TxtZaiMeisho[i]);
    p.BrElemGen[i] = platform::BoxValue(ChkBrElemGen[i]);
    p.BrZaiNo[i] = Text(ComboBrZaiNo[i]);
    p.BrZaiRA[i] = Text(TxtBrZaiRA[i]);
    p.BrZaiMeisho[i] = Text(TxtBrZaiMeisho[i]);
    p.Kijun[i] = Text(TxtKijun[i]);
  }
  p.ElemZ = platform::BoxValue(ChkElemZ);
  p.SupType = platform::BoxValue(ChkSupType);
  p.LoadSet = platform::BoxValue(ChkLoadSet);
  p.BrElem = platform::BoxValue(ChkBrElem);
  return p;
}

// The plane build locks the axis normal to its plane at one level, pitch 0
// and base 0, and offers only the diagonals in the plane.
void StructureWizardDialog::LockPlaneAxis() {
  const std::string& plane = setup_.FramePlane;
  // The locked axis: "YZ" gives 0 for X, "XZ" gives 1 for Y, and any other plane gives 2 for Z.
  const std::size_t a = plane == "YZ" ? 0 : plane == "XZ" ? 1 : 2;
  // The diagonals are ordered XY, XZ, YZ, not by axis, hence the separate index: for "YZ" axis 0
  // is locked while diagonal 2 stays usable.
  const std::size_t b = plane == "YZ" ? 2 : plane == "XZ" ? 1 : 0;
  SetText(TxtPit[a], "0");
  // One level means a single layer of nodes, and the size shown becomes 0 * (1 - 1) = 0.
  SetText(TxtStep[a], "1");
  TxtPit[a]->setEnabled(false);
  TxtStep[a]->setEnabled(false);
  BtnClr[a]->setEnabled(false);
  kit_.Get<QLabel>(IndexedName("Label1", static_cast<int>(a)))->setEnabled(false);
  SetText(TxtKijun[a], "0");
  TxtKijun[a]->setEnabled(false);
  BtnKijunClr[a]->setEnabled(false);
  // Unchecked before it is disabled, because BoxParams also reads disabled boxes and would still
  // report the members as wanted.
  ChkElemGen[a]->setChecked(false);
  ChkElemGen[a]->setEnabled(false);
  ComboZaiNo[a]->setEnabled(false);
  TxtZaiRA[a]->setEnabled(false);
  for (std::size_t i = 0; i < 3; ++i) {
    const bool usable = i == b;
    // The usable diagonal keeps its remembered state; the other two are cleared for the same
    // reason as the axis members above.
    if (!usable) ChkBrElemGen[i]->setChecked(false);
    ChkBrElemGen[i]->setEnabled(usable);
    ComboBrZaiNo[i]->setEnabled(usable);
    TxtBrZaiRA[i]->setEnabled(usable);
  }
}

// Index 0 replaces the structure and 1 adds to it; the check is told which, since adding concerns
// the existing model. On a refusal the dialog stays open and nothing is saved.
void StructureWizardDialog::BtnOK_Click(int Index) {
  const WizardParams p = BoxParams();
  if (const std::optional<std::string> refusal = CheckWizardParams(p, model_, Index == 1)) {
    platform::MsgBox(*refusal, platform::MsgButtons::Ok, platform::MsgIcon::Warning, kCheckTitle);
    return;
  }
  // The check sees the text as typed. Afterwards pitch and count are brought into standard form,
  // and the same copy goes both to the defaults file and to the caller.
  WizardParams kept = p;
  for (std::size_t i = 0; i < 3; ++i) {
    kept.Pit[i] = NumberText(p.Pit[i]);
    kept.Step[i] = NumberText(p.Step[i]);
  }
  // An empty path means that no defaults are kept.
  if (!setup_.DefaultsPath.empty()) {
    try {
      WriteWizardDefaults(setup_.DefaultsPath, kept);
    } catch (const std::exception&) {
      // The defaults are a convenience for the next opening; the creation
      // goes on without them.
    }
  }
  // The one place where Choice is set, so it stays empty when the dialog is cancelled.
  Choice = WizardChoice{kept, Index == 1 ? WizardMode::Add : WizardMode::Replace};
  accept();
}

void StructureWizardDialog::BtnCancel_Click() { reject(); }

void StructureWizardDialog::BtnClr_Click(int Index) { SetText(TxtPit[static_cast<std::size_t>(Index)], "0"); }

void StructureWizardDialog::BtnKijunClr_Click(int Index) {
  // When the text was already "0" nothing changes and TxtKijun_Change does not run, so the node
  // selection is cleared here explicitly.
  SetText(TxtKijun[static_cast<std::size_t>(Index)], "0");
  const QSignalBlocker quiet(ComboKijunNo);
  ComboKijunNo->setCurrentIndex(-1);
}

// Copies the coordinates of the chosen node into the base boxes.
void StructureWizardDialog::ComboKijunNo_Click() {
  const int node = ComboKijunNo->currentIndex() + 1;
  // A cleared selection has index -1 and so gives node 0, which ends here. Records are numbered
  // from 1.
  if (node < 1 || node > model_.Nodes.Count) return;
  // Setting a coordinate runs TxtKijun_Change, which would clear the node just chosen. The guard
  // holds that off until all three boxes are written, and no path between here and the reset may
  // leave early.
  kijunGuard_ = true;
  const NodeRecord& r = model_.Nodes.Rec[node];
  const double xyz[] = {r.X, r.Y, r.Z};
  for (std::size_t i = 0; i < 3; ++i) {
    // In a plane build the locked coordinate keeps its 0 whatever the node has.
    if (TxtKijun[i]->isEnabled()) SetText(TxtKijun[i], basic::CStr(xyz[i]));
  }
  kijunGuard_ = false;
}

// Once a coordinate is edited by hand it need not match the chosen node any more, so the selection
// is dropped. The axis does not matter, which is why the parameter has no name.
void StructureWizardDialog::TxtKijun_Change(int) {
  if (kijunGuard_) return;
  kijunGuard_ = true;
  const QSignalBlocker quiet(ComboKijunNo);
  ComboKijunNo->setCurrentIndex(-1);
  kijunGuard_ = false;
}

// Shows the model's name for the material number entered. A number out of range or a material
// without a name leaves the name box as it is, so a name typed for a new material is not lost. The
// range test must come first, as the number is used as an index.
void StructureWizardDialog::ComboZaiNo_Change(int Index) {
  const int mat = WholeNumber(Text(ComboZaiNo[static_cast<std::size_t>(Index)]));
  if (mat < 1 || mat > kMaxMaterials || model_.Materials.Rec[mat].Name.empty()) return;
  SetText(TxtZaiMeisho[static_cast<std::size_t>(Index)], model_.Materials.Rec[mat].Name);
}

// The same rule for the diagonal members.
void StructureWizardDialog::ComboBrZaiNo_Change(int Index) {
  const int mat = WholeNumber(Text(ComboBrZaiNo[static_cast<std::size_t>(Index)]));
  if (mat < 1 || mat > kMaxMaterials || model_.Materials.Rec[mat].Name.empty()) return;
  SetText(TxtBrZaiMeisho[static_cast<std::size_t>(Index)], model_.Materials.Rec[mat].Name);
}

// Fetches the names for all six material numbers on request. Unlike the change handlers, it
// empties the box when the material has no name or the number is out of range.
void StructureWizardDialog::BtnZaiMeishoEx_Click() {
  const auto name = [this](const QComboBox* combo) {
    const int mat = WholeNumber(Text(combo));
    return mat >= 1 && mat <= kMaxMaterials ? model_.Materials.Rec[mat].Name : std::string();
  };
  for (std::size_t i = 0; i < 3; ++i) {
    SetText(TxtZaiMeisho[i], name(ComboZaiNo[i]));
    SetText(TxtBrZaiMeisho[i], name(ComboBrZaiNo[i]));
  }
}

void StructureWizardDialog::BtnZaiMeishoDef_Click() {
  for (std::size_t i = 0; i < 3; ++i) {
    SetText(TxtZaiMeisho[i], kBuiltInNames[i]);
    SetText(TxtBrZaiMeisho[i], kBuiltInNames[i + 3]);
  }
}

void StructureWizardDialog::BtnZaiMeishoClr_Click() {
  for (std::size_t i = 0; i < 3; ++i) {
    TxtZaiMeisho[i]->clear();
    TxtBrZaiMeisho[i]->clear();
  }
}

// Numbers the six materials in a row, first the axis members and then the diagonals. With 5 in the
// X box the others become 6, 7, 8, 9 and 10. An X number of 0 is first set to 1.
void StructureWizardDialog::BtnZaiNo_Click() {
  if (Number(Text(ComboZaiNo[0])) == 0) SetText(ComboZaiNo[0], "1");
  QComboBox* order[] = {ComboZaiNo[0], ComboZaiNo[1], ComboZaiNo[2], ComboBrZaiNo[0], ComboBrZaiNo[1], ComboBrZaiNo[2]};
  // Each step reads the box written just before it, so the order of the array is the order of the
  // numbers. Every changed number also looks up its material name.
  for (std::size_t i = 1; i < 6; ++i) SetText(order[i], basic::CStr(Number(Text(order[i - 1])) + 1));
  for (std::size_t i = 0; i < 3; ++i) {
    // Only empty angles are filled; an angle already typed stays.
    if (TxtZaiRA[i]->text().isEmpty()) SetText(TxtZaiRA[i], "0");
    if (TxtBrZaiRA[i]->text().isEmpty()) SetText(TxtBrZaiRA[i], "0");
  }
}

// Shows the overall length per axis. The count is of levels, so there is one gap less: a pitch of
// 1000 with 5 levels gives 4000.
void StructureWizardDialog::Dsp_Sunpou() {
  const char* prefix[] = {"X=", "Y=", "Z="};
  for (std::size_t i = 0; i < 3; ++i) {
    const double l = Number(Text(TxtPit[i])) * (Number(Text(TxtStep[i])) - 1);
    // A count of 0 with a pitch of 1000 would give -1000; negative lengths show the axis letter
    // alone.
    LblSunpou[i]->setText(QString::fromStdString(std::string(prefix[i]) + (l >= 0 ? basic::CStr(l) : "")));
  }
}

// The numbered buttons load or delete, depending on OptBtnMode. Deleting asks first; loading
// replaces the values in the boxes without a question.
void StructureWizardDialog::BtnTplRead_Click(int Index) {
  const int k = Index + 1;
  const auto u = static_cast<std::size_t>(Index);
  if (OptBtnMode[1]->isChecked()) {
    const std::string question = "No" + std::to_string(k) + "のテンプレートファイルを削除します．よろしいですか？";
    if (platform::MsgBox(question, platform::MsgButtons::OkCancel, platform::MsgIcon::Warning, "テンプレート削除") !=
        platform::MsgAnswer::Ok) {
      return;
    }
    // The error code form does not throw. A file that is already gone is no error, so the row is
    // then cleared as after a real deletion.
    std::error_code ec;
    std::filesystem::remove(TemplatePath(k), ec);
    if (ec) {
      platform::MsgBox("テンプレートファイルの削除に失敗しました．", platform::MsgButtons::Ok, platform::MsgIcon::Error,
                       "テンプレート削除");
      return;
    }
    // Clearing the title and disabling the button marks the place as free, so the next save there
    // does not ask about overwriting.
    TxtTplCom[u]->clear();
    BtnTplRead[u]->setEnabled(false);
    return;
  }
  std::string title;
  WizardParams p;
  try {
    // Read into locals, so a failed read leaves the boxes and the title untouched.
    p = ReadWizardTemplate(TemplatePath(k), title);
  } catch (const std::exception&) {
    platform::MsgBox("テンプレートファイルの読込に失敗しました．", platform::MsgButtons::Ok, platform::MsgIcon::Error,
                     "テンプレート読込");
    return;
  }
  // In template mode, so that boxes locked for a plane build keep their values.
  ShowParams(p, true);
  TxtTplCom[u]->setText(QString::fromStdString(title));
}

// Saves the boxes as they stand; CheckWizardParams is not run, so unfinished conditions can be
// kept too.
void StructureWizardDialog::BtnTplSave_Click(int Index) {
  const int k = Index + 1;
  const auto u = static_cast<std::size_t>(Index);
  const std::string title = Text(TxtTplCom[u]);
  // The title has to be there because the constructor takes an empty one to mean that no template
  // exists: the file could not be loaded after reopening.
  if (title.empty()) {
    platform::MsgBox("No" + std::to_string(k) + "のテンプレートのタイトルが空欄ですのでタイトルを入力してください.",
                     platform::MsgButtons::Ok, platform::MsgIcon::Error, "データチェック");
    return;
  }
  if (BtnTplRead[u]->isEnabled() &&
      platform::MsgBox("No" + std::to_string(k) + "は既存のテンプレートがありますが上書きしてもよろしいですか？",
                       platform::MsgButtons::OkCancel, platform::MsgIcon::Warning,
                       "テンプレート保存") != platform::MsgAnswer::Ok) {
    return;
  }
  try {
    // Creates missing parent folders as well and accepts a folder that exists already. A failure
    // throws and is reported by the same handler as a failed write.
    std::filesystem::create_directories(setup_.TemplateFolder);
    WriteWizardTemplate(TemplatePath(k), title, BoxParams());
  } catch (const std::exception&) {
    platform::MsgBox("No" + std::to_string(k) + "のテンプレートの保存に失敗しました．", platform::MsgButtons::Ok,
                     platform::MsgIcon::Error, "テンプレート保存");
    return;
  }
  // Done only after the write has succeeded, since these states stand for a file on disk.
  BtnTplRead[u]->setEnabled(true);
  BtnTplAllClr->setEnabled(true);
}

// Works through the files one by one and stops at the first that cannot be deleted. The rows
// before it are already cleared by then, and the button stays enabled for another try.
void StructureWizardDialog::BtnTplAllClr_Click() {
  if (platform::MsgBox("テンプレートファイルを全て削除します．よろしいですか？", platform::MsgButtons::OkCancel,
                       platform::MsgIcon::Warning, "テンプレート全削除") != platform::MsgAnswer::Ok) {
    return;
  }
  for (int k = 1; k <= kWizardTemplates; ++k) {
    const std::string path = TemplatePath(k);
    std::error_code ec;
    // Places without a file are skipped, and so is one whose presence cannot be determined,
    // because the call then returns false.
    if (!std::filesystem::exists(path, ec)) continue;
    std::filesystem::remove(path, ec);
    if (ec) {
      platform::MsgBox("テンプレートファイルの削除に失敗しました．", platform::MsgButtons::Ok,
                       platform::MsgIcon::Error, "テンプレート削除");
      return;
    }
    // Updated file by file, so the rows match the disk even if a later deletion fails.
    TxtTplCom[static_cast<std::size_t>(k - 1)]->clear();
    BtnTplRead[static_cast<std::size_t>(k - 1)]->setEnabled(false);
  }
  BtnTplAllClr->setEnabled(false);
}

// Blocks until the dialog closes. Choice is copied out before the local dialog is destroyed, and
// it is empty unless one of the two creation buttons was accepted.
std::optional<WizardChoice> ShowStructureWizard(const WizardSetup& setup, const ModelTables& model, QWidget* parent) {
  StructureWizardDialog dialog(setup, model, parent);
  platform::ExecModal(dialog);
  return dialog.Choice;
}

}  // namespace frame
