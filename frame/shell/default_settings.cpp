/*
 * Sets the built-in start values of the model, session and view, one group of settings after
 * another. ApplyBuiltInDefaults runs the groups in order and expects the session's WorkDir and
 * Build to be filled already, since the data folder, the print job name and the output template
 * come from them. The groups do not match the structures one to one: PreView, ImgSet and View are
 * each filled from more than one place. The section units come last, because they are derived from
 * a choice made in an earlier group.
 */
#include "frame/shell/default_settings.h"

#include <optional>
#include <string>

#include "frame/document/section_units.h"

namespace frame {
namespace {

constexpr double kElevationIso = 35.26438968;  // the isometric preset, kept as this exact double
constexpr int kGridForceStoredColumns = 39;  // columns 0 to 38; the last column is hidden

void ProgramStateAndView(FrameModel& model, FrameSession& session, FrameView& view, double screenWidthTwips,
                         double screenHeightTwips) {
  FrameSettings& s = session.Settings;
  session.Undo.UndoCapacity = 100;
  session.Undo.UndoSwitches[0] = false;  // start-up records no input changes
  view.LoadingFlags[2] = true;

  ViewState& v = s.View;
  // About 35.264 degrees is the angle whose tangent is 1/√2; with azimuth 45 it foreshortens the
  // three axes equally.
  v.ViewElevation = kElevationIso;
  v.ViewAzimuth = 45;
  v.ViewPanX = 0;
  v.ViewPanY = 0;
  v.ViewZoom = 1.0;
  v.ViewClickMode = 0;
  v.ViewClickAngle = 30;
  v.ViewFitOffset = 0;
  v.WheelZoomDir = 0;
  v.WheelRotDir = 0;

  // The Sample folder of the work folder, whether or not it exists.
  session.Paths.DataDir = session.Paths.WorkDir + "/Sample";
  // Bound after DataDir is set, so the seven folders below start at the same path as the data
  // folder.
  const std::string& dataDir = session.Paths.DataDir;
  s.FileDXFIN.DxfDir = dataDir;
  s.Folders.BmpDir = dataDir;
  s.Folders.PdfDir = dataDir;
  s.Folders.CsvDir = dataDir;
  s.Folders.HtmlDir = dataDir;
  s.Folders.DxfOutDir = dataDir;
  s.Folders.BatchLogDir = dataDir;
  s.FileDXFIN.DxfFileName.clear();

  RyoikiRecord& r = model.Ryoiki;
  r.Kijun = {0, 0, 0};
  r.Len = {1000, 1200, 1500};
  r.SnapPit = 200;
  r.RegionPlane = "XZ";
  r.RegionShown = 1;

  // The window is made a little smaller than the screen: 28800 by 16200 twips gives 28700 by
  // 15600.
  s.MainWindow.Width = static_cast<float>(screenWidthTwips - 100);
  s.MainWindow.Height = static_cast<float>(screenHeightTwips - 600);
  s.MainWindow.Left = 0;
  s.MainWindow.Top = 0;
  s.MainPage.ComboDialogWide = 0;

  s.GridNodeWidths.fill(kResultColumnWidth);
  // Only columns 0 to 38 are written, while the node widths above are filled whole; a later entry
  // keeps what it held.
  for (int c = 0; c < kGridForceStoredColumns; ++c) s.GridForceWidths[c] = kResultColumnWidth;

  // The one image setting made here; ImageSettings sets the others and does not touch it.
  s.ImgSet.OptUserSet = 1;
  model.Model.Title = "ここに出力タイトルを入力して下さい";
  model.Model.Comment = "ここに出力コメントを入力して下さい";
}

void CalculationSettings(FrameModel& model, FrameSession& session) {
  ClcSettings& c = model.ClcSet;
  // Index 2, the name "標準" and 4 divisions describe the same accuracy, the third entry in the
  // lists of the calculation dialog. That dialog finds the accuracy by name, so the three must be
  // changed together.
  c.ComboSeido = 2;
  c.SeidoName = "標準";
  c.TxtBunkatu = 4;
  // Units are indexes into the dialog's lists: 0, 2 and 0 stand for "mm:deg", "N" and "mm".
  model.Model.Units.Deflection = 0;
  model.Model.Units.Force = 2;
  model.Model.Units.Length = 0;
  model.Model.Units.Pascal = 0;
  session.Paths.SigDigits = 4;
  c.ChkCompStress = 1;
  c.ChkSendanVesnor = 0;
  c.SelfWeightFactors = {"0", "0", "-1"};
  c.StrengthRatios = {1.0, 1.0, 1.0, 0.78, 0.67};
  c.InclinedLengthOption = 0;
  c.TotalReactionZ = 0;
}

void MaterialAndDxfImport(FrameSettings& s) {
  // SetSectionUnits reads this choice later, so it must be set before FileOnlyValues runs.
  s.ZaiSele.ComboVesTan = 0;
  s.ZaiSele.MatSigDigits = 4;
  s.ZaiSele.MatExpForm = 0;

  DxfImportSettings& d = s.FileDXFIN;
  d.OptDxfType = 0;
  d.OptDxfType2 = 0;
  d.TxtZahyo = 0;
  d.ChkKijun = 0;
  d.ComboLayer.clear();
  d.ChkDxfLayZaiNo = 0;
}

void ImageSettings(FrameSettings& s) {
  ImgSetSettings& i = s.ImgSet;
  i.ChkNodeNo = 1;
  i.ChkElemNo = 0;
  i.ChkZaiNo = 0;
  i.ChkLoad = 1;
  i.ChkDistLoad = 1;
  i.ChkLoadM = 1;
  i.OptAxisG = 1;
  i.TxtAxisGMax = "5";
  i.ChkAxisB = 0;
  i.TxtAxisBMax = "5";
  i.ChkAxisBS = 0;
  i.ChkDisp = 1;
  i.ChkElemCol = 0;
  i.ChkDMax = 1;
  i.txtDMax = "5";
  i.OptDspCol = 1;
  i.ChkMoYFlg = 0;
  i.ChkMoZFlg = 0;
  i.ChkMoY = 0;
  i.ChkMoZ = 0;
  i.txtMMax = "5";
  i.ChkMMax = 0;
  i.ChkSMax = 0;
  i.ChkSFY = 0;
  i.ChkSFZ = 0;
  i.TxtSFMax = "5";
  i.ChkMomentFlg = 0;
  i.ChkSupInRev = 0;
  i.TxtLoadMax = "5";
  i.TxtSupMax = "5";
  i.TxtHiCol = {"250", "250", "0"};
  i.ChkAutoNodeNo = 1;
  i.ComboFontSize = 0;
  i.OptLineWide = 1;
  i.ChkPloadName = 1;
  i.ChkPloadScroll = 1;
  i.ChkMaxCellCol = 1;
  i.TxtMaxCellCol = {"255", "200", "200"};
  i.ChkLoadScale = 1;
  i.ChkMass = 1;
  i.TxtMassMax = "5";
  i.TxtMassDspCol = {"255", "0", "255"};
  i.ChkFlag = 1;
  i.TxtFlagMax = "5";
  i.TxtFlagDspCol = {"255", "0", "0"};
  i.ChkAcce = 1;
  i.TxtAcceMax = "5";
  i.ChkDim = 1;
  i.TxtDimLineDspCol = {"255", "0", "255"};
  i.TxtDimValDspCol = {"180", "0", "180"};
  i.ChkReForce = 1;
  i.ChkReforceLine = 1;
  // This colour and the next come from shared constants, unlike the literal ones around them.
  i.TxtReForceDspCol = kReForceDefaultColor;
  i.TxtReMomentDspCol = kReMomentDefaultColor;
  i.TxtLoadFDspCol = {"255", "0", "255"};
  i.TxtLoadMDspCol = {"0", "0", "255"};
  i.TxtLoadDDspCol = {"0", "200", "0"};
  i.TxtLoadTDDspCol = {"0", "140", "0"};
  i.OptVesDsp = 0;
  i.TxtVesDspMax = "5";
  i.TxtVesDspCol = {"120", "120", "120"};
  i.ChkNodePntDsp = 1;
  i.TxtNodePntDsp = "5";
  i.ChkDspPloadMax = 1;
  // The dialog shows the view's click step and full-view offset as text.
  i.TxtZMAng = "30";
  // Pairs with ViewFitOffset 0, as the text "30" above pairs with ViewClickAngle 30. Both numbers
  // are set in ProgramStateAndView, so each pair has to be changed together.
  i.TxtZMoff = "0";
  // No built-in value: switches off, preset アイソメ.
  i.TxtValDspValYuko = 0;
  i.ChkValMarkDsp = 0;
  i.ChkValAxisCol = 0;
  // Belongs to the view state but is set here, not with the other view values in
  // ProgramStateAndView.
  s.View.ViewFitPreset = 0;
}

void ReportHeaderAndPage(FrameSettings& s) {
  // Sets only part of PreView; PageNumbers sets the page number fields and ApplyBuiltInDefaults
  // the print job name.
  report::ReportSettings& p = s.PreView;
  p.ChkFile = 1;
  p.Chkdate = 1;
  p.TxtDeli = {"[", "]", "-"};
  p.OptImgColor = 0;
  p.OptGyoCol = 0;
  p.ComboFontSize = 8.0f;
  p.ComboGyoukan = 0.4f;
  p.MarginTop = 10;
  p.MarginBottom = 10;
  p.MarginLeft = 10;
  p.MarginRight = 10;
  p.ComboImgScale = 100;
  p.OptPrintMode = 0;
}

// Layer and colour of one drawing item, both kept as text like the fields they fill.
struct LayerDefault {
  const char* layer;
  const char* color;
};

// 節点, 支持図形, 構造要素, 集中荷重, 分布荷重, 変位図, モーメント図,
// せん断力図, 節点番号, 要素番号, 材料番号, 座標軸.
constexpr LayerDefault kLayerDefaults[kLayerItems] = {
    {"1", "7"}, {"1", "7"}, {"2", "5"}, {"3", "4"}, {"3", "3"}, {"4", "1"},
    {"5", "6"}, {"6", "4"}, {"1", "7"}, {"2", "5"}, {"3", "6"}, {"1", "7"},
};

void CadLayers(FrameSettings& s) {
  s.LaySet.TxtScale = 1.0;
  // The table is matched by position: item 5, 変位図, gets layer "4" and colour "1". Reordering the
  // table moves the defaults to other items.
  for (int i = 0; i < kLayerItems; ++i) {
    s.LaySet.TxtLayer[i] = kLayerDefaults[i].layer;
    s.LaySet.TxtCol[i] = kLayerDefaults[i].color;
  }
}

void OptionsAndSpreadsheetCells(FrameSettings& s) {
  OptionSetSettings& o = s.OptionSet;
  o.ChkExcelNotDsp = 0;
  o.ChkExcelSameBook = 1;
  o.ChkEnterMode = 0;
  o.ChkExlImgPaste = 1;
  o.ResCell = "A1";
  o.SSTab1 = 4;
  o.ChkForceXSet = {0, 0, 0};

  s.BmpSizeSet.ImgCell = "H3";
  s.BmpSizeSet.ResCell = "A3";
}

void PageNumbers(FrameSettings& s) {
  report::ReportSettings& p = s.PreView;
  p.ChkPageOut = 1;
  p.PageStart = "1";
  p.ChkPageSum = 1;
  p.ChkPageInpSum = 0;
  p.PageSum.clear();
  p.OptPagePos = 0;
  p.ChkInsKoumoku = 0;
  p.ComboInsKoumokuID = 0;
  p.ChkInsPageHeader = 1;
}

void HistoryRecentAndPages(FrameModel& model, FrameSession& session) {
  FrameSettings& s = session.Settings;
  // The history settings sit in the model's ClcSet, not in the session's settings, so this step
  // needs both objects.
  ClcSettings& c = model.ClcSet;
  c.HistAutoSave = 1;
  c.HistAutoDelete = 1;
  c.HistKeepDays = 2;
  c.HistDateStyle = 0;

  s.RecentDlgHide = 1;
  s.RecentSort = 0;

  MainPageSettings& m = s.MainPage;
  m.OptShuukei = 2;
  m.ChkSumSoukei = 0;
  m.ComboSumLen = 0;
  m.ComboSumJuryo = 0;
  m.TxtSumYuko = 4;
  m.ChkZaiImg0 = 0;
  m.ChkZaiImg2 = 0;
  m.ChkShousai = 0;
  m.ChkForceImg = 0;
  m.ChkForce3Img = 0;
  m.ChkNodeImg = 0;
}

// Values the settings file keeps whose default no dialog gives; they start
// from what the per-build constants and the section-unit code say.
void FileOnlyValues(FrameSession& session) {
  FrameSettings& s = session.Settings;
  // Taken from the build constants, so a space build starts with "Default.ZSS" and a plane build
  // with "Default.ZSP".
  s.OutTemplateName = session.Build.OutTemplateName;
  SetSectionUnits(s);
}

}  // namespace

void SetSectionUnits(FrameSettings& s) {
  // Scale and labels are replaced together, so a number is not shown under another unit's label.
  // When the choice has no units, both keep their earlier values. Call this again after
  // ComboVesTan changes, as nothing here follows it by itself.
  if (const std::optional<SectionUnits> units = SectionUnitsOf(s.ZaiSele.ComboVesTan)) {
    s.SectionUnitScale = units->Scale;
    s.SectionUnitLabels = units->Labels;
  }
}

void ApplyBuiltInDefaults(FrameModel& model, FrameSession& session, FrameView& view, double screenWidthTwips,
                          double screenHeightTwips, const InitShortCutTableFn& initShortCutTable) {
  // Runs first, as it derives the data folder from WorkDir and hands it to the other folders.
  ProgramStateAndView(model, session, view, screenWidthTwips, screenHeightTwips);
  CalculationSettings(model, session);
  MaterialAndDxfImport(session.Settings);
  ImageSettings(session.Settings);
  ReportHeaderAndPage(session.Settings);
  // The same two texts as ReportTitle in MakeBuildConstants; a change there has to be repeated
  // here.
  session.Settings.PreView.PrintJobName = session.Build.PlaneBuild ? "VORMINDゼンク12－平面" : "VORMINDゼンク12－立体";
  CadLayers(session.Settings);
  OptionsAndSpreadsheetCells(session.Settings);
  // The shortcut table is filled by the caller's function; an empty one is skipped and the other
  // defaults still apply.
  if (initShortCutTable) initShortCutTable();
  PageNumbers(session.Settings);
  HistoryRecentAndPages(model, session);
  // Has to follow MaterialAndDxfImport, whose ComboVesTan selects the section units.
  FileOnlyValues(session);
}

}  // namespace frame
