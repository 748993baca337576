/*
 * Builds the two pages of the response window, the analysis conditions and the result, from tables
 * of controls and keeps them in step with the data. On the conditions page Show and Read carry
 * values between the controls and a RespConditions, and an edit runs through Changed to the host.
 * On the result page each choice of an extreme, time, node or row sets the time index and marks in
 * the shared view, refills the force grid and tells the host to redraw. The flags showing_ and
 * filling_ hold the handlers back while code fills the controls. SetTemplates has to run before
 * Show, because Show finds templates by name in the lists.
 */
#include "vibration/ui/resp/resp_pages.h"

#include <algorithm>
#include <cmath>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <span>
#include <vector>

#include "common/basic/number_text.h"
#include "common/engineering/calc_settings_form.h"
#include "common/format/number_format.h"
#include "common/ui/animation_player.h"
#include "common/ui/number_box_keys.h"
#include "common/ui/number_boxes.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/form_events.h"
#include "vibration/ui/resp/resp_main_window.h"

namespace vibration {
namespace {

using platform::ControlKind;
using platform::ControlRow;

// Each row gives name, kind, parent, rectangle in twips (left, top, width, height), caption and,
// for control arrays, an index. A parent stands before its children. The constructor looks
// controls up by these names, so a rename has to be made in both places. Repeated names form
// arrays: TxtClcTime 0, 1 and 2 are the time boxes of the three pattern pages. FrmDynaAcce and
// LblDynaAcce share one rectangle on purpose, since ShowExclusions shows just one of them at a
// time.
constexpr ControlRow kConditionControls[] = {
    {"FrmDamp", ControlKind::Frame, "", {120, 120, 4920, 1140}, "減衰条件"},
    {"", ControlKind::Label, "FrmDamp", {120, 330, 2160, 255}, "質量比例減衰係数"},
    {"TxtDampMass", ControlKind::TextBox, "FrmDamp", {2280, 300, 1560, 300}, "0"},
    {"", ControlKind::Label, "FrmDamp", {120, 730, 2160, 255}, "剛性比例減衰係数"},
    {"TxtDampStiff", ControlKind::TextBox, "FrmDamp", {2280, 700, 1560, 300}, "0"},
    {"BtnDampPaste", ControlKind::CommandButton, "FrmDamp", {3960, 300, 840, 700}, "貼付"},
    {"FrmAcce", ControlKind::Frame, "", {120, 1380, 4920, 2040}, "加速度条件"},
    {"FrmStatAcce", ControlKind::Frame, "FrmAcce", {120, 300, 4680, 780}, "静加速度"},
    {"", ControlKind::Label, "FrmStatAcce", {120, 350, 360, 255}, "Gx"},
    {"TxtGX", ControlKind::TextBox, "FrmStatAcce", {480, 320, 840, 300}, "0"},
    {"", ControlKind::Label, "FrmStatAcce", {1620, 350, 360, 255}, "Gy"},
    {"TxtGY", ControlKind::TextBox, "FrmStatAcce", {1980, 320, 840, 300}, "0"},
    {"", ControlKind::Label, "FrmStatAcce", {3120, 350, 360, 255}, "Gz"},
    {"TxtGZ", ControlKind::TextBox, "FrmStatAcce", {3480, 320, 840, 300}, "-1"},
    {"", ControlKind::Label, "FrmStatAcce", {4360, 350, 300, 255}, "(G)"},
    {"FrmDynaAcce", ControlKind::Frame, "FrmAcce", {120, 1140, 4680, 780}, "動加速度（外力）"},
    {"", ControlKind::Label, "FrmDynaAcce", {120, 350, 360, 255}, "Gx"},
    {"TxtGxD", ControlKind::TextBox, "FrmDynaAcce", {480, 320, 840, 300}, "0"},
    {"", ControlKind::Label, "FrmDynaAcce", {1620, 350, 360, 255}, "Gy"},
    {"TxtGyD", ControlKind::TextBox, "FrmDynaAcce", {1980, 320, 840, 300}, "0"},
    {"", ControlKind::Label, "FrmDynaAcce", {3120, 350, 360, 255}, "Gz"},
    {"TxtGzD", ControlKind::TextBox, "FrmDynaAcce", {3480, 320, 840, 300}, "0"},
    {"", ControlKind::Label, "FrmDynaAcce", {4360, 350, 300, 255}, "(G)"},
    {"LblDynaAcce", ControlKind::Label, "FrmAcce", {120, 1140, 4680, 780},
     "加速度テンプレートを使う場合は加速度条件の動加速度（外力）は設定できません。 また構造解析荷重条件の動荷重（外力）も選択できません。"},
    {"FrmSeido", ControlKind::Frame, "", {120, 3540, 4920, 780}, "構造解析計算精度"},
    {"ComboSeido", ControlKind::ComboBox, "FrmSeido", {120, 320, 1560, 300}},
    {"", ControlKind::Label, "FrmSeido", {1920, 350, 960, 255}, "精度係数"},
    {"TxtBunkatu", ControlKind::TextBox, "FrmSeido", {2880, 320, 840, 300}},
    {"FrmFnYuko", ControlKind::Frame, "", {120, 4440, 4920, 780}, "有効数字"},
    {"TxtFnYuko", ControlKind::TextBox, "FrmFnYuko", {120, 320, 840, 300}, "4"},
    {"", ControlKind::Label, "FrmFnYuko", {1080, 350, 600, 255}, "≧3"},
    {"FrmLoadType", ControlKind::Frame, "", {120, 5340, 4920, 780}, "構造解析荷重条件"},
    {"OptLoadType", ControlKind::OptionButton, "FrmLoadType", {120, 330, 1080, 300}, "静荷重", 0},
    {"OptLoadType", ControlKind::OptionButton, "FrmLoadType", {1320, 330, 1920, 300}, "動荷重（外力）", 1},
    {"OptLoadType", ControlKind::OptionButton, "FrmLoadType", {3360, 330, 1080, 300}, "無効", 2},
    {"ChkMassSet", ControlKind::CheckBox, "", {120, 6300, 4920, 300}, "集中質量を追加する"},
    {"FrmPattern", ControlKind::Frame, "", {5280, 120, 9600, 6180}, "解析条件"},
    {"TabPattern", ControlKind::TabControl, "FrmPattern", {120, 300, 9360, 5760}},
    {"PagePattern0", ControlKind::TabPage, "TabPattern", {}, "固定外力ﾊﾟﾀｰﾝ"},
    {"PagePattern1", ControlKind::TabPage, "TabPattern", {}, "外力ﾃﾝﾌﾟﾚｰﾄ"},
    {"PagePattern2", ControlKind::TabPage, "TabPattern", {}, "加速度ﾃﾝﾌﾟﾚｰﾄ"},
    {"", ControlKind::Label, "PagePattern0", {240, 270, 2400, 255}, "解析時間 t (sec)"},
    {"TxtClcTime", ControlKind::TextBox, "PagePattern0", {2760, 240, 1200, 300}, "1", 0},
    {"", ControlKind::Label, "PagePattern0", {240, 670, 2400, 255}, "解析ステップ数"},
    {"TxtClcStep", ControlKind::TextBox, "PagePattern0", {2760, 640, 1200, 300}, "100"},
    {"", ControlKind::Label, "PagePattern0", {240, 1070, 2400, 255}, "解析ステップ時間 (sec)"},
    {"LblStepTime", ControlKind::Label, "PagePattern0", {2760, 1070, 1200, 255}, "", 2},
    {"", ControlKind::Label, "PagePattern0", {4320, 270, 2040, 510}, "外力作用時間割合\n(tG/tの%表示)"},
    {"ComboGai", ControlKind::ComboBox, "PagePattern0", {6480, 240, 1200, 300}},
    {"FrmGaiType", ControlKind::Frame, "PagePattern0", {240, 1500, 8760, 3600}, "外力パターン"},
    {"OptGaiType", ControlKind::OptionButton, "FrmGaiType", {240, 360, 3600, 300}, "矩形波半サイクル", 0},
    {"OptGaiType", ControlKind::OptionButton, "FrmGaiType", {240, 780, 3600, 300}, "矩形波１サイクル", 1},
    {"OptGaiType", ControlKind::OptionButton, "FrmGaiType", {240, 1200, 3600, 300}, "三角立ち上がり", 2},
    {"OptGaiType", ControlKind::OptionButton, "FrmGaiType", {240, 1620, 3600, 300}, "三角波半サイクル", 3},
    {"OptGaiType", ControlKind::OptionButton, "FrmGaiType", {4440, 360, 3600, 300}, "三角波１サイクル", 4},
    {"OptGaiType", ControlKind::OptionButton, "FrmGaiType", {4440, 780, 3600, 300}, "正弦波半サイクル", 5},
    {"OptGaiType", ControlKind::OptionButton, "FrmGaiType", {4440, 1200, 3600, 300}, "正弦波１サイクル", 6},
    {"", ControlKind::Label, "PagePattern1", {240, 270, 2400, 255}, "外力テンプレート"},
    {"ComboLoadPattern", ControlKind::ComboBox, "PagePattern1", {2760, 240, 3600, 300}},
    {"", ControlKind::Label, "PagePattern1", {240, 670, 2400, 255}, "解析時間 t (sec)"},
    {"TxtClcTime", ControlKind::TextBox, "PagePattern1", {2760, 640, 1200, 300}, "10", 1},
    {"FrmTplInfo1", ControlKind::Frame, "PagePattern1", {240, 1500, 6000, 1500}, "テンプレート情報"},
    {"", ControlKind::Label, "FrmTplInfo1", {240, 330, 3000, 255}, "解析ステップ時間 (sec)"},
    {"LblTplStepTime", ControlKind::Label, "FrmTplInfo1", {3360, 330, 2400, 255}, "", 0},
    {"", ControlKind::Label, "FrmTplInfo1", {240, 690, 3000, 255}, "解析ステップ数"},
    {"LblClcStep", ControlKind::Label, "FrmTplInfo1", {3360, 690, 2400, 255}, "", 0},
    {"", ControlKind::Label, "FrmTplInfo1", {240, 1050, 3000, 255}, "テンプレート設定時間 (sec)"},
    {"LblTempTime", ControlKind::Label, "FrmTplInfo1", {3360, 1050, 2400, 255}, "", 0},
    {"LblTplPathCom", ControlKind::Label, "PagePattern1", {240, 3120, 8400, 255}, "", 0},
    {"", ControlKind::Label, "PagePattern2", {240, 270, 2400, 255}, "加速度テンプレート"},
    {"ComboAccePattern", ControlKind::ComboBox, "PagePattern2", {2760, 240, 3600, 300}},
    {"", ControlKind::Label, "PagePattern2", {240, 670, 2400, 255}, "解析時間 t (sec)"},
    {"TxtClcTime", ControlKind::TextBox, "PagePattern2", {2760, 640, 1200, 300}, "10", 2},
    {"", ControlKind::Label, "PagePattern2", {240, 1070, 2400, 255}, "ＮＳ方向回転角( ﾟ )"},
    {"TxtNSAng", ControlKind::TextBox, "PagePattern2", {2760, 1040, 1200, 300}, "0"},
    {"FrmTplInfo2", ControlKind::Frame, "PagePattern2", {240, 1500, 6000, 1500}, "テンプレート情報"},
    {"", ControlKind::Label, "FrmTplInfo2", {240, 330, 3000, 255}, "解析ステップ時間 (sec)"},
    {"LblTplStepTime", ControlKind::Label, "FrmTplInfo2", {3360, 330, 2400, 255}, "", 1},
    {"", ControlKind::Label, "FrmTplInfo2", {240, 690, 3000, 255}, "解析ステップ数"},
    {"LblClcStep", ControlKind::Label, "FrmTplInfo2", {3360, 690, 2400, 255}, "", 1},
    {"", ControlKind::Label, "FrmTplInfo2", {240, 1050, 3000, 255}, "テンプレート設定時間 (sec)"},
    {"LblTempTime", ControlKind::Label, "FrmTplInfo2", {3360, 1050, 2400, 255}, "", 1},
    {"LblTplPathCom", ControlKind::Label, "PagePattern2", {240, 3120, 8400, 255}, "", 1},
};

// Controls on a tab page are placed from the tab control's corner: below
// its row of tabs.
constexpr double kTabRow = 420;

// Moves down only what stands directly on a form or tab page. Controls inside a frame move with
// their frame, so shifting them too would count the row of tabs twice. For example, a label at 270
// on PagePattern0 goes to 690, while the options in FrmGaiType keep their tops. Works on a copy,
// as the table is constant.
std::vector<ControlRow> BelowTabs(std::span<const ControlRow> rows) {
  std::vector<ControlRow> placed(rows.begin(), rows.end());
  for (ControlRow& row : placed) {
    if (row.Kind != ControlKind::TabPage &&
        (row.Parent.empty() || row.Parent.starts_with("PagePattern") || row.Parent.starts_with("PagePost"))) {
      row.Rect.Top += kTabRow;
    }
  }
  return placed;
}

}  // namespace

// The page widget becomes the Qt parent and so owns this object. The host is kept by reference and
// must outlive it.
RespConditionsPage::RespConditionsPage(platform::FormKit& kit, QWidget* page, RespConditionsHost& host)
    : QObject(page), host_(host) {
  // Creates all the controls of the table; the lookups below find nothing before this has run.
  kit.Build(BelowTabs(kConditionControls), page);
  TxtDampMass = kit.Get<QLineEdit>("TxtDampMass");
  TxtDampStiff = kit.Get<QLineEdit>("TxtDampStiff");
  TxtBunkatu = kit.Get<QLineEdit>("TxtBunkatu");
  TxtFnYuko = kit.Get<QLineEdit>("TxtFnYuko");
  TxtClcStep = kit.Get<QLineEdit>("TxtClcStep");
  TxtNSAng = kit.Get<QLineEdit>("TxtNSAng");
  // These arrays count x, y, z from 0, while the conditions hold the same values at 1 to 3; Show
  // and Read make the shift.
  TxtG = {kit.Get<QLineEdit>("TxtGX"), kit.Get<QLineEdit>("TxtGY"), kit.Get<QLineEdit>("TxtGZ")};
  TxtGD = {kit.Get<QLineEdit>("TxtGxD"), kit.Get<QLineEdit>("TxtGyD"), kit.Get<QLineEdit>("TxtGzD")};
  TxtClcTime = kit.Array<QLineEdit, 3>("TxtClcTime");
  ComboSeido = kit.Get<QComboBox>("ComboSeido");
  ComboGai = kit.Get<QComboBox>("ComboGai");
  ComboLoadPattern = kit.Get<QComboBox>("ComboLoadPattern");
  ComboAccePattern = kit.Get<QComboBox>("ComboAccePattern");
  OptLoadType = kit.Array<QRadioButton, 3>("OptLoadType");
  OptGaiType = kit.Array<QRadioButton, 7>("OptGaiType");
  TabPattern = kit.Get<QTabWidget>("TabPattern");
  // The label carries index 2 in the table, so it is looked up as an array element although it is
  // the only one.
  LblStepTime = kit.Get<QLabel>("LblStepTime(2)");
  ChkMassSet = kit.Get<QCheckBox>("ChkMassSet");
  LblTplStepTime = kit.Array<QLabel, 2>("LblTplStepTime");
  LblClcStep = kit.Array<QLabel, 2>("LblClcStep");
  LblTempTime = kit.Array<QLabel, 2>("LblTempTime");
  LblTplPathCom = kit.Array<QLabel, 2>("LblTplPathCom");
  FrmDynaAcce = kit.Control("FrmDynaAcce");
  LblDynaAcce = kit.Get<QLabel>("LblDynaAcce");
  LblDynaAcce->setWordWrap(true);
  // Hidden at first because it covers the same place as the dynamic acceleration frame;
  // ShowExclusions swaps the two.
  LblDynaAcce->hide();
  BtnDampPaste = kit.Get<QPushButton>("BtnDampPaste");
  // The lists are filled before their handlers are connected further down, so adding items here
  // reports no change.
  for (const char* name : kAccuracyNames) ComboSeido->addItem(QString::fromUtf8(name));
  for (const char* item : kForceRatioItems) ComboGai->addItem(QString::fromUtf8(item));

  // Boxes that feed the calculation. TxtFnYuko is left out and gets a handler of its own.
  for (QLineEdit* box : {TxtDampMass, TxtDampStiff, TxtBunkatu, TxtClcStep, TxtNSAng, TxtG[0], TxtG[1], TxtG[2],
                         TxtGD[0], TxtGD[1], TxtGD[2], TxtClcTime[0], TxtClcTime[1], TxtClcTime[2]}) {
    platform::OnChange(this, box, [this] { Changed(); });
  }
  // The digits change no result. A count beyond the digits a double holds
  // (or beyond any number) shows 15 once it is entered, the count the
  // outputs are written with.
  platform::OnChange(this, TxtFnYuko, [this] { TxtFnYuko_Change(); });
  ui::HoldToBounds(TxtFnYuko, engineering::kMinSigDigits, engineering::kMaxSigDigits);
  // The upper limit is applied only when the entry is finished, not at each keystroke. The text is
  // set only when it differs, so a valid entry is left alone.
  connect(TxtFnYuko, &QLineEdit::editingFinished, this, [this] {
    const std::string typed = TxtFnYuko->text().toStdString();
    const std::string bounded = format::BoundedBoxText(typed, engineering::kMinSigDigits, engineering::kMaxSigDigits);
    if (bounded != typed) TxtFnYuko->setText(QString::fromStdString(bounded));
  });
  // The template arrays are one behind the time boxes: box 1 belongs to the labels at 0 and box 2
  // to those at 1. Both boxes also have the general handler from above, so an edit updates the
  // step count and reports the change.
  platform::OnChange(this, TxtClcTime[1], [this] { ShowStepCount(0); });
  platform::OnChange(this, TxtClcTime[2], [this] { ShowStepCount(1); });
  // The key filters: whole numbers, decimals, signed decimals.
  auto* digits = new ui::NumberBoxKeys(0, this);
  for (QLineEdit* box : {TxtBunkatu, TxtClcStep, TxtFnYuko}) digits->Watch(box);
  auto* decimals = new ui::NumberBoxKeys(2, this);
  for (QLineEdit* box : {TxtClcTime[0], TxtClcTime[1], TxtClcTime[2], TxtDampMass, TxtDampStiff}) decimals->Watch(box);
  auto* signedDecimals = new ui::NumberBoxKeys(3, this);
  // Accelerations and the angle may be negative; TxtGZ even starts at -1.
  for (QLineEdit* box : {TxtG[0], TxtG[1], TxtG[2], TxtGD[0], TxtGD[1], TxtGD[2], TxtNSAng}) signedDecimals->Watch(box);
  for (QRadioButton* o : OptLoadType) {
    platform::OnSelect(this, o, [this] {
      ShowExclusions();
      Changed();
    });
  }
  for (QRadioButton* o : OptGaiType) platform::OnSelect(this, o, [this] { Changed(); });
  platform::OnCheck(this, ChkMassSet, [this] { Changed(); });
  platform::OnChoose(this, ComboSeido, [this] { ComboSeido_Click(); });
  platform::OnChoose(this, ComboGai, [this] { Changed(); });
  platform::OnChoose(this, ComboLoadPattern, [this] { TemplateChosen(0); });
  platform::OnChoose(this, ComboAccePattern, [this] { TemplateChosen(1); });
  // A page switch changes the force the outputs name, so the result shown
  // is stale on every page.
  connect(TabPattern, &QTabWidget::currentChanged, this, [this](int) {
    ShowExclusions();
    Changed();
  });
}

// The one way an edit reaches the host. It reads all controls again, because the step time shown
// depends on more than the box just edited.
void RespConditionsPage::Changed() {
  // While Show or SetTemplates is filling the page the controls hold a mix of old and new values,
  // and the host must not take that for an edit by the user.
  if (showing_) return;
  LblStepTime->setText(QString::fromStdString(FixedStepTimeText(Read())));
  host_.ConditionsChanged();
}

// Keeps the dynamic load and the acceleration templates apart from both sides. On tab 2 the
// dynamic load option is disabled and the acceleration frame gives way to the explanation; with
// the dynamic load chosen, tab 2 itself is disabled. Run after either of the two has changed.
void RespConditionsPage::ShowExclusions() {
  const bool accel = TabPattern->currentIndex() == 2;
  OptLoadType[1]->setEnabled(!accel);
  FrmDynaAcce->setVisible(!accel);
  LblDynaAcce->setVisible(accel);
  TabPattern->setTabEnabled(2, !OptLoadType[1]->isChecked());
}

// Setting the text calls this handler again, but 3 passes the test, so it ends there.
void RespConditionsPage::TxtFnYuko_Change() {
  // A number no double holds is beyond 15, not below 3.
  if (format::ValOrLargest(TxtFnYuko->text().toStdString()) < engineering::kMinSigDigits) TxtFnYuko->setText("3");
}

// Derives the step count from the two texts shown, not from the template list. A step of 0.02 and
// a time of 10 give 500; the quotient is not rounded. Here i is 0 for loads and 1 for
// accelerations.
void RespConditionsPage::ShowStepCount(int i) {
  const double step = BoxNumber(LblTplStepTime[static_cast<std::size_t>(i)]->text().toStdString());
  // Without a positive step there is nothing to divide by, and the label is left as it is.
  if (step > 0) {
    const double time = BoxNumber(TxtClcTime[static_cast<std::size_t>(i) + 1]->text().toStdString());
    LblClcStep[static_cast<std::size_t>(i)]->setText(QString::fromStdString(basic::CStr(time / step)));
  }
}

// Fills the information frame of one template page from the entry chosen; i is 0 for loads and 1
// for accelerations. Returns false, with the labels cleared, when no entry is chosen.
bool RespConditionsPage::ShowTemplateInfo(int i) {
  const std::vector<TemplateEntry>& list = i == 0 ? loads_ : accels_;
  const int k = (i == 0 ? ComboLoadPattern : ComboAccePattern)->currentIndex();
  const std::size_t u = static_cast<std::size_t>(i);
  // A combo box reports -1 when nothing is selected, as with an empty list.
  if (k < 0 || k >= static_cast<int>(list.size())) {
    for (QLabel* l : {LblTplStepTime[u], LblClcStep[u], LblTempTime[u]}) l->clear();
    return false;
  }
  const TemplateEntry& e = list[static_cast<std::size_t>(k)];
  LblTplStepTime[u]->setText(QString::fromStdString(basic::CStr(e.Step)));
  LblTempTime[u]->setText(QString::fromStdString(basic::CStr(e.Duration)));
  // Has to follow the step label, because ShowStepCount reads the step back from it.
  ShowStepCount(i);
  return true;
}

void RespConditionsPage::TemplateChosen(int i) {
  // The analysis time becomes the template's set time.
  if (ShowTemplateInfo(i)) TxtClcTime[static_cast<std::size_t>(i) + 1]->setText(LblTempTime[static_cast<std::size_t>(i)]->text());
  // Needed even though the time box reports its changes: two templates with the same set time
  // leave its text as it was, and no change would be reported.
  Changed();
}

void RespConditionsPage::ComboSeido_Click() {
  const int a = ComboSeido->currentIndex();
  // Only the last accuracy, index 4, lets the user type the divisions. For 0 to 3 the box is
  // locked and filled with the number belonging to that choice.
  TxtBunkatu->setEnabled(a == 4);
  if (a != 4) TxtBunkatu->setText(QString::fromStdString(AccuracyDivisions(a, TxtBunkatu->text().toStdString())));
  Changed();
}

// Puts stored conditions on the page without reporting an edit. Indexes are clamped to the choices
// that exist, and names not found in a list leave that list's current choice standing.
void RespConditionsPage::Show(const RespConditions& c) {
  // Setting the controls runs their handlers, so the flag is up from the first change to the last
  // one.
  showing_ = true;
  auto set = [](QLineEdit* box, const std::string& text) { box->setText(QString::fromStdString(text)); };
  set(TxtDampMass, c.DampMass);
  set(TxtDampStiff, c.DampStiff);
  // StaticG and DynamicG count from 1 and CalcTime from 0, so the same k reads slots 1 to 3 of the
  // first two and 0 to 2 of the last.
  for (std::size_t k = 0; k < 3; ++k) {
    set(TxtG[k], c.StaticG[k + 1]);
    set(TxtGD[k], c.DynamicG[k + 1]);
    set(TxtClcTime[k], c.CalcTime[k]);
  }
  // A stored index out of range is brought to the nearest choice: -1 becomes 0.
  ComboSeido->setCurrentIndex(std::clamp(c.AccuracyIndex, 0, 4));
  TxtBunkatu->setEnabled(c.AccuracyIndex == 4);
  set(TxtBunkatu, c.Divisions);
  set(TxtFnYuko, c.SigDigits);
  OptLoadType[static_cast<std::size_t>(std::clamp(c.LoadKind, 0, 2))]->setChecked(true);
  TabPattern->setCurrentIndex(static_cast<int>(c.Page));
  set(TxtClcStep, c.StepCount);
  // findText gives -1 for a text not in the list. Passing that on would leave the box with no
  // choice at all.
  const int ratio = ComboGai->findText(QString::fromStdString(c.ForceRatio));
  if (ratio >= 0) ComboGai->setCurrentIndex(ratio);
  OptGaiType[static_cast<std::size_t>(std::clamp(c.WaveKind, 0, 6))]->setChecked(true);
  // Only finds templates that SetTemplates has already loaded.
  const int load = ComboLoadPattern->findText(QString::fromStdString(c.LoadPatternName));
  if (load >= 0) ComboLoadPattern->setCurrentIndex(load);
  const int accel = ComboAccePattern->findText(QString::fromStdString(c.AccePatternName));
  if (accel >= 0) ComboAccePattern->setCurrentIndex(accel);
  set(TxtNSAng, c.NsAngle);
  ChkMassSet->setChecked(c.LumpedMasses);
  // Taken from the conditions given, since Changed, which normally writes this label, returns
  // early while the flag is up.
  LblStepTime->setText(QString::fromStdString(FixedStepTimeText(c)));
  // Calls ShowTemplateInfo directly and not TemplateChosen, which would also replace the analysis
  // time with the template's. The time boxes are set by now, so the step counts come out right.
  for (int i = 0; i < 2; ++i) ShowTemplateInfo(i);
  // Depends on both the load option and the tab, so it comes after the two are set.
  ShowExclusions();
  showing_ = false;
}

// The reverse of Show. Numbers are handed on as the texts typed, without parsing or checking.
RespConditions RespConditionsPage::Read() const {
  RespConditions c;
  auto text = [](const QLineEdit* box) { return box->text().toStdString(); };
  c.DampMass = text(TxtDampMass);
  c.DampStiff = text(TxtDampStiff);
  for (std::size_t k = 0; k < 3; ++k) {
    c.StaticG[k + 1] = text(TxtG[k]);
    c.DynamicG[k + 1] = text(TxtGD[k]);
    c.CalcTime[k] = text(TxtClcTime[k]);
  }
  // An accuracy box without a choice gives -1, which is read as the first entry.
  c.AccuracyIndex = std::max(0, ComboSeido->currentIndex());
  c.Divisions = text(TxtBunkatu);
  c.SigDigits = text(TxtFnYuko);
  // At most one option is checked. If none is, LoadKind keeps the value a new RespConditions
  // starts with; the wave kind below works the same way.
  for (std::size_t i = 0; i < 3; ++i) {
    if (OptLoadType[i]->isChecked()) c.LoadKind = static_cast<int>(i);
  }
  // The clamp keeps the cast within the three pages, as a tab control without a current page
  // reports -1.
  c.Page = static_cast<ForcePage>(std::clamp(TabPattern->currentIndex(), 0, 2));
  c.StepCount = text(TxtClcStep);
  c.ForceRatio = ComboGai->currentText().toStdString();
  for (std::size_t i = 0; i < 7; ++i) {
    if (OptGaiType[i]->isChecked()) c.WaveKind = static_cast<int>(i);
  }
  c.LoadPatternName = ComboLoadPattern->currentText().toStdString();
  c.AccePatternName = ComboAccePattern->currentText().toStdString();
  c.NsAngle = text(TxtNSAng);
  c.LumpedMasses = ChkMassSet->isChecked();
  return c;
}

// Replaces both lists. Items go into the combo boxes in the order of the vectors, so a combo index
// is also the index into loads_ or accels_; sorting or filtering only one side would pair names
// with the wrong paths. Selection changes during the refill are not reported as edits.
void RespConditionsPage::SetTemplates(std::vector<TemplateEntry> loads, std::vector<TemplateEntry> accels) {
  showing_ = true;
  loads_ = std::move(loads);
  accels_ = std::move(accels);
  ComboLoadPattern->clear();
  for (const TemplateEntry& e : loads_) ComboLoadPattern->addItem(QString::fromStdString(e.Name));
  ComboAccePattern->clear();
  for (const TemplateEntry& e : accels_) ComboAccePattern->addItem(QString::fromStdString(e.Name));
  showing_ = false;
}

// The path of the template chosen on the current page. It is empty on the fixed pattern page,
// whose index 0 would otherwise fall through to the acceleration list, and when nothing is chosen.
std::string RespConditionsPage::ChosenTemplatePath() const {
  const int page = TabPattern->currentIndex();
  const std::vector<TemplateEntry>& list = page == 1 ? loads_ : accels_;
  const int i = page == 1 ? ComboLoadPattern->currentIndex() : ComboAccePattern->currentIndex();
  return page != 0 && i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(i)].Path : "";
}

