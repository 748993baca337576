/*
 * Paints a structure from one fixed viewing direction, with its supports, members, numbers and, on
 * request, the loads of one pattern. DrawAddPreview calls DrawPreview and turns a canvas overflow
 * into false. DrawPreview projects the nodes into an array that the later layers read, fits a
 * square round them and derives the symbol units; only then does it set the canvas scale and draw
 * layer on layer. A false result can leave a part-drawn picture, while a structure with nothing to
 * fit gives a white canvas and true.
 */
#include "frame/drawing/structure_addition_preview.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "common/basic/number_text.h"
#include "common/drawing/load_symbols.h"
#include "common/drawing/projection.h"
#include "common/drawing/support_symbols.h"
#include "common/drawing/view_window.h"
#include "frame/document/frame_settings.h"
#include "frame/document/picture_view.h"

namespace frame {

namespace {

constexpr double kAzimuth = 45;
constexpr double kElevation = 35.26438968;

const platform::VbColor kBlack = platform::RGB(0, 0, 0);
const platform::VbColor kWhite = platform::RGB(255, 255, 255);

double SizeValue(const std::string& text) { return basic::Val(text); }

// The kinds the preview draws: the model picture also knows the one-way
// fixed kinds, which the preview leaves out.
bool PreviewDrawsSupport(const std::string& kind) {
  static constexpr std::array<std::string_view, 18> kKinds{
      "全固定", "柱脚", "Ｚ＋自由", "Ｚ－自由", "Ｘ＋自由", "Ｘ－自由", "Ｙ＋自由", "Ｙ－自由", "ピン支持",
      "ﾋﾟﾝ支持", "Ｚ解除", "Ｙ解除", "Ｘ解除", "Ｘ固定", "Ｙ固定", "Ｚ固定", "バネ支持", "強制変位"};
  if (std::find(kKinds.begin(), kKinds.end(), kind) != kKinds.end()) return true;
  // The list needs an exact match, so a plain 自由 is refused although Ｚ＋自由 passes; here any kind
  // with this ending is let through.
  return std::string_view(kind).ends_with("回転");
}

bool Finite(std::initializer_list<double> values) {
  return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

// A line from p to p plus each model offset, all scaled by k.
void AccelArrow(platform::Canvas& c, PicturePoint o, const std::array<std::array<double, 3>, 3>& ends, double k,
                platform::VbColor color) {
  // A negative k throws the strokes to the other side of o, which reverses the arrow.
  for (const auto& e : ends) {
    const PreviewPoint d = AddPreviewProjection(e[0] * k, e[1] * k, e[2] * k);
    c.Line(o.X, o.Y, o.X + d.X, o.Y + d.Y, color);
  }
}

}  // namespace

PreviewPoint AddPreviewProjection(double x, double y, double z) {
  const PicturePoint p = drawing::Zahyo_To_Pic(drawing::MakeViewTerms(kAzimuth, kElevation), x, y, z);
  return {p.X, p.Y};
}

// Lifts small loads so that a nonzero value keeps at least a tenth of the full length: above half
// the maximum the ratio is kept, below it becomes 0.8a + 0.1, and both give 0.5 at the join. For
// -2 with a maximum of 10, t is -0.2 and the result -0.26.
double LoadArrowRatio(double value, double maximum) {
  if (value == 0) return 0;
  const double t = maximum > 0 ? value / maximum : 1;
  const double a = std::abs(t);
  const double size = a > 0.5 ? a : 0.8 * a + 0.1;
  return t < 0 ? -size : size;
}

namespace {

bool DrawPreview(platform::Canvas& c, const ImgSetSettings& img, const ModelTables& m, double maxAccel,
                 const AddPreviewSettings& s) {
  c.Scale();
  c.SetBackColor(kWhite);
  c.Cls();
  c.SetForeColor(kBlack);
  const double fontSizes[] = {12, 10, 8};
  c.SetFontSize(fontSizes[std::clamp(s.FontSizeIndex, 0, 2)]);
  const int n = m.Nodes.Count;
  const drawing::ViewTerms terms = drawing::MakeViewTerms(kAzimuth, kElevation);
  std::vector<PicturePoint> pic(static_cast<std::size_t>(std::max(n, 0)) + 1);
  drawing::FitBox box;
  for (int i = 1; i <= n; ++i) {
    const NodeRecord& r = m.Nodes.Rec[i];
    pic[i] = drawing::Zahyo_To_Pic(terms, r.X, r.Y, r.Z);
    box.Grow(pic[i]);
  }
  // Nodes that all project to one point, such as a single node, have no extent to scale by; the
  // canvas is already cleared and stays blank.
  if (n < 1 || (box.MaxX - box.MinX == 0 && box.MaxY - box.MinY == 0)) return true;
  const drawing::SquareFit fit = drawing::FitSquare(box);
  const double cx = fit.CentreX, cy = fit.CentreY, half = fit.Half;
  // A hundredth of the fitted square, scaled by the canvas height so that on a canvas at least as
  // wide as high it measures 80 twips at any size. A height of 0 makes it infinite, which Finite
  // catches before the scale is set.
  const double base = 2 * half / 100 * 8000 / c.HeightTwips();
  if (base == 0) return true;
  // A size of 5 gives a unit of one base; anything under 1 counts as 1, a fifth of that, and the
  // pen thickens from 4 on.
  const double loadSize = std::max(1.0, SizeValue(s.LoadSizeText));
  const int loadWidth = loadSize < 4 ? 1 : 2;
  const double loadUnit = loadSize * base / 5;
  const double supSize = std::max(1.0, SizeValue(s.SupSizeText));
  drawing::SupportStyle style;
  style.Unit = base * supSize / 5;
  style.ThinWidth = 1;
  style.HeavyWidth = supSize < 4 ? 1 : 3;
  style.RailWidth = supSize < 4 ? 1 : 2;
  style.HighAbove = cy + 0.5 * half;
  style.KeepBelowColumnBaseOnly = true;
  style.ReversedSpringKeepsWidth = true;
  style.KeepBelow = img.ChkSupInRev == 1;
  style.LabelZoom = 1;

  const bool loadsShown = s.ShowLoads && s.Pattern >= 1 && s.Pattern <= kMaxLoadPatterns;
  // loadsShown implies that this pointer is not null, which the load layers at the end rely on.
  const LoadPatternRecord* pattern = s.Pattern >= 1 && s.Pattern <= kMaxLoadPatterns ? &m.Patterns.Rec[s.Pattern] : nullptr;
  double maxNode = 0, maxMoment = 0, maxElem = 0;
  if (pattern != nullptr) {
    const PatternLoads& loads = pattern->Loads;
    for (int i = 1; i <= n; ++i) {
      for (double v : loads.PointLoad[i]) maxNode = std::max(maxNode, std::abs(v));
      for (double v : loads.MomentLoad[i]) maxMoment = std::max(maxMoment, std::abs(v));
    }
    for (int e = 1; e <= m.Elems.Count; ++e) {
      // Distributed and trapezoidal loads share maxElem, so their arrows are comparable. Members
      // left out when drawing still count here.
      for (double v : loads.DistLoad[e]) maxElem = std::max(maxElem, std::abs(v));
    }
    for (int t = 1; t <= loads.TrapCount; ++t) {
      for (double v : loads.TrapValues[t]) maxElem = std::max(maxElem, std::abs(v));
    }
  }

  c.SetDrawWidth(1);
  const double w = c.WidthPixels(), h = c.HeightPixels();
  // The square fills the shorter side and the longer side gets the surplus: 800 by 400 pixels with
  // half 10 gives rx 2, a window 40 wide and 20 high, and equal units both ways. Top is larger
  // than bottom, so Y grows upwards.
  const double rx = w >= h ? w / h : 1, ry = w >= h ? 1 : h / w;
  const double left = cx - half * rx, right = cx + half * rx, top = cy + half * ry, bottom = cy - half * ry;
  if (!Finite({base, loadUnit, style.Unit, left, right, top, bottom})) return false;
  c.Scale(left, top, right, bottom);

  // Axis mark, with the acceleration arrows of the pattern at its corner.
  const double axisLen = 0.1 * (right - left) * SizeValue(s.AxisSizeText) / 5;
  if (s.AxisMarkPos > 0) {
    // Position 1 is bottom right, 2 bottom left, 4 top right and any other positive value top
    // left.
    const bool rightCol = s.AxisMarkPos == 1 || s.AxisMarkPos == 4;
    const bool bottomRow = s.AxisMarkPos == 1 || s.AxisMarkPos == 2;
    const PicturePoint o{left + (rightCol ? 0.88 : 0.12) * (right - left), top + (bottomRow ? 0.95 : 0.12) * (bottom - top)};
    const struct {
      double x, y, z;
      platform::VbColor color;
      const char* name;
    } axes[] = {{0, 0, axisLen, platform::RGB(255, 0, 0), "Z"}, {axisLen, 0, 0, platform::RGB(0, 255, 0), "X"},
                {0, axisLen, 0, platform::RGB(0, 0, 255), "Y"}};
    for (const auto& a : axes) {
      const PreviewPoint p = AddPreviewProjection(a.x, a.y, a.z);
      c.Line(o.X, o.Y, o.X + p.X, o.Y + p.Y, a.color);
      c.SetCurrentX(o.X + p.X);
      c.SetCurrentY(o.Y + p.Y);
      c.Print(a.name);
    }
    if (maxAccel > 0 && img.ChkAcce == 1 && pattern != nullptr) {
      c.SetDrawWidth(3);
      const double a = SizeValue(img.TxtAcceMax);
      // With g at the maximum and a at 5 the result is axisLen / 12, so the shaft offset of 9
      // reaches 0.75 axisLen along its axis. The strokes start at the tip o and run to the
      // negative side for a positive g.
      const auto len = [&](double g) { return axisLen * g / maxAccel / 12 * a / 5; };
      if (pattern->GX != 0) {
        AccelArrow(c, o, {{{-4.5, 0, 1.5}, {-4.5, 0, -1.5}, {-9, 0, 0}}}, len(pattern->GX), platform::RGB(0, 255, 0));
      }
      if (pattern->GY != 0) {
        AccelArrow(c, o, {{{0, -4.5, 1.5}, {0, -4.5, -1.5}, {0, -9, 0}}}, len(pattern->GY), platform::RGB(0, 0, 255));
      }
      if (pattern->GZ != 0) {
        const double l = len(pattern->GZ);
        const platform::VbColor red = platform::RGB(255, 0, 0);
        // The vertical arrow is laid out in picture coordinates instead of being projected, so it
        // stands upright; a positive GZ puts the shaft under o, pointing up.
        c.Line(o.X, o.Y, o.X - l, o.Y - 3 * l, red);
        c.Line(o.X, o.Y, o.X + l, o.Y - 3 * l, red);
        c.Line(o.X, o.Y, o.X, o.Y - 6 * l, red);
      }
    }
  }

  // Nodes: the point, in the mass colour and two pixels wider for a node
  // with mass, and the number.
  const double dotValue = std::nearbyint(SizeValue(s.NodePointSizeText));
  const platform::VbColor massColor = platform::RGB(
      static_cast<int>(std::nearbyint(basic::Val(img.TxtMassDspCol[0]))),
      static_cast<int>(std::nearbyint(basic::Val(img.TxtMassDspCol[1]))),
      static_cast<int>(std::nearbyint(basic::Val(img.TxtMassDspCol[2]))));
  for (int i = 1; i <= n; ++i) {
    // Written as a negated range so that NaN fails too, since the casts to int need a value that
    // fits. It applies even with the points hidden, and a size of 0 ends the drawing at the first
    // node.
    if (!(dotValue >= 1 && dotValue < 32768)) return false;
    c.SetDrawWidth(static_cast<int>(dotValue));
    if (s.ShowNodePoint) {
      const double mass = m.Nodes.Rec[i].Mass;
      if (mass > 0) {
        const double wide = std::nearbyint(dotValue + 2);
        c.SetDrawWidth(static_cast<int>(wide));
        c.SetForeColor(massColor);
      } else {
        c.SetForeColor(kBlack);
      }
      c.PSet(pic[i].X, pic[i].Y);
    }
    if (s.ShowNodeNo) {
      c.SetDrawWidth(1);
      c.SetForeColor(kBlack);
      // The white point sets where Print starts; with font size 10 and base 1 the label begins 0.3
      // left of the node and 3.1 above it.
      c.PSet(pic[i].X - 0.3 * base, pic[i].Y + 0.31 * c.FontSize() * base, kWhite);
      c.Print(basic::Str(static_cast<std::int32_t>(i)));
    }
  }

  // Supports, with the model picture's symbols at the preview's unit.
  if (s.ShowSupports) {
    for (int i = 1; i <= n; ++i) {
      const std::string& kind = m.Nodes.Rec[i].SupportKind;
      if (PreviewDrawsSupport(kind)) drawing::DrawSupportSymbol(c, terms, pic[i], kind, style);
    }
  }

  // Members and material numbers.
  const auto inModel = [n](int node) { return node >= 1 && node <= n; };
  for (int e = 1; e <= m.Elems.Count; ++e) {
    const ElemRecord& r = m.Elems.Rec[e];
    if (!inModel(r.StartNode) || !inModel(r.EndNode)) continue;
    PicturePoint R = pic[r.StartNode], L = pic[r.EndNode];
    if (L.X > R.X) std::swap(R, L);
    c.SetDrawWidth(1);
    c.Line(R.X, R.Y, L.X, L.Y, r.Material > 0 ? kBlack : platform::RGB(200, 200, 200));
    if (s.ShowMatNo) {
      // After the swap R is the right end, and the number sits a twentieth of the length from the
      // middle towards it: ends at X 0 and 10 give 5.5.
      const double qx = (R.X + L.X) / 2 + (R.X - L.X) / 20, qy = (R.Y + L.Y) / 2 + (R.Y - L.Y) / 20;
      c.SetForeColor(platform::RGB(0, 0, 255));
      c.PSet(qx - 0.3 * base, qy + 0.15 * c.FontSize() * base, kWhite);
      c.Print(basic::Str(static_cast<std::int32_t>(r.Material + s.MatOffset)) + " ");
      c.SetForeColor(kBlack);
    }
  }

  // Status line.
  c.PSet(left, top, kWhite);
  c.Print("節点数=" + basic::Str(static_cast<std::int32_t>(n)) + " 要素数=" +
          basic::Str(static_cast<std::int32_t>(m.Elems.Count)) + " Ｚ軸回転角=" + basic::Str(s.RotSum));

  if (!loadsShown) return true;
  const PatternLoads& loads = pattern->Loads;
  c.SetDrawWidth(loadWidth);
  c.SetForeColor(platform::RGB(255, 0, 255));
  for (int i = 1; i <= n; ++i) {
    const auto& f = loads.PointLoad[i];
    for (int k = 0; k < 3; ++k) {
      const double v = f[static_cast<std::size_t>(k)];
      if (v == 0) continue;
      const double ru = LoadArrowRatio(v, maxNode) * loadUnit;
      if (k < 2) {
        drawing::TipArrow(c, terms, pic[i], k, ru);
      } else {
        drawing::UprightTipArrow(c, pic[i], ru);
      }
    }
  }
  c.SetDrawWidth(1);
  c.SetForeColor(platform::RGB(0, 200, 0));
  for (int e = 1; e <= m.Elems.Count; ++e) {
    const ElemRecord& r = m.Elems.Rec[e];
    // Members without a material are drawn in grey above but get no load arrows.
    if (r.Material <= 0 || !inModel(r.StartNode) || !inModel(r.EndNode)) continue;
    const auto& q = loads.DistLoad[e];
    for (int k = 0; k < 3; ++k) {
      const double v = q[static_cast<std::size_t>(k)];
      if (v == 0) continue;
      const double ratio = LoadArrowRatio(v, maxElem);
      drawing::TrapezoidBandArrows(c, terms, {pic[r.StartNode], pic[r.EndNode], k, ratio, ratio, loadUnit});
    }
  }
  c.SetDrawWidth(loadWidth);
  c.SetForeColor(platform::RGB(0, 0, 255));
  for (int i = 1; i <= n; ++i) {
    const auto& mo = loads.MomentLoad[i];
    for (int k = 0; k < 3; ++k) {
      const double v = mo[static_cast<std::size_t>(k)];
      if (v != 0) drawing::DrawCouple(c, terms, pic[i], k, LoadArrowRatio(v, maxMoment), loadUnit, false, [] {});
    }
  }
  c.SetDrawWidth(1);
  c.SetForeColor(platform::RGB(0, 140, 0));
  for (int t = 1; t <= loads.TrapCount; ++t) {
    const auto [s1, s2] = loads.TrapNodes[t];
    if (!inModel(s1) || !inModel(s2)) continue;
    const auto& q = loads.TrapValues[t];  // start X, Y, Z, end X, Y, Z
    for (std::size_t k = 0; k < 3; ++k) {
      // Only a component that is zero at both ends is dropped; a triangular load of 0 to 10 with
      // maxElem 10 keeps the ratios 0 and 1.
      if (q[k] == 0 && q[k + 3] == 0) continue;
      const drawing::LoadBand band{pic[s1], pic[s2], static_cast<int>(k), LoadArrowRatio(q[k], maxElem),
                                   LoadArrowRatio(q[k + 3], maxElem), loadUnit};
      drawing::TrapezoidBandArrows(c, terms, band);
    }
  }
  return true;
}

}  // namespace

bool DrawAddPreview(platform::Canvas& c, const ImgSetSettings& img, const ModelTables& structure, double maxAccel,
                    const AddPreviewSettings& s) {
  // Only CanvasOverflow becomes false; any other exception passes on to the caller.
  try {
    return DrawPreview(c, img, structure, maxAccel, s);
  } catch (const platform::CanvasOverflow&) {
    return false;  // what was drawn stays; the caller warns
  }
}

}  // namespace frame
