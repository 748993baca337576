/*
 * Projects each node once into a table of picture points, and takes every member, support and load
 * position from that table. The bounds of those points set the canvas scale, and a length derived
 * from the scale sizes the node numbers, supports and arrows, so the projection has to be finished
 * before anything is drawn. Drawing then runs from the axis mark through members, nodes, supports
 * and the status line to the loads, later items covering earlier ones. The added structure is only
 * read; what changes is the state of the canvas, such as scale, colour and line width, which the
 * steps set for one another.
 */
#include "frame/generate/structure_addition_preview.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/basic/number_text.h"
#include "common/geometry/plane_geometry.h"

namespace frame {

namespace {

// These two angles shorten the three axes equally: one unit along X lands at (0.707, 0.408), along
// Y at (-0.707, 0.408) and along Z at (0, 0.816), each about 0.816 long in the picture.
constexpr double kAzimuth = 45;
constexpr double kElevation = 35.26438968;

double SizeValue(const std::string& text) { return basic::Val(text); }

// An arrow with its tip at p, pointing along the model direction d, of
// picture length len.
void Arrow(platform::Canvas& c, PreviewPoint p, double dx, double dy, double dz, double len) {
  // Only the direction of d counts, since it is scaled to len afterwards. A direction along the
  // line of sight projects to nothing and has no arrow.
  const PreviewPoint d = AddPreviewProjection(dx, dy, dz);
  const double n = std::hypot(d.X, d.Y);
  if (n == 0 || len == 0) return;
  const double ux = d.X / n * len, uy = d.Y / n * len;
  const PreviewPoint tail{p.X - ux, p.Y - uy};
  c.Line(tail.X, tail.Y, p.X, p.Y);
  // Barbs at a quarter of the length.
  const double bx = ux * 0.25, by = uy * 0.25;
  // Each barb runs back a quarter of the length and sideways an eighth, the two on opposite sides
  // of the shaft.
  c.Line(p.X, p.Y, p.X - bx - by * 0.5, p.Y - by + bx * 0.5);
  c.Line(p.X, p.Y, p.X - bx + by * 0.5, p.Y - by - bx * 0.5);
}

}  // namespace

PreviewPoint AddPreviewProjection(double x, double y, double z) {
  const double ca = std::cos(geometry::DegToRad(kAzimuth)), sa = std::sin(geometry::DegToRad(kAzimuth));
  const double ce = std::cos(geometry::DegToRad(kElevation)), se = std::sin(geometry::DegToRad(kElevation));
  return {x * ca - y * sa, (x * sa + y * ca) * se + z * ce};
}

void DrawAddPreview(platform::Canvas& c, const AddStructure& add, const AddPreviewSettings& s) {
  const ModelTables& m = add.Model;
  c.Scale();
  c.SetBackColor(platform::RGB(255, 255, 255));
  c.Cls();
  c.SetForeColor(platform::RGB(0, 0, 0));
  const double fontSizes[] = {12, 10, 8};
  c.SetFontSize(fontSizes[std::clamp(s.FontSizeIndex, 0, 2)]);
  const int n = m.Nodes.Count;
  // Entry 0 stays unused so that pic has the same 1-based numbers as the nodes.
  std::vector<PreviewPoint> pic(static_cast<std::size_t>(n) + 1);
  double maxX = -99999999, maxY = -99999999, minX = 99999999, minY = 99999999;
  for (int i = 1; i <= n; ++i) {
    const NodeRecord& r = m.Nodes.Rec[i];
    pic[i] = AddPreviewProjection(r.X, r.Y, r.Z);
    maxX = std::max(maxX, pic[i].X);
    minX = std::min(minX, pic[i].X);
    maxY = std::max(maxY, pic[i].Y);
    minY = std::min(minY, pic[i].Y);
  }
  // Without any extent half would be 0 and the scale below would collapse. A structure flat in
  // only one picture direction still passes.
  if (n < 1 || (maxX - minX == 0 && maxY - minY == 0)) return;
  const double cx = (maxX + minX) / 2, cy = (maxY + minY) / 2;
  // The larger half extent plus 20 percent serves both directions, which keeps the picture
  // undistorted. Extents of 10 by 4 give half = 6; on a 400 by 200 canvas rx is 2, so the window
  // is 24 by 12 and a pixel is 0.06 both ways.
  const double half = std::max((maxX - minX) / 2 * 1.2, (maxY - minY) / 2 * 1.2);
  // On a canvas at least as wide as high this is the model length that covers 80 twips, so symbols
  // keep their size on the picture whatever the size of the structure.
  const double base = 2 * half / 100 * 8000 / c.HeightTwips();
  const double w = c.WidthPixels(), h = c.HeightPixels();
  const double rx = w >= h ? w / h : 1, ry = w >= h ? 1 : h / w;
  const double left = cx - half * rx, right = cx + half * rx, top = cy + half * ry, bottom = cy - half * ry;
  // Top is the larger value, so picture y grows upward.
  c.Scale(left, top, right, bottom);
  c.SetDrawWidth(1);

  // Axis mark.
  const double axisLen = 0.1 * (right - left) * SizeValue(s.AxisSizeText) / 5;
  if (s.AxisMarkPos > 0) {
    const bool rightCol = s.AxisMarkPos == 1 || s.AxisMarkPos == 4;
    const bool bottomRow = s.AxisMarkPos == 1 || s.AxisMarkPos == 2;
    const double ox = left + (rightCol ? 0.88 : 0.12) * (right - left);
    const double oy = top + (bottomRow ? 0.95 : 0.12) * (bottom - top);
    const struct {
      double x, y, z;
      platform::VbColor color;
      const char* name;
    } axes[] = {{0, 0, axisLen, platform::RGB(255, 0, 0), "Z"}, {axisLen, 0, 0, platform::RGB(0, 255, 0), "X"},
                {0, axisLen, 0, platform::RGB(0, 0, 255), "Y"}};
    for (const auto& a : axes) {
      const PreviewPoint p = AddPreviewProjection(a.x, a.y, a.z);
      c.Line(ox, oy, ox + p.X, oy + p.Y, a.color);
      c.SetCurrentX(ox + p.X);
      c.SetCurrentY(oy + p.Y);
      c.Print(a.name);
    }
  }

  // Members and material numbers.
  for (int e = 1; e <= m.Elems.Count; ++e) {
    const ElemRecord& r = m.Elems.Rec[e];
    // Both numbers index pic, so a member naming a node outside 1..n is passed over.
    if (r.StartNode < 1 || r.EndNode < 1 || r.StartNode > n || r.EndNode > n) continue;
    PreviewPoint R = pic[r.StartNode], L = pic[r.EndNode];
    // R becomes the right-hand end. The number sits a twentieth of the member's extent from the
    // middle towards it, so two diagonals crossing at their middles, say (0,0)-(10,10) and
    // (0,10)-(10,0), are labelled at (5.5,5.5) and (5.5,4.5).
    if (L.X > R.X) std::swap(R, L);
    c.Line(R.X, R.Y, L.X, L.Y, r.Material > 0 ? platform::RGB(0, 0, 0) : platform::RGB(200, 200, 200));
    if (s.ShowMatNo) {
      const double qx = (R.X + L.X) / 2 + (R.X - L.X) / 20, qy = (R.Y + L.Y) / 2 + (R.Y - L.Y) / 20;
      c.SetCurrentX(qx - 0.3 * base);
      c.SetCurrentY(qy + 0.15 * c.FontSize() * base);
      c.SetForeColor(platform::RGB(0, 0, 255));
      // Shows the number the member will have after the merge: material 3 with offset 10 reads 13.
      c.Print(basic::Str(static_cast<std::int32_t>(r.Material + s.MatOffset)) + " ");
      c.SetForeColor(platform::RGB(0, 0, 0));
    }
  }

  // Nodes.
  const int dot = std::max(1, static_cast<int>(std::nearbyint(SizeValue(s.NodePointSizeText))));
  for (int i = 1; i <= n; ++i) {
    if (s.ShowNodePoint) {
      c.SetDrawWidth(dot);
      c.PSet(pic[i].X, pic[i].Y, platform::RGB(0, 0, 0));
    }
    if (s.ShowNodeNo) {
      c.SetDrawWidth(1);
      c.SetCurrentX(pic[i].X - 0.3 * base);
      c.SetCurrentY(pic[i].Y + 0.31 * c.FontSize() * base);
      c.Print(basic::Str(static_cast<std::int32_t>(i)));
    }
  }
  c.SetDrawWidth(1);

  // Supports: a fixed base, a pin, other kinds as a small triangle.
  if (s.ShowSupports) {
    // Sizes below 1 count as 1, so the symbol can't vanish; size 5 makes u equal to base.
    const double u = base * std::max(1.0, SizeValue(s.SupSizeText)) / 5;
    for (int i = 1; i <= n; ++i) {
      const std::string& kind = m.Nodes.Rec[i].SupportKind;
      if (kind.empty() || kind == "自由") continue;
      const double x = pic[i].X, y = pic[i].Y;
      // Supports in the upper quarter of the fitted height open upward, the others downward.
      const double sg = y > cy + 0.5 * half ? 1 : -1;
      // The pin kind is known under two spellings, full-width and half-width. It gets a circle in
      // addition to the triangle and base line that every kind drawn here has.
      if (kind == "ピン支持" || kind == "ﾋﾟﾝ支持") c.Circle(x, y, 2 * u);
      c.Line(x, y, x + 2 * u, y + 3.4 * sg * u);
      c.Line(x, y, x - 2 * u, y + 3.4 * sg * u);
      c.Line(x - 3 * u, y + 3.4 * sg * u, x + 3 * u, y + 3.4 * sg * u);
    }
  }

  // Status line.
  c.SetCurrentX(left);
  c.SetCurrentY(top);
  c.Print("節点数=" + basic::Str(static_cast<std::int32_t>(n)) + " 要素数=" +
          basic::Str(static_cast<std::int32_t>(m.Elems.Count)) + " Ｚ軸回転角=" + basic::Str(s.RotSum));

  // The pattern number is checked before it indexes the table. The status line is already drawn by
  // now and appears without loads too.
  if (!s.ShowLoads || s.Pattern < 1 || s.Pattern > kMaxLoadPatterns) return;
  const PatternLoads& loads = m.Patterns.Rec[s.Pattern].Loads;
  // Point loads and member loads are scaled apart, each against its own largest value, so arrow
  // lengths compare only within one kind.
  double maxNode = 0, maxElem = 0;
  for (int i = 1; i <= n; ++i) {
    for (double v : loads.PointLoad[i]) maxNode = std::max(maxNode, std::abs(v));
  }
  for (int e = 1; e <= m.Elems.Count; ++e) {
    for (double v : loads.DistLoad[e]) maxElem = std::max(maxElem, std::abs(v));
  }
  const double unit = base * std::max(1.0, SizeValue(s.LoadSizeText)) / 5 * 8;
  c.SetDrawWidth(2);
  c.SetForeColor(platform::RGB(255, 0, 0));
  for (int i = 1; i <= n && maxNode > 0; ++i) {
    const auto& f = loads.PointLoad[i];
    // One arrow per component, its tip at the node and its direction following the sign. With a
    // largest value of 10, a load of -5 gets half of unit. The maxNode test in the loop keeps the
    // division from 0.
    if (f[0] != 0) Arrow(c, pic[i], f[0], 0, 0, unit * std::abs(f[0]) / maxNode);
    if (f[1] != 0) Arrow(c, pic[i], 0, f[1], 0, unit * std::abs(f[1]) / maxNode);
    if (f[2] != 0) Arrow(c, pic[i], 0, 0, f[2], unit * std::abs(f[2]) / maxNode);
  }
  c.SetDrawWidth(1);
  c.SetForeColor(platform::RGB(0, 200, 0));
  for (int e = 1; e <= m.Elems.Count && maxElem > 0; ++e) {
    const ElemRecord& r = m.Elems.Rec[e];
    if (r.Material <= 0 || r.StartNode < 1 || r.EndNode < 1 || r.StartNode > n || r.EndNode > n) continue;
    const auto& q = loads.DistLoad[e];
    for (int k = 0; k < 3; ++k) {
      if (q[k] == 0) continue;
      // Member load arrows reach at most 0.6 of unit, shorter than the longest point load may be.
      const double len = unit * 0.6 * std::abs(q[k]) / maxElem;
      const double d[3] = {k == 0 ? q[k] : 0, k == 1 ? q[k] : 0, k == 2 ? q[k] : 0};
      // A member load is shown by two equal arrows, one at each end node, along the model axis of
      // its component.
      Arrow(c, pic[r.StartNode], d[0], d[1], d[2], len);
      Arrow(c, pic[r.EndNode], d[0], d[1], d[2], len);
    }
  }
  c.SetForeColor(platform::RGB(0, 0, 0));
}

}  // namespace frame