// Looks a template up by name without touching the controls. If a name occurs twice the first
// entry wins; an unknown name gives an empty path.
std::string RespConditionsPage::TemplatePathNamed(ForcePage page, const std::string& name) const {
  if (page == ForcePage::Fixed) return "";
  for (const TemplateEntry& e : page == ForcePage::LoadTemplate ? loads_ : accels_) {
    if (e.Name == name) return e.Path;
  }
  return "";
}

void RespConditionsPage::SetTemplateFolderComment(const std::string& comment) {
  for (QLabel* l : LblTplPathCom) l->setText(QString::fromStdString("フォルダコメント=" + comment));
}

// Unlike Show this does not raise the flag, so the pasted values go through Changed and are
// reported like typed ones.
void RespConditionsPage::SetDamping(const std::string& mass, const std::string& stiff) {
  TxtDampMass->setText(QString::fromStdString(mass));
  TxtDampStiff->setText(QString::fromStdString(stiff));
}

// ---- The result page -------------------------------------------------------

namespace {

// The result tabs stand at the left of the page, the picture beside them;
// the grids fill their pages down to a margin above the tabs' bottom. At
// the designed size the tabs are 600 twips lower than the window's tab
// control.
constexpr double kPostWidth = 5880, kPostHeight = 9060, kPostBelowTab = 600, kGridBottomMargin = 540;
// The grids are made apart from the table and do not pass through BelowTabs, so the row of tabs is
// added here by hand. The top is 900 + 420 = 1320 and the height 9060 - 540 - 1320 = 7200, which
// puts the bottom at 8520.
constexpr platform::TwipsRect kGridNodeRect{120, 900 + kTabRow, kPostWidth - 360, kPostHeight - kGridBottomMargin - 900 - kTabRow};
// Starts 60 twips lower than the node grid and is shorter by as much: 1380 + 7140 also ends at
// 8520.
constexpr platform::TwipsRect kGridForceRect{120, 960 + kTabRow, kPostWidth - 360, kPostHeight - kGridBottomMargin - 960 - kTabRow};

}  // namespace

