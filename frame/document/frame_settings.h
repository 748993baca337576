#pragma once
// The settings of the frame program: window rectangles, folders, the values
// of the settings dialogs, the view state, the report settings, the last
// inputs of the generation dialogs and the grid column widths. The last-run
// settings file keeps most of them between runs.
//
// Every field starts at zero or empty; start-up gives them their built-in
// values (frame/shell/default_settings.h) before the last-run settings file
// is read. Check boxes hold 0 or 1, option groups the index of the chosen
// option, lists their list index, text boxes their text. Fields are named
// after the control that shows them.
//
// The unit codes, the model title and comment, the calculation settings and
// the drawing region belong to the model (Model.Units, Model.Title,
// Model.Comment, ClcSet, Ryoiki: frame/document/frame_model.h); the
// significant digits of the results and the data folder are the paths'
// (Paths.SigDigits, Paths.DataDir).

#include <array>
#include <cstdint>
#include <string>

#include "common/drawing/view_history.h"
#include "common/picture_settings/bitmap_size.h"
#include "common/picture_settings/layer_settings.h"
#include "common/report/report_settings.h"
#include "platform/core/window_rect.h"

namespace frame {

// Red, green and blue as the texts of three boxes ("0" to "255").
using ColorTexts = std::array<std::string, 3>;

// Output folders of the file commands.
struct OutputFolders {
  std::string BmpDir;
  std::string PdfDir;
  std::string CsvDir;       // CSV output of the continuous calculation
  std::string HtmlDir;
  std::string DxfOutDir;
  std::string BatchLogDir;  // log of the continuous calculation; empty means DataDir
  bool operator==(const OutputFolders&) const = default;
};

// DXF import dialog (FileDXFIN).
struct DxfImportSettings {
  std::string DxfDir;       // folder of the last import
  std::string DxfFileName;  // not kept between runs
  std::int16_t OptDxfType = 0;   // 0 点, 1 線
  std::int16_t OptDxfType2 = 0;  // 0 3D X-Y面, 1 X-Z面, 2 Y-Z面
  double TxtZahyo = 0;           // coordinate of the import plane
  std::int16_t ChkKijun = 0;     // lower left of the shape becomes the origin
  std::string ComboLayer;        // chosen layer; empty for all layers
  std::int16_t ChkDxfLayZaiNo = 0;
  bool operator==(const DxfImportSettings&) const = default;
};

// Section selection dialog (ZaiSele).
struct ZaiSeleSettings {
  std::int16_t ComboVesTan = 0;  // section-property unit: 0 mm, 1 cm, 2 m
  std::int16_t MatSigDigits = 0;  // TxtYuko
  std::int16_t MatExpForm = 0;    // ChkVesExp
  bool operator==(const ZaiSeleSettings&) const = default;
};

// Image display settings (ImgSet). The viewpoint of the full view and the
// wheel directions are in ViewState.
struct ImgSetSettings {
  std::int16_t ChkNodeNo = 0, ChkElemNo = 0, ChkZaiNo = 0;
  std::int16_t ChkLoad = 0, ChkDistLoad = 0, ChkLoadM = 0;
  std::int16_t OptAxisG = 0;  // 0 非表示, 1 右下, 2 左下, 3 左上, 4 右上
  std::int16_t ChkAxisB = 0, ChkDisp = 0, ChkElemCol = 0;
  std::int16_t ChkDMax = 0, ChkMoYFlg = 0, ChkMoZFlg = 0, ChkMoY = 0, ChkMoZ = 0;
  std::int16_t ChkMMax = 0, ChkSMax = 0, ChkSFY = 0, ChkSFZ = 0;
  std::int16_t ComboFontSize = 0;  // list index - 6: 0 is 12pt
  std::int16_t ChkAxisBS = 0, ChkSupInRev = 0, ChkAutoNodeNo = 0, ChkMomentFlg = 0;
  std::int16_t OptDspCol = 0;  // 0 無し, 1 軸力, 2 曲げ応力
  std::int16_t ChkLoadScale = 0, ChkMaxCellCol = 0;
  // Display reference sizes and angles, as typed.
  std::string txtDMax, txtMMax, TxtSFMax;
  std::string TxtZMAng;  // click step angle
  std::string TxtZMoff;  // offset angle of the full view
  std::string TxtAxisGMax, TxtAxisBMax, TxtLoadMax, TxtSupMax;
  ColorTexts TxtHiCol;
  std::int16_t ChkNodePntDsp = 0;
  std::string TxtNodePntDsp;
  std::int16_t OptVesDsp = 0;  // 0 非表示, 1 自動縮尺, 2 縮尺なし
  std::string TxtVesDspMax;
  ColorTexts TxtVesDspCol;
  ColorTexts TxtMaxCellCol;
  std::int16_t OptLineWide = 0;  // 1 標準, 2 中, 3 太
  std::int16_t ChkPloadName = 0, ChkPloadScroll = 0, ChkMass = 0;
  std::string TxtMassMax;
  ColorTexts TxtMassDspCol;
  std::int16_t ChkFlag = 0;
  std::string TxtFlagMax;
  ColorTexts TxtFlagDspCol;
  std::int16_t ChkAcce = 0;
  std::string TxtAcceMax;
  std::int16_t ChkDim = 0;
  ColorTexts TxtDimLineDspCol, TxtDimValDspCol;
  std::int16_t ChkReForce = 0, ChkReforceLine = 0;
  ColorTexts TxtReForceDspCol, TxtReMomentDspCol;
  ColorTexts TxtLoadFDspCol, TxtLoadMDspCol, TxtLoadDDspCol, TxtLoadTDDspCol;
  std::int16_t ChkDspPloadMax = 0;
  std::int16_t OptUserSet = 0;  // image template chosen last: 1 to 10, 0 none
  // Not kept in the last-run settings file.
  std::int16_t TxtValDspValYuko = 0;
  std::int16_t ChkValMarkDsp = 0;
  std::int16_t ChkValAxisCol = 0;
  // Values and unit captions of the picture's labels: dimension values,
  // loads, masses (ChkMassLoad draws masses as loads), reactions (with
  // their reversal), axial forces, moment and shear diagrams (plain and on
  // the detail page) and displacements.
  std::int16_t ChkDimTanDsp = 0;
  std::int16_t ChkMassLoad = 0, ChkLoadValDsp = 0, ChkLoadTanDsp = 0, ChkMassValDsp = 0, ChkMassTanDsp = 0;
  std::int16_t ChkReForceValDsp = 0, ChkReForceTanDsp = 0, ChkReForceRev = 0;
  std::int16_t ChkReMoment = 0, ChkReMomentValDsp = 0, ChkReMomentTanDsp = 0;
  std::int16_t ChkForceXValDsp = 0, ChkForceXTanDsp = 0;
  std::int16_t ChkMoYValDsp = 0, ChkMoZValDsp = 0, ChkMoYValDspShosai = 0, ChkMoZValDspShosai = 0;
  std::int16_t ChkMoYTanDsp = 0, ChkMoZTanDsp = 0;
  std::int16_t ChkSFYValDsp = 0, ChkSFZValDsp = 0, ChkSFYValDspShosai = 0, ChkSFZValDspShosai = 0;
  std::int16_t ChkSFYTanDsp = 0, ChkSFZTanDsp = 0;
  std::int16_t ChkHenniValDsp = 0, ChkHenniValDspShosai = 0, ChkHenniTanDsp = 0;
  bool operator==(const ImgSetSettings&) const = default;
};

// Where and how closely the model is seen, and the display group.
struct ViewState {
  double ViewElevation = 0;  // degrees
  double ViewAzimuth = 0;    // degrees
  double ViewPanX = 0, ViewPanY = 0;
  double ViewZoom = 0;
  std::int16_t ViewClickMode = 0;   // 0 real-time dragging, 1 click steps (BtnZMCmd(1))
  std::int16_t ViewClickAngle = 0;  // degrees per click
  std::int16_t ViewFitOffset = 0;   // degrees the full view adds to its preset
  std::int16_t ViewFitPreset = 0;   // ComboViewDef: viewpoint of the full view, 0 to 11
  std::int16_t WheelZoomDir = 0;    // OptZoomMode: 0 縮小, 1 拡大
  std::int16_t WheelRotDir = 0;     // OptRotMode: 0 反時計, 1 時計回り
  // Views to go back to with the previous-view button, the newest first.
  // Only the view commands change it; it is not kept between runs.
  drawing::ViewHistory ViewRireki{};
  // The display group: the active flag and the seven settings the group
  // dialog writes with it.
  std::int16_t GroupDspOn = 0;
  std::int16_t GroupByDirection = 0;  // criterion switches
  std::int16_t GroupByNodes = 0;
  std::int16_t GroupByZai = 0;
  std::int16_t GroupDirection = 0;  // 1 to 6, 0 none
  std::int16_t GroupNode1 = 0;      // node numbers, 0 none
  std::int16_t GroupNode2 = 0;
  std::int16_t GroupZaiNo = 0;      // material choice, 0 none
  // Members outside the group drawn faintly instead of hidden (1 on); kept
  // when the group is reset.
  std::int16_t GroupFade = 0;
  // Picking the two range nodes on the picture for the group dialog: the
  // next pick (1 or 2, 3 once both are picked; -1 not picking) and the two
  // picked nodes (1..2).
  std::int16_t GroupPickState = -1;
  std::array<std::int16_t, 3> GroupPickNode{};
  // Membership of the active display group per node and per member 0..999
  // (1 in the group), as the group commands last built it.
  std::array<std::int16_t, 1000> GroupNodeIn{};
  std::array<std::int16_t, 1000> GroupElemIn{};
  bool operator==(const ViewState&) const = default;
};

// A node or member is shown when display groups are off or it belongs to
// the active group.
inline bool NodeInDisplayGroup(const ViewState& v, int n) {
  return v.GroupDspOn == 0 || v.GroupNodeIn.at(static_cast<std::size_t>(n)) == 1;
}
inline bool ElemInDisplayGroup(const ViewState& v, int e) {
  return v.GroupDspOn == 0 || v.GroupElemIn.at(static_cast<std::size_t>(e)) == 1;
}

constexpr int kLayerItems = 12;

// CAD and DXF layers (LaySet): one layer name and colour number per drawing
// item, in dialog order (frame/shell/lay_set_items.h).
using LaySetSettings = picture_settings::LayerSettings<kLayerItems>;

// Options dialog (OptionSet).
struct OptionSetSettings {
  std::int16_t ChkExcelNotDsp = 0;
  std::int16_t ChkExcelSameBook = 0;
  std::int16_t ChkEnterMode = 0;
  std::int16_t ChkExlImgPaste = 0;
  std::int16_t ChkNotRefTmp = 0;
  std::array<std::int16_t, 3> ChkForceXSet{};
  std::string ResCell;  // result start cell (ComboResCol, TxtResRow)
  std::int16_t SSTab1 = 0;  // page shown when the dialog opens
  bool operator==(const OptionSetSettings&) const = default;
};

// Bitmap size and spreadsheet cells (BmpSizeSet).
using BmpSizeSettings = picture_settings::BmpSizeSettings;

// Switches of the main window's pages.
struct MainPageSettings {
  std::int16_t OptShuukei = 0;  // quantity take-off grouping
  std::int16_t ChkSumSoukei = 0;
  std::int16_t ComboSumLen = 0;
  std::int16_t ComboSumJuryo = 0;
  std::int16_t TxtSumYuko = 0;
  std::int16_t ChkZaiImg0 = 0;  // ChkZaiImg(0) 使用部材強調表示
  std::int16_t ChkZaiImg2 = 0;  // ChkZaiImg(2) 部材別 色分表示
  std::int16_t ChkShousai = 0;
  std::int16_t ChkForceImg = 0, ChkForce3Img = 0, ChkNodeImg = 0;
  std::int16_t PLoadCopyNo = 0;  // value last used by the load-pattern copy
  std::int16_t ComboDialogWide = 0;  // width share of picture and results
  bool operator==(const MainPageSettings&) const = default;
};

// Last inputs of the structure creation wizard (NodeSet).
struct NodeSetInputs {
  std::array<std::string, 3> TxtPit;
  std::array<std::string, 3> TxtStep;
  std::int16_t ChkSupType = 0;
  std::int16_t ChkElemZ = 0;
  std::int16_t ChkLoadSet = 0;
  bool operator==(const NodeSetInputs&) const = default;
};

// Last inputs of the grid-line copy (ElemCopy).
struct ElemCopyInputs {
  std::int16_t ComboCopyNode = 0;
  std::int16_t OptCopySide = 0;
  std::string CopyDistance;  // last distance of the copy and move command
  std::int16_t ChkSupCopy = 0, ChkLoadCopy = 0, ChkElemGen = 0;
  std::int16_t ComboCopyZai = 0;
  std::string TxtCopyZaiRA;
  std::int16_t ChkMinZ = 0;
  bool operator==(const ElemCopyInputs&) const = default;
};

// Last inputs of the grid-line move (ElemMove).
struct ElemMoveInputs {
  std::int16_t ComboKijunNode = 0;
  std::int16_t OptTaishoSide = 0;
  std::array<std::string, 3> MoveDistance;
  bool operator==(const ElemMoveInputs&) const = default;
};

// Last inputs of the structure adding (ElemAdd).
struct ElemAddInputs {
  std::int16_t ChkSupType = 0, ChkLoadType = 0, ChkNodeMarge = 0;
  std::string TxtRotZ;
  std::int16_t ComboKijunNode = 0, ComboHaitiNode = 0, ComboZaiOffset = 0;
  std::int16_t OptAddType = 0;
  std::array<std::string, 3> TxtZahyo;
  bool operator==(const ElemAddInputs&) const = default;
};

// Continuous calculation (BatchSet): 印刷, PDF, BMP, CSV, HTML, EXCEL.
struct BatchSetSettings {
  std::array<std::int16_t, 6> ChkOutPut{};
  bool operator==(const BatchSetSettings&) const = default;
};

// Values the settings file keeps in reserved places that nothing else uses.
struct ReservedValues {
  std::int16_t Line113 = 0;
  std::int16_t Line115 = 0;
  std::int16_t Line216 = 0;
  std::string Line217;
  std::string Line218;
  bool operator==(const ReservedValues&) const = default;
};

// Result column widths the settings keep: GridNode columns 0 to 14 and
// GridForce columns 0 to 39, in twips.
constexpr int kGridNodeWidthCount = 15;
constexpr int kGridForceWidthCount = 40;
constexpr std::int32_t kResultColumnWidth = 1260;  // built-in width of each
using GridNodeWidthArray = std::array<std::int32_t, kGridNodeWidthCount>;
using GridForceWidthArray = std::array<std::int32_t, kGridForceWidthCount>;

struct FrameSettings {
  platform::WindowRect MainWindow;
  platform::WindowRect PreViewWindow;
  OutputFolders Folders;
  std::string ZairyoDir;    // section-shape data folder in use
  std::string ZaisituFile;  // full path of the material-grade file in use

