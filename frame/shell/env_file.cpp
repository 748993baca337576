#include "frame/shell/env_file.h"

#include <string>

#include "common/basic/basic_error.h"
#include "common/basic/number_text.h"
#include "common/startup/settings_lines.h"
#include "frame/shell/default_settings.h"

namespace frame {
namespace {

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
  auto& s = session.Settings;

  // Lines 1-19: window rectangles and folders.
  v(s.MainWindow.Left), v(s.MainWindow.Top), v(s.MainWindow.Width), v(s.MainWindow.Height);
  v(s.PreViewWindow.Left), v(s.PreViewWindow.Top), v(s.PreViewWindow.Width), v(s.PreViewWindow.Height);
  v(session.Paths.DataDir);
  v(s.FileDXFIN.DxfDir);
  v(s.Folders.BmpDir), v(s.Folders.PdfDir), v(s.Folders.CsvDir), v(s.Folders.HtmlDir);
  v(s.Folders.DxfOutDir), v(s.Folders.BatchLogDir);
  v(s.ZairyoDir), v(s.ZaisituFile);
  v.Marker(kPathDataEnd, OnMismatch::Warn);

  // Lines 20-60: dialogs, units and calculation settings.
  auto& dxf = s.FileDXFIN;
  v(dxf.OptDxfType), v(dxf.OptDxfType2), v(dxf.TxtZahyo), v(dxf.ChkKijun), v(dxf.ComboLayer);
  auto& units = model.Model.Units;
  v(units.Deflection), v(units.Force), v(units.Length), v(units.Pascal);
  v(s.ZaiSele.ComboVesTan), v(s.ZaiSele.MatSigDigits), v(s.ZaiSele.MatExpForm);
  v(model.ClcSet.ChkSendanVesnor);
  v(s.OutTemplateName);
  auto& pre = s.PreView;
  v(pre.OptGyoCol), v(pre.ComboImgScale), v(pre.OptImgColor), v(pre.ComboFontSize);
  v(pre.MarginLeft), v(pre.MarginRight), v(pre.MarginTop), v(pre.MarginBottom);
  v(pre.ComboGyoukan), v(pre.OptPrintMode);
  auto& clc = model.ClcSet;
  v(clc.ComboSeido), v(clc.SeidoName), v(clc.TxtBunkatu);
  for (auto& g : clc.SelfWeightFactors) v(g);
  v(session.Paths.SigDigits);
  v(clc.ChkCompStress);
  for (auto& r : clc.StrengthRatios) v(r);
  v(s.View.ViewClickMode), v(s.View.ViewClickAngle), v(s.View.ViewFitOffset);
  v.Marker(kZoomDataEnd, OnMismatch::Warn);

