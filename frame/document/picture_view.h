#pragma once
// What a redraw of the model picture leaves behind: the one record that the
// report pictures, the CAD, DXF and bitmap exports, the animation and the
// picking of the view interaction read as the last pass left it. It lives in
// the view (ShownView::Picture, frame/document/shown_view.h); nothing else
// keeps a copy.
//
// How the model picture is drawn
// ------------------------------
// RunModelViewPass (model_view_pass.h) is the only redraw. It takes the
// picture's Canvas, the model, the working state, what the view shows and
// the DrawInputs that the main window passes in (draw_context.h), and calls
// the steps and layers below in this order. Each is a plain function
// `void F(DrawContext&)` without Qt; a layer sets its own pen width and
// colour and reads the model and the settings from the document's parts. A layer that fails throws: the pass turns any exception
// into the scale message, shown once until the view or the model changes
// (ScaleErrorLatch); PassStop ends the pass with a message of its own.
//
// Declared in [P] projection.h, [F] picture_furniture.h, [L] layers.h.
//
//  Step or layer                              reads of PictureView -> writes
//  [P] FitModel                               - -> Terms, NodePic, RegionPic, ViewSymbolUnit
//  [L] ComputeLoadScale                       ViewSymbolUnit -> LoadUnit, LoadPenFactor, Max*Load
//  [F] ComputeMaxAcceleration                 - -> MaxAcceleration
//  [P] SetSupportSymbolUnit                   ViewSymbolUnit -> SupportSymbolUnit, heavy and rail factors
//  [P] SetViewWindow                          WindowFixedFlg, PictureScale -> Window, PictureScale,
//                                             WindowSymbolUnit, PickTolerance, WindowFixedFlg
//  [F] DrawRegionBox                          RegionPic
//  [L] PrepareSectionOutlines                 ViewSymbolUnit -> SecOutlineMaxI, SecOutlineSize*
//  [P] StoreFitRecord                         - -> Fit
//  [F] DrawPatternLabel                       -
//  [F] DrawAxisMark                           Terms, MaxAcceleration, LineWidthFactor
//  [L] RebuildJointTable                      - (rewrites the model's joint table; PassStop on overflow)
//  [L] DrawDimensionLines                     Terms, ViewSymbolUnit
//  [L] DrawAttentionFlags                     ViewSymbolUnit
//  [L] DrawNodes                              ViewSymbolUnit, PickTolerance, LineWidthFactor, HighlightColor
//  [L] DrawJointLabels                        ViewSymbolUnit, LineWidthFactor
//  [L] DrawSupports, Dsp_Pic_SupType          Terms, SupportSymbolUnit, heavy and rail factors,
//                                             LineWidthFactor, Fit (CentreY, HalfHeight)
//  [L] DrawMembers                            Terms, LineWidthFactor, HighlightColor, CurrentMaterial,
//                                             PickTolerance
//  [L] DrawPointLoads, DrawDistributedLoads,  Terms, LoadUnit, LoadPenFactor, Max*Load, LineWidthFactor
//      DrawMomentLoads, DrawTrapezoidLoads,
//      DrawMasses
//  [L] DrawMemberLabels, DrawMemberAxes       Terms, ViewSymbolUnit, LineWidthFactor
//  [L] DrawSectionOutlines                    Terms, SecOutlineSize*, LineWidthFactor
//  [L] DrawCentreOfGravity                    Terms
//  [L] Dsp_Pic_Result, while results are
//      shown, calling in turn:
//  [L]  DrawReactionForces,                   Terms, LoadUnit, LoadPenFactor, LineWidthFactor,
//       DrawReactionMoments                   ViewSymbolUnit
//  [L]  DrawDeformedShape                     Terms, ViewSymbolUnit, LineWidthFactor -> DeformationScale
//  [L]  DrawMemberForceDiagrams               Terms, ViewSymbolUnit, MomentDiagramSign, LineWidthFactor
//                                             -> DiagramMomentMax, DiagramShearMax
//  [L]  DrawResultClosingSteps                Terms, DeformationScale, LineWidthFactor -> LblJuryo
//
// The pass itself writes LineWidthFactor, MomentDiagramSign, HighlightColor,
// CurrentMaterial, RegionCorner and ScaleError.

#include <array>
#include <cstdint>
#include <string>

#include "common/drawing/view_window.h"
#include "frame/document/frame_settings.h"
#include "frame/document/model_tables.h"
#include "platform/core/color.h"

