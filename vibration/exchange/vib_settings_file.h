#pragma once
// What the two vibration programs' last-run settings files (QxResp12.MNU,
// QxMode12.MNU) share: the same first lines (window and preview positions,
// the result and output folders, the report settings, the base and mass
// table widths), the same last lines (the report title, header switches,
// delimiters and the comment), the first-run defaults, and the writing and
// reading around each program's own layout. A program's settings derive
// from VibSettingsCommon; its layout is a function layout(settings,
// visitor) that visits its values in file order and calls VibSettingsHead
// first and VibSettingsTail last.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "common/picture_settings/img_set_bounds.h"
#include "common/startup/settings_lines.h"

namespace vibration {

// What a settings file that could not be written is told with: the file,
// and what the system said of it.
inline platform::MsgShown SettingsSaveFailure(const startup::SettingsSaveResult& r) {
  platform::MsgShown m = r.Message;
  if (!r.Error.empty()) m.text += "\r\n" + r.Error;
  return m;
}

struct VibSettingsCommon {
  std::array<float, 4> Window{};   // left, top, width, height (twips)
  std::array<float, 4> Preview{};  // the print preview's
  std::string ResultFolder, BmpFolder, PdfFolder, CsvFolder, HtmlFolder;
  float FontSize = 8;
  std::array<float, 4> Margins{10, 10, 10, 10};  // left, right, top, bottom (mm)
  float LineSpacing = 0.4f;
  std::int16_t PrintMode = 0, RowShading = 0, ImageScale = 100, ImageColour = 0;
  std::int16_t PageOut = 1;
  std::string FirstPage = "1";
  std::int16_t PageSum = 1, PageInputSum = 0;
  std::string TotalPages;
  std::int16_t PagePosition = 0;
  std::array<std::int16_t, 4> BaseWidths{60, 40, 40, 40};
  std::array<std::int16_t, 2> MassWidths{60, 40};
  // The last lines.
  std::string Title;
  std::int16_t HeaderFile = 1, HeaderDate = 1;
  std::array<std::string, 3> Delimiters{"[", "]", "-"};
  std::string Comment;  // lines joined by CR LF

  bool operator==(const VibSettingsCommon&) const = default;
};

template <class V>
void VibSettingsHead(VibSettingsCommon& s, V& v) {
  using startup::kSwitch, startup::Choice;
  for (auto& x : s.Window) v(x, startup::kWindowTwips);
  for (auto& x : s.Preview) v(x, startup::kWindowTwips);
  v(s.ResultFolder), v(s.BmpFolder), v(s.PdfFolder), v(s.CsvFolder), v(s.HtmlFolder);
  v(s.FontSize, startup::kReportFontPoints);
  for (auto& x : s.Margins) v(x, startup::kReportMarginMm);
  v(s.LineSpacing, startup::kReportLineSpacing);
  v(s.PrintMode, Choice(4)), v(s.RowShading, Choice(3)), v(s.ImageScale, startup::kReportImgScale),
      v(s.ImageColour, Choice(2));
  v(s.PageOut, kSwitch), v(s.FirstPage), v(s.PageSum, kSwitch), v(s.PageInputSum, kSwitch), v(s.TotalPages),
      v(s.PagePosition, Choice(3));
  for (auto& x : s.BaseWidths) v(x, startup::kReportColumnWidth);
  for (auto& x : s.MassWidths) v(x, startup::kReportColumnWidth);
}

template <class V>
void VibSettingsTail(VibSettingsCommon& s, V& v) {
  v(s.Title), v(s.HeaderFile, startup::kSwitch), v(s.HeaderDate, startup::kSwitch);
  for (auto& x : s.Delimiters) v(x);
  v.Comment(s.Comment);
}

// The defaults of a first run: the window at the top left, as wide as the
// screen less 100 twips and as high as it less 600; every folder the work
// folder's "Sample".
template <class S>
S DefaultVibSettings(const std::string& workFolder, float screenWidthTwips, float screenHeightTwips) {
  S s;
  s.Window = {0, 0, screenWidthTwips - 100, screenHeightTwips - 600};
  const std::string sample = (std::filesystem::path(workFolder) / "Sample").string();
  s.ResultFolder = s.BmpFolder = s.PdfFolder = s.CsvFolder = s.HtmlFolder = sample;
  return s;
}

template <class S, class Layout>
std::vector<std::string> VibSettingsLines(const S& settings, Layout layout) {
  startup::SettingsFileWriter writer;
  S copy = settings;
  layout(copy, writer);
  return writer.Out().Lines();
}

template <class S, class Layout>
startup::SettingsSaveResult SaveVibSettings(const std::string& path, const S& settings, Layout layout) {
  S copy = settings;
  return startup::SaveSettingsFile(path, [&copy, &layout](startup::SettingsFileWriter& w) { layout(copy, w); });
}

// Every line of the file with what it holds and its range.
template <class S, class Layout>
std::vector<startup::SettingsField> VibSettingsFields(const S& settings, Layout layout) {
  startup::SettingsFieldTable table;
  S copy = settings;
  layout(copy, table);
  return table.Fields();
}

// The picture sizes a program keeps, held to the ranges its image settings
// dialog holds their boxes to (the section figure's from 1): a size read
// beyond them reaches the picture as the range's end, and is written back
// so.
template <class S>
void HoldImageSizes(S& s) {
  using picture_settings::BoundedReferenceText;
  std::vector<std::string*> sizes{&s.AxesSize, &s.MemberAxesSize, &s.SupportSize, &s.NodeDotSize, &s.MassSize};
  if constexpr (requires { s.ModeSize; }) sizes.push_back(&s.ModeSize);
  if constexpr (requires { s.FlagSize; }) sizes.insert(sizes.end(), {&s.MaxSize, &s.LoadSize, &s.FlagSize});
  for (std::string* size : sizes) *size = BoundedReferenceText(*size);
  s.SectionSize = BoundedReferenceText(s.SectionSize, picture_settings::kFigureSizeRange);
}

// The comment keeps at most maxCommentLines lines.
template <class S, class Layout>
void ReadVibSettingsLines(textfile::LineSource& in, S& settings, Layout layout, int maxCommentLines) {
  startup::SettingsFileReader reader(in);
  layout(settings, reader);
  reader.Finish();
  HoldImageSizes(settings);
  startup::KeepFirstLines(settings.Comment, maxCommentLines);
}

// Reads the file over the values in settings; false when there is none.
template <class S, class Layout>
bool ReadVibSettings(const std::string& path, S& settings, Layout layout, int maxCommentLines) {
  const startup::SettingsReadResult r = startup::ReadSettingsFile(
      path, nullptr, [&settings, &layout](startup::SettingsFileReader& reader) { layout(settings, reader); });
  HoldImageSizes(settings);
  startup::KeepFirstLines(settings.Comment, maxCommentLines);
  return r.FileFound;
}

}  // namespace vibration