// The model, the view and the host are kept by reference and must outlive the page. The model is
// only read; the view is written, and the host is told after each change.
RespResultPage::RespResultPage(platform::FormKit& kit, QWidget* page, const RespDocModel& model, RespView& view,
                               RespResultHost& host)
    : QObject(page), model_(model), view_(view), host_(host) {
  // Built at run time and not as a constant table, because the rows of the extremes are generated
  // from kMaxKinds.
  std::vector<ControlRow> rows;
  rows.push_back({"TabPost", ControlKind::TabControl, "", {60, 60, kPostWidth, kPostHeight}});
  rows.push_back({"PagePost0", ControlKind::TabPage, "TabPost", {}, "変形図"});
  rows.push_back({"PagePost1", ControlKind::TabPage, "TabPost", {}, "変位応答データ"});
  rows.push_back({"PagePost2", ControlKind::TabPage, "TabPost", {}, "応力データ"});
  // Page 0: the free time and the fifteen extremes.
  rows.push_back({"FrmTime", ControlKind::Frame, "PagePost0", {120, 120, 5640, 780}, "任意時間"});
  // Carries the index just after the last extreme, so in the handlers a kind equal to kMaxKinds
  // means the free time.
  rows.push_back({"OptMaxKind", ControlKind::OptionButton, "FrmTime", {120, 330, 2520, 285}, "表示する時間を選択", kMaxKinds});
  rows.push_back({"", ControlKind::Label, "FrmTime", {2700, 360, 960, 255}, "時間(sec)"});
  rows.push_back({"ComboTime", ControlKind::ComboBox, "FrmTime", {3660, 300, 1560, 300}});
  rows.push_back({"FrmMax", ControlKind::Frame, "PagePost0", {120, 1020, 5640, 5220}, "最大値発生タイミング"});
  rows.push_back({"", ControlKind::Label, "FrmMax", {120, 270, 2400, 255}, "発生事象"});
  rows.push_back({"", ControlKind::Label, "FrmMax", {2580, 270, 1740, 255}, "最大値(N,mm単位系)"});
  rows.push_back({"", ControlKind::Label, "FrmMax", {4380, 270, 1200, 255}, "発生時間(sec)"});
  for (int i = 0; i < kMaxKinds; ++i) {
    // One row every 300 twips. The fifteenth starts at 570 + 14 * 300 = 4770 and ends at 5055,
    // inside the frame's 5220; more kinds would need a taller frame.
    const double y = 570 + i * 300.0;
    rows.push_back({"OptMaxKind", ControlKind::OptionButton, "FrmMax", {120, y, 2400, 285},
                    kMaxKindCaptions[static_cast<std::size_t>(i)], i});
    rows.push_back({"LblResultMax", ControlKind::Label, "FrmMax", {2580, y, 1740, 285}, "", i});
    rows.push_back({"LblTime", ControlKind::Label, "FrmMax", {4380, y, 1200, 285}, "", i});
  }
  // The animation of the history and its film.
  rows.push_back({"FrmAnim", ControlKind::Frame, "PagePost0", {120, 6360, 5640, 1440}, "アニメーション"});
  rows.push_back({"", ControlKind::Label, "FrmAnim", {120, 330, 1560, 255}, "遅延時間(msec)"});
  rows.push_back({"TxtDelay", ControlKind::TextBox, "FrmAnim", {1680, 300, 840, 300}, "100"});
  rows.push_back({"", ControlKind::Label, "FrmAnim", {2700, 330, 1320, 255}, "表示ステップ"});
  rows.push_back({"TxtDspStep", ControlKind::TextBox, "FrmAnim", {4020, 300, 840, 300}, "1"});
  rows.push_back({"BtnAnimation", ControlKind::CommandButton, "FrmAnim", {120, 780, 900, 500}, "▶"});
  rows.push_back({"BtnGenAVI", ControlKind::CommandButton, "FrmAnim", {1140, 780, 2400, 500}, "ＡＶＩファイル作成"});
  // Page 1: the node's history.
  rows.push_back({"", ControlKind::Label, "PagePost1", {120, 150, 1800, 285}, "応答表示節点番号"});
  rows.push_back({"ComboNode", ControlKind::ComboBox, "PagePost1", {1980, 120, 1080, 300}});
  rows.push_back({"", ControlKind::Label, "PagePost1", {120, 510, 1320, 285}, "最大変位(mm)"});
  rows.push_back({"LblNodeRes", ControlKind::Label, "PagePost1", {1440, 510, 1320, 285}, "", 0});
  rows.push_back({"", ControlKind::Label, "PagePost1", {2880, 510, 1320, 285}, "発生時間(sec)"});
  rows.push_back({"LblNodeRes", ControlKind::Label, "PagePost1", {4200, 510, 1320, 285}, "", 1});
  // Page 2: the forces at the instant shown.
  rows.push_back({"ChkShousai", ControlKind::CheckBox, "PagePost2", {120, 150, 1800, 300}, "詳細表示"});
  rows.push_back({"ChkDspMaxCol", ControlKind::CheckBox, "PagePost2", {2040, 150, 3000, 300}, "最大値カラム色分け表示"});
  rows.push_back({"BtnColWid", ControlKind::CommandButton, "PagePost2", {120, 510, 1800, 360}, "ｶﾗﾑ幅ﾘｾｯﾄ"});
  // TabPost stands on the form itself, so its top moves from 60 to 480 as well; Place has to
  // repeat that shift.
  kit.Build(BelowTabs(rows), page);
  OptMaxKind = kit.Array<QRadioButton, kMaxKinds + 1>("OptMaxKind");
  LblResultMax = kit.Array<QLabel, kMaxKinds>("LblResultMax");
  LblTime = kit.Array<QLabel, kMaxKinds>("LblTime");
  ComboTime = kit.Get<QComboBox>("ComboTime");
  ComboNode = kit.Get<QComboBox>("ComboNode");
  LblNodeRes = kit.Array<QLabel, 2>("LblNodeRes");
  ChkShousai = kit.Get<QCheckBox>("ChkShousai");
  ChkDspMaxCol = kit.Get<QCheckBox>("ChkDspMaxCol");
  BtnColWid = kit.Get<QPushButton>("BtnColWid");
  TxtDelay = kit.Get<QLineEdit>("TxtDelay");
  TxtDspStep = kit.Get<QLineEdit>("TxtDspStep");
  BtnAnimation = kit.Get<QPushButton>("BtnAnimation");
  BtnGenAVI = kit.Get<QPushButton>("BtnGenAVI");
  BtnAnimation->setCheckable(true);
  BtnAnimation->setToolTip(ui::kAnimationIdleTip);
  auto* animDigits = new ui::NumberBoxKeys(0, this);
  for (QLineEdit* box : {TxtDelay, TxtDspStep}) animDigits->Watch(box);
  // A new delay stops a running animation, so it takes effect at the next start.
  platform::OnChange(this, TxtDelay, [this] { host_.StopAnimation(); });
  TabPost = kit.Get<QTabWidget>("TabPost");
  // The grids need their tab pages as parents, so they are made after the build. They work on
  // models that are members of this object, which decides the order in the destructor.
  GridNode = kit.Make<platform::FlexGrid>(kit.Control("PagePost1"), "GridNode", kGridNodeRect, GridNodeModel);
  GridForce = kit.Make<platform::FlexGrid>(kit.Control("PagePost2"), "GridForce", kGridForceRect, GridForceModel);
  // The free time stands in a frame of its own; the sixteen options stay
  // one choice.
  auto* kinds = new QButtonGroup(this);
  for (int i = 0; i <= kMaxKinds; ++i) {
    kinds->addButton(OptMaxKind[static_cast<std::size_t>(i)], i);
    platform::OnSelect(this, OptMaxKind[static_cast<std::size_t>(i)], [this, i] { OptMaxKind_Click(i); });
  }
  platform::OnChoose(this, ComboTime, [this] {
    // ShowRun and OptMaxKind_Click also move this list. Without the test their changes would be
    // taken for the user picking a free time.
    if (filling_) return;
    OptMaxKind[kMaxKinds]->setChecked(true);
    view_.TimeIndex = std::max(0, ComboTime->currentIndex());
    // A time picked from the list belongs to no extreme, so there is no element or node to mark; 0
    // stands for none.
    view_.MarkElem = view_.MarkNode = 0;
    DspGridForce();
    Shown();
  });
  platform::OnChoose(this, ComboNode, [this] { ComboNode_Click(); });
  connect(GridNode, &platform::FlexGrid::Click, this, [this] { GridNode_Click(); });
  connect(TabPost, &QTabWidget::currentChanged, this, [this] { TabPost_Click(); });
  platform::OnCheck(this, ChkShousai, [this] { DspGridForce(); });
  platform::OnCheck(this, ChkDspMaxCol, [this] { DspGridForce(); });
  // Gives the focus back to the grid, so the keyboard works there again after the button.
  platform::OnClick(this, BtnColWid, [this] {
    BtnColWid_Click();
    GridForce->setFocus();
  });
  GridForceModel.SetCols(kForceGridColumns);
  // One row, the captions. Result rows are added when a grid is filled, always from row 1 on.
  GridForceModel.SetRows(1);
  GridForceModel.SetFixedRows(1);
  GridForceModel.SetFixedCols(0);
  GridNodeModel.SetCols(kNodeGridColumns);
  GridNodeModel.SetRows(1);
  GridNodeModel.SetFixedRows(1);
  GridNodeModel.SetFixedCols(0);
  for (int c = 0; c < kForceGridColumns; ++c) GridForceModel.SetTextMatrix(0, c, kForceGridCaptions[static_cast<std::size_t>(c)]);
  // The node grid: its captions left and bottom, its widths the settings'.
  for (int c = 0; c < kNodeGridColumns; ++c) {
    GridNodeModel.SetTextMatrix(0, c, kNodeGridCaptions[static_cast<std::size_t>(c)]);
    GridNodeModel.SetColAlignment(c, platform::FlexAlignment::LeftBottom);
  }
  // Starting widths: 920 + 4 * 1100 = 5320 twips, within the grid's 5520.
  SetNodeGridWidths({920, 1100, 1100, 1100, 1100});
  // Comes last because it measures the captions, which have to be in the grid already.
  BtnColWid_Click();
}

