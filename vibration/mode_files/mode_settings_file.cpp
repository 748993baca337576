/*
 * Defines the settings file's layout once and uses it for writing, listing and reading alike.
 * Layout visits the fields in file order, and the visitor decides what happens to each. The public
 * functions pass it as kLayout to the shared templates. As a value is found by its line number,
 * the order of the visits is the file format.
 */
#include "vibration/mode_files/mode_settings_file.h"

#include "vibration/exchange/vib_settings_file.h"

namespace vibration::mode {
namespace {

template <class V>
void Layout(ModeSettings& s, V& v) {
  using startup::kSwitch, startup::Choice;
  // The shared head comes first and the shared tail last; the 41 visits between them are this
  // program's own part of the 82 fixed lines.
  VibSettingsHead(s, v);
  for (auto& x : s.ResultWidths) v(x, startup::kReportColumnWidth);
  // The comma operator runs its left side first, so fields chained in one statement still follow
  // each other in file order.
  v(s.AccuracyIndex, Choice(5)), v(s.AccuracyName), v(s.Divisions), v(s.SignificantDigits, startup::kSigDigits);
  v(s.DampMassRate), v(s.DampStiffRate), v(s.FrameDelay);
  v(s.ZoomMode, Choice(2)), v(s.ClickRotation, startup::kClickAngle),
      v(s.OffsetAngle, startup::kOffsetAngle);
  // GlobalAxes takes 0 to 4, five values, hence Choice(5).
  v(s.NodeNumbers, kSwitch), v(s.ElemNumbers, kSwitch), v(s.MatNumbers, kSwitch), v(s.GlobalAxes, Choice(5)),
      v(s.MemberAxes, kSwitch), v(s.MemberColours, Choice(3));
  v(s.TextSize, startup::kImgFontLevel), v(s.StrongAxisBold, kSwitch), v(s.SupportFlipOff, kSwitch),
      v(s.NodeNumbersAside, kSwitch);
  v(s.ModeSize), v(s.AxesSize), v(s.MemberAxesSize), v(s.SupportSize);
  for (auto& x : s.ModeColour) v(x);
  v(s.SectionShapes, Choice(3)), v(s.SectionSize);
  for (auto& x : s.SectionColour) v(x);
  v(s.NodeDots, kSwitch), v(s.NodeDotSize), v(s.MassSize);
  for (auto& x : s.MassColour) v(x);
  VibSettingsTail(s, v);
}

// The layout as a value the shared writing and reading take.
constexpr auto kLayout = [](ModeSettings& s, auto& v) { Layout(s, v); };

}  // namespace

ModeSettings DefaultModeSettings(const std::string& workFolder, float screenWidthTwips, float screenHeightTwips) {
  return DefaultVibSettings<ModeSettings>(workFolder, screenWidthTwips, screenHeightTwips);
}

std::vector<std::string> ModeSettingsLines(const ModeSettings& settings) { return VibSettingsLines(settings, kLayout); }

std::vector<startup::SettingsField> ModeSettingsFields(const ModeSettings& settings) {
  return VibSettingsFields(settings, kLayout);
}

startup::SettingsSaveResult SaveModeSettings(const std::string& path, const ModeSettings& settings) {
  return SaveVibSettings(path, settings, kLayout);
}

void ReadModeSettingsLines(textfile::LineSource& in, ModeSettings& settings) {
  // The limit on comment lines is given only for reading; the calls that write pass none.
  ReadVibSettingsLines(in, settings, kLayout, kMaxCommentLines);
}

bool ReadModeSettings(const std::string& path, ModeSettings& settings) {
  return ReadVibSettings(path, settings, kLayout, kMaxCommentLines);
}

}  // namespace vibration::mode
