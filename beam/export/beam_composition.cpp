/*
 * Draws the beam picture onto a vector canvas and turns it into the lines of the two drawing
 * files. A Composer serves one drawing: its constructor fixes the size unit, text height,
 * enlargement factors and load maxima, and Run then goes through the items in a set order, each
 * choosing its layer and drawing with those shared sizes. The diagrams read an AnalysisView of the
 * current pattern and are scaled by their own largest value, while point and moment symbols go
 * through LoadSizeFactor. The two line builders differ in their canvas and in the DxfForm flag,
 * which they set themselves.
 */
#include "beam/export/beam_composition.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "beam/document/beam_units.h"
#include "beam/drawing/beam_picture.h"
#include "beam/drawing/picture_frame.h"
#include "beam/drawing/result_diagrams.h"
#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"

namespace beam {
namespace {

// The settings keep their check boxes as 16-bit numbers; whatever is not 0 counts as checked.
bool On(std::int16_t flag) { return flag != 0; }

std::string Plain(double v) { return basic::PlainNumberText(v); }

// The text's leading number, 0 when it starts with none.
double NumberOf(const std::string& text) { return basic::ValOrZero(text); }

struct Pt {
  double X, Y;
};

// Holds references to the canvas and the input, so both must outlive it. Model and Img are
// dereferenced while it is constructed and must not be null; Results and Figures may be null and
// are tested where they are used.
class Composer {
 public:
  Composer(cad::VectorCanvas& out, const BeamCompositionInput& in)
      : out_(out),
        in_(in),
        m_(*in.Model),
        img_(*in.Img),
        captions_(UnitCaptionsOf(m_.Units)),
        factors_(UnitFactorsOf(m_.Units)),
        maxima_(LoadMaximaOf(m_)) {
    s_ = in.Scale;
    // With scale 1, length 600 and font step 1, u is 6 and the text height is 1.3 × 0.8 × 6 =
    // 6.24.
    u_ = s_ * in.TotalLength / 100;
    f_ = img_.ComboFontSize;
    h_ = (1.6 - 0.3 * f_) * 0.8 * u_;
    // The support and load enlargements never go below 1, so an empty or unreadable setting gives
    // the normal size and not a vanished symbol.
    kS_ = std::max(1.0, NumberOf(img_.TxtSupMax));
    kL_ = std::max(1.0, NumberOf(img_.TxtLoadMax));
    // The sign that turns the moment diagram over; it also goes into the values written at the
    // nodes.
    g_ = On(img_.ChkMomentImgFlg) ? -1 : 1;
    const BeamNodeTable& nodes = m_.Nodes;
    // The outermost node positions decide which fixed supports are drawn as end walls. The nodes
    // are searched in full, so they need not be in order for this.
    xMin_ = xMax_ = nodes.Count >= 1 ? nodes.Rec[1].X : 0;
    for (int i = 2; i <= nodes.Count; ++i) {
      xMin_ = std::min(xMin_, nodes.Rec[i].X);
      xMax_ = std::max(xMax_, nodes.Rec[i].X);
    }
  }

  // The order here is the order in which entities reach the file. An item that is switched off may
  // return before or after choosing its layer, so each item that draws has to select its own layer
  // and not rely on the one before.
  void Run() {
    Beam();
    Flags();
    Supports();
    PointLoads();
    Moments();
    DistLoads();
    MoveSupports();
    MovePointLoads();
    MoveMoments();
    Sections();
    Masses();
    Results();
    NodeNumbers();
    MoveNodeNumbers();
    MaterialNumbers();
    Reactions();
    Captions();
  }

 private:
  void Layer(BeamLayer l) { out_.SelectLayer(static_cast<std::size_t>(l)); }
  void Line(double x1, double y1, double x2, double y2) { out_.Line(x1, y1, x2, y2); }
  void Text(double x, double y, std::string_view text) { out_.Text(x, y, h_, text); }
  double X(double modelX) const { return s_ * modelX; }
  double Z(double v, double vmax) const { return LoadSizeFactor(v, vmax, On(img_.ChkLoadScale)); }
  std::string Unit(std::int16_t flag, const std::string& caption) const {
    return On(flag) ? caption : std::string();
  }
  std::string Value(double v, std::int16_t unitFlag, const std::string& unit, const char* mark) const {
    return ResultLabel(v, img_.TxtValDspValYuko, On(unitFlag), unit, On(img_.ChkValMarkDsp), mark);
  }