  // Lines 61-180: image display and output settings.
  auto& img = s.ImgSet;
  v(img.ChkNodeNo), v(img.ChkElemNo), v(img.ChkZaiNo), v(img.ChkLoad), v(img.ChkDistLoad), v(img.ChkLoadM);
  v(img.OptAxisG);
  v(img.ChkAxisB), v(img.ChkDisp), v(img.ChkElemCol);
  v(img.ChkDMax), v(img.ChkMoYFlg), v(img.ChkMoZFlg), v(img.ChkMoY), v(img.ChkMoZ);
  v(img.ChkMMax), v(img.ChkSMax), v(img.ChkSFY), v(img.ChkSFZ);
  v(img.ComboFontSize);
  v(img.ChkAxisBS), v(img.ChkSupInRev), v(img.ChkAutoNodeNo), v(img.ChkMomentFlg);
  v(img.OptDspCol);
  v(img.ChkLoadScale), v(img.ChkMaxCellCol);
  v(img.txtDMax), v(img.txtMMax), v(img.TxtSFMax), v(img.TxtZMAng), v(img.TxtZMoff);
  v(img.TxtAxisGMax), v(img.TxtAxisBMax), v(img.TxtLoadMax), v(img.TxtSupMax);
  Rgb(img.TxtHiCol, v);
  v(img.ChkNodePntDsp), v(img.TxtNodePntDsp);
  v(img.OptVesDsp), v(img.TxtVesDspMax);
  Rgb(img.TxtVesDspCol, v);
  Rgb(img.TxtMaxCellCol, v);
  v(s.View.ViewFitPreset);
  v(s.OptionSet.ChkExcelNotDsp);
  v(clc.InclinedLengthOption);
  v(s.Reserved.Line113);
  v(s.MainPage.ChkZaiImg0);
  v(s.Reserved.Line115);
  v(s.MainPage.ChkForceImg), v(s.MainPage.ChkForce3Img), v(s.MainPage.ChkNodeImg);
  v(img.ChkPloadName);  // written again three lines below, where it is read for good
  v(s.MainPage.ChkShousai);
  v(clc.TotalReactionZ);
  v(img.OptLineWide);
  v(img.ChkPloadName), v(img.ChkPloadScroll), v(img.ChkMass);
  v(img.TxtMassMax);
  Rgb(img.TxtMassDspCol, v);
  v(img.ChkFlag), v(img.TxtFlagMax);
  Rgb(img.TxtFlagDspCol, v);
  v(img.ChkAcce), v(img.TxtAcceMax);
  v(img.ChkDim);
  Rgb(img.TxtDimLineDspCol, v);
  Rgb(img.TxtDimValDspCol, v);
  v(img.ChkReForce), v(img.ChkReforceLine);
  v(s.MainPage.PLoadCopyNo);
  v(s.OptionSet.ChkExcelSameBook);
  v(img.OptUserSet);
  v(img.ChkDspPloadMax);
  auto& bmp = s.BmpSizeSet;
  v(bmp.OptBmpMode), v(bmp.TxtW), v(bmp.TxtH), v(bmp.WidthMm), v(bmp.HeightMm);
  v(bmp.TemplateText), v(bmp.OptUserSet);
  Rgb(img.TxtLoadFDspCol, v);
  Rgb(img.TxtLoadMDspCol, v);
  Rgb(img.TxtLoadDDspCol, v);
  Rgb(img.TxtLoadTDDspCol, v);
  v(s.OptionSet.ChkExlImgPaste);
  v(bmp.ResCell), v(s.OptionSet.ResCell), v(bmp.ImgCell);
  v(s.OptionSet.SSTab1);
  v(s.View.WheelZoomDir), v(s.View.WheelRotDir);
  v(s.MainPage.ChkZaiImg2);
  v(s.RecentDlgHide), v(s.RecentSort);
  v(s.MainPage.ComboDialogWide);
  v.Marker(kImgDataEnd, OnMismatch::Warn);