  DxfImportSettings FileDXFIN;
  ZaiSeleSettings ZaiSele;
  ImgSetSettings ImgSet;
  ViewState View;
  // Print preview and report (report/report_settings.h). The report title
  // and comment are the model's (Model.Title, Model.Comment).
  report::ReportSettings PreView;
  LaySetSettings LaySet;
  OptionSetSettings OptionSet;
  BmpSizeSettings BmpSizeSet;
  MainPageSettings MainPage;
  NodeSetInputs NodeSet;
  ElemCopyInputs ElemCopy;
  ElemMoveInputs ElemMove;
  ElemAddInputs ElemAdd;
  BatchSetSettings BatchSet;
  ReservedValues Reserved;

  std::int16_t RecentDlgHide = 0;  // ChkRecentDiaDsp: the recent-files dialog is not shown
  std::int16_t RecentSort = 0;     // ChkSort

  std::string OutTemplateName;  // current output-template file

  // Result column widths in twips.
  GridNodeWidthArray GridNodeWidths{};
  GridForceWidthArray GridForceWidths{};

  // Section-property display units, derived from ZaiSele.ComboVesTan: the
  // factors that turn area, second moment, modulus and length held in
  // millimetre units into the display unit, and their captions.
  std::array<double, 4> SectionUnitScale{};
  std::array<std::string, 4> SectionUnitLabels;

  bool operator==(const FrameSettings&) const = default;
};

}  // namespace frame