  // A symbol's lines in units of kS·u about (x, 0); q0 shifts the heights.
  void SymbolLine(double x, Pt a, Pt b) {
    const double k = kS_ * u_;
    Line(x + a.X * k, a.Y * k, x + b.X * k, b.Y * k);
  }
  void Cross(double x) {
    out_.Circle(x, 0.2 * u_, 0.28 * kS_ * u_);
    SymbolLine(x, {-0.2, -0.16}, {0.2, 0.24});
    SymbolLine(x, {-0.2, 0.24}, {0.2, -0.16});
  }
  void Triangle(double x) {
    SymbolLine(x, {0, 0}, {0.4, -0.68});
    SymbolLine(x, {0, 0}, {-0.4, -0.68});
    SymbolLine(x, {-0.4, -0.68}, {0.4, -0.68});
  }
  // The path's eight points give seven joined strokes, from the beam's axis down to -1.6, where
  // the last line forms the ground.
  void Spring(double x) {
    constexpr Pt kPath[] = {{0, 0}, {0, -0.4}, {-0.2, -0.5}, {0.2, -0.7}, {-0.2, -0.9}, {0.2, -1.1}, {0, -1.2}, {0, -1.6}};
    for (std::size_t i = 0; i + 1 < std::size(kPath); ++i) SymbolLine(x, kPath[i], kPath[i + 1]);
    SymbolLine(x, {-0.4, -1.6}, {0.4, -1.6});
  }

  // The tip stays on the beam's axis and the shaft runs away from it. z carries the load's sign,
  // so a negative load turns the whole arrow, its text included, to the other side. With the load
  // scale on, a load of 50 against a largest of 100 gives z = 0.5, and with kL = 1 and u = 6 a
  // shaft 6 high.
  void PointArrow(double x, double p, const std::string& valueText) {
    const double z = Z(p, maxima_.Point);
    const double k = kL_ * z * u_;
    Line(x, 0, x, 2 * k);
    Line(x, 0, x - 0.2 * k, 0.6 * k);
    Line(x, 0, x + 0.2 * k, 0.6 * k);
    if (On(img_.ChkLoadValDsp)) Text(x + 0.5 * h_, 2 * k - 0.5 * h_, valueText);
  }
  std::string LoadText(double p) const { return Plain(p) + Unit(img_.ChkLoadTanDsp, captions_.Force); }

  // w keeps the sign of the moment and c only its size: a negative moment swaps the two arms left
  // to right, which reverses the sense of turning, while the stem still spans -c to +c. The text
  // height uses the signed factor, so the text of a negative moment goes to the lower end.
  void MomentSymbol(double x, double mv) {
    const double z = Z(mv, maxima_.Moment);
    const double w = 0.8 * kL_ * z * u_;
    const double c = kL_ * std::fabs(z) * u_;
    Line(x, -c, x, c);
    Line(x, c, x - w, c);
    Line(x, -c, x + w, -c);
    Line(x - w, c, x - w / 2, 0.8 * c);
    Line(x - w, c, x - w / 2, 1.2 * c);
    Line(x + w, -c, x + w / 2, -0.8 * c);
    Line(x + w, -c, x + w / 2, -1.2 * c);
    if (On(img_.ChkLoadValDsp)) {
      Text(x + 0.5 * h_, kL_ * z * u_ - 0.5 * h_, " " + Plain(mv) + Unit(img_.ChkLoadTanDsp, captions_.Moment));
    }
  }

  // The position is a base point plus a distance. A base number outside 1 to kBasePoints is taken
  // as the nearest valid one, which keeps the index inside BaseX.
  double MoveX(const MoveNode& n) const {
    const int b = std::clamp<int>(n.BaseNo, 1, kBasePoints);
    return m_.MoveNodes.BaseX[static_cast<std::size_t>(b)] + n.Distance;
  }

  // 1.
  void Beam() {
    Layer(BeamLayer::Beam);
    for (int i = 1; i < m_.Nodes.Count; ++i) Line(X(m_.Nodes.Rec[i].X), 0, X(m_.Nodes.Rec[i + 1].X), 0);
  }