  // Lines 181-271: main-window pages and dialog inputs.
  auto& page = s.MainPage;
  v(page.OptShuukei), v(page.ChkSumSoukei), v(page.ComboSumLen), v(page.ComboSumJuryo), v(page.TxtSumYuko);
  auto& ry = model.Ryoiki;
  for (auto& k : ry.Kijun) v(k);
  for (auto& l : ry.Len) v(l);
  v(ry.RegionShown), v(ry.SnapPit), v(ry.RegionPlane);
  v(clc.HistAutoSave), v(clc.HistAutoDelete), v(clc.HistKeepDays), v(clc.HistDateStyle);
  v(pre.ChkInsKoumoku), v(pre.ComboInsKoumokuID), v(pre.ChkInsKaragyo), v(pre.ChkInsPageHeader);
  v(pre.ChkPageOut), v(pre.PageStart), v(pre.ChkPageSum), v(pre.ChkPageInpSum), v(pre.PageSum);
  v(pre.OptPagePos);
  auto& ns = s.NodeSet;
  for (auto& t : ns.TxtPit) v(t);
  for (auto& t : ns.TxtStep) v(t);
  v(ns.ChkSupType);
  v(s.Reserved.Line216), v(s.Reserved.Line217), v(s.Reserved.Line218);
  v(ns.ChkElemZ), v(ns.ChkLoadSet);
  auto& cp = s.ElemCopy;
  v(cp.ComboCopyNode), v(cp.OptCopySide), v(cp.CopyDistance);
  v(cp.ChkSupCopy), v(cp.ChkLoadCopy), v(cp.ChkElemGen);
  v(cp.ComboCopyZai), v(cp.TxtCopyZaiRA), v(cp.ChkMinZ);
  auto& mv = s.ElemMove;
  v(mv.ComboKijunNode), v(mv.OptTaishoSide);
  for (auto& d : mv.MoveDistance) v(d);
  auto& add = s.ElemAdd;
  v(add.ChkSupType), v(add.ChkLoadType), v(add.ChkNodeMarge), v(add.TxtRotZ);
  v(add.ComboKijunNode), v(add.ComboHaitiNode), v(add.ComboZaiOffset), v(add.OptAddType);
  for (auto& z : add.TxtZahyo) v(z);
  for (auto& o : s.BatchSet.ChkOutPut) v(o);
  v(s.OptionSet.ChkNotRefTmp), v(s.OptionSet.ChkEnterMode);
  Rgb(img.TxtReForceDspCol, v);
  Rgb(img.TxtReMomentDspCol, v);
  v(dxf.ChkDxfLayZaiNo);
  for (auto& f : s.OptionSet.ChkForceXSet) v(f);
  v.Reserved(kDiscardedLines);
  v.Marker(kSetDataEnd, OnMismatch::Quiet);

  // Lines 272-327: result column widths.
  for (auto& w : s.GridNodeWidths) v(w);
  for (auto& w : s.GridForceWidths) v(w);
  v.Marker(kGridDataEnd, OnMismatch::Warn);

  // Line 328 to the end: report title, header, CAD layers, report comment.
  v(model.Model.Title);
  v(pre.ChkFile), v(pre.Chkdate);
  for (auto& d : pre.TxtDeli) v(d);
  v(s.LaySet.TxtScale);
  for (int i = 0; i < kLayerItems; ++i) v(s.LaySet.TxtLayer[i]), v(s.LaySet.TxtCol[i]);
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
    return basic::Val(c[0]) + basic::Val(c[1]) + basic::Val(c[2]) == 0;
  } catch (const basic::RuntimeError&) {
    return true;
  }
}

void RepairReactionColors(ImgSetSettings& img) {
  if (NeverSet(img.TxtReForceDspCol)) img.TxtReForceDspCol = kReForceDefaultColor;
  if (NeverSet(img.TxtReMomentDspCol)) img.TxtReMomentDspCol = kReMomentDefaultColor;
}

}  // namespace

std::string EnvFilePath(const FrameSession& session) { return session.Paths.WorkDir + "/" + session.Build.EnvFileName; }

EnvFileSaveResult SaveEnvFile(const FrameModel& model, const FrameSession& session) {
  return startup::SaveSettingsFile(EnvFilePath(session), [&model, &session](startup::SettingsFileWriter& w) {
    VisitLayout(model, session, w);
  });
}

EnvFileReadResult ReadEnvFile(FrameModel& model, FrameSession& session) {
  EnvFileReadResult result;
  const startup::SettingsReadResult read = startup::ReadSettingsFile(
      EnvFilePath(session), &session.Paths.LineBuf,
      [&model, &session](startup::SettingsFileReader& r) { VisitLayout(model, session, r); });
  result.FileFound = read.FileFound;
  if (read.Damaged) result.Warning = CheckWarning();
  RepairReactionColors(session.Settings.ImgSet);
  SetSectionUnits(session.Settings);
  return result;
}

}  // namespace frame
