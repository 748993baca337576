/*
 * Builds the result page and keeps it in step with the document: the list of modes with frequency
 * and period, the choice of phase, and the animation controls. Show() carries values from the
 * document to the controls, while the click handlers carry the user's choice back and ask the host
 * to redraw. The page does not draw or run the swing itself; its handlers stop the swing before
 * they change what is shown.
 */
#include "vibration/ui/mode/result_page.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "common/format/number_format.h"
#include "common/ui/animation_player.h"
#include "common/ui/number_box_keys.h"
#include "platform/qt/form_kit.h"
#include "platform/qt/form_values.h"

namespace vibration::mode {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

ResultPage::ResultPage(ResultPageHost& host, platform::FormKit& kit, QWidget* page, ModeDoc& doc)
    : host_(host), doc_(doc) {
  auto* phase = kit.CaptionFrame(page, "変形モード", {120, 480, 4580, 700});
  auto* phaseGroup = kit.OptionGroup(phase, {60, 240, 4460, 400});
  OptDisp[0] = kit.Make<QRadioButton>(phaseGroup, platform::IndexedName("OptDisp", 0), {60, 40, 2000, 330}, "標準モード");
  OptDisp[1] = kit.Make<QRadioButton>(phaseGroup, platform::IndexedName("OptDisp", 1), {2200, 40, 2000, 330}, "逆位相モード");
  OptDisp[0]->setChecked(true);

  auto* list = kit.CaptionFrame(page, "振動モード計算結果", {120, 1300, 4580, 4620});
  kit.MakeLabel(list, "モードNo", {120, 300, 1100, 300});
  kit.MakeLabel(list, "固有振動数(Hz)", {1300, 300, 1600, 300});
  kit.MakeLabel(list, "固有周期(sec)", {2980, 300, 1500, 300});
  auto* modes = kit.OptionGroup(list, {60, 620, 1200, 3960});
  for (int i = 1; i <= kListedModes; ++i) {
    // Rows are 390 apart, so mode 2 stands at 620 + 390 = 1010. The radio buttons sit in a group
    // that itself starts at 620, which is why that amount is taken off to keep them level with
    // their labels.
    const double top = 620 + (i - 1) * 390.0;
    OptMode[i] = kit.Make<QRadioButton>(modes, platform::IndexedName("OptMode", i), {60, top - 620, 1000, 330},
                                        QString::number(i));
    LblFreq[i] = kit.Make<QLabel>(list, platform::IndexedName("LblFreq", i), {1300, top, 1600, 330});
    LblCycle[i] = kit.Make<QLabel>(list, platform::IndexedName("LblCycle", i), {2980, top, 1500, 330});
    // The clicked signal answers the user only; setChecked() from code does not emit it, so
    // marking a button that way does not redraw the picture.
    connect(OptMode[i], &QRadioButton::clicked, this, [this, i] { OptMode_Click(i); });
  }
  OptMode[1]->setChecked(true);
  LblOmitted = kit.Make<QLabel>(page, "LblOmitted", {120, 5960, 4580, 600});
  LblOmitted->setWordWrap(true);

  auto* anim = kit.CaptionFrame(page, "アニメーション", {120, 6600, 4580, 1000});
  BtnAnimation = kit.Make<QPushButton>(anim, "BtnAnimation", {120, 330, 900, 500}, "▶");
  BtnAnimation->setCheckable(true);
  BtnAnimation->setToolTip(ui::kAnimationIdleTip);
  BtnGenAVI = kit.Make<QPushButton>(anim, "BtnGenAVI", {1100, 330, 1900, 500}, "ＡＶＩファイル作成");
  kit.MakeLabel(anim, "遅延時間(msec)", {3060, 250, 1480, 300});
  TxtDelay = kit.Make<QLineEdit>(anim, "TxtDelay", {3060, 540, 800, 330}, "10");

  (new ui::NumberBoxKeys(0, this))->Watch(TxtDelay);  // digits only
  for (int i = 0; i < 2; ++i) connect(OptDisp[i], &QRadioButton::clicked, this, [this, i] { OptDisp_Click(i); });
  // Unlike clicked, this also fires when the program sets the text. It is connected after the
  // initial "10" is in place, as the host cannot be asked to stop a swing while its window is
  // still being built.
  connect(TxtDelay, &QLineEdit::textChanged, this, [this] { host_.StopAnimation(); });
}

// Modes count from 1, and a number outside 1 to Count gives an empty text instead of reading past
// the list.
std::string ResultPage::FrequencyText(int mode) const {
  const ModeResults& m = doc_.Model.Modes;
  if (mode < 1 || mode > m.Count) return "";
  return format::FormatSig(m.Freq[static_cast<std::size_t>(mode)], doc_.Session.Settings.SignificantDigits);
}

void ResultPage::Show() {
  const ModeDoc& doc = doc_;
  const ModeResults& m = doc.Model.Modes;
  const bool present = doc.Session.Flags.Present;
  const std::int16_t digits = doc.Session.Settings.SignificantDigits;
  for (int i = 1; i <= kListedModes; ++i) {
    const bool shown = present && i <= m.Count;
    // Rows beyond the number of modes found, or all rows without a result, are disabled and
    // emptied.
    OptMode[i]->setEnabled(shown);
    // At the most digits a value may be wider than its column: it is set
    // smaller to stand whole.
    platform::ShowWholeNumber(LblFreq[i], shown ? FrequencyText(i) : std::string());
    platform::ShowWholeNumber(LblCycle[i],
                              shown ? format::FormatSig(m.Period[static_cast<std::size_t>(i)], digits) : std::string());
  }
  // With no mode selected, or one beyond the listed rows, the marked button stays as it is.
  if (present && doc.View.SelectedMode >= 1 && doc.View.SelectedMode <= kListedModes) {
    platform::SetOptionValue(OptMode[doc.View.SelectedMode], true);
  }
  platform::SetOptionValue(OptDisp[doc.View.Sign < 0 ? 1 : 0], true);
  std::string omitted;
  if (present && !m.Dropped.empty()) {
    omitted = "歪みエネルギーのないモードを除外しました:";
    // Two dropped modes 3 and 7 add " No3 No7" to the message.
    for (const DroppedMode& d : m.Dropped) omitted += " No" + std::to_string(d.Number);
  }
  LblOmitted->setText(Q(omitted));
}

// The new mode is stored before the redraw, which takes its choice from the document.
void ResultPage::OptMode_Click(int index) {
  host_.StopAnimation();
  doc_.View.SelectedMode = index;
  host_.DspPicMode();
  host_.FocusPicture();
}

void ResultPage::OptDisp_Click(int index) {
  host_.StopAnimation();
  doc_.View.Sign = index == 1 ? -1 : 1;
  // The sign is kept even when no mode is selected, and takes effect once one is chosen; until
  // then there is no shape to redraw.
  if (doc_.View.SelectedMode >= 1) host_.DspPicMode();
  host_.FocusPicture();
}

}  // namespace vibration::mode