  // 2. The flag as tall beside the supports as the window draws it: its
  // height unit is kS·kF/30 of the size unit u (the window's SupH / 12 ×
  // kF / 5, SupH = 2·kS picture units), so that it follows the beam's
  // length as every other height does.
  void Flags() {
    if (!On(img_.ChkFlag)) return;
    Layer(BeamLayer::Deflection);
    const double kF = NumberOf(img_.TxtFlagMax);
    const double a = s_ * u_ * kS_ * kF / 25;
    const double b = kS_ * kF * u_ / 30;
    for (int i = 1; i <= m_.Nodes.Count; ++i) {
      const std::string& flag = m_.Nodes.Rec[i].Flag;
      // A flag text of blanks alone counts as no flag.
      if (basic::Trim(flag).empty()) continue;
      const double x = X(m_.Nodes.Rec[i].X);
      Line(x, 0, x + 0.75 * a, 6 * b);
      Line(x + 0.5 * a, 4 * b, x + 3 * a, 5 * b);
      Line(x + 0.75 * a, 6 * b, x + 3 * a, 5 * b);
      Text(x + 3 * a, 4.5 * b, flag);
    }
  }

  // 3.
  void Supports() {
    Layer(BeamLayer::Supports);
    for (int i = 1; i <= m_.Nodes.Count; ++i) {
      const BeamNode& n = m_.Nodes.Rec[i];
      if (n.SupportKind != kSupportFixed) continue;
      const double x = X(n.X);
      // The comparison can be exact because xMin_ and xMax_ are copies of these same node values.
      // A wall is hatched on the side away from the beam: left at the smallest X, right at the
      // largest. A fixed support between the ends has no free side and gets the cross.
      if (n.X == xMin_) {
        SymbolLine(x, {0, -2}, {0, 2});
        SymbolLine(x, {0, 0}, {-1, 0});
        for (double c : {1.6, 1.0, 0.4, -0.2, -0.8, -1.4}) SymbolLine(x, {0, c}, {-0.6, c - 0.6});
      } else if (n.X == xMax_) {
        SymbolLine(x, {0, -2}, {0, 2});
        SymbolLine(x, {0, 0}, {1, 0});
        for (double c : {1.2, 0.6, 0.0, -0.6, -1.2, -1.8}) SymbolLine(x, {0, c}, {0.6, c + 0.6});
      } else {
        Cross(x);
      }
    }
    // A second pass, so pinned and spring supports follow all the fixed ones in the file.
    for (int i = 1; i <= m_.Nodes.Count; ++i) {
      const BeamNode& n = m_.Nodes.Rec[i];
      if (n.SupportKind == kSupportPinned) Triangle(X(n.X));
      // Springs of the oldest files under their older name too.
      if (IsSpringKind(n.SupportKind)) Spring(X(n.X));
    }
  }

  // 4.
  void PointLoads() {
    Layer(BeamLayer::PointLoads);
    if (!On(img_.ChkLoad)) return;
    for (int i = 1; i <= m_.Nodes.Count; ++i) {
      // LoadWork is indexed by node number, and 0 means the node carries no load.
      const double p = m_.LoadWork.P[i];
      if (p != 0) PointArrow(X(m_.Nodes.Rec[i].X), p, LoadText(p));
    }
  }

  // 5.
  void Moments() {
    Layer(BeamLayer::Moments);
    if (!On(img_.ChkLoad)) return;
    for (int i = 1; i <= m_.Nodes.Count; ++i) {
      const double mv = m_.LoadWork.M[i];
      if (mv != 0) MomentSymbol(X(m_.Nodes.Rec[i].X), mv);
    }
  }

  // 6.
  void DistLoads() {
    Layer(BeamLayer::DistLoads);
    const double qmax = maxima_.Distributed;
    // The heights below divide by qmax, so without a positive maximum nothing is drawn.
    if (!On(img_.ChkDistLoad) || !(qmax > 0)) return;
    const std::string unit = Unit(img_.ChkLoadTanDsp, captions_.PerLength);
    for (int t = 1; t <= m_.LoadWork.TrapCount; ++t) {
      const BeamTrapLoad& q = m_.LoadWork.Trap[t];
      // A load without length, or with its ends reversed, is passed over.
      if (!(q.EndX > q.StartX)) continue;
      const double x1 = X(q.StartX), x2 = X(q.EndX);
      // The trapezoid's ends are in plain proportion to the largest distributed load and do not
      // use LoadSizeFactor. A value of 5 against a largest of 10, with kL = 1 and u = 6, stands
      // 1.6 × 0.5 × 6 = 4.8 high.
      const double y1 = 1.6 * kL_ * q.StartValue / qmax * u_, y2 = 1.6 * kL_ * q.EndValue / qmax * u_;
      Line(x1, 0, x1, y1);
      // The arrow heads at both ends have a fixed height of 2u, whatever the load's value or the
      // load enlargement.
      Line(x1, 0, x1 - u_, 2 * u_);
      Line(x1, 0, x1 + u_, 2 * u_);
      Line(x2, y2, x1, y1);
      Line(x2, 0, x2, y2);
      Line(x2, 0, x2 - u_, 2 * u_);
      Line(x2, 0, x2 + u_, 2 * u_);
      if (On(img_.ChkLoadValDsp)) {
        Text(x1 + 0.5 * h_, y1 - h_, Plain(q.StartValue) + unit);
        Text(x2 + 0.5 * h_, y2 - h_, Plain(q.EndValue) + unit);
      }
    }
  }