// The widths go into the model, so the view is asked to repaint itself.
void RespResultPage::SetNodeGridWidths(const std::array<std::int32_t, kNodeGridColumns>& widths) {
  for (int c = 0; c < kNodeGridColumns; ++c) GridNodeModel.SetColWidth(c, widths[static_cast<std::size_t>(c)]);
  GridNode->viewport()->update();
}

// The grids go first, while the models they show still exist; the members are destroyed only after
// this body. Deleting a widget also takes it off its Qt parent, so the page does not delete it
// again.
RespResultPage::~RespResultPage() {
  delete GridForce;
  delete GridNode;
}

// Serves both as the button's handler and as the first set-up of the force grid. Resets widths and
// alignments: three narrow centred columns, then wide ones.
void RespResultPage::BtnColWid_Click() {
  for (int c = 0; c < kForceGridColumns; ++c) {
    GridForceModel.SetColWidth(c, c < 3 ? 450 : 1720);
    GridForceModel.SetColAlignment(c, c < 3 ? platform::FlexAlignment::CenterTop : platform::FlexAlignment::LeftBottom);
  }
  // The designed widths, widened where the grid's font would cut a caption.
  for (int c = 0; c < GridForceModel.Cols(); ++c) {
    // Widens in steps of 60 twips and at most 40 times, so a column gains no more than 2400. The
    // limit ends the loop even for a caption that never fits.
    for (int i = 0; i < 40 && !GridForce->TextFits(0, c); ++i) GridForceModel.SetColWidth(c, GridForceModel.ColWidth(c) + 60);
  }
  GridForceModel.SetLeftCol(0);
  GridForce->viewport()->update();
}

