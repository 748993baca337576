/*
 * Draws the preview in two stages: the picture is cleared and the nodes' smallest and largest X
 * are found, then the scene is drawn in a scale made from them. Symbols are tables of lines whose
 * widths follow the beam's length and whose heights are fixed picture units, so they look the same
 * for short and long beams. Draw width and colour are state of the canvas, so the order of the
 * steps matters.
 */
#include "beam/shell/recent_preview_drawing.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/core/canvas.h"

namespace beam {
namespace {

const platform::VbColor kWhite = platform::RGB(255, 255, 255);
const platform::VbColor kBlack = platform::RGB(0, 0, 0);
const platform::VbColor kRed = platform::RGB(255, 0, 0);
const platform::VbColor kGrey = platform::RGB(180, 180, 180);

// One line of a symbol: x in multiples of u from the node's X, y in
// picture units.
struct SymbolLine {
  double x1, y1, x2, y2;
};

// The hatching lies at negative x, outside the beam's left end; kRightWall has it at positive x.
constexpr SymbolLine kLeftWall[] = {
    {0, -10, 0, 10}, {0, 0, -5, 0}, {0, 8, -3, 5}, {0, 5, -3, 2}, {0, 2, -3, -1}, {0, -1, -3, -4}, {0, -4, -3, -7},
};
constexpr SymbolLine kRightWall[] = {
    {0, -10, 0, 10}, {0, 0, 5, 0},  {0, 6, 3, 9},   {0, 3, 3, 6},
    {0, 0, 3, 3},    {0, -3, 3, 0}, {0, -6, 3, -3}, {0, -9, 3, -6},
};
// The cross is centred on y = 0.2, midway between -0.8 and 1.2, where DrawFixedMark also centres
// its circle.
constexpr SymbolLine kFixedCross[] = {{-1, -0.8, 1, 1.2}, {-1, 1.2, 1, -0.8}};
constexpr SymbolLine kPin[] = {{0, 0, 2, -3.4}, {0, 0, -2, -3.4}, {-2, -3.4, 2, -3.4}};
constexpr SymbolLine kSpring[] = {
    {0, 0, 0, -2},       {0, -2, -1, -2.5},   {-1, -2.5, 1, -3.5}, {1, -3.5, -1, -4.5},
    {-1, -4.5, 1, -5.5}, {1, -5.5, 0, -6},    {0, -6, 0, -8},      {-2, -8, 2, -8},
};

template <std::size_t N>
void DrawSymbol(platform::Canvas& pic, const SymbolLine (&lines)[N], double x, double u) {
  for (const SymbolLine& l : lines) pic.Line(x + l.x1 * u, l.y1, x + l.x2 * u, l.y2, kBlack);
}

// The circle and cross of a fixed support inside the beam; the circle
// takes the drawing colour.
void DrawFixedMark(platform::Canvas& pic, double x, double u) {
  pic.Circle(x, 0.2, 1.4 * u);
  DrawSymbol(pic, kFixedCross, x, u);
}

void DrawScene(platform::Canvas& pic, const BeamPreviewData& data, double lo, double hi) {
  const double length = hi - lo;
  const double centre = (lo + hi) / 2;
  // Top is 26 and bottom -24, so y grows upwards and the negative y of pins and springs lies below
  // the beam. A beam from 0 to 12000 gets a scale from -1200 to 13200.
  pic.Scale(centre - 0.6 * length, 26, centre + 0.6 * length, -24);
  // A hundredth of the beam: at length 12000 u is 120, and a pin's base reaches 240 to each side
  // of its node.
  const double u = length / 100;
  const int n = data.NodeCount;

  for (int i = 1; i <= n; ++i) {
    if (i < n) {
      pic.SetDrawWidth(1);
      pic.Line(data.Nodes[i].X, 0, data.Nodes[i + 1].X, 0, kBlack);
    }
    // The dot comes after the segments from the previous node and to the next one, so neither
    // covers it.
    pic.SetDrawWidth(4);
    pic.PSet(data.Nodes[i].X, 0, kRed);
  }

  pic.SetDrawWidth(2);
  for (int i = 1; i <= n; ++i) {
    const BeamPreviewNode& node = data.Nodes[i];
    if (node.SupportKind != kSupportFixed) continue;
    // Exact comparison works here because lo and hi are copies of node coordinates, not computed
    // values.
    if (node.X == lo) {
      DrawSymbol(pic, kLeftWall, node.X, u);
    } else if (node.X == hi) {
      DrawSymbol(pic, kRightWall, node.X, u);
    } else {
      DrawFixedMark(pic, node.X, u);
    }
  }
  for (int i = 1; i <= n; ++i) {
    const BeamPreviewNode& node = data.Nodes[i];
    if (node.SupportKind == kSupportPinned) DrawSymbol(pic, kPin, node.X, u);
    if (IsSpringKind(node.SupportKind)) DrawSymbol(pic, kSpring, node.X, u);
  }

  pic.SetForeColor(kGrey);
  for (int m = 1; m <= data.MoveCount; ++m) {
    const std::string& kind = data.MoveNodes[m].SupportKind;
    // Moving conditions have no wall form: a fixed one gets the circle and cross even at an end of
    // the beam.
    const double x = PreviewMoveNodeX(data, m);
    if (kind == kSupportFixed) DrawFixedMark(pic, x, u);
    if (kind == kSupportPinned) DrawSymbol(pic, kPin, x, u);
    if (IsSpringKind(kind)) DrawSymbol(pic, kSpring, x, u);
  }
  pic.SetForeColor(kBlack);
}

}  // namespace

std::string DrawBeamRecentPreview(platform::Canvas& pic, const BeamPreviewData& data) {
  pic.Scale();
  pic.SetBackColor(kWhite);
  pic.SetForeColor(kBlack);
  pic.SetAutoRedraw(true);
  // This return must stay ahead of the code below, which reads Nodes[1] and divides the beam's
  // length into a scale.
  const std::string length = PreviewLengthText(data);
  if (length.empty()) return "";
  double lo = data.Nodes[1].X, hi = data.Nodes[1].X;
  for (int i = 2; i <= data.NodeCount; ++i) {
    lo = std::min(lo, data.Nodes[i].X);
    hi = std::max(hi, data.Nodes[i].X);
  }
  try {
    DrawScene(pic, data, lo, hi);
  } catch (const std::exception&) {
    // Coordinates too large to draw (CanvasOverflow), or a beam too short
    // beside its distance from 0 to make a scale of (std::invalid_argument):
    // the picture stays white.
    pic.Scale();
    pic.SetBackColor(kWhite);
    pic.SetForeColor(kBlack);
  }
  // The text is returned after a failed drawing too, so the label can still show the length.
  return length;
}

}  // namespace beam