  // 7. A moving condition's spring is drawn under either name, as a
  // node's is.
  void MoveSupports() {
    Layer(BeamLayer::MoveSupports);
    for (int j = 1; j <= m_.MoveNodes.Count; ++j) {
      const MoveNode& n = m_.MoveNodes.Rec[j];
      const double x = X(MoveX(n));
      // A moving fixed support gets the cross wherever it stands, also at an end of the beam,
      // where a node's would be a wall.
      if (n.SupportKind == kSupportFixed) Cross(x);
      if (n.SupportKind == kSupportPinned) Triangle(x);
      if (IsSpringKind(n.SupportKind)) Spring(x);
    }
  }

  // 8.
  void MovePointLoads() {
    Layer(BeamLayer::MovePointLoads);
    if (!On(img_.ChkLoad)) return;
    for (int j = 1; j <= m_.MoveNodes.Count; ++j) {
      const MoveNode& n = m_.MoveNodes.Rec[j];
      if (n.P != 0) PointArrow(X(MoveX(n)), n.P, LoadText(n.P));
    }
  }

  // 9.
  void MoveMoments() {
    Layer(BeamLayer::MoveMoments);
    if (!On(img_.ChkLoad)) return;
    for (int j = 1; j <= m_.MoveNodes.Count; ++j) {
      const MoveNode& n = m_.MoveNodes.Rec[j];
      if (n.M != 0) MomentSymbol(X(MoveX(n)), n.M);
    }
  }

  // 10.
  void Sections() {
    if (img_.OptVesDsp <= 0 || in_.Figures == nullptr) return;
    Layer(BeamLayer::Sections);
    const BeamNodeTable& nodes = m_.Nodes;
    for (int i = 1; i < nodes.Count; ++i) {
      const double x1 = nodes.Rec[i].X, x2 = nodes.Rec[i + 1].X;
      if (!(x2 > x1)) continue;
      const int mat = nodes.Rec[i].MaterialNo;
      // The material number indexes the figure table and the materials, so one outside 1 to
      // kMaxMaterials must be skipped before either is read. A material without a figure has no
      // segments and draws nothing.
      if (mat < 1 || mat > kMaxMaterials) continue;
      const SectionFigure& fig = in_.Figures->Material[static_cast<std::size_t>(mat)];
      const double xm = X(x1 + (x2 - x1) / 2);
      const double sx = fig.FigA, sy = fig.FigB;
      // The stored orientation is the full-width letter, so the comparison needs that exact
      // character.
      const bool alongX = m_.Materials.Rec[mat].Orientation == "Ｘ";
      for (const sections::OutlineSegment& g : fig.Segments) {
        if (alongX) {
          Line(xm + s_ * u_ * sx * g.X1 / 10, 0.9 * u_ * sy * g.Y1, xm + s_ * u_ * sx * g.X2 / 10, 0.9 * u_ * sy * g.Y2);
        } else {
          // For other orientations the outline is turned by a quarter: its point (X, Y) goes to
          // (-Y, X). The minus sign makes this a rotation; without it the section would appear
          // mirrored. The half sizes go with their outline axes, sx with X and sy with Y.
          Line(xm - s_ * u_ * sy * g.Y1 / 10, 0.9 * u_ * sx * g.X1, xm - s_ * u_ * sy * g.Y2 / 10, 0.9 * u_ * sx * g.X2);
        }
      }
    }
  }

