#include "vibration/resp_drawing/resp_picture.h"

#include <algorithm>
#include <cmath>

#include "common/basic/number_text.h"
#include "common/drawing/load_symbols.h"
#include "common/format/number_format.h"

namespace vibration {

namespace {

using drawing::PicturePoint;

constexpr platform::VbColor kBlack = platform::RGB(0, 0, 0);
constexpr platform::VbColor kWhite = platform::RGB(255, 255, 255);
constexpr platform::VbColor kGreen = platform::RGB(0, 255, 0);
// A view looks straight down when its elevation is beyond this.
constexpr double kPlanView = 89.9;

bool IsNode(const VibStructTables& s, int n) { return n >= 1 && n <= s.NodeCount; }

// All nodes projected onto one point: no extent either way beyond the
// rounding of the projection (a vertical line seen from straight above
// keeps an extent of the order of 1e-16 of its height).
bool OnOnePoint(const drawing::FitBox& box) {
  const double size = std::max({std::abs(box.MaxX), std::abs(box.MinX), std::abs(box.MaxY), std::abs(box.MinY), 1.0});
  return box.MaxX - box.MinX <= 1e-12 * size && box.MaxY - box.MinY <= 1e-12 * size;
}

// A settings number raised to 1 when below, and the widths it gives.
double SizeOf(const std::string& text) { return std::max(1.0, basic::ValOrZero(text)); }

struct LoadMaxima {
  double Point = 0, Moment = 0, Dist = 0;
};

LoadMaxima MaximaOf(const VibStructTables& s) {
  LoadMaxima m;
  for (int i = 1; i <= s.NodeCount; ++i) {
    for (int d = 1; d <= 3; ++d) {
      m.Point = std::max(m.Point, std::abs(s.LoadF[i][static_cast<std::size_t>(d)]));
      m.Moment = std::max(m.Moment, std::abs(s.LoadM[i][static_cast<std::size_t>(d)]));
    }
  }
  for (int e = 1; e <= s.ElemCount; ++e) {
    for (int d = 1; d <= 3; ++d) m.Dist = std::max(m.Dist, std::abs(s.LoadD[e][static_cast<std::size_t>(d)]));
  }
  for (int t = 1; t <= s.TdCount; ++t) {
    for (int d = 1; d <= 6; ++d) m.Dist = std::max(m.Dist, std::abs(s.Td[t].Load[static_cast<std::size_t>(d)]));
  }
  return m;
}

// Point loads: arrows with their tips at the nodes, X and Y in model
// planes, Z upright (a dot in a plan view).
// The share of a load drawn: by CalcDspRatio on screen, the whole size with
// the load's sign in the report.
double ShareOf(double value, double maximum, bool fullSize) {
  return fullSize ? (value < 0 ? -1.0 : 1.0) : CalcDspRatio(value, maximum);
}

void DrawPointLoads(platform::Canvas& pic, const VibStructTables& s, const RespPictureGeometry& g, double L,
                    int lineWidth, double elevation, bool fullSize) {
  pic.SetDrawWidth(lineWidth);
  pic.SetForeColor(platform::RGB(255, 0, 255));
  for (int i = 1; i <= s.NodeCount; ++i) {
    const PicturePoint& p = g.NodePic[static_cast<std::size_t>(i)];
    for (int d = 1; d <= 3; ++d) {
      const double v = s.LoadF[i][static_cast<std::size_t>(d)];
      if (v == 0) continue;
      const double r = ShareOf(v, g.MaxPointLoad, fullSize);
      if (d < 3) {
        drawing::TipArrow(pic, g.Terms, p, d - 1, r * L);
      } else if (std::abs(elevation) > kPlanView) {
        drawing::PlanViewDot(pic, p, 5, lineWidth);
      } else {
        drawing::UprightTipArrow(pic, p, r * L);
      }
    }
  }
}

// A load along a line in a plan view along Z: a dot at each end joined by a
// thin line.
void PlanViewBand(platform::Canvas& pic, const PicturePoint& a, const PicturePoint& b) {
  drawing::PlanViewDot(pic, a, 5, 1);
  drawing::PlanViewDot(pic, b, 5, 1);
  pic.Line(a.X, a.Y, b.X, b.Y);
}

void DrawUniformLoads(platform::Canvas& pic, const VibStructTables& s, const RespPictureGeometry& g, double L,
                      bool shown, double elevation, bool fullSize) {
  pic.SetDrawWidth(1);
  pic.SetForeColor(platform::RGB(0, 200, 0));
  if (!shown) return;
  for (int e = 1; e <= s.ElemCount; ++e) {
    const VibElemRow& r = s.Elems[e];
    if (r.Mat < 1 || !IsNode(s, r.Node1) || !IsNode(s, r.Node2)) continue;
    const PicturePoint& a = g.NodePic[static_cast<std::size_t>(r.Node1)];
    const PicturePoint& b = g.NodePic[static_cast<std::size_t>(r.Node2)];
    for (int d = 1; d <= 3; ++d) {
      const double q = s.LoadD[e][static_cast<std::size_t>(d)];
      if (q == 0) continue;
      if (d == 3 && std::abs(elevation) > kPlanView) {
        PlanViewBand(pic, a, b);
        continue;
      }
      const double ratio = ShareOf(q, g.MaxDistLoad, fullSize);
      drawing::UniformBandArrows(pic, g.Terms, {a, b, d - 1, ratio, ratio, L});
    }
  }
}

void DrawMomentLoads(platform::Canvas& pic, const VibStructTables& s, const RespPictureGeometry& g, double L,
                     int lineWidth, bool shown, bool fullSize) {
  pic.SetDrawWidth(lineWidth);
  pic.SetForeColor(platform::RGB(0, 0, 255));
  if (!shown) return;
  for (int i = 1; i <= s.NodeCount; ++i) {
    for (int d = 1; d <= 3; ++d) {
      const double v = s.LoadM[i][static_cast<std::size_t>(d)];
      if (v == 0) continue;
      drawing::DrawCouple(pic, g.Terms, g.NodePic[static_cast<std::size_t>(i)], d - 1,
                          ShareOf(v, g.MaxMomentLoad, fullSize), L, false, [] {});
    }
  }
}

void DrawTrapezoidLoads(platform::Canvas& pic, const VibStructTables& s, const RespPictureGeometry& g, double L,
                        bool shown, double elevation) {
  pic.SetDrawWidth(1);
  pic.SetForeColor(platform::RGB(0, 140, 0));
  if (!shown) return;
  for (int t = 1; t <= s.TdCount; ++t) {
    const VibTrapRow& r = s.Td[t];
    if (!IsNode(s, r.Node1) || !IsNode(s, r.Node2)) continue;
    const PicturePoint& a = g.NodePic[static_cast<std::size_t>(r.Node1)];
    const PicturePoint& b = g.NodePic[static_cast<std::size_t>(r.Node2)];
    for (int d = 1; d <= 3; ++d) {
      const double v1 = r.Load[static_cast<std::size_t>(d)], v2 = r.Load[static_cast<std::size_t>(d + 3)];
      if (v1 == 0 && v2 == 0) continue;
      if (d == 3 && std::abs(elevation) > kPlanView) {
        PlanViewBand(pic, a, b);
        continue;
      }
      drawing::TrapezoidBandArrows(pic, g.Terms,
                                   {a, b, d - 1, CalcDspRatio(v1, g.MaxDistLoad), CalcDspRatio(v2, g.MaxDistLoad), L});
    }
  }
}

void DrawDisplacedShape(platform::Canvas& pic, const RespStepShape& shape, const RespPictureOptions& o,
                        RespPictureGeometry& g) {
  const VibAnalysisModel& m = *shape.Model;
  const int n = m.NodeCount();
  g.ShapePic.assign(static_cast<std::size_t>(std::max(n, 0)) + 1, {});
  for (int k = 1; k <= n; ++k) {
    g.ShapePic[static_cast<std::size_t>(k)] =
        DisplacedPoint(g.Terms, m, k, shape.Disp(k), shape.DMax, g.DeformFactor, g.Unit);
  }
  for (int e = 1; e <= m.ElemCount(); ++e) {
    const AnalysisElem& el = m.Elems[static_cast<std::size_t>(e)];
    // The report also draws the links of the joints.
    const bool drawn = o.ReportCopy ? el.Section >= 1 : DrawnInShape(el, false);
    if (!drawn || el.Node1 < 1 || el.Node1 > n || el.Node2 < 1 || el.Node2 > n) continue;
    pic.SetDrawWidth(e == shape.MaxElem && o.MaxElemThick ? 3 : 1);
    const platform::VbColor colour =
        o.AxialColours ? AxialForceColour(shape.AxialForce(e), shape.NMax, shape.NMin) : kBlack;
    const PicturePoint& a = g.ShapePic[static_cast<std::size_t>(el.Node1)];
    const PicturePoint& b = g.ShapePic[static_cast<std::size_t>(el.Node2)];
    pic.Line(a.X, a.Y, b.X, b.Y, colour);
    g.ShapeElems.push_back(e);
  }
}

// The ring at the node of the chosen maximum, at its undisplaced place,
// with its number.
void DrawMaxNodeRing(platform::Canvas& pic, const RespStepShape& shape, const RespPictureGeometry& g) {
  const VibAnalysisModel& m = *shape.Model;
  if (shape.MaxNode < 1 || shape.MaxNode > m.NodeCount()) return;
  const PicturePoint p = DisplacedPoint(g.Terms, m, shape.MaxNode, {0, 0, 0}, 1, 0, g.Unit);
  pic.SetDrawWidth(1);
  pic.Circle(p.X, p.Y, 1.5 * g.Unit, platform::RGB(255, 0, 0));
  pic.SetForeColor(platform::RGB(255, 0, 0));
  pic.SetCurrentX(p.X);
  pic.SetCurrentY(p.Y);
  pic.Print(" " + std::to_string(shape.MaxNode));
}

}  // namespace

double CalcDspRatio(double value, double maximum) {
  const double c = maximum > 0 ? value / maximum : 1;
  const double a = std::abs(c) > 0.5 ? std::abs(c) : 0.8 * std::abs(c) + 0.1;
  return c < 0 ? -a : a;
}

platform::VbColor AxialForceColour(double n, double nMax, double nMin) {
  const auto part = [](double v) { return std::clamp(static_cast<int>(std::nearbyint(v)), 0, 255); };
  if (n > 0 && nMax > 1e-8) {
    const double q = n / nMax;
    if (std::abs(q) < 1e-7) return kGreen;
    const double v = std::clamp(q, 0.0, 1.0);
    return platform::RGB(part(100 + 155 * std::sqrt(v)), part(255 * std::sqrt(1 - v)), 0);
  }
  if (n < 0 && nMin < -1e-8) {
    const double q = n / nMin;
    if (std::abs(q) < 1e-7) return kGreen;
    const double v = std::clamp(q, 0.0, 1.0);
    return platform::RGB(0, part(255 * std::sqrt(1 - v)), part(100 + 155 * std::sqrt(v)));
  }
  return kGreen;
}

std::string TimeLabel(double seconds, std::int16_t sigDigits) {
  return "時間" + format::FormatSig(seconds, sigDigits) + "(sec)";
}

drawing::PicturePoint DisplacedPoint(const drawing::ViewTerms& terms, const VibAnalysisModel& m, int node,
                                     const std::array<double, 3>& d, double dMax, double deform, double unit) {
  const AnalysisNode& p = m.Nodes[static_cast<std::size_t>(node)];
  // The analysis model is in metres; the picture in the structure's unit.
  const double toUnit = m.LengthToMetre > 0 ? 1 / m.LengthToMetre : 1;
  const double f = dMax > 0 ? deform * unit / dMax : 0;
  return drawing::Zahyo_To_Pic(terms, p.X * toUnit + d[0] * f, p.Y * toUnit + d[1] * f, p.Z * toUnit + d[2] * f);
}

bool DrawnInShape(const AnalysisElem& e, bool withoutMaterial) {
  if (e.Member == 0) return false;  // a joint's link
  return e.Section >= 1 || withoutMaterial;
}

RespPictureGeometry DrawRespPicture(platform::Canvas& pic, const VibStructTables& s, const RespPictureInput& in,
                                    const RespPictureOptions& o, const picture::VibView& view) {
  RespPictureGeometry g;
  pic.Scale();
  pic.SetDrawWidth(1);
  pic.SetBackColor(kWhite);
  pic.Cls();
  pic.SetForeColor(kBlack);
  if (o.ReportCopy && o.FontSetting == 2) {
    pic.SetFontSize(8);
  } else if (const std::optional<double> size = picture::FontSizeOfSetting(o.FontSetting)) {
    pic.SetFontSize(*size);
  }

  g.Terms = drawing::MakeViewTerms(view.Azimuth, view.Elevation);
  g.Zoom = view.Pan.Zoom;
  g.NodePic = picture::ProjectNodes(s, g.Terms);
  drawing::FitBox box;
  for (int i = 1; i <= s.NodeCount; ++i) box.Grow(g.NodePic[static_cast<std::size_t>(i)]);
  if (s.NodeCount < 2 || box.Empty() || OnOnePoint(box)) return g;
  const drawing::SquareFit fit = drawing::FitSquare(box);
  g.CentreX = fit.CentreX;
  g.CentreY = fit.CentreY;
  g.Half = fit.Half;
  g.Unit = 2 * fit.Half / 100;

  const double loadSize = SizeOf(o.LoadSize);
  const int loadLineWidth = loadSize >= 4 ? 2 : 1;
  const double loadUnit = loadSize * g.Unit / 5;
  const LoadMaxima maxima = MaximaOf(s);
  g.MaxPointLoad = maxima.Point;
  g.MaxMomentLoad = maxima.Moment;
  g.MaxDistLoad = maxima.Dist;

  const double aspect = static_cast<double>(pic.WidthPixels()) / std::max(1, pic.HeightPixels());
  g.Window = drawing::PannedWindow(fit.CentreX, fit.CentreY, fit.Half, fit.Half, view.Pan, aspect);
  pic.Scale(g.Window.Left, g.Window.Top, g.Window.Right, g.Window.Bottom);
  g.Drawn = true;
  const double z = view.Pan.Zoom, u = g.Unit;
  report::ReportPictureCanvas* records = o.ReportCopy ? o.Records : nullptr;
  if (records != nullptr) records->SetTextHeight(2 * u);

  // 1: triad, attention flags, node dots and numbers, joint labels.
  if (const std::optional<PicturePoint> origin = picture::TriadOrigin(pic, o.TriadCorner)) {
    picture::DrawAxisTriad(pic, g.Terms, *origin, pic.ScaleWidth() * 0.1 * basic::ValOrZero(o.TriadSize) / 5);
  }
  // (The report writes these first layers with pens of its own:
  // resp_report_picture.)
  if (o.Flags) {
    picture::DrawAttentionFlags(pic, s, g.NodePic, basic::ValOrZero(o.FlagSize) / 5 * u, picture::ColourOfTexts(o.FlagColour));
  }
  g.Joints = picture::MakeJointLabels(s, "r", " ");
  picture::DrawNodeDotsAndNumbers(pic, g.NodePic, g.Joints,
                                  picture::PictureNodeLabels(o.NodeDots, o.NodeDotSize, o.MemberColouring,
                                                             o.NodeNumbers, o.AutoNodeNumbers, u, z));
  if (o.NodeNumbers) {
    picture::DrawJointLabels(pic, s, g.NodePic, g.Joints, u, z, [](const std::string& l) { return l + " "; });
  }

  // 2, 3: the support symbols, springs, forced displacements and rotations.
  drawing::SupportStyle style =
      picture::PictureSupportStyle(u, o.SupportSize, fit.CentreY, fit.Half, o.KeepSupportsBelow, z);
  pic.SetForeColor(kBlack);
  // The report's rotation labels are 2 support units high and stand a
  // little higher above a mirrored symbol.
  if (o.ReportCopy) style.ReversedLabelFactor = 0.4;
  if (records != nullptr) records->SetTextHeight(2 * style.Unit);
  picture::DrawSupportSymbols(pic, s, g.Terms, g.NodePic, style);
  if (records != nullptr) records->SetTextHeight(2 * u);

  // 4: the members.
  // The report draws a member with a material in grey also when the
  // picture colours it by its material.
  picture::DrawMemberLines(pic, s, g.NodePic, o.ReportCopy && o.MemberColouring == 2 ? 1 : o.MemberColouring);

  // 5–8: the loads.
  if (in.LoadType <= kLoadDynamic) {
    if (o.PointLoads) {
      DrawPointLoads(pic, s, g, loadUnit, loadLineWidth, view.Elevation, o.ReportCopy);
    } else {
      pic.SetDrawWidth(loadLineWidth);
      pic.SetForeColor(platform::RGB(255, 0, 255));
    }
    DrawUniformLoads(pic, s, g, loadUnit, o.DistLoads, view.Elevation, o.ReportCopy);
    DrawMomentLoads(pic, s, g, loadUnit, loadLineWidth, o.MomentLoads, o.ReportCopy);
    DrawTrapezoidLoads(pic, s, g, loadUnit, o.DistLoads && !o.ReportCopy, view.Elevation);
  }

  // 9: the mass points.
  if (o.Masses) {
    std::function<double(int)> massOf = in.MassOf;
    if (!massOf) massOf = [&s](int i) { return s.NodeMass[i]; };
    const double massSize = picture::MarkSizeOfSetting(o.MassSize);
    const int massWidth = o.ReportCopy ? (massSize >= 3 ? static_cast<int>(std::nearbyint(massSize - 1)) : 1)
                                       : static_cast<int>(std::nearbyint(massSize + 2));
    if (records != nullptr) records->SetRecordWidth(massSize >= 3 ? massSize - 1 : 1);
    picture::DrawMassPoints(pic, g.NodePic, massOf, massWidth, picture::ColourOfTexts(o.MassColour));
    if (records != nullptr) records->SetRecordWidth(std::nullopt);
  }

  // 10, 11: element and material numbers, member axes.
  picture::DrawMemberNumbers(pic, s, g.NodePic, o.ElemNumbers, o.MatNumbers, u, z, o.ReportCopy);
  if (o.MemberAxes) {
    // The report draws every axis 2 wide.
    picture::DrawMemberAxes(pic, s, g.Terms, g.NodePic, pic.ScaleWidth() * 0.05 * basic::ValOrZero(o.AxisSize) / 5,
                            o.StrongAxisThick && !o.ReportCopy);
  }

  // 12: the section outlines.
  if (o.SectionDisplay >= 1 && o.SectionDisplay <= 2 && in.Outlines != nullptr) {
    picture::DrawSectionOutlines(
        pic, s, g.Terms, *in.Outlines,
        picture::OutlineSizes(*in.Outlines, s, o.SectionDisplay, u, basic::ValOrZero(o.SectionSize)),
        picture::ColourOfTexts(o.SectionColour));
  }

  // 13, 14: the displaced shape and the time label. The report's copy
  // shows the shape of the run's last result whenever it had a
  // displacement, without the ring, and the time also at step 0.
  // A size no double holds (a settings file edited by hand) draws the
  // shape undisplaced, as a size that is no number does.
  if (o.ReportCopy) {
    g.DeformFactor = basic::ValOrZero(o.DeformSize);
    const RespStepShape* shape = in.Shape;
    if (shape != nullptr && shape->Model != nullptr && shape->DMax > 0) DrawDisplacedShape(pic, *shape, o, g);
    pic.SetForeColor(kBlack);
    pic.SetCurrentX(g.Window.Left);
    pic.SetCurrentY(g.Window.Top);
    pic.Print(TimeLabel(in.Time, in.SigDigits));
    return g;
  }
  if (!in.ResultsPresent) return g;
  g.DeformFactor = basic::ValOrZero(o.DeformSize);
  const RespStepShape* shape = in.Shape;
  if (in.ResultTabShown && shape != nullptr && shape->Model != nullptr && shape->DMax > 0) {
    DrawDisplacedShape(pic, *shape, o, g);
    DrawMaxNodeRing(pic, *shape, g);
  }
  if (in.Step >= 1) {
    pic.SetForeColor(kBlack);
    pic.SetCurrentX(g.Window.Left);
    pic.SetCurrentY(g.Window.Top);
    pic.Print(TimeLabel(in.Time, in.SigDigits));
  }
  return g;
}

}  // namespace vibration
