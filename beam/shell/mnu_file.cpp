#include "beam/shell/mnu_file.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "beam/document/img_size_ranges.h"
#include "beam/shell/beam_program.h"
#include "beam/shell/clc_set_form.h"
#include "beam/shell/option_set_form.h"
#include "common/basic/basic_error.h"
#include "common/basic/number_text.h"
#include "common/startup/settings_lines.h"

namespace beam {
namespace {

constexpr int kReservedLines = 10;  // 159 to 168, written as 0

// The CAD layer table's built-in rows: layer name and colour number.
constexpr const char* kDefaultLayers[kBeamLayerItems][2] = {
    {"1", "7"}, {"2", "7"}, {"3", "6"}, {"3", "4"}, {"3", "3"}, {"4", "1"}, {"5", "6"}, {"6", "5"},
    {"1", "7"}, {"1", "6"}, {"9", "9"}, {"1", "7"}, {"2", "9"}, {"3", "6"}, {"3", "4"}, {"1", "5"},
};

template <class Colors, class V>
void Rgb(Colors& c, V& v) {
  for (auto& t : c) v(t);
}

// A result column's width: written as a whole number; read as a number of
// which a value below 10 is 10, one beyond the widest column a grid takes
// that width, and the whole part is the width. A line that is no number, or
// a width beyond a long, keeps the width it had.
template <class V, class T>
void ColumnWidth(V& v, T& width) {
  startup::CustomValue(
      v, width, [](std::int32_t w) { return basic::Str(w); },
      [](std::int32_t& w, const std::string& line) {
        if (!basic::IsNumeric(line)) return;
        try {
          const double x = std::floor(std::fmax(basic::Val(line), 10.0));
          if (x <= 2147483647.0) w = std::min(static_cast<std::int32_t>(x), startup::kColumnTwips.Most);
        } catch (const basic::RuntimeError&) {
          // An exponent beyond a double: no width.
        }
      });
}

// The gravity factor's box: its text is written; what is read is taken as a
// number and put back as that number's text ("1.50" gives "1.5"). A number
// whose text would not read back is no number for the box either.
template <class V, class T>
void GravityText(V& v, T& text) {
  startup::CustomValue(
      v, text, [](const std::string& t) { return t; },
      [](std::string& t, const std::string& line) {
        if (!basic::IsNumeric(line)) return;
        try {
          const std::string number = basic::CStr(basic::Val(line));
          basic::Val(number);
          t = number;
        } catch (const basic::RuntimeError&) {
          // An exponent beyond a double: no number.
        }
      });
}

// Every value of the file in file order. The writer and the reader walk this
// one list, so the two cannot disagree about what stands on which line.
template <class Model, class Session, class V>
void VisitMnuLayout(Model& model, Session& session, V& v) {
  auto& s = session.Settings;
  constexpr startup::Range<float> kWin = startup::kWindowTwips;
  using startup::kSwitch;
  constexpr startup::Range<std::int16_t> kDivisions{kMinDivisions, kMaxDivisions};
  auto& pre = s.PreView;
  auto& img = s.ImgSet;
  auto& opt = s.Options;
  auto& bmp = s.BmpSize;

  // Lines 1 to 16: window rectangles and folders.
  v(s.MainWindow.Left, kWin), v(s.MainWindow.Top, kWin), v(s.MainWindow.Width, kWin), v(s.MainWindow.Height, kWin);
  v(s.PreViewWindow.Left, kWin), v(s.PreViewWindow.Top, kWin), v(s.PreViewWindow.Width, kWin),
      v(s.PreViewWindow.Height, kWin);
  v(session.Paths.DataDir);
  v(s.Folders.BmpDir), v(s.Folders.PdfDir), v(s.Folders.CsvDir), v(s.Folders.HtmlDir), v(s.Folders.DxfDir);
  v(s.ZairyoDir), v(s.ZaisituFile);

  // Lines 17 to 41: units, section display, report, work-assist settings.
  auto& units = model.Units;
  v(units.Deflection, startup::Choice(2)), v(units.Angle, startup::Choice(2)), v(units.Force, startup::Choice(4)),
      v(units.Length, startup::Choice(3)), v(units.Pascal, kSwitch);
  v(session.SectionUnit, startup::Choice(3));
  v(s.ZaiSele.SigDigits, startup::kSigDigits), v(s.ZaiSele.ExpForm, kSwitch), v(s.ZaiSele.ShearArea, kSwitch);
  v(session.OutTemplate.TemplateFile);
  v(pre.OptGyoCol, startup::Choice(3)), v(pre.ComboImgScale, startup::kReportImgScale),
      v(pre.OptImgColor, startup::Choice(2)), v(pre.ComboFontSize, startup::kReportFontPoints);
  constexpr startup::Range<float> kMargin = startup::kReportMarginMm;
  v(pre.MarginLeft, kMargin), v(pre.MarginRight, kMargin), v(pre.MarginTop, kMargin), v(pre.MarginBottom, kMargin);
  v(pre.ComboGyoukan, startup::kReportLineSpacing), v(pre.OptPrintMode, startup::Choice(4));
  v(s.SizeSet.OptGrid, startup::Choice(3)), v(s.SizeSet.GridPitch), v(s.SizeSet.OptSnap, startup::Choice(2)),
      v(s.SizeSet.SnapPitch);
  v(img.OptUserSet, startup::kTemplateNo);

  // Lines 42 to 111: the picture's display settings and colours.
  v(img.ChkNodeNo, kSwitch), v(img.ChkNodePos, kSwitch), v(img.ChkNodePosTanDsp, kSwitch),
      v(img.ChkAutoNodeNo, kSwitch), v(img.ChkZaiNo, kSwitch);
  v(img.ChkLoad, kSwitch), v(img.ChkLoadScale, kSwitch), v(img.ChkDistLoad, kSwitch), v(img.TxtLoadMax);
  v(img.ChkLoadValDsp, kSwitch), v(img.ChkLoadTanDsp, kSwitch), v(img.ChkPloadName, kSwitch),
      v(img.ChkPloadScroll, kSwitch);
  v(img.ChkReForceCol, kSwitch), v(img.TxtSupMax), v(img.ChkReForceValDsp, kSwitch), v(img.ChkReForceTanDsp, kSwitch);
  v(img.ChkMass, kSwitch), v(img.TxtMassMax), v(img.ChkMassLoad, kSwitch), v(img.ChkMassValDsp, kSwitch),
      v(img.ChkMassTanDsp, kSwitch);
  v(img.ChkFlag, kSwitch), v(img.TxtFlagMax);
  v(img.ChkDisp, kSwitch), v(img.txtDMax), v(img.ChkDispMax, kSwitch), v(img.ChkDispMaxPos, kSwitch),
      v(img.ChkHenniValDsp, kSwitch), v(img.ChkHenniTanDsp, kSwitch);
  v(img.ChkMomentFlg, kSwitch), v(img.ChkMomentImgFlg, kSwitch), v(img.ChkMoment, kSwitch), v(img.TxtMMax),
      v(img.ChkMomentMax, kSwitch), v(img.ChkMomentMaxPos, kSwitch), v(img.ChkMomentValDsp, kSwitch),
      v(img.ChkMomentTanDsp, kSwitch);
  v(img.ChkSForce, kSwitch), v(img.TxtFMax), v(img.ChkSForceValDsp, kSwitch), v(img.ChkSForceTanDsp, kSwitch);
  v(img.ChkValLineCol, kSwitch), v(img.ChkValMarkDsp, kSwitch), v(img.TxtValDspValYuko, startup::kSigDigits),
      v(img.ComboFontSize, startup::kImgFontLevel);
  v(img.OptVesDsp, startup::Choice(3)), v(img.TxtVesDspMax);
  Rgb(img.TxtHiCol, v), Rgb(img.TxtMvSupCol, v), Rgb(img.TxtMvLoadCol, v), Rgb(img.TxtVesDspCol, v);
  Rgb(img.TxtMassDspCol, v), Rgb(img.TxtFlagDspCol, v), Rgb(img.TxtMaxCellCol, v);
  v(img.ChkMaxCellCol, kSwitch);

  // Lines 112 to 158: options, bitmap size, load colours, switches,
  // calculation settings, history copies, page numbers.
  v(opt.ChkExcelNotDsp, kSwitch), v(opt.ChkExcelSameBook, kSwitch);
  v(bmp.OptBmpMode, startup::Choice(2)), v(bmp.TxtW, startup::kBitmapPixels), v(bmp.TxtH, startup::kBitmapPixels),
      v(bmp.WidthMm), v(bmp.HeightMm);
  v(bmp.TemplateText), v(bmp.OptUserSet, startup::kTemplateNo);
  Rgb(img.TxtLoadFDspCol, v), Rgb(img.TxtLoadMDspCol, v), Rgb(img.TxtLoadDDspCol, v);
  v(opt.ChkExlImgPaste, kSwitch);
  v(bmp.ResCell), v(opt.ResCell), v(bmp.ImgCell);
  v(opt.SSTab1, startup::Choice(kOptionSetPages));
  v(img.OptZoomMode, startup::Choice(2));
  v(s.OptResFontSize, startup::Choice(3)), v(s.ChkZaiCol, kSwitch);
  v(session.RecentOpts.RecentDlgHide, kSwitch), v(session.RecentOpts.RecentSort, kSwitch);
  v(img.ChkDspPloadMax, kSwitch);
  GravityText(v, s.TxtGV);
  auto& clc = session.ClcSet;
  v(clc.AccuracyLevel, startup::Choice(4)), v(clc.AccuracyName), v(clc.PrecisionFactor, kDivisions),
      v(clc.SigDigits, startup::kSigDigits);
  v(opt.BendingFactor), v(opt.ShearFactor);
  auto& hist = s.History;
  v(hist.AutoSave, kSwitch), v(hist.AutoDelete, kSwitch), v(hist.ComboDay, startup::kHistKeepDays),
      v(hist.OptTimeDsp, startup::Choice(2));
  v(pre.ChkInsKoumoku, kSwitch), v(pre.ChkPageOut, kSwitch), v(pre.PageStart), v(pre.ChkPageSum, kSwitch),
      v(pre.ChkPageInpSum, kSwitch);
  v(pre.PageSum), v(pre.OptPagePos, startup::Choice(3));
  v.Reserved(kReservedLines);

  // Lines 169 to 180: the result columns' widths.
  for (auto& w : s.GridResWidths) ColumnWidth(v, w);

  // Lines 181 to 219: title, report header, CAD layers; then the comment.
  v(model.Info.Title);
  v(pre.ChkFile, kSwitch), v(pre.Chkdate, kSwitch);
  for (auto& d : pre.TxtDeli) v(d);
  v(s.LaySet.TxtScale);
  for (int i = 0; i < kBeamLayerItems; ++i) v(s.LaySet.TxtLayer[i]), v(s.LaySet.TxtCol[i]);
  v.Comment(model.Info.Comment);
}

}  // namespace

void ApplyBeamDefaults(BeamModel& model, BeamSession& session, double screenWidthTwips, double screenHeightTwips) {
  BeamSettings& s = session.Settings;
  s = BeamSettings{};
  s.MainWindow = {0, 0, static_cast<float>(screenWidthTwips), static_cast<float>(screenHeightTwips - 600)};
  const std::string sample = SampleFolder(session.Paths.WorkDir);
  session.Paths.DataDir = sample;
  s.Folders = {sample, sample, sample, sample, sample};

  model.Units = BeamUnitCodes{};
  session.SectionUnit = 0;
  session.ClcSet = BeamClcSettings{};
  session.RecentOpts = {1, 0};

  report::ReportSettings& pre = s.PreView;
  pre = report::ReportSettings{};
  pre.ComboImgScale = 100;
  pre.ComboFontSize = 8;
  pre.MarginLeft = pre.MarginRight = pre.MarginTop = pre.MarginBottom = 10;
  pre.ComboGyoukan = 0.4f;
  pre.ChkInsKoumoku = 1;
  pre.ChkPageOut = 1;
  pre.PageStart = "1";
  pre.ChkPageSum = 1;
  pre.ChkFile = 1;
  pre.Chkdate = 1;
  pre.TxtDeli = {"[", "]", "-"};
  pre.PrintJobName = kReportTitle;

  s.BmpSize = picture_settings::BmpSizeSettings{};
  s.BmpSize.ResCell = "A15";
  s.BmpSize.ImgCell = "A3";

  s.LaySet.TxtScale = 1;
  for (int i = 0; i < kBeamLayerItems; ++i) {
    s.LaySet.TxtLayer[i] = kDefaultLayers[i][0];
    s.LaySet.TxtCol[i] = kDefaultLayers[i][1];
  }

  model.Info.Title = kDefaultTitle;
  model.Info.Comment = kDefaultComment;
}

MnuSaveResult SaveMnuFile(const BeamModel& model, const BeamSession& session) {
  return startup::SaveSettingsFile(MnuFilePath(session.Paths.WorkDir), [&](startup::SettingsFileWriter& w) {
    VisitMnuLayout(model, session, w);
  });
}

bool ReadMnuFile(BeamModel& model, BeamSession& session) {
  const bool found =
      startup::ReadSettingsFile(MnuFilePath(session.Paths.WorkDir), &session.Paths.LineBuf,
                                [&](startup::SettingsFileReader& r) { VisitMnuLayout(model, session, r); })
          .FileFound;
  // A unit code no list holds is the list's default.
  model.Units = UnitCodesInTheirLists(model.Units);
  // A size beyond what the picture draws is read as the end of its range,
  // and so written back.
  picture_settings::HoldSizeReferences(BeamSizeReferences(), session.Settings.ImgSet);
  return found;
}

std::vector<startup::SettingsField> MnuFileFields(const BeamModel& model, const BeamSession& session) {
  startup::SettingsFieldTable table;
  VisitMnuLayout(model, session, table);
  return table.Fields();
}

}  // namespace beam