  // 11.
  void Masses() {
    if (!On(img_.ChkMass)) return;
    Layer(BeamLayer::PointLoads);
    const std::string massCaption = MassCaption(m_.Nodes.Mass);
    const double gv = NumberOf(in_.GVText);
    // Draws one mass, of a node or a moving condition, as a point on the axis and then either its
    // weight or its mass value.
    const auto one = [&](double x, double w, bool moving) {
      if (!(w > 0)) return;
      out_.PSet(x, 0);
      if (On(img_.ChkMassLoad)) {
        // A mass held in another unit than kg is divided by 9.80665 first, so 98.0665 becomes 10;
        // then the GV factor and the force unit's factor apply.
        double weight = m_.Nodes.Mass == MassUnit::Kg ? w : w / 9.80665;
        weight = weight * gv * factors_.Force;
        const std::string label =
            Plain(std::floor(weight * 10 + 0.5) / 10) + Unit(img_.ChkMassTanDsp, captions_.Force);
        if (weight != 0) {
          // The weight is measured against the largest point load and may exceed it, in which case
          // the scaled arrow is longer than that load's. A positive weight points down from the
          // beam, with its tip at -2k.
          const double k = kL_ * Z(weight, maxima_.Point) * u_;
          if (moving) out_.PenWidth(0);
          Line(x, 0, x, -2 * k);
          Line(x, -2 * k, x - 0.2 * k, -1.4 * k);
          Line(x, -2 * k, x + 0.2 * k, -1.4 * k);
          if (On(img_.ChkMassValDsp)) Text(x + 0.5 * h_, -2 * k, label);
        } else if (On(img_.ChkMassValDsp)) {
          Text(x + 0.5 * h_, -0.25 * u_, label);
        }
        // The weight replaces the mass value; the two are not written together.
        return;
      }
      if (On(img_.ChkMassValDsp)) {
        Text(x + 0.5 * h_, -0.25 * u_, Plain(std::floor(w * 10 + 0.5) / 10) + Unit(img_.ChkMassTanDsp, massCaption));
      }
    };
    for (int i = 1; i <= m_.Nodes.Count; ++i) one(X(m_.Nodes.Rec[i].X), m_.Nodes.Rec[i].Mass, false);
    for (int j = 1; j <= m_.MoveNodes.Count; ++j) {
      one(X(MoveX(m_.MoveNodes.Rec[j])), m_.MoveNodes.Rec[j].Mass, true);
    }
  }

  // 12 to 15: the diagrams of the current pattern's results, on the
  // analysis model of the last calculation.
  void Results() {
    const bool shown = in_.ResultShown && m_.Patterns.Rec[m_.Patterns.Current].ClcFlag > 0;
    // Without calculated results the moment and shear layers are still selected in turn, though
    // nothing is drawn on them.
    if (!shown) {
      Layer(BeamLayer::MomentDiagram);
      Layer(BeamLayer::ShearDiagram);
      return;
    }
    const AnalysisView a(m_, m_.Patterns.Current);
    Deflection(a);
    Moment(a);
    Shear(a);
  }

  double XA(const AnalysisView& a, int n) const { return s_ * a.XA(n); }

  void Deflection(const AnalysisView& a) {
    const LargestValue d = LargestDeflection(a);
    // The largest value is the divisor of the whole curve, so a beam without deflection gets none.
    if (!(d.Value > 0) || !On(img_.ChkDisp)) return;
    Layer(BeamLayer::Deflection);
    const double dS = NumberOf(img_.txtDMax);
    // A positive deflection is drawn downwards. The largest one reaches dS·u: at half of it, with
    // dS = 5 and u = 6, y is -15. As a ratio the curve needs no unit factor; the written values
    // do.
    const auto y = [&](int k) { return -a.Deflection(k) / d.Value * dS * u_; };
    for (int k = 1; k < a.Nodes(); ++k) Line(XA(a, k + 1), y(k + 1), XA(a, k), y(k));
    if (On(img_.ChkDispMax)) {
      out_.Circle(XA(a, d.At), y(d.At), u_);
      // The label goes below the beam only when the curve dips there and the position option is
      // on; otherwise it stays above.
      const double yt = y(d.At) < 0 && On(img_.ChkDispMaxPos) ? -10 * u_ - 2 * h_ : 14 * u_ - 2 * h_;
      Text(XA(a, d.At) - 4 * u_, yt,
           Value(a.Deflection(d.At) * factors_.Deflection, img_.ChkHenniTanDsp, captions_.Deflection, "δmax="));
    }
    Layer(BeamLayer::Deflection);
    if (!On(img_.ChkHenniValDsp)) return;
    for (int i = 1; i <= a.Rows(); ++i) {
      const int k = a.NodeOfRow(i);
      const double v = a.Deflection(k);
      // The node of the maximum already carries its δmax label, so it is left out here, as are
      // zero values.
      if (v == 0 || (On(img_.ChkDispMax) && k == d.At)) continue;
      Text(XA(a, k), 2 * u_ - 3 * h_ + 1.1 * y(k), Value(v * factors_.Deflection, img_.ChkHenniTanDsp, captions_.Deflection, "δ="));
    }
  }

