// The node symbols of the vector drawing: the support symbol of every
// support kind, then the spring, forced-displacement and rotation-free
// symbols, all in multiples of the support size s.

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "frame/export/vector_drawing.h"

namespace frame {
namespace {

using Pt2 = std::array<double, 2>;
using Pt3 = std::array<double, 3>;

// The symbol of one node: its position, the size s and the vertical sense
// sigma (-1 drawn below the node, +1 mirrored above it).
struct Symbol {
  VectorPass& p;
  PicturePoint at;
  double s;
  double sigma;

  PicturePoint Screen(const Pt2& d) const { return {at.X + d[0] * s, at.Y + d[1] * s}; }
  PicturePoint World(const Pt3& d) const { return at + p.P(d[0] * s, d[1] * s, d[2] * s); }
  void L(const Pt2& a, const Pt2& b) const { p.Out.Line(Screen(a), Screen(b)); }
  void L(const Pt3& a, const Pt3& b) const { p.Out.Line(World(a), World(b)); }
  void C(double r) const { p.Out.Circle(at, r * s); }
  // Polylines through the points, each segment from the earlier point.
  void Poly(std::initializer_list<Pt2> points) const {
    const Pt2* prev = nullptr;
    for (const Pt2& q : points) {
      if (prev) L(*prev, q);
      prev = &q;
    }
  }
  void Poly(std::initializer_list<Pt3> points) const {
    const Pt3* prev = nullptr;
    for (const Pt3& q : points) {
      if (prev) L(*prev, q);
      prev = &q;
    }
  }
};

// Fixed on one side: a triangle, two ground lines (the second at "ground2",
// 0 for none), drawn in the screen with the vertical sense v.
void ScreenWedge(const Symbol& y, double v, double ground1, double ground2) {
  y.L(Pt2{0, 0}, Pt2{1.5, -2.5 * v});
  y.L(Pt2{0, 0}, Pt2{-1.5, -2.5 * v});
  y.L(Pt2{-1.5, -2.5 * v}, Pt2{1.5, -2.5 * v});
  y.L(Pt2{-3, -ground1 * v}, Pt2{3, -ground1 * v});
  if (ground2 > 0) y.L(Pt2{-3, -ground2 * v}, Pt2{3, -ground2 * v});
}

// The same wedge in a vertical plane of the world, pointing along the axis
// (0 X, 1 Y) from the side "side" (-1 the negative side).
void WorldWedge(const Symbol& y, int axis, double side, double ground1, double ground2) {
  const auto at = [&](double along, double z) {
    Pt3 q{0, 0, z};
    q[static_cast<std::size_t>(axis)] = along * side;
    return q;
  };
  y.L(at(0, 0), at(2.2, 1.5));
  y.L(at(0, 0), at(2.2, -1.5));
  y.L(at(2.2, 1.5), at(2.2, -1.5));
  y.L(at(ground1, 3), at(ground1, -3));
  if (ground2 > 0) y.L(at(ground2, 3), at(ground2, -3));
}

void ScreenBars(const Symbol& y) {
  y.L(Pt2{-2, -3.5}, Pt2{-2, 3.5});
  y.L(Pt2{2, -3.5}, Pt2{2, 3.5});
}
void YBars(const Symbol& y) {
  y.L(Pt3{-2, -3.5, 0}, Pt3{-2, 3.5, 0});
  y.L(Pt3{2, -3.5, 0}, Pt3{2, 3.5, 0});
}
void XBars(const Symbol& y) {
  y.L(Pt3{-3.5, 2, 0}, Pt3{3.5, 2, 0});
  y.L(Pt3{-3.5, -2, 0}, Pt3{3.5, -2, 0});
}

// Legs and base line under (or over) a pin circle.
void PinLegs(const Symbol& y) {
  const double v = y.sigma;
  y.L(Pt2{1, 1.7 * v}, Pt2{2, 3.4 * v});
  y.L(Pt2{-1, 1.7 * v}, Pt2{-2, 3.4 * v});
  y.L(Pt2{-3, 3.4 * v}, Pt2{3, 3.4 * v});
}

void SupportSymbol(const Symbol& y, const std::string& kind) {
  const double v = y.sigma;
  // Screen wedges point down from the node ("below", v = 1) or up.
  constexpr double kBelow = 1, kAbove = -1;
  // World wedges: the "−" kinds lie on the negative side of their axis.
  constexpr double kNeg = -1, kPos = 1;
  if (kind == "全固定") {
    y.L(Pt2{0, 0}, Pt2{2, 3.4 * v});
    y.L(Pt2{0, 0}, Pt2{-2, 3.4 * v});
    y.L(Pt2{-3, 3.4 * v}, Pt2{3, 3.4 * v});
  } else if (kind == "Ｚ－固定") {
    ScreenWedge(y, kBelow, 3.1, 3.6);
  } else if (kind == "Ｚ＋固定") {
    ScreenWedge(y, kAbove, 3.1, 3.6);
  } else if (kind == "Ｘ－固定") {
    WorldWedge(y, 0, kNeg, 2.9, 3.6);
  } else if (kind == "Ｘ＋固定") {
    WorldWedge(y, 0, kPos, 2.9, 3.6);
  } else if (kind == "Ｙ－固定") {
    WorldWedge(y, 1, kNeg, 2.9, 3.6);
  } else if (kind == "Ｙ＋固定") {
    WorldWedge(y, 1, kPos, 2.9, 3.6);
  } else if (kind == "柱脚") {
    y.L(Pt2{2, 0}, Pt2{-2, 0});
    y.L(Pt2{2, 0}, Pt2{2, 3.4 * v});
    y.L(Pt2{-2, 0}, Pt2{-2, 3.4 * v});
    y.L(Pt2{-3, 3.4 * v}, Pt2{3, 3.4 * v});
  } else if (kind == "Ｚ＋自由") {
    ScreenWedge(y, kBelow, 3.4, 0);
  } else if (kind == "Ｚ－自由") {
    ScreenWedge(y, kAbove, 3.4, 0);
  } else if (kind == "Ｘ＋自由") {
    WorldWedge(y, 0, kNeg, 3.4, 0);
  } else if (kind == "Ｘ－自由") {
    WorldWedge(y, 0, kPos, 3.4, 0);
  } else if (kind == "Ｙ＋自由") {
    WorldWedge(y, 1, kNeg, 3.4, 0);
  } else if (kind == "Ｙ－自由") {
    WorldWedge(y, 1, kPos, 3.4, 0);
  } else if (kind == "ピン支持" || kind == "ﾋﾟﾝ支持") {
    y.C(2);
    PinLegs(y);
  } else if (kind == "Ｚ解除") {
    y.C(1.25);
    ScreenBars(y);
  } else if (kind == "Ｙ解除") {
    y.C(1.25);
    YBars(y);
  } else if (kind == "Ｘ解除") {
    y.C(1.25);
    XBars(y);
  } else if (kind == "Ｘ固定") {
    y.C(1.25);
    ScreenBars(y);
    YBars(y);
  } else if (kind == "Ｙ固定") {
    y.C(1.25);
    ScreenBars(y);
    XBars(y);
  } else if (kind == "Ｚ固定") {
    y.C(1.25);
    YBars(y);
    XBars(y);
  }
}

void SpringSymbol(const Symbol& y) {
  const double v = y.sigma;
  y.Poly({Pt2{0, 0}, Pt2{0, 1.5 * v}, Pt2{-1.2, 2 * v}, Pt2{1.2, 3 * v}, Pt2{-1.2, 4 * v}, Pt2{1.2, 5 * v},
          Pt2{0, 5.5 * v}, Pt2{0, 6.5 * v}});
  y.Poly({Pt3{0, 0, 0}, Pt3{2.5 * v, 0, 0}, Pt3{3 * v, 1.2, 0}, Pt3{4 * v, -1.2, 0}, Pt3{5 * v, 1.2, 0},
          Pt3{6 * v, -1.2, 0}, Pt3{6.5 * v, 0, 0}, Pt3{7.5 * v, 0, 0}});
  y.Poly({Pt3{0, 0, 0}, Pt3{0, 2.5 * v, 0}, Pt3{1.2, 3 * v, 0}, Pt3{-1.2, 4 * v, 0}, Pt3{1.2, 5 * v, 0},
          Pt3{-1.2, 6 * v, 0}, Pt3{0, 6.5 * v, 0}, Pt3{0, 7.5 * v, 0}});
}

void ForcedDisplacementSymbol(const Symbol& y) {
  y.L(Pt2{1.5, 1.5}, Pt2{-1.5, -1.5});
  y.L(Pt2{1.5, -1.5}, Pt2{-1.5, 1.5});
  y.L(Pt2{-1.5, 1.5}, Pt2{1.5, 1.5});
  y.L(Pt2{-1.5, -1.5}, Pt2{1.5, -1.5});
  y.L(Pt2{-1.5, -1.5}, Pt2{-1.5, 1.5});
  y.L(Pt2{1.5, -1.5}, Pt2{1.5, 1.5});
}

// The two-byte suffix that names the rotation-free kinds.
constexpr std::string_view kRotationSuffix = "回転";

void RotationSymbol(const Symbol& y, const std::string& kind) {
  y.C(2);
  PinLegs(y);
  const std::string letters = kind.substr(0, kind.size() - kRotationSuffix.size());
  const double zoom = y.p.Session.Settings.View.ViewZoom;
  const double ty = y.sigma < 0 ? y.at.Y - 3.4 * y.s - 0.1 * zoom * y.s
                                 : y.at.Y + 3.4 * y.s + 0.4 * zoom * y.p.Options.PictureFontSize * y.s;
  y.p.Out.Text(y.at.X, ty, 2 * y.s, letters);
}

}  // namespace

void DrawNodeSymbols(VectorPass& p) {
  p.Out.SelectLayer(VectorItem::Supports);
  const NodeTable& nodes = p.Doc.Model.Nodes;
  const double upper = p.Set.CentreHeight + 0.5 * p.Set.ViewRadius;
  const bool noReverse = p.Img().ChkSupInRev != 0;
  for (int n = 1; n <= nodes.Count; ++n) {
    const PicturePoint& at = p.NodePic(n);
    const Symbol y{p, at, p.Set.SupportSize, at.Y <= upper || noReverse ? -1.0 : 1.0};
    const std::string& kind = nodes.Rec[n].SupportKind;
    SupportSymbol(y, kind);
    if (kind == "バネ支持") {
      SpringSymbol(y);
    } else if (kind == "強制変位") {
      ForcedDisplacementSymbol(y);
    } else if (kind.size() >= kRotationSuffix.size() && kind.ends_with(kRotationSuffix)) {
      RotationSymbol(y, kind);
    }
  }
}

}  // namespace frame