namespace frame {

// The picture's points, view terms and windows are the suite's.
using drawing::PicturePoint;
using drawing::ViewTerms;
using drawing::ViewWindow;

struct ModelPoint {
  double X = 0, Y = 0, Z = 0;
  bool operator==(const ModelPoint&) const = default;
};

// The fit of the last full pass: the fitted centre, the fitted half-size
// (twice, as width and height of the square) and the view symbol unit.
struct FitRecord {
  double CentreX = 0, CentreY = 0, HalfWidth = 0, HalfHeight = 0, SymbolUnit = 0;
  bool operator==(const FitRecord&) const = default;
};

// Pages shown by the tab controls of the main window.
struct ShownPages {
  std::int16_t TabMain = 0;    // 0 入力データ, 1 計算結果, 2 材料集計
  std::int16_t TabPre = 0;     // input pages 0 節点･支持 … 7 質量･注目フラグ
  std::int16_t TabPost = 0;    // result pages 0 変位・反力 … 3 材料別詳細
  std::int16_t TabShosai = 0;  // 0 個別要素詳細, 1 通り別詳細
  bool operator==(const ShownPages&) const = default;
};

// What the picture looked like when it last failed with the scale message.
// The message is shown again only when one of these differs: the view, the
// image settings, the pages shown, the picture's size, the node edit mode or
// the model (by its fingerprint). A pass that ends without a fault clears
// Shown, so the next fault is reported whatever it is.
struct ScaleErrorLatch {
  bool Shown = false;
  ViewState View;
  ImgSetSettings ImgSet;
  ShownPages Pages;
  double PicWidthTwips = 0, PicHeightTwips = 0;
  std::int16_t EditMode = 0;
  std::uint64_t ModelKey = 0;
  bool operator==(const ScaleErrorLatch&) const = default;
};

struct PictureView {
  // ---- Projection, fit and window ----------------------------------------
  ViewTerms Terms;  // recomputed first on every pass that gets past the guard
  // The view window of the current pan and zoom; recomputed on every pass
  // that reaches it, also while a node edit mode keeps the picture steady.
  ViewWindow Window;
  // The coordinate system the picture was last given (the window of the pass
  // that set it). Picking converts mouse positions with it; in a node edit
  // mode the pass gives the picture this system again instead of Window.
  ViewWindow PictureScale;
  FitRecord Fit;              // stored after the section outline preparation
  double ViewSymbolUnit = 0;  // V: every symbol is a multiple of it; kept by a pass ending at the fit
  double SupportSymbolUnit = 0;          // V × max(1, TxtSupMax) / 5
  std::int16_t SupportHeavyFactor = 1;   // ground-line pen factor: 3 from a TxtSupMax of 4 on
  std::int16_t SupportRailFactor = 1;    // guide-rail pen factor: 2 from a TxtSupMax of 4 on
  double WindowSymbolUnit = 0;  // V of the pass that last set the coordinate system
  double PickTolerance = 0;     // 1.5 × V × zoom scale of that same pass
  // 1 once a pass has set the coordinate system; the wheel zoom clears it so
  // that the next pass in a node edit mode sets it again.
  std::int16_t WindowFixedFlg = 0;

  // Picture position of each node (1..999), from the last fit that took the
  // node in; a node the fit leaves out keeps its old position.
  std::array<PicturePoint, kMaxNodes + 1> NodePic{};

  // ---- Region box ------------------------------------------------------------
  // Corners 1..8 of the drawing region (1 the base point, 2 = 1 + X size,
  // 3 = 1 + Y size, 4 = 1 + both, 5..8 = 1..4 + Z size) and their picture
  // positions, written while the region box takes part in the fit.
  std::array<ModelPoint, 9> RegionCorner{};
  std::array<PicturePoint, 9> RegionPic{};

  // ---- Values of the pass --------------------------------------------------
  std::int16_t LineWidthFactor = 1;    // OptLineWide 1 標準, 2 中, 3 太: pen width of most lines
  std::int16_t MomentDiagramSign = 1;  // -1 while ChkMomentFlg turns the moment diagrams over
  platform::VbColor HighlightColor = platform::RGB(0, 0, 0);  // TxtHiCol rounded, within 0..255
  std::int16_t CurrentMaterial = 0;    // material in the left column of the material grid
  double MaxAcceleration = 0;          // largest |GX|, |GY|, |GZ| of the current pattern, in G

  // ---- Load scale (recomputed on every pass that gets past the fit) ---------
  double LoadUnit = 0;              // u: length unit of every load symbol, picture units
  std::int16_t LoadPenFactor = 1;   // 1 or 2: multiplies the line width factor for arrow pens
  double MaxPointLoad = 0;          // largest point-load or mass × acceleration component
  double MaxMomentLoad = 0;         // largest moment-load component
  double MaxDistLoad = 0;           // largest member-load or trapezoid intensity

  // ---- Section outline sizes (per material 0..200; the outlines themselves
  // are FrameSession::Outlines) -------------------------------------------
  double SecOutlineMaxI = 0;  // largest IyB or IzB of the used materials at the last reload
  std::array<double, kMaxMaterials + 1> SecOutlineSizeIz{};  // picture size along u
  std::array<double, kMaxMaterials + 1> SecOutlineSizeIy{};  // picture size along v

  // ---- Result overlay --------------------------------------------------------
  double DeformationScale = 0;  // picture length per model length of displacement
  double DiagramMomentMax = 0;  // larger of the largest |My| and |Mz|: moment diagram scale
  double DiagramShearMax = 0;   // larger of the largest |Fy| and |Fz|: shear diagram scale
  // Caption of the total-mass label LblJuryo: the structure's mass in kg
  // from the last analysis run, written by every overlay that completes;
  // empty until the first.
  std::string LblJuryo;

  // ---- Scale message ---------------------------------------------------------
  ScaleErrorLatch ScaleError;

  bool operator==(const PictureView&) const = default;
};

}  // namespace frame
