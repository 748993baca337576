/*
 * Lays out the response program's settings for saving and reading, and carries them to and from
 * the calculation conditions. A single function, Layout, visits the fields in file order, and the
 * writing, listing, saving and reading functions all hand it to the shared settings code, so they
 * cannot disagree on the order. ConditionsFromSettings repairs values the conditions cannot take,
 * and SettingsFromConditions goes the other way.
 */
#include "vibration/resp_files/resp_settings_file.h"

#include <algorithm>
#include <filesystem>

#include "common/basic/number_text.h"
#include "vibration/exchange/vib_settings_file.h"

namespace vibration {
namespace {

// The visitor v gets a value and perhaps its allowed range, but no name, so a field is known only
// by its place. A field added, removed or moved here shifts all that follow it, for files already
// saved too.
template <class V>
void Layout(RespSettings& s, V& v) {
  using startup::kSwitch, startup::Choice;
  // The source of the external force: a fixed wave (0 to 6) or one of the
  // two templates (50, 60); a number between them is taken as the first
  // wave when the conditions are shown.
  constexpr startup::Range<std::int32_t> kForceSource{0, kWaveAccelTemplate, startup::Beyond::Default};
  VibSettingsHead(s, v);
  for (auto& x : s.MaxWidths) v(x, startup::kReportColumnWidth);
  for (auto& x : s.ResWidths) v(x, startup::kReportColumnWidth);
  for (auto& x : s.StressWidths) v(x, startup::kReportColumnWidth);
  // The comma operator evaluates from left to right, so fields sharing a statement are still
  // visited in the order written.
  v(s.NoDispOutput, kSwitch), v(s.NoStressOutput, kSwitch);
  for (auto& x : s.NodeGridWidths) v(x, startup::kColumnTwips);
  v(s.AccuracyIndex, Choice(5)), v(s.AccuracyName), v(s.Divisions), v(s.SignificantDigits, startup::kSigDigits),
      v(s.LoadKind, Choice(3));
  for (auto& x : s.StaticG) v(x);
  for (auto& x : s.DynamicG) v(x);
  v(s.DampMass), v(s.DampStiff), v(s.CalcTimeFixed), v(s.StepCount), v(s.ExtForceKind, kForceSource), v(s.ForceRatio);
  v(s.CalcTimeLoad), v(s.LoadPatternName), v(s.CalcTimeAccel), v(s.NsAngle), v(s.AccePatternName);
  v(s.AnimDelay), v(s.AnimStep);
  v(s.ZoomMode, Choice(2)), v(s.ClickRotation, startup::kClickAngle),
      v(s.OffsetAngle, startup::kOffsetAngle);
  v(s.NodeNumbers, kSwitch), v(s.ElemNumbers, kSwitch), v(s.MatNumbers, kSwitch), v(s.PointLoads, kSwitch),
      v(s.DistLoads, kSwitch), v(s.MomentLoads, kSwitch);
  v(s.GlobalAxes, Choice(5)), v(s.MemberAxes, kSwitch), v(s.ShowDisp, kSwitch), v(s.ElemColour, Choice(3)),
      v(s.BoldMax, kSwitch), v(s.AxialColour, kSwitch);
  v(s.FontSizeIndex, startup::kImgFontLevel), v(s.StrongAxisBold, kSwitch), v(s.SupportFlipOff, kSwitch),
      v(s.NodeNumbersAside, kSwitch);
  v(s.MaxSize), v(s.ZoomAngleText), v(s.ZoomOffsetText), v(s.AxesSize), v(s.MemberAxesSize), v(s.LoadSize),
      v(s.SupportSize);
  v(s.SectionShapes, Choice(3)), v(s.SectionSize);
  for (auto& x : s.SectionColour) v(x);
  v(s.NodeDots, kSwitch), v(s.NodeDotSize), v(s.Masses, kSwitch), v(s.MassSize);
  for (auto& x : s.MassColour) v(x);
  v(s.Flags, kSwitch), v(s.FlagSize);
  for (auto& x : s.FlagColour) v(x);
  VibSettingsTail(s, v);
}

// The layout as a value the shared writing and reading take.
constexpr auto kLayout = [](RespSettings& s, auto& v) { Layout(s, v); };

}  // namespace

RespSettings DefaultRespSettings(const std::string& workFolder, float screenWidthTwips, float screenHeightTwips) {
  return DefaultVibSettings<RespSettings>(workFolder, screenWidthTwips, screenHeightTwips);
}

std::vector<std::string> RespSettingsLines(const RespSettings& settings) { return VibSettingsLines(settings, kLayout); }

std::vector<startup::SettingsField> RespSettingsFields(const RespSettings& settings) {
  return VibSettingsFields(settings, kLayout);
}

startup::SettingsSaveResult SaveRespSettings(const std::string& path, const RespSettings& settings) {
  return SaveVibSettings(path, settings, kLayout);
}

void ReadRespSettingsLines(textfile::LineSource& in, RespSettings& settings) {
  // The comment line limit is the same one ReadRespSettings passes, so both ways of reading accept
  // the same comments.
  ReadVibSettingsLines(in, settings, kLayout, kRespMaxCommentLines);
}

bool ReadRespSettings(const std::string& path, RespSettings& settings) {
  return ReadVibSettings(path, settings, kLayout, kRespMaxCommentLines);
}

void ConditionsFromSettings(const RespSettings& s, RespConditions& c) {
  // The entry of the saved name; "標準" when the list holds none of it.
  c.AccuracyIndex = 2;
  // The saved name decides and the saved AccuracyIndex is not looked at: an index of 0 saved with
  // the name of entry 3 gives 3.
  for (int i = 0; i < 5; ++i) {
    if (s.AccuracyName == kAccuracyNames[static_cast<std::size_t>(i)]) c.AccuracyIndex = i;
  }
  // Needs the index settled by the loop above, so it cannot move before it.
  c.Divisions = AccuracyDivisions(c.AccuracyIndex, basic::CStr(static_cast<std::int32_t>(s.Divisions)));
  // Fewer than 3 digits are raised to 3: a saved 2 becomes "3", while 5 stays "5".
  c.SigDigits = basic::CStr(static_cast<std::int32_t>(s.SignificantDigits < 3 ? 3 : s.SignificantDigits));
  c.LoadKind = s.LoadKind >= 0 && s.LoadKind <= 2 ? s.LoadKind : 0;
  // The accelerations as numbers, the other boxes' texts as they were.
  for (std::size_t k = 0; k < 3; ++k) {
    // The settings count the directions from 0 and the conditions from 1, so element 0 of the
    // conditions' arrays is left untouched.
    c.StaticG[k + 1] = basic::CStr(BoxNumber(s.StaticG[k]));
    c.DynamicG[k + 1] = basic::CStr(BoxNumber(s.DynamicG[k]));
  }
  c.DampMass = s.DampMass;
  c.DampStiff = s.DampStiff;
  // The order has to be that of ForcePage, since the page is used as the index into these times.
  c.CalcTime = {s.CalcTimeFixed, s.CalcTimeLoad, s.CalcTimeAccel};
  c.StepCount = s.StepCount;
  if (s.ExtForceKind == kWaveLoadTemplate) {
    c.Page = ForcePage::LoadTemplate;
  } else if (s.ExtForceKind == kWaveAccelTemplate) {
    c.Page = ForcePage::AccelTemplate;
  } else {
    c.Page = ForcePage::Fixed;
    // A number that is neither a template nor a wave, such as 30, passes the layout's range and
    // ends here as wave 0. On the two template pages WaveKind keeps the value c came with.
    c.WaveKind = s.ExtForceKind >= 0 && s.ExtForceKind <= 6 ? s.ExtForceKind : 0;
  }
  for (const char* item : kForceRatioItems) {
    // The ratio is taken over only when it is one of the list's items; otherwise c keeps the one
    // it had, so the caller should pass conditions that already hold a usable ratio.
    if (s.ForceRatio == item) c.ForceRatio = item;
  }
  c.LoadPatternName = s.LoadPatternName;
  c.AccePatternName = s.AccePatternName;
  c.NsAngle = s.NsAngle;
}

void SettingsFromConditions(const RespConditions& c, RespSettings& s) {
  s.AccuracyIndex = static_cast<std::int16_t>(c.AccuracyIndex);
  // This name is what ConditionsFromSettings goes by later; the clamp keeps the lookup within the
  // five names.
  s.AccuracyName = kAccuracyNames[static_cast<std::size_t>(std::clamp(c.AccuracyIndex, 0, 4))];
  s.Divisions = basic::CInt(BoxNumber(c.Divisions));
  s.SignificantDigits = static_cast<std::int16_t>(SigDigitsOf(c));
  s.LoadKind = static_cast<std::int16_t>(c.LoadKind);
  for (std::size_t k = 0; k < 3; ++k) {
    s.StaticG[k] = c.StaticG[k + 1];
    s.DynamicG[k] = c.DynamicG[k + 1];
  }
  s.DampMass = c.DampMass;
  s.DampStiff = c.DampStiff;
  s.CalcTimeFixed = c.CalcTime[0];
  s.CalcTimeLoad = c.CalcTime[1];
  s.CalcTimeAccel = c.CalcTime[2];
  s.StepCount = c.StepCount;
  // One number holds both the page and the wave. While a template page is chosen its code takes
  // the place of the wave, so the wave selected on the fixed page is not saved.
  s.ExtForceKind = c.Page == ForcePage::LoadTemplate    ? kWaveLoadTemplate
                   : c.Page == ForcePage::AccelTemplate ? kWaveAccelTemplate
                                                        : c.WaveKind;
  s.ForceRatio = c.ForceRatio;
  s.LoadPatternName = c.LoadPatternName;
  s.AccePatternName = c.AccePatternName;
  s.NsAngle = c.NsAngle;
}

}  // namespace vibration
