/*
 * Stores the mode program's settings as a text file and reads them back. A single template,
 * Layout, lists the values in file order and is run with a writer or a reader as its visitor, so
 * the two directions cannot drift apart.
 */
#include "vibration/mode_engine/mode_settings_file.h"

#include <filesystem>

namespace vibration::mode {
namespace {

// The order of these calls is the file format: a value added, removed or moved shifts the ones
// after it in files already saved. The comment comes last and has a call of its own.
template <class S, class V>
void Layout(S& s, V& v) {
  for (auto& x : s.Window) v(x);
  for (auto& x : s.Preview) v(x);
  v(s.ResultFolder), v(s.BmpFolder), v(s.PdfFolder), v(s.CsvFolder), v(s.HtmlFolder);
  v(s.FontSize);
  for (auto& x : s.Margins) v(x);
  v(s.LineSpacing);
  v(s.PrintMode), v(s.RowShading), v(s.ImageScale), v(s.ImageColour);
  v(s.PageOut), v(s.FirstPage), v(s.PageSum), v(s.PageInputSum), v(s.TotalPages), v(s.PagePosition);
  for (auto& x : s.BaseWidths) v(x);
  for (auto& x : s.MassWidths) v(x);
  for (auto& x : s.ResultWidths) v(x);
  v(s.AccuracyIndex), v(s.AccuracyName), v(s.Divisions), v(s.SignificantDigits);
  v(s.DampMassRate), v(s.DampStiffRate), v(s.FrameDelay);
  v(s.ZoomMode), v(s.ClickRotation), v(s.OffsetAngle);
  v(s.NodeNumbers), v(s.ElemNumbers), v(s.MatNumbers), v(s.GlobalAxes), v(s.MemberAxes), v(s.MemberColours);
  v(s.TextSize), v(s.StrongAxisBold), v(s.SupportFlipOff), v(s.NodeNumbersAside);
  v(s.ModeSize), v(s.AxesSize), v(s.MemberAxesSize), v(s.SupportSize);
  for (auto& x : s.ModeColour) v(x);
  v(s.SectionShapes), v(s.SectionSize);
  for (auto& x : s.SectionColour) v(x);
  v(s.NodeDots), v(s.NodeDotSize), v(s.MassSize);
  for (auto& x : s.MassColour) v(x);
  v(s.Title), v(s.HeaderFile), v(s.HeaderDate);
  for (auto& x : s.Delimiters) v(x);
  v.Comment(s.Comment);
}

}  // namespace

ModeSettings DefaultModeSettings(const std::string& workFolder, float screenWidthTwips, float screenHeightTwips) {
  ModeSettings s;
  // Leaves a strip of the screen free: a width of 15360 twips gives a window of 15260. Settings
  // not assigned in this function keep the initial values of ModeSettings.
  s.Window = {0, 0, screenWidthTwips - 100, screenHeightTwips - 600};
  const std::string sample = (std::filesystem::path(workFolder) / "Sample").string();
  s.ResultFolder = s.BmpFolder = s.PdfFolder = s.CsvFolder = s.HtmlFolder = sample;
  return s;
}

std::vector<std::string> ModeSettingsLines(const ModeSettings& settings) {
  startup::SettingsFileWriter writer;
  // Layout takes its settings by plain reference, as the reader assigns through it; working on a
  // copy leaves the caller's const settings alone.
  ModeSettings copy = settings;
  Layout(copy, writer);
  return writer.Out().Lines();
}

startup::SettingsSaveResult SaveModeSettings(const std::string& path, const ModeSettings& settings) {
  ModeSettings copy = settings;
  return startup::SaveSettingsFile(path, [&copy](startup::SettingsFileWriter& w) { Layout(copy, w); });
}

void ReadModeSettingsLines(textfile::LineSource& in, ModeSettings& settings) {
  startup::SettingsFileReader reader(in);
  Layout(settings, reader);
  reader.Finish();
  // Cut after reading, so a file with a longer comment still loads and keeps its first
  // kMaxCommentLines lines.
  startup::KeepFirstLines(settings.Comment, kMaxCommentLines);
}

// The result tells only whether the file was found. The comment is cut to its limit in either
// case.
bool ReadModeSettings(const std::string& path, ModeSettings& settings) {
  const startup::SettingsReadResult r =
      startup::ReadSettingsFile(path, nullptr, [&settings](startup::SettingsFileReader& reader) { Layout(settings, reader); });
  startup::KeepFirstLines(settings.Comment, kMaxCommentLines);
  return r.FileFound;
}

}  // namespace vibration::mode
