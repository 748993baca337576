/*
 * Builds the page on which the conditions of a mode calculation are set and carries them between
 * its boxes and a ModeConditions value. An edit that matters to the result reaches the host
 * through one gate, which stays shut while setting_ is true, so that code filling the boxes does
 * not look like a user's change. The digits go to the host by a call of their own. An accuracy
 * name that the list lacks can be held beside the boxes and is given back by Conditions until an
 * accuracy is chosen.
 */
#include "vibration/ui/mode/condition_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cstdint>
#include <limits>

#include "common/engineering/calc_settings_form.h"
#include "common/format/number_format.h"
#include "common/ui/number_box_keys.h"
#include "common/ui/number_boxes.h"
#include "platform/qt/form_values.h"
#include "vibration/drawing/vib_picture_layers.h"

namespace vibration::mode {

namespace {

using platform::TwipsRect;

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

// The division count of the box, within the 16 bits the settings and
// result files keep it in; a text that is no number, or a number no double
// holds, reads as 0 (the box has no bound of its own).
int DivisionsOf(const std::string& text) {
  return picture::RoundedValue(text, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max());
}

// The significant digits of the box, within the counts the results can be
// written with.
int DigitsOf(const std::string& text) {
  return format::WholeValue(text, engineering::kMinSigDigits, engineering::kMaxSigDigits);
}

}  // namespace

// The starting texts and the mode count are put in before the signals are connected, so they
// report nothing to the host. The accuracy is chosen last because its handler writes to
// TxtBunkatu.
ConditionPage::ConditionPage(ConditionPageHost& host, platform::FormKit& kit, QWidget* page) : host_(host) {
  auto* accuracy = kit.CaptionFrame(page, "構造解析計算精度", {120, 480, 2760, 1000});
  ComboSeido = kit.Make<QComboBox>(accuracy, "ComboSeido", {120, 360, 1200, 330});
  for (const char* name : kAccuracyNames) ComboSeido->addItem(name);
  kit.MakeLabel(accuracy, "精度係数", {1440, 400, 800, 300});
  TxtBunkatu = kit.Make<QLineEdit>(accuracy, "TxtBunkatu", {2160, 360, 480, 330});

  auto* digits = kit.CaptionFrame(page, "有効数字", {3000, 480, 1700, 1000});
  TxtFnYuko = kit.Make<QLineEdit>(digits, "TxtFnYuko", {120, 360, 600, 330}, "4");
  kit.MakeLabel(digits, "≧3", {840, 400, 600, 300});

  auto* cond = kit.CaptionFrame(page, "解析条件", {120, 1600, 4580, 1200});
  kit.MakeLabel(cond, "求める振動モードの最大数", {120, 380, 2600, 300});
  ComboClcMode = kit.Make<QComboBox>(cond, "ComboClcMode", {2880, 340, 900, 330});
  platform::SetComboItems(ComboClcMode, platform::NumberItems(10));
  // Index 2 stands for 3 modes, as Conditions adds 1 to the index.
  ComboClcMode->setCurrentIndex(2);
  ChkMassSet = kit.Make<QCheckBox>(cond, "ChkMassSet", {120, 780, 4200, 330}, "集中質量を追加する");
  // Ticked and never shown: Calculate always leaves out the modes that
  // carry no strain energy.
  ChkAbOmit = kit.Make<QCheckBox>(cond, "ChkAbOmit", {120, 780, 4200, 330}, "異常値を推定してオミットする（非表示）");
  ChkAbOmit->setChecked(true);
  // It has the same rectangle as ChkMassSet and would cover that box if it were shown.
  ChkAbOmit->hide();

  auto* damp = kit.CaptionFrame(page, "減衰条件", {120, 2920, 4580, 1200});
  kit.MakeLabel(damp, "質量比例減衰係数", {120, 360, 2000, 300});
  TxtDampMass = kit.Make<QLineEdit>(damp, "TxtDampMass", {2200, 320, 1500, 330}, "0");
  kit.MakeLabel(damp, "剛性比例減衰係数", {120, 760, 2000, 300});
  TxtDampStiff = kit.Make<QLineEdit>(damp, "TxtDampStiff", {2200, 720, 1500, 330}, "0");
  BtnDampCopy = kit.Make<QPushButton>(damp, "BtnDampCopy", {3820, 320, 640, 730}, "COPY");
  BtnDampCopy->setToolTip("減衰係数をクリップボードにコピー");

  auto* critical = kit.CaptionFrame(page, "臨界減衰係数算出", {120, 4240, 4580, 2000});
  BtnCrDamp = kit.Make<QPushButton>(critical, "BtnCrDamp", {120, 360, 1200, 420}, "算出実行");
  kit.MakeLabel(critical, "臨界減衰係数", {1440, 300, 1600, 300});
  kit.MakeLabel(critical, "質量比例", {1440, 620, 1000, 300});
  LblCrDampMass = kit.Make<QLabel>(critical, "LblCrDampMass", {2500, 620, 1900, 300});
  kit.MakeLabel(critical, "剛性比例", {1440, 940, 1000, 300});
  LblCrDampStiff = kit.Make<QLabel>(critical, "LblCrDampStiff", {2500, 940, 1900, 300});
  auto* note = kit.Make<QLabel>(critical, "Label3", {120, 1280, 4340, 660},
                                "質量比例と剛性比例のそれぞれ単独の臨界減衰係数の算出します。臨界減衰係数算出後は減衰比で減衰係数を設定できるようになります。");
  note->setWordWrap(true);

  auto* rate = kit.CaptionFrame(page, "減衰比で減衰係数を設定", {120, 6360, 4580, 1200});
  kit.MakeLabel(rate, "質量比例減衰比(%)", {120, 360, 2000, 300});
  TxtDampMassRate = kit.Make<QLineEdit>(rate, "TxtDampMassRate", {2200, 320, 1000, 330}, "0");
  kit.MakeLabel(rate, "剛性比例減衰比(%)", {120, 760, 2000, 300});
  TxtDampStiffRate = kit.Make<QLineEdit>(rate, "TxtDampStiffRate", {2200, 720, 1000, 330}, "0");
  BtnDampRate = kit.Make<QPushButton>(rate, "BtnDampRate", {3360, 320, 1100, 730}, "適用");
  // A ratio needs the critical coefficients first: ShowCriticalDamping enables the button once it
  // has a mass text.
  BtnDampRate->setEnabled(false);

  // The boxes' key filters: digits only, or digits and one decimal point.
  auto* digitsOnly = new ui::NumberBoxKeys(0, this);
  digitsOnly->Watch(TxtFnYuko);
  auto* decimals = new ui::NumberBoxKeys(2, this);
  // TxtBunkatu is watched by neither filter, so DivisionsOf must cope with any text there.
  for (QLineEdit* box : {TxtDampMass, TxtDampStiff, TxtDampMassRate, TxtDampStiffRate}) decimals->Watch(box);

  // The activated signal comes only from the user's choice, so code that sets the index has to
  // call ComboSeido_Click itself.
  connect(ComboSeido, &QComboBox::activated, this, [this] { ComboSeido_Click(); });
  // The two ratio boxes are left out: typing a ratio alone reports no change of the conditions.
  for (QLineEdit* box : {TxtBunkatu, TxtDampMass, TxtDampStiff}) {
    connect(box, &QLineEdit::textChanged, this, [this] { ConditionChanged(); });
  }
  connect(ComboClcMode, &QComboBox::currentIndexChanged, this, [this] { ConditionChanged(); });
  // The clicked signal is not raised by setChecked, so a tick set by code does not come through
  // here.
  connect(ChkMassSet, &QCheckBox::clicked, this, [this] { ConditionChanged(); });
  ui::HoldToBounds(TxtFnYuko, engineering::kMinSigDigits, engineering::kMaxSigDigits);
  connect(TxtFnYuko, &QLineEdit::editingFinished, this, [this] {
    // A count below 3 becomes 3, and one beyond the digits a double holds
    // (or beyond any number) 15: the box shows the count the lists use.
    const std::string typed = S(TxtFnYuko->text());
    const std::string bounded = format::BoundedBoxText(typed, engineering::kMinSigDigits, engineering::kMaxSigDigits);
    if (bounded != typed) TxtFnYuko->setText(Q(bounded));
    // The host gets the count from the bounded text, whether or not the box had to be rewritten.
    host_.DigitsChanged(DigitsOf(bounded));
  });
  // Starts at the second accuracy, which puts 2 in TxtBunkatu and locks it; setting_ keeps the
  // host from being called during construction.
  ComboSeido->setCurrentIndex(1);
  setting_ = true;
  ComboSeido_Click();
  setting_ = false;
}

// Entries 0 to 3 fix the division count at 1, 2, 4 or 8 and lock the box; any other index opens it
// for typing. Choosing an accuracy also drops a held one, so Conditions reads the boxes again.
void ConditionPage::ComboSeido_Click() {
  static constexpr const char* kDivisions[] = {"1", "2", "4", "8"};
  const int i = ComboSeido->currentIndex();
  heldAccuracy_.reset();
  // The new division text would report a change of its own. Muting it leaves the one report at the
  // end, and restoring the former value instead of false keeps a caller such as SetConditions
  // muted.
  const bool wasSetting = setting_;
  setting_ = true;
  if (i >= 0 && i < 4) {
    TxtBunkatu->setText(kDivisions[i]);
    TxtBunkatu->setEnabled(false);
  } else {
    TxtBunkatu->setEnabled(true);
  }
  setting_ = wasSetting;
  ConditionChanged();
}

void ConditionPage::ConditionChanged() {
  if (!setting_) host_.ConditionChanged();
}

// A held accuracy gives both its name and its count, so the two stay a pair whatever the boxes
// show. The damping values are passed on as typed, without a check.
ModeConditions ConditionPage::Conditions() const {
  ModeConditions c;
  c.AccuracyName = heldAccuracy_ ? heldAccuracy_->first : S(ComboSeido->currentText());
  c.Divisions = heldAccuracy_ ? heldAccuracy_->second : DivisionsOf(S(TxtBunkatu->text()));
  c.SignificantDigits = DigitsOf(S(TxtFnYuko->text()));
  c.ModeCount = ComboClcMode->currentIndex() + 1;
  c.AddMasses = ChkMassSet->isChecked();
  c.OmitSpurious = ChkAbOmit->isChecked();
  c.DampMass = S(TxtDampMass->text());
  c.DampStiff = S(TxtDampStiff->text());
  c.DampMassRate = S(TxtDampMassRate->text());
  c.DampStiffRate = S(TxtDampStiffRate->text());
  return c;
}

// Fills the page without reporting a change. For a name not in the list, ChooseLow selects entry 1
// with 2 divisions; otherwise the name and count are held and the accuracy boxes stay as they
// were.
void ConditionPage::SetConditions(const ModeConditions& c, UnknownAccuracy unknown) {
  setting_ = true;
  const int i = ComboSeido->findText(Q(c.AccuracyName));
  if (i >= 0 || unknown == UnknownAccuracy::ChooseLow) {
    ComboSeido->setCurrentIndex(i >= 0 ? i : 1);
    ComboSeido_Click();
    // Only entry 4 takes the count from c; for entries 0 to 3 the handler has already written the
    // fixed one.
    if (ComboSeido->currentIndex() == 4) TxtBunkatu->setText(QString::number(c.Divisions));
  } else {
    heldAccuracy_.emplace(c.AccuracyName, c.Divisions);
  }
  TxtFnYuko->setText(QString::number(c.SignificantDigits));
  // A count outside the list goes to its nearest end: 0 gives index 0 (1 mode), 25 gives index 9
  // (10 modes).
  ComboClcMode->setCurrentIndex(std::clamp(c.ModeCount, 1, 10) - 1);
  // While SetMassesFixed has the box locked, its tick stands and c.AddMasses is passed over.
  if (ChkMassSet->isEnabled()) ChkMassSet->setChecked(c.AddMasses);
  TxtDampMass->setText(Q(c.DampMass));
  TxtDampStiff->setText(Q(c.DampStiff));
  TxtDampMassRate->setText(Q(c.DampMassRate));
  TxtDampStiffRate->setText(Q(c.DampStiffRate));
  setting_ = false;
}

void ConditionPage::ShowCriticalDamping(const std::string& mass, const std::string& stiff) {
  LblCrDampMass->setText(Q(mass));
  LblCrDampStiff->setText(Q(stiff));
  // The mass text alone decides: an empty one disables the button, even when a stiffness text is
  // given.
  BtnDampRate->setEnabled(!mass.empty());
}

// setting_ is left alone here, so the host hears of each text that differs from the one before, up
// to twice per call.
void ConditionPage::SetDampingTexts(const std::string& mass, const std::string& stiff) {
  // A change of the coefficients is a change of the conditions.
  TxtDampMass->setText(Q(mass));
  TxtDampStiff->setText(Q(stiff));
}

// Fixing ticks the box and locks it; releasing only unlocks it, and the tick stays until someone
// changes it.
void ConditionPage::SetMassesFixed(bool fixed) {
  setting_ = true;
  if (fixed) ChkMassSet->setChecked(true);
  ChkMassSet->setEnabled(!fixed);
  setting_ = false;
}

}  // namespace vibration::mode
