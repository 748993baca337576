#include "section/files/section_mnu_file.h"

#include <limits>

#include "common/basic/basic_error.h"
#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
#include "common/env/data_file_path.h"

namespace section {
namespace {

// A switch written as 1 or 0; a line that is a number sets it (any value but
// 0 is on). A number too large for the runtime keeps the switch, as any
// line that is no value of it does.
template <class V, class B>
void Switch(V& v, B& on) {
  startup::CustomValue(
      v, on, [](bool b) { return basic::Str(std::int32_t{b ? 1 : 0}); },
      [](bool& b, const std::string& line) {
        if (!basic::IsNumeric(line)) return;
        try {
          b = basic::Val(line) != 0;
        } catch (const basic::RuntimeError&) {
        }
      });
}

// A scroll bar's caption (a whole number as text): written as it stands; a
// line that is a number sets it, without the blanks around it.
template <class V, class T>
void CaptionNumber(V& v, T& text) {
  startup::CustomValue(
      v, text, [](const std::string& t) { return t; },
      [](std::string& t, const std::string& line) {
        if (basic::IsNumeric(line)) t = basic::Trim(line);
      });
}

// Every value of the file in file order; the writer and the reader walk
// this one list.
template <class Session, class File, class Calc, class View, class V>
void VisitSectionMnu(Session& session, File& f, Calc& calc, View& view, V& v) {
  auto& s = session.Settings;
  constexpr startup::Range<float> kWin = startup::kWindowTwips;
  using startup::Choice;
  using startup::kSwitch;
  // A colour's red, green or blue.
  constexpr startup::Range<std::int16_t> kColour{0, 255};
  // The picture's text size, one of 8, 10 and 12 points; the preview's
  // largest scale and its two text widths as their boxes take them (no
  // sign; 0 is the layout's own).
  constexpr startup::Range<float> kPictureFont{8, 12, startup::Beyond::Default};
  constexpr startup::Range<double> kMagnification{0, std::numeric_limits<double>::max()};
  constexpr startup::Range<std::int16_t> kTextWidth{0, std::numeric_limits<std::int16_t>::max()};
  auto& pre = s.PreView;

  // Lines 1 to 17: windows, folders, the last choices.
  v(s.MainWindow.Left, kWin), v(s.MainWindow.Top, kWin), v(s.MainWindow.Width, kWin), v(s.MainWindow.Height, kWin);
  v(s.PreViewWindow.Left, kWin), v(s.PreViewWindow.Top, kWin), v(s.PreViewWindow.Width, kWin),
      v(s.PreViewWindow.Height, kWin);
  v(session.Paths.DataDir);
  v(s.DxfDir), v(s.BmpDir), v(s.PdfDir), v(s.CsvDir), v(s.HtmlDir);
  v(s.ZaiOutFolder), v(session.ZaisituPathNow), v(s.LastMaterial);

  // Lines 18 to 42: units, grid, material, inputs, results and display.
  v(f.TanniSys, Choice(2));
  CaptionNumber(v, f.SeidoText), CaptionNumber(v, f.BunKText);
  v(calc.GrType, Choice(3));
  v(f.MaterialName), v(f.YoungText), v(f.TrqText), v(f.LenText);
  Switch(v, f.DspZusin), Switch(v, f.GentenMode);
  v(s.ChkJis, kSwitch);
  v(f.DanTanni, Choice(3)), v(calc.YukoKeta, startup::kSigDigits);
  Switch(v, f.ExpDsp);
  v(f.ContourDivText);
  Switch(v, f.DspMaxStress), Switch(v, f.DspNodeElem), Switch(v, f.DspMesh), Switch(v, f.DspElemNo),
      Switch(v, f.DspNodeNo);
  v(s.KeptFlag);
  Switch(v, view.DspDim), Switch(v, view.DspFill), Switch(v, view.DspRevColor), Switch(v, view.StretchOrtho);

  // Lines 43 to 51: print preview scale, registration options, picture.
  v(s.TxtMaxBai, kMagnification);
  v(s.ChkSizeImg, kSwitch), v(s.ChkRecDxf, kSwitch), v(pre.OptImgColor, startup::Choice(2));
  v(view.FontSize, kPictureFont), v(view.DimColR, kColour), v(view.DimColG, kColour), v(view.DimColB, kColour);
  v(s.OptSnapDsp, Choice(2));

  // Lines 52 to 71: the report's font, margins, page numbers and header.
  v(pre.ComboFontSize, startup::kReportFontPoints);
  constexpr startup::Range<float> kMargin = startup::kReportMarginMm;
  v(pre.MarginLeft, kMargin), v(pre.MarginRight, kMargin), v(pre.MarginTop, kMargin), v(pre.MarginBottom, kMargin);
  v(pre.ComboGyoukan, startup::kReportLineSpacing);
  v(pre.ChkPageOut, kSwitch), v(pre.PageStart), v(pre.ChkPageSum, kSwitch), v(pre.ChkPageInpSum, kSwitch),
      v(pre.PageSum), v(pre.OptPagePos, startup::Choice(3));
  v(s.TxtMojiPos[0], kTextWidth), v(s.TxtMojiPos[1], kTextWidth);
  v(f.DataTitle);
  v(pre.ChkFile, kSwitch), v(pre.Chkdate, kSwitch);
  for (auto& d : pre.TxtDeli) v(d);
  v.Comment(f.DataComment);
}

}  // namespace

std::string SectionMnuFilePath(const std::string& workDir) { return env::DataFilePath(workDir, kSectionMnuFileName); }

std::string SectionSampleFolder(const std::string& workDir) { return env::DataFilePath(workDir, kSampleFolderName); }

void ApplySectionDefaults(SectionSession& session, SectionFileSettings& f, SectionCalcSettings& calc,
                          SectionViewState& view, double screenWidthTwips, double screenHeightTwips) {
  SectionSettings& s = session.Settings;
  s = SectionSettings{};
  s.MainWindow = {0, 0, static_cast<float>(screenWidthTwips), static_cast<float>(screenHeightTwips - 600)};
  const std::string sample = SectionSampleFolder(session.Paths.WorkDir);
  session.Paths.DataDir = sample;
  s.DxfDir = s.BmpDir = s.PdfDir = s.CsvDir = s.HtmlDir = sample;
  session.ZaisituPathNow.clear();

  f.TanniSys = 0;
  f.SeidoText = "6";
  f.BunKText = "3";
  f.MaterialName.clear();
  f.YoungText.clear();
  f.TrqText = "1000";
  f.LenText = "1000";
  f.DspZusin = f.GentenMode = true;
  f.DanTanni = 0;
  f.ExpDsp = false;
  f.ContourDivText = "20";
  f.DspMaxStress = f.DspNodeElem = f.DspMesh = f.DspElemNo = f.DspNodeNo = false;
  f.DataTitle.clear();
  f.DataComment.clear();
  calc.GrType = 0;
  calc.YukoKeta = 4;

  view.DspDim = view.DspFill = view.DspRevColor = view.StretchOrtho = false;
  view.FontSize = 8;
  view.DimColR = 255;
  view.DimColG = 0;
  view.DimColB = 255;

  report::ReportSettings& pre = s.PreView;
  pre.ComboFontSize = 8;
  pre.MarginLeft = pre.MarginRight = pre.MarginTop = pre.MarginBottom = 10;
  pre.ComboGyoukan = 0.4f;
  pre.ChkPageOut = 1;
  pre.PageStart = "1";
  pre.ChkPageSum = 1;
  pre.ChkFile = 1;
  pre.Chkdate = 1;
  pre.TxtDeli = {"[", "]", "-"};
}

startup::SettingsSaveResult SaveSectionMnuFile(const SectionSession& session, const SectionFileSettings& file,
                                               const SectionCalcSettings& calc, const SectionViewState& view) {
  return startup::SaveSettingsFile(SectionMnuFilePath(session.Paths.WorkDir), [&](startup::SettingsFileWriter& w) {
    VisitSectionMnu(session, file, calc, view, w);
  });
}

bool ReadSectionMnuFile(SectionSession& session, SectionFileSettings& file, SectionCalcSettings& calc,
                        SectionViewState& view) {
  const bool found = startup::ReadSettingsFile(
                         SectionMnuFilePath(session.Paths.WorkDir), &session.Paths.LineBuf,
                         [&](startup::SettingsFileReader& r) { VisitSectionMnu(session, file, calc, view, r); },
                         startup::CutLastLine::LeftOut)
                         .FileFound;
  if (!(session.Settings.PreView.ComboFontSize > 0)) session.Settings.PreView.ComboFontSize = 8;
  return found;
}

std::vector<startup::SettingsField> SectionMnuFields(const SectionSession& session, const SectionFileSettings& file,
                                                     const SectionCalcSettings& calc, const SectionViewState& view) {
  startup::SettingsFieldTable table;
  VisitSectionMnu(session, file, calc, view, table);
  return table.Fields();
}

}  // namespace section