  void Moment(const AnalysisView& a) {
    Layer(BeamLayer::MomentDiagram);
    const LargestValue mx = LargestMoment(a);
    if (!(mx.Value > 0) || !On(img_.ChkMoment)) return;
    const double mS = NumberOf(img_.TxtMMax);
    // M1 and M2 are an element's two end moments with opposite sign conventions. The minus in end
    // brings them to one, so where the moment is continuous, end(e - 1) equals start(e) and the
    // lines meet. Element e runs from analysis node e to e + 1.
    const auto start = [&](int e) { return g_ * a.M1(e) / mx.Value * mS; };
    const auto end = [&](int e) { return -g_ * a.M2(e) / mx.Value * mS; };
    const int ne = a.Elements();
    for (int e = 1; e <= ne; ++e) Line(XA(a, e + 1), end(e) * u_, XA(a, e), start(e) * u_);
    for (int e = 2; e <= ne; ++e) {
      // A jump at a node is closed by an upright line only when it exceeds 0.1 in units of u. With
      // mS = 5 that is more than 2 percent of the largest moment; smaller differences stay
      // undrawn.
      if (std::fabs(end(e - 1) - start(e)) > 0.1) Line(XA(a, e), end(e - 1) * u_, XA(a, e), start(e) * u_);
    }
    // The maximum is given as an element and one of its ends; the second end of element e is node
    // e + 1.
    const int marker = mx.SecondEnd ? mx.At + 1 : mx.At;
    if (On(img_.ChkMomentMax)) {
      const double c = mx.SecondEnd ? end(mx.At) : start(mx.At);
      out_.Circle(XA(a, marker), c * u_, u_);
      const double yt = c < 0 && On(img_.ChkMomentMaxPos) ? -11 * u_ - 2 * h_ : 15 * u_ - 2 * h_;
      // The number written is the one in the MMaxCaption text, not mx.Value, which only scales the
      // diagram. A caption that starts with no number gives 0.
      Text(XA(a, marker) - 6 * u_, yt, Value(NumberOf(in_.MMaxCaption), img_.ChkMomentTanDsp, captions_.Moment, "Mmax="));
    }
    if (!On(img_.ChkMomentValDsp)) return;
    for (int i = 1; i <= a.Rows(); ++i) {
      const int k = a.NodeOfRow(i);
      // The last node begins no element: its moment is the end moment of
      // the element that ends there.
      const double v = k <= ne ? g_ * a.M1(k) : -g_ * a.M2(ne);
      if (v == 0 || (On(img_.ChkMomentMax) && k == marker)) continue;
      Text(XA(a, k), 2 * u_ - 3 * h_ + 1.1 * v / mx.Value * mS * u_,
           Value(v, img_.ChkMomentTanDsp, captions_.Moment, "Bm="));
    }
  }

  void Shear(const AnalysisView& a) {
    Layer(BeamLayer::ShearDiagram);
    const LargestValue q = LargestShear(a);
    if (!(q.Value > 0) || !On(img_.ChkSForce)) return;
    Layer(BeamLayer::ShearDiagram);
    const double fS = NumberOf(img_.TxtFMax);
    const int ne = a.Elements();
    // As with the moments, the two end forces have opposite signs, so it is Q1 that is negated
    // here.
    const auto start = [&](int e) { return -a.Q1(e) / q.Value * fS; };
    const auto end = [&](int e) { return a.Q2(e) / q.Value * fS; };
    for (int e = 1; e <= ne; ++e) {
      Line(XA(a, e + 1), end(e) * u_, XA(a, e), start(e) * u_);
      // The first and last elements are closed down to the axis, which gives the diagram its end
      // edges.
      if (e == 1) Line(XA(a, 1), start(1) * u_, XA(a, 1), 0);
      if (e == ne) Line(XA(a, ne + 1), end(ne) * u_, XA(a, ne + 1), 0);
    }
    for (int e = 2; e <= ne; ++e) {
      if (std::fabs(end(e - 1) - start(e)) > 0.1) Line(XA(a, e), end(e - 1) * u_, XA(a, e), start(e) * u_);
    }
    if (!On(img_.ChkValLineCol)) {
      // Without the line colour the values are written in colour 7. The DXF form reaches it
      // through the added layer 16, the CAD form by changing the pen; both must come before the
      // first value is written.
      if (in_.DxfForm) {
        Layer(BeamLayer::ShearValuesBlack);
      } else {
        out_.PenColor(7);
      }
    }
    if (!On(img_.ChkSForceValDsp)) return;
    // The shear leaving each node; the last node has none (its shear is the
    // end force of the element ending there, labelled below).
    for (int i = 1; i <= a.Rows(); ++i) {
      const int k = a.NodeOfRow(i);
      if (k > ne) continue;
      const double v = -a.Q1(k);
      if (v == 0) continue;
      Text(XA(a, k), 2 * u_ - h_ + v / q.Value * fS * u_, Value(v, img_.ChkSForceTanDsp, captions_.Force, "Sf="));
    }
    // The shear arriving at each node from the element on its left, hence from the second row on.
    // Where a point load makes the shear jump, both values are written; this one has an offset two
    // text heights lower, so equal values do not cover each other.
    for (int i = 2; i <= a.Rows(); ++i) {
      const int k = a.NodeOfRow(i) - 1;
      if (k < 1 || k > ne) continue;
      const double v = a.Q2(k);
      if (v == 0) continue;
      Text(XA(a, k + 1), 2 * u_ - 3 * h_ + v / q.Value * fS * u_,
           Value(v, img_.ChkSForceTanDsp, captions_.Force, "Sf="));
    }
  }

