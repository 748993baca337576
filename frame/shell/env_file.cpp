/*
 * Saves and restores the last-run settings as a text file with one value per line. One template
 * function, VisitLayout, walks the values in file order and hands each to a visitor: a writer for
 * SaveEnvFile, a reader for ReadEnvFile, a table for EnvFileFields. The values live partly in the
 * session and partly in the model, so reading changes both. A value is known only by its position,
 * so the order of the calls is the file format itself. After reading, ReadEnvFile corrects some
 * values and derives those the file does not hold.
 */
#include "frame/shell/env_file.h"

#include <string>

#include "common/basic/basic_error.h"
#include "common/basic/number_text.h"
#include "common/startup/settings_lines.h"
#include "frame/document/model_tables.h"
#include "frame/shell/clc_set_form.h"
#include "frame/shell/default_settings.h"
#include "frame/view/img_size_ranges.h"

namespace frame {
namespace {

// The marker texts are part of the file format. After a change to one, files written earlier no
// longer match there, and the blocks from that point on keep their defaults.
constexpr const char* kPathDataEnd = "PATH_DATA_END";
constexpr const char* kZoomDataEnd = "ZOOM_DATA_END";
constexpr const char* kImgDataEnd = "IMG_DATA_END";
constexpr const char* kSetDataEnd = "SET_DATA_END";
constexpr const char* kGridDataEnd = "GRID_DATA_END";
constexpr int kDiscardedLines = 7;  // seven zeros before SET_DATA_END

// A wrong SET_DATA_END alone does not raise the warning: the GRID_DATA_END
// check after it does.
using startup::OnMismatch;

template <class Colors, class V>
void Rgb(Colors& c, V& v) {
  for (auto& t : c) v(t);
}

// Every value of the file in file order. The writer and the reader walk this
// one list, so the two cannot disagree about what stands on which line.
template <class Model, class Session, class V>
void VisitLayout(Model& model, Session& session, V& v) {
  // Saving and listing pass a const session, reading a writable one. Model and Session are
  // template parameters so that this reference, and those taken below, follow the caller in both
  // cases.
  auto& s = session.Settings;
  using startup::Choice;
  using startup::kSwitch;
  constexpr startup::Range<float> kWin = startup::kWindowTwips;
  constexpr startup::Range<std::int16_t> kDivisions{kMinDivisions, kMaxDivisions};

  // Lines 1-19: window rectangles and folders.
  v(s.MainWindow.Left, kWin), v(s.MainWindow.Top, kWin), v(s.MainWindow.Width, kWin), v(s.MainWindow.Height, kWin);
  // The comma operator works strictly from left to right, so values sharing a statement keep their
  // order in the file. As arguments of one call they would have no fixed order.
  v(s.PreViewWindow.Left, kWin), v(s.PreViewWindow.Top, kWin), v(s.PreViewWindow.Width, kWin),
      v(s.PreViewWindow.Height, kWin);
  v(session.Paths.DataDir);
  v(s.FileDXFIN.DxfDir);
  v(s.Folders.BmpDir), v(s.Folders.PdfDir), v(s.Folders.CsvDir), v(s.Folders.HtmlDir);
  v(s.Folders.DxfOutDir), v(s.Folders.BatchLogDir);
  v(s.ZairyoDir), v(s.ZaisituFile);
  v.Marker(kPathDataEnd, OnMismatch::Warn);

  // Lines 20-60: dialogs, units and calculation settings.
  auto& dxf = s.FileDXFIN;
  v(dxf.OptDxfType, Choice(2)), v(dxf.OptDxfType2, Choice(3)), v(dxf.TxtZahyo), v(dxf.ChkKijun, kSwitch),
      v(dxf.ComboLayer);
  auto& units = model.Model.Units;
  v(units.Deflection, Choice(4)), v(units.Force, Choice(4)), v(units.Length, Choice(3)), v(units.Pascal, kSwitch);
  // Only the code of the section units is stored. Its three choices are the codes 0 to 2 that
  // SetSectionUnits knows, and the factors and captions are rebuilt from it after reading.
  v(s.ZaiSele.ComboVesTan, Choice(3)), v(s.ZaiSele.MatSigDigits, startup::kSigDigits), v(s.ZaiSele.MatExpForm, kSwitch);
  v(model.ClcSet.ChkSendanVesnor, kSwitch);
  v(s.OutTemplateName);
  auto& pre = s.PreView;
  v(pre.OptGyoCol, startup::Choice(3)), v(pre.ComboImgScale, startup::kReportImgScale),
      v(pre.OptImgColor, startup::Choice(2)), v(pre.ComboFontSize, startup::kReportFontPoints);
  constexpr startup::Range<float> kMargin = startup::kReportMarginMm;
  v(pre.MarginLeft, kMargin), v(pre.MarginRight, kMargin), v(pre.MarginTop, kMargin), v(pre.MarginBottom, kMargin);
  v(pre.ComboGyoukan, startup::kReportLineSpacing), v(pre.OptPrintMode, startup::Choice(4));
  auto& clc = model.ClcSet;
  v(clc.ComboSeido, Choice(5)), v(clc.SeidoName), v(clc.TxtBunkatu, kDivisions);
  for (auto& g : clc.SelfWeightFactors) v(g);
  v(session.Paths.SigDigits, startup::kSigDigits);
  v(clc.ChkCompStress, kSwitch);
  for (auto& r : clc.StrengthRatios) v(r);
  v(s.View.ViewClickMode, Choice(2)), v(s.View.ViewClickAngle, startup::kClickAngle),
      v(s.View.ViewFitOffset, startup::kOffsetAngle);
  v.Marker(kZoomDataEnd, OnMismatch::Warn);

  // Lines 61-180: image display and output settings.
  auto& img = s.ImgSet;
  v(img.ChkNodeNo, kSwitch), v(img.ChkElemNo, kSwitch), v(img.ChkZaiNo, kSwitch), v(img.ChkLoad, kSwitch),
      v(img.ChkDistLoad, kSwitch), v(img.ChkLoadM, kSwitch);
  v(img.OptAxisG, Choice(5));
  v(img.ChkAxisB, kSwitch), v(img.ChkDisp, kSwitch), v(img.ChkElemCol, kSwitch);
  v(img.ChkDMax, kSwitch), v(img.ChkMoYFlg, kSwitch), v(img.ChkMoZFlg, kSwitch), v(img.ChkMoY, kSwitch),
      v(img.ChkMoZ, kSwitch);
  v(img.ChkMMax, kSwitch), v(img.ChkSMax, kSwitch), v(img.ChkSFY, kSwitch), v(img.ChkSFZ, kSwitch);
  v(img.ComboFontSize, startup::kImgFontLevel);
  v(img.ChkAxisBS, kSwitch), v(img.ChkSupInRev, kSwitch), v(img.ChkAutoNodeNo, kSwitch), v(img.ChkMomentFlg, kSwitch);
  v(img.OptDspCol, Choice(3));
  v(img.ChkLoadScale, kSwitch), v(img.ChkMaxCellCol, kSwitch);
  v(img.txtDMax), v(img.txtMMax), v(img.TxtSFMax), v(img.TxtZMAng), v(img.TxtZMoff);
  v(img.TxtAxisGMax), v(img.TxtAxisBMax), v(img.TxtLoadMax), v(img.TxtSupMax);
  Rgb(img.TxtHiCol, v);
  v(img.ChkNodePntDsp, kSwitch), v(img.TxtNodePntDsp);
  v(img.OptVesDsp, Choice(3)), v(img.TxtVesDspMax);
  Rgb(img.TxtVesDspCol, v);
  Rgb(img.TxtMaxCellCol, v);
  v(s.View.ViewFitPreset, Choice(12));
  v(s.OptionSet.ChkExcelNotDsp, kSwitch);
  v(clc.InclinedLengthOption, Choice(2));
  // The Reserved members are named after the file line they stand on. They are carried through so
  // that the values behind them keep their places; a value inserted further up would make these
  // names wrong as well as shift the lines.
  v(s.Reserved.Line113);
  v(s.MainPage.ChkZaiImg0, kSwitch);
  v(s.Reserved.Line115);
  v(s.MainPage.ChkForceImg, kSwitch), v(s.MainPage.ChkForce3Img, kSwitch), v(s.MainPage.ChkNodeImg, kSwitch);
  v(img.ChkPloadName, kSwitch);  // written again three lines below, where it is read for good
  v(s.MainPage.ChkShousai, kSwitch);
  v(clc.TotalReactionZ, kSwitch);
  // The line width counts from 1 and not from 0 like the Choice codes, so it needs a range of its
  // own. It also names its own treatment of a value such as 0 or 4.
  v(img.OptLineWide, startup::Range<std::int16_t>{1, 3, startup::Beyond::Default});
  v(img.ChkPloadName, kSwitch), v(img.ChkPloadScroll, kSwitch), v(img.ChkMass, kSwitch);
  v(img.TxtMassMax);
  Rgb(img.TxtMassDspCol, v);
  v(img.ChkFlag, kSwitch), v(img.TxtFlagMax);
  Rgb(img.TxtFlagDspCol, v);
  v(img.ChkAcce, kSwitch), v(img.TxtAcceMax);
  v(img.ChkDim, kSwitch);
  Rgb(img.TxtDimLineDspCol, v);
  Rgb(img.TxtDimValDspCol, v);
  v(img.ChkReForce, kSwitch), v(img.ChkReforceLine, kSwitch);
  v(s.MainPage.PLoadCopyNo);
  v(s.OptionSet.ChkExcelSameBook, kSwitch);
  v(img.OptUserSet, startup::kTemplateNo);
  v(img.ChkDspPloadMax, kSwitch);
  auto& bmp = s.BmpSizeSet;
  v(bmp.OptBmpMode, Choice(2)), v(bmp.TxtW, startup::kBitmapPixels), v(bmp.TxtH, startup::kBitmapPixels),
      v(bmp.WidthMm), v(bmp.HeightMm);
  v(bmp.TemplateText), v(bmp.OptUserSet, startup::kTemplateNo);
  Rgb(img.TxtLoadFDspCol, v);
  Rgb(img.TxtLoadMDspCol, v);
  Rgb(img.TxtLoadDDspCol, v);
  Rgb(img.TxtLoadTDDspCol, v);
  v(s.OptionSet.ChkExlImgPaste, kSwitch);
  v(bmp.ResCell), v(s.OptionSet.ResCell), v(bmp.ImgCell);
  v(s.OptionSet.SSTab1, Choice(6));
  v(s.View.WheelZoomDir, Choice(2)), v(s.View.WheelRotDir, Choice(2));
  v(s.MainPage.ChkZaiImg2, kSwitch);
  v(s.RecentDlgHide, kSwitch), v(s.RecentSort, kSwitch);
  v(s.MainPage.ComboDialogWide, Choice(5));
  v.Marker(kImgDataEnd, OnMismatch::Warn);

  // Lines 181-271: main-window pages and dialog inputs.
  auto& page = s.MainPage;
  v(page.OptShuukei, Choice(3)), v(page.ChkSumSoukei, kSwitch), v(page.ComboSumLen, Choice(3)),
      v(page.ComboSumJuryo, Choice(2)), v(page.TxtSumYuko, startup::kSigDigits);
  auto& ry = model.Ryoiki;
  for (auto& k : ry.Kijun) v(k);
  for (auto& l : ry.Len) v(l);
  v(ry.RegionShown, Choice(2)), v(ry.SnapPit), v(ry.RegionPlane);
  v(clc.HistAutoSave, kSwitch), v(clc.HistAutoDelete, kSwitch), v(clc.HistKeepDays, startup::kHistKeepDays),
      v(clc.HistDateStyle, Choice(2));
  v(pre.ChkInsKoumoku, kSwitch), v(pre.ComboInsKoumokuID, startup::kReportInsRows), v(pre.ChkInsKaragyo, kSwitch),
      v(pre.ChkInsPageHeader, kSwitch);
  v(pre.ChkPageOut, kSwitch), v(pre.PageStart), v(pre.ChkPageSum, kSwitch), v(pre.ChkPageInpSum, kSwitch),
      v(pre.PageSum);
  v(pre.OptPagePos, startup::Choice(3));
  auto& ns = s.NodeSet;
  for (auto& t : ns.TxtPit) v(t);
  for (auto& t : ns.TxtStep) v(t);
  v(ns.ChkSupType, kSwitch);
  v(s.Reserved.Line216), v(s.Reserved.Line217), v(s.Reserved.Line218);
  v(ns.ChkElemZ, kSwitch), v(ns.ChkLoadSet, kSwitch);
  auto& cp = s.ElemCopy;
  v(cp.ComboCopyNode), v(cp.OptCopySide, Choice(3)), v(cp.CopyDistance);
  v(cp.ChkSupCopy, kSwitch), v(cp.ChkLoadCopy, kSwitch), v(cp.ChkElemGen, kSwitch);
  // One choice more than there can be materials, so the highest material number still fits when
  // the codes start at 0.
  v(cp.ComboCopyZai, Choice(kMaxMaterials + 1)), v(cp.TxtCopyZaiRA), v(cp.ChkMinZ, kSwitch);
  auto& mv = s.ElemMove;
  v(mv.ComboKijunNode), v(mv.OptTaishoSide, Choice(3));
  for (auto& d : mv.MoveDistance) v(d);
  auto& add = s.ElemAdd;
  v(add.ChkSupType, kSwitch), v(add.ChkLoadType, kSwitch), v(add.ChkNodeMarge, kSwitch), v(add.TxtRotZ);
  v(add.ComboKijunNode), v(add.ComboHaitiNode), v(add.ComboZaiOffset), v(add.OptAddType, Choice(2));
  for (auto& z : add.TxtZahyo) v(z);
  for (auto& o : s.BatchSet.ChkOutPut) v(o, kSwitch);
  v(s.OptionSet.ChkNotRefTmp, kSwitch), v(s.OptionSet.ChkEnterMode, kSwitch);
  Rgb(img.TxtReForceDspCol, v);
  Rgb(img.TxtReMomentDspCol, v);
  v(dxf.ChkDxfLayZaiNo, kSwitch);
  for (auto& f : s.OptionSet.ChkForceXSet) v(f, kSwitch);
  v.Reserved(kDiscardedLines);
  v.Marker(kSetDataEnd, OnMismatch::Quiet);

  // Lines 272-327: result column widths.
  for (auto& w : s.GridNodeWidths) v(w, startup::kColumnTwips);
  // Both width arrays go through whole, 55 lines from 272 to 326, although SetupGrids uses only
  // columns 1 to 14 of the first and 3 to 38 of the second.
  for (auto& w : s.GridForceWidths) v(w, startup::kColumnTwips);
  v.Marker(kGridDataEnd, OnMismatch::Warn);

  // Line 328 to the end: report title, header, CAD layers, report comment.
  v(model.Model.Title);
  v(pre.ChkFile, kSwitch), v(pre.Chkdate, kSwitch);
  for (auto& d : pre.TxtDeli) v(d);
  v(s.LaySet.TxtScale);
  // The two texts of a layer item stand on neighbouring lines. Two separate loops would write all
  // the layers first and then all the colours, which is another file format.
  for (int i = 0; i < kLayerItems; ++i) v(s.LaySet.TxtLayer[i]), v(s.LaySet.TxtCol[i]);
  // The comment runs to the end of the file with no marker to close it, so nothing can be added
  // behind it.
  v.Comment(model.Model.Comment);
}

// ---------------------------------------------------------------------------
// Reading

platform::MsgShown CheckWarning() {
  return platform::MakeMsg(platform::MsgIcon::Warning, platform::MsgButtons::Ok, kEnvCheckTitle, kEnvCheckText);
}

// Reaction colours whose values add up to zero are taken as never set and
// get their built-in colours; so is one with a value beyond the range of a
// number, which no picture could use.
bool NeverSet(const ColorTexts& c) {
  try {
    // The built-in reaction colour 255, 120, 255 adds up to 630 and counts as set; 0, 0, 0 adds up
    // to 0 and does not. Pure black therefore cannot be kept as a reaction colour over a restart.
    return basic::Val(c[0]) + basic::Val(c[1]) + basic::Val(c[2]) == 0;
  } catch (const basic::RuntimeError&) {
    return true;
  }
}

// Each colour is judged by itself, so a usable one stays when the other is replaced.
void RepairReactionColors(ImgSetSettings& img) {
  if (NeverSet(img.TxtReForceDspCol)) img.TxtReForceDspCol = kReForceDefaultColor;
  if (NeverSet(img.TxtReMomentDspCol)) img.TxtReMomentDspCol = kReMomentDefaultColor;
}

}  // namespace

// Neither WorkDir nor EnvFileName is among the values VisitLayout visits, so reading a file cannot
// change where the next save goes. Both must be set before the first call.
std::string EnvFilePath(const FrameSession& session) { return session.Paths.WorkDir + "/" + session.Build.EnvFileName; }

// The model and the session are const here: saving writes the values as they stand and corrects
// nothing.
EnvFileSaveResult SaveEnvFile(const FrameModel& model, const FrameSession& session) {
  return startup::SaveSettingsFile(EnvFilePath(session), [&model, &session](startup::SettingsFileWriter& w) {
    VisitLayout(model, session, w);
  });
}

EnvFileReadResult ReadEnvFile(FrameModel& model, FrameSession& session) {
  EnvFileReadResult result;
  // The reader stores straight into the model and the session, so the defaults must already be
  // there: whatever is not taken from the file simply stays.
  const startup::SettingsReadResult read = startup::ReadSettingsFile(
      EnvFilePath(session), &session.Paths.LineBuf,
      [&model, &session](startup::SettingsFileReader& r) { VisitLayout(model, session, r); });
  result.FileFound = read.FileFound;
  if (read.Damaged) result.Warning = CheckWarning();
  // These corrections work on the values just read and so must follow the reading. They run
  // without a file too, and then act on the defaults.
  RepairReactionColors(session.Settings.ImgSet);
  // A size beyond what the picture draws is read as the end of its range,
  // and so written back.
  picture_settings::HoldSizeReferences(FrameSizeReferences(), session.Settings.ImgSet);
  // Comes last because it depends on ComboVesTan, which the file may just have changed. Without it
  // the factors and captions would still belong to the previous code; code 1, for instance, needs
  // those for centimetres.
  SetSectionUnits(session.Settings);
  return result;
}

// The table is a third visitor of the same walk, so its list follows any change to the layout by
// itself. Any further visitor must offer the same calls: a value with or without a range, Marker,
// Reserved and Comment.
std::vector<startup::SettingsField> EnvFileFields(const FrameModel& model, const FrameSession& session) {
  startup::SettingsFieldTable table;
  VisitLayout(model, session, table);
  return table.Fields();
}

}  // namespace frame