// Fits the page to a new height of the window's tab control. At 9660 the result tabs get 9660 -
// 600 = 9060, the designed height, and the node grid 9060 - 540 - 1320 = 7200, the height it was
// made with.
void RespResultPage::Place(double tabHeight) {
  const double height = tabHeight - kPostBelowTab;
  platform::SetTwips(TabPost, {60, 60 + kTabRow, kPostWidth, height});
  // Both grids keep their left, top and width; only the height follows, so that they end on the
  // same line. A change to kGridNodeRect or kGridForceRect is picked up here by itself.
  for (auto [grid, rect] : {std::pair{GridNode, kGridNodeRect}, std::pair{GridForce, kGridForceRect}}) {
    platform::SetTwips(grid, {rect.Left, rect.Top, rect.Width, height - kGridBottomMargin - rect.Top});
  }
}

void RespResultPage::Shown() { host_.ShownChanged(); }

// The marks in the picture follow the tab: the history tab marks the node chosen there, the others
// go back to the element and node of the extreme selected. The time shown does not change.
void RespResultPage::TabPost_Click() {
  if (!HasRun() || filling_) return;
  host_.StopAnimation();
  if (TabPost->currentIndex() == 1) {
    view_.MarkElem = 0;
    // An empty node list reads as 0, which means no mark.
    view_.MarkNode = ComboNode->currentText().toInt();
  } else {
    for (int i = 0; i < kMaxKinds; ++i) {
      if (!OptMaxKind[static_cast<std::size_t>(i)]->isChecked()) continue;
      view_.MarkElem = model_.Tables.Max[static_cast<std::size_t>(i)].Elem;
      view_.MarkNode = model_.Tables.Max[static_cast<std::size_t>(i)].Node;
      break;
    }
  }
  Shown();
}