  std::string PositionText(double x) const {
    return "(" + Plain(x) + Unit(img_.ChkNodePosTanDsp, captions_.Length) + ")";
  }

  // 16.
  void NodeNumbers() {
    if (!On(img_.ChkNodeNo)) return;
    Layer(BeamLayer::NodeNumbers);
    // The base row moves up one text height when there are moving conditions, leaving room for
    // their numbers below.
    const double yb = -15.8 * u_ + (m_.MoveNodes.Count > 0 ? 2 : 1) * h_;
    double y = yb;
    std::string previous;
    for (int i = 1; i <= m_.Nodes.Count; ++i) {
      const double x = X(m_.Nodes.Rec[i].X);
      if (!previous.empty() && On(img_.ChkAutoNodeNo)) {
        const double px = X(m_.Nodes.Rec[i - 1].X);
        // A label's width is estimated at 0.8 of the text height per character. With h = 6.24 a
        // label of four characters takes about 20, so a node 15 further on goes one row up.
        if (px + 0.8 * h_ * static_cast<double>(basic::Len(previous)) < x) {
          y = yb;
        } else {
          y += h_;
        }
        // After the base row and two raised ones the numbering falls back to the base row. The
        // limit of 2.1 lets the second raised row pass despite rounding, and the test of h_
        // prevents a division by 0 when the scale is 0.
        if (h_ != 0 && (y - yb) / h_ > 2.1) y = yb;
      }
      std::string label = Plain(i);
      // The position written is the model coordinate, without the drawing scale.
      if (On(img_.ChkNodePos)) label += PositionText(m_.Nodes.Rec[i].X);
      Text(x - 0.5 * h_, y, label);
      previous = label;
    }
  }

  // 17.
  void MoveNodeNumbers() {
    if (!On(img_.ChkNodeNo)) return;
    Layer(BeamLayer::MoveNodeNumbers);
    const double y = -(15.5 + 0.5 * f_) * u_;
    for (int j = 1; j <= m_.MoveNodes.Count; ++j) {
      const double mx = MoveX(m_.MoveNodes.Rec[j]);
      std::string label = "m" + Plain(j);
      if (On(img_.ChkNodePos)) label += PositionText(mx);
      Text(X(mx) - 0.5 * h_, y, label);
    }
  }

  // 18.
  void MaterialNumbers() {
    if (!On(img_.ChkZaiNo)) return;
    Layer(BeamLayer::MaterialNumbers);
    for (int i = 1; i < m_.Nodes.Count; ++i) {
      const double x1 = m_.Nodes.Rec[i].X, x2 = m_.Nodes.Rec[i + 1].X;
      if (!(x2 > x1)) continue;
      Text(X(x1 + (x2 - x1) / 2) - 0.5 * h_, -9 * u_, Plain(m_.Nodes.Rec[i].MaterialNo));
    }
  }

  // 19. The reactions as the other result values are written, to their
  // significant digits: a whole-number cut would lose a reaction below 1.
  void Reactions() {
    Layer(in_.DxfForm ? BeamLayer::PointLoads : BeamLayer::Supports);
    if (!On(img_.ChkReForceValDsp) || !in_.ResultShown || in_.Results == nullptr) return;
    const BeamResultTables& results = m_.Results;
    // Rows are counted from 1, so index 0 is unused; the second condition stops the loop when
    // fewer rows are held than RowCount says.
    for (int i = 1; i <= results.RowCount && static_cast<std::size_t>(i) < results.Rows.size(); ++i) {
      const BeamResultRow& row = results.Rows[static_cast<std::size_t>(i)];
      if (row.SupportKind == kSupportFree) continue;
      // The reaction is read back from the result table's text, so the picture agrees with the
      // table. A row without texts gives 0.
      const double r = static_cast<std::size_t>(i) < in_.Results->Texts.size()
                           ? NumberOf(TextOf(in_.Results->Texts[static_cast<std::size_t>(i)], ResultColumn::Reaction))
                           : 0;
      // 0.68·kS·u is the depth of the pinned support's triangle; the text is placed below it.
      Text(X(row.X) + 0.5 * h_, -(0.68 * kS_ + 0.3) * u_ - h_, Value(r, img_.ChkReForceTanDsp, captions_.Force, "Rf="));
    }
  }

