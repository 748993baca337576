#pragma once
// The view state of the section program's window: the view of the picture
// with its zoom history and display switches (SectionViewState), and the
// modes and pick state of the shape editor that the picture shows
// (ShapeEditState).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/drawing/view_history.h"
#include "common/undo/undo_log.h"

namespace section {

struct SectionViewState {
  // 1 shows the whole outline, smaller values enlarge.
  double ViewZoom = 1;
  // Offset of the view centre from the shape centre, in shape scales.
  double ViewOffsetX = 0, ViewOffsetY = 0;
  // The visible window in mm and the pick tolerance (also the symbol size),
  // as the picture scale last set them.
  double WinLeft = 0, WinTop = 0, WinRight = 0, WinBottom = 0;
  double PickTol = 0;
  // Earlier views, newest first: PanX, PanY the offsets, Zoom the zoom (0 an
  // empty entry); the angles are unused.
  drawing::ViewHistory ZoomHistory{};
  std::int16_t ZoomMode = 1;  // 1 click mode ("ｸﾘｯｸ"), 0 real time ("ﾘｱﾙﾀｲﾑ")

  // The display switches that the data file does not keep (the others are
  // in SectionFileSettings).
  bool DspDim = false;
  bool DspFill = false;
  bool DspRevColor = false;
  bool StretchOrtho = false;  // stretch only horizontally or vertically

  float FontSize = 8;  // picture texts: 12, 10 or 8 points
  std::int16_t DimColR = 255, DimColG = 0, DimColB = 255;

  bool operator==(const SectionViewState&) const = default;
};

// A mesh node being dragged: where it was, and the undo step its drag
// recorded (taken back when the node goes back).
struct NodeDrag {
  int Node = 0;  // 0: no drag
  std::int32_t FromX = 0, FromY = 0;
  undo::UndoMark Mark;
};

inline constexpr int kPickPoints = 5;   // PickX, PickY 0..5
inline constexpr int kDimWorkPoints = 6;
inline constexpr int kRefinePoints = 10;

struct ShapeEditState {
  std::string GenKind;       // "R" rectangle, "L" polyline, "C" circle, "D" delete, "" none
  std::string ModKind;       // "ModR", "STRETCH", "Trim", "K" base point, "" none
  std::string MeshEditKind;  // "GridMove", "GridDel", "ReMesh", "NodeMove", "" none
  // 0 none, 2 horizontal, 3 vertical, 4 parallel, 5 angle, 6 delete dimension.
  std::int16_t DimMode = 0;
  std::int16_t ImgMode = 0;  // 0 none, 1 pan, 2 zoom window
  // Points picked in the running operation; 0 the pan or zoom anchor, 1 the
  // first point, 2 the second, 3 the base point, 4 the target.
  std::int16_t PickStep = 0;
  std::array<double, kPickPoints + 1> PickX{}, PickY{};
  // The anchor of a pan or zoom drag is set: (0, 0) is a place like any
  // other, so a drag that starts on an axis works.
  bool AnchorSet = false;

  std::int16_t SnapHit = 0;  // the snap point under the pointer; 0 or -1 none
  double SnapX = 0, SnapY = 0;
  std::string HitKind;       // "L", "A", "C" or "" for the element under the pointer
  std::int16_t HitIndex = 0;
  std::int16_t HitGridLine = 0;
  std::string HitAxis;       // "X", "Y"; "OK", "NG" for a dragged mesh node

  std::array<double, kDimWorkPoints + 1> DimWorkX{}, DimWorkY{};
  std::array<std::int32_t, 4> RefineCorners{};
  bool RefineInterior = false;
  std::array<double, kRefinePoints + 1> RefinePtX{}, RefinePtY{};
  NodeDrag Drag;
  // The typed corners of the last rectangle made from typed coordinates.
  double LastRectX1 = 0, LastRectY1 = 0, LastRectX2 = 0, LastRectY2 = 0;

  // The snap base point (the boxes 基点Ｘ, 基点Ｙ) and the snap pitch in
  // both directions (ﾋﾟｯﾁ).
  double OriginX = 0, OriginY = 0;
  double SnapPitch = 2;

};

// Points the pointer snaps to, point i (1..Count) at (X[i - 1], Y[i - 1]):
// the snap grid of the base point and pitch, and the characteristic points
// of the outline the display keeps.
struct PointList {
  std::vector<double> X, Y;
  int Count() const { return static_cast<int>(X.size()); }
  void Add(double x, double y) {
    X.push_back(x);
    Y.push_back(y);
  }
  void Clear() {
    X.clear();
    Y.clear();
  }
  bool operator==(const PointList&) const = default;
};

struct SectionView {
  SectionViewState ViewState;
  ShapeEditState Edit;
  PointList SnapGrid;     // SnapGridTable
  PointList ShapePoints;  // ShapePointTable
};

}  // namespace section