// Choosing a node also moves the picture to the instant of that node's largest displacement, so
// the grid, the forces and the picture show the same moment.
void RespResultPage::ComboNode_Click() {
  if (!HasRun() || filling_) return;
  DspGridNode();
  const int node = ComboNode->currentText().toInt();
  const RespResultTables& r = model_.Tables;
  // Node numbers index the table directly from 1, so 0, from an empty list, is refused together
  // with numbers past the end.
  if (node < 1 || node >= static_cast<int>(r.NodeMaxDispTime.size())) return;
  // The time between two stored instants. With a step of 0.001 and every 10th step stored it is
  // 0.01, so a maximum at 0.35 is instant 35.
  const double every = r.TimeStep * std::max(1, r.OutputEvery);
  // Rounded to the nearest instant, because the quotient of two decimals may fall just short of a
  // whole number. OutCount itself is a valid index. An interval of zero gives the first instant
  // rather than a division by zero.
  view_.TimeIndex = every > 0 ? std::clamp(static_cast<int>(std::nearbyint(r.NodeMaxDispTime[static_cast<std::size_t>(node)] / every)),
                                      0, r.OutCount)
                         : 0;
  view_.MarkElem = 0;
  view_.MarkNode = node;
  DspGridForce();
  Shown();
}

void RespResultPage::GridNode_Click() {
  if (!HasRun() || filling_) return;
  const int row = GridNodeModel.Row();
  // Row 0 holds the captions, so row 1 is instant 0.
  if (row < 1) return;
  view_.TimeIndex = std::clamp(row - 1, 0, model_.Tables.OutCount);
  DspGridForce();
  Shown();
}