  // 20.
  void Captions() {
    Layer(BeamLayer::Captions);
    const std::string accuracy =
        "計算精度=" + in_.Accuracy.AccuracyName + "(" + Plain(in_.Accuracy.PrecisionFactor) + ")";
    // With the pattern name shown, the accuracy caption moves to the bottom; otherwise it takes
    // the name's place at the top.
    if (On(img_.ChkPloadName)) {
      Text(-4.8 * h_, 18 * u_, "荷重パターン:" + in_.PatternCaption);
      Text(-4.8 * h_, -16 * u_, accuracy);
    } else {
      Text(-4.8 * h_, 18 * u_, accuracy);
    }
  }

  // Members are initialised in this order, not in that of the constructor's list: captions_,
  // factors_ and maxima_ are computed from m_, so m_ must stay declared before them.
  cad::VectorCanvas& out_;
  const BeamCompositionInput& in_;
  const BeamModel& m_;
  const BeamImgSettings& img_;
  const BeamUnitCaptions captions_;
  const BeamUnitFactors factors_;
  const LoadMaxima maxima_;
  double s_ = 1, u_ = 0, h_ = 0, kS_ = 1, kL_ = 1, g_ = 1, xMin_ = 0, xMax_ = 0;
  int f_ = 0;
};

}  // namespace

// The position in the list is the BeamLayer value, so the rows must keep their order and the extra
// layer must come last. That layer shares the shear row's name and differs only in colour.
std::vector<cad::VectorLayer> BeamVectorLayers(const picture_settings::LayerSettings<kBeamLayerItems>& layers) {
  std::vector<cad::VectorLayer> out;
  for (std::size_t i = 0; i < layers.TxtLayer.size(); ++i) out.push_back({layers.TxtLayer[i], layers.TxtCol[i]});
  out.push_back({layers.TxtLayer[static_cast<std::size_t>(BeamLayer::ShearDiagram)], "7"});
  return out;
}

// The two branches meet at a ratio of 0.5, where both give 0.5, and the lower one keeps small
// loads visible: -20 against 100 gives -(0.8 × 0.2 + 0.1) = -0.26. With the scale off, a value of
// 0 gives -1; the callers here leave out zero values beforehand.
double LoadSizeFactor(double v, double vmax, bool loadScale) {
  if (!loadScale) return v > 0 ? 1 : -1;
  const double r = vmax > 0 ? v / vmax : 1;
  const double a = std::fabs(r);
  const double z = a > 0.5 ? a : 0.8 * a + 0.1;
  return r < 0 ? -z : z;
}

void ComposeBeamPicture(cad::VectorCanvas& out, const BeamCompositionInput& in) {
  // This must come before the Composer is built, since its constructor dereferences both pointers.
  // The negated comparison also turns away a length that is not a number.
  if (in.Model == nullptr || in.Img == nullptr || !(in.TotalLength > 0)) return;
  Composer(out, in).Run();
}

basic::SeqWriter BeamCadDrawingLines(const BeamCompositionInput& in,
                                     const picture_settings::LayerSettings<kBeamLayerItems>& layers) {
  cad::CadDrawingCanvas out(BeamVectorLayers(layers), {});
  // Works on a copy, so the caller's input stays as it was and a DxfForm set there has no effect.
  BeamCompositionInput cad = in;
  cad.DxfForm = false;
  ComposeBeamPicture(out, cad);
  return out.File();
}

basic::SeqWriter BeamDxfLines(BeamCompositionInput in, const picture_settings::LayerSettings<kBeamLayerItems>& layers) {
  cad::DxfCanvas out(BeamVectorLayers(layers), {});
  in.DxfForm = true;
  // Begin and End enclose the composition even when nothing is drawn, so a beam of length 0 still
  // goes through both.
  out.Begin();
  ComposeBeamPicture(out, in);
  out.End();
  return out.File();
}

}  // namespace beam