// Takes over a new result: fills the labels and lists, then selects the first extreme and draws
// from there. The digits are stored first, since both grids format with them.
void RespResultPage::ShowRun(int sigDigits) {
  sigDigits_ = sigDigits;
  // Clearing and filling the lists changes their selection, and the handlers would otherwise draw
  // from half-filled lists.
  filling_ = true;
  const RespResultTables& r = model_.Tables;
  for (int i = 0; i < kMaxKinds; ++i) {
    LblTime[static_cast<std::size_t>(i)]->setText(QString::fromStdString(MaxTimeText(r, i, sigDigits)));
    LblResultMax[static_cast<std::size_t>(i)]->setText(QString::fromStdString(MaxValueText(r, i, sigDigits)));
  }
  ComboTime->clear();
  for (const std::string& item : TimeItems(r)) ComboTime->addItem(QString::fromStdString(item));
  ComboNode->clear();
  // MovedNodes sets this to the entry to select; if it stays -1 the list keeps the choice it has.
  int selected = -1;
  for (int n : MovedNodes(r, selected)) ComboNode->addItem(QString::number(n));
  if (selected >= 0) ComboNode->setCurrentIndex(selected);
  // Has to be lowered before the calls below, which return at once while it is up.
  filling_ = false;
  // Drops the time and marks of the result before, whose numbers may not exist in this one.
  view_.TimeIndex = view_.MarkElem = view_.MarkNode = 0;
  OptMaxKind[0]->setChecked(true);
  // Called directly because checking a button that is already checked reports nothing, as when a
  // second result arrives with the first extreme still selected.
  OptMaxKind_Click(0);
  // The node list was filled with its handler held back, so the history has not been drawn yet.
  DspGridNode();
}

// Kinds below kMaxKinds move the time list to the instant of that extreme and mark its place; the
// last one releases the list and shows the time it stands on.
void RespResultPage::OptMaxKind_Click(int kind) {
  if (!HasRun() || filling_) return;
  host_.StopAnimation();
  // The time list chooses only while the free time is the choice.
  ComboTime->setEnabled(kind == kMaxKinds);
  if (kind < kMaxKinds) {
    const RespMaxRecord& m = model_.Tables.Max[static_cast<std::size_t>(kind)];
    // The record counts calculation steps, the list stored instants. Step 230 with every 10th
    // stored is instant 23; a step in between, such as 235, goes down to 23 as well. The lower
    // limit of 1 prevents a division by zero.
    const int step = m.Step / std::max(1, model_.Tables.OutputEvery);
    // Held up so that moving the list does not run its handler, which would switch the choice to
    // the free time.
    filling_ = true;
    ComboTime->setCurrentIndex(std::clamp(step, 0, model_.Tables.OutCount));
    filling_ = false;
    view_.MarkElem = m.Elem;
    view_.MarkNode = m.Node;
  } else {
    view_.MarkElem = view_.MarkNode = 0;
  }
  // Read from the list after it has been moved, so both kinds of choice share this line. An empty
  // list gives -1 and so instant 0.
  view_.TimeIndex = std::max(0, ComboTime->currentIndex());
  Shown();
  DspGridForce();
  host_.FocusPicture();
}

// Fills the force grid for the instant in the view, so callers set the time index first. Also run
// when the detail or colour box changes, which leaves time and marks alone.
void RespResultPage::DspGridForce() {
  if (!HasRun() || filling_) return;
  ForceGridOptions o;
  o.TimeIndex = TimeIndex();
  o.Detail = ChkShousai->isChecked();
  o.SigDigits = sigDigits_;
  const std::vector<ForceGridRow> rows = ForceGridRows(model_.Tables, model_.Model, model_.Structure, o);
  // One more than the data, for the row of captions.
  GridForceModel.SetRows(static_cast<int>(rows.size()) + 1);
  const bool colour = ChkDspMaxCol->isChecked();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int row = static_cast<int>(i) + 1;
    for (int c = 0; c < kForceGridColumns; ++c) {
      GridForceModel.SetTextMatrix(row, c, rows[i].Cells[static_cast<std::size_t>(c)]);
      if (c >= 3) {
        // White is written out as well, because cells are reused from one instant to the next and
        // would keep an old highlight. The first three columns are never coloured.
        GridForceModel.SetCellBackColor(
            row, c, colour && rows[i].IsMax[static_cast<std::size_t>(c)] ? platform::RGB(255, 200, 200) : platform::RGB(255, 255, 255));
      }
    }
  }
  GridForceModel.SetLeftCol(0);
  GridForce->viewport()->update();
}

// Fills the history of the node chosen, with its largest displacement and the time of it above the
// grid. It changes neither the view nor the picture; ComboNode_Click does that.
void RespResultPage::DspGridNode() {
  if (!HasRun() || filling_) return;
  const int node = ComboNode->currentText().toInt();
  const RespResultTables& r = model_.Tables;
  // Outside the table there is no maximum to show, so the labels are cleared rather than left with
  // the last node's numbers.
  if (node >= 1 && node < static_cast<int>(r.NodeMaxDisp.size())) {
    const auto sig = static_cast<std::int16_t>(sigDigits_);
    LblNodeRes[0]->setText(QString::fromStdString(format::FormatSig(r.NodeMaxDisp[static_cast<std::size_t>(node)], sig)));
    LblNodeRes[1]->setText(QString::fromStdString(format::FormatSig(r.NodeMaxDispTime[static_cast<std::size_t>(node)], sig)));
  } else {
    LblNodeRes[0]->clear();
    LblNodeRes[1]->clear();
  }
  const auto rows = NodeGridRows(model_.Tables, node, sigDigits_);
  GridNodeModel.SetRows(static_cast<int>(rows.size()) + 1);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    for (int c = 0; c < kNodeGridColumns; ++c) {
      // Data row i goes to grid row i + 1, the shift that GridNode_Click takes off again to find
      // the instant.
      GridNodeModel.SetTextMatrix(static_cast<int>(i) + 1, c, rows[i][static_cast<std::size_t>(c)]);
    }
  }
  GridNodeModel.SetLeftCol(0);
  GridNode->viewport()->update();
}

}  // namespace vibration
