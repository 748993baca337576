#include "common/drawing/support_symbols.h"

#include <array>
#include <initializer_list>
#include <string_view>

namespace drawing {
namespace {

constexpr std::string_view kRotationSuffix = "回転";

// A model offset in units of s.
struct Offset3 {
  double X = 0, Y = 0, Z = 0;
};

// The strokes of one symbol at one node.
class Symbol {
 public:
  Symbol(platform::Canvas& pic, const ViewTerms& terms, const PicturePoint& at, const SupportStyle& style,
         SupportOrientation orientation)
      : pic_(pic), terms_(terms), style_(style), o_(orientation), X_(at.X), Y_(at.Y), s_(style.Unit) {}

  bool Reversed() const { return o_.Reversed; }
  // The dy sign of the reversible symbols: -1 hangs below the node.
  double Hang() const { return o_.Reversed ? 1 : -1; }
  double ColumnBaseHang() const { return o_.ColumnBaseReversed ? 1 : -1; }

  bool DiagonalColumnBase() const { return style_.DiagonalColumnBase; }
  bool ReversedSpringKeepsWidth() const { return style_.ReversedSpringKeepsWidth; }

  void Thin() { pic_.SetDrawWidth(style_.ThinWidth); }
  void Heavy() { pic_.SetDrawWidth(style_.HeavyWidth); }
  void Rail() { pic_.SetDrawWidth(style_.RailWidth); }

  // A line between two picture offsets, in units of s.
  void P(double dx1, double dy1, double dx2, double dy2) {
    pic_.Line(X_ + dx1 * s_, Y_ + dy1 * s_, X_ + dx2 * s_, Y_ + dy2 * s_);
  }
  // A line between two model offsets, in units of s.
  void M(const Offset3& a, const Offset3& b) {
    const PicturePoint pa = Zahyo_To_Pic(terms_, a.X * s_, a.Y * s_, a.Z * s_);
    const PicturePoint pb = Zahyo_To_Pic(terms_, b.X * s_, b.Y * s_, b.Z * s_);
    pic_.Line(X_ + pa.X, Y_ + pa.Y, X_ + pb.X, Y_ + pb.Y);
  }
  void Circle(double radius) { pic_.Circle(X_, Y_, radius * s_); }

 private:
  platform::Canvas& pic_;
  const ViewTerms& terms_;
  const SupportStyle& style_;
  SupportOrientation o_;
  double X_, Y_;
  double s_;
};

// A model offset along X or Y: a is the offset along the axis, b across it
// (along Z, or along the other horizontal axis for the rails and springs).
using AxisPoint = Offset3 (*)(double a, double b);
Offset3 AlongXZ(double a, double b) { return {a, 0, b}; }
Offset3 AlongYZ(double a, double b) { return {0, a, b}; }

// ---- Reversible symbols -----------------------------------------------------

void GroundLine(Symbol& sym, double h) {
  sym.Heavy();
  sym.P(-3, 3.4 * h, 3, 3.4 * h);
}

void Fixed(Symbol& sym) {
  const double h = sym.Hang();
  sym.Thin();
  sym.P(0, 0, 2, 3.4 * h);
  sym.P(0, 0, -2, 3.4 * h);
  GroundLine(sym, h);
}

void ColumnBase(Symbol& sym) {
  const double h = sym.ColumnBaseHang();
  sym.Thin();
  sym.P(2, 0, -2, sym.DiagonalColumnBase() ? 3.4 * h : 0);
  sym.P(2, 0, 2, 3.4 * h);
  sym.P(-2, 0, -2, 3.4 * h);
  GroundLine(sym, h);
}

void Pin(Symbol& sym) {
  sym.Thin();
  sym.Circle(2);
  const double h = sym.Hang();
  sym.P(1, 1.7 * h, 2, 3.4 * h);
  sym.P(-1, 1.7 * h, -2, 3.4 * h);
  GroundLine(sym, h);
}

// Three zigzag springs along Z, X and Y, pointing to the minus side, or to
// the plus side when reversed; the sideways offsets keep their signs.
void Spring(Symbol& sym) {
  const double r = -sym.Hang();  // 1 normal, -1 reversed
  if (!sym.Reversed() || !sym.ReversedSpringKeepsWidth()) sym.Thin();
  constexpr std::array<std::array<double, 2>, 8> kZig{
      {{0, 0}, {2.5, 0}, {3, 1.2}, {4, -1.2}, {5, 1.2}, {6, -1.2}, {6.5, 0}, {7.5, 0}}};
  constexpr std::array<std::array<double, 2>, 8> kZ{
      {{0, 0}, {0, -1.5}, {-1.2, -2}, {1.2, -3}, {-1.2, -4}, {1.2, -5}, {0, -5.5}, {0, -6.5}}};
  for (std::size_t i = 1; i < kZ.size(); ++i) sym.P(kZ[i - 1][0], r * kZ[i - 1][1], kZ[i][0], r * kZ[i][1]);
  for (std::size_t i = 1; i < kZig.size(); ++i) {
    sym.M({-r * kZig[i - 1][0], kZig[i - 1][1], 0}, {-r * kZig[i][0], kZig[i][1], 0});
  }
  for (std::size_t i = 1; i < kZig.size(); ++i) {
    sym.M({kZig[i - 1][1], -r * kZig[i - 1][0], 0}, {kZig[i][1], -r * kZig[i][0], 0});
  }
}

// ---- One-way symbols: their side is fixed by the name ------------------------

// Roller against movement toward the side d (-1 minus, +1 plus) along Z:
// a triangle and two thin ground lines.
void RollerZ(Symbol& sym, double d) {
  sym.Thin();
  sym.P(0, 0, 1.5, 2.5 * d);
  sym.P(0, 0, -1.5, 2.5 * d);
  sym.P(-1.5, 2.5 * d, 1.5, 2.5 * d);
  sym.P(-3, 3.1 * d, 3, 3.1 * d);
  sym.P(-3, 3.6 * d, 3, 3.6 * d);
}

void RollerAxis(Symbol& sym, AxisPoint at, double d) {
  sym.Thin();
  sym.M(at(0, 0), at(2.2 * d, 1.5));
  sym.M(at(0, 0), at(2.2 * d, -1.5));
  sym.M(at(2.2 * d, 1.5), at(2.2 * d, -1.5));
  sym.M(at(2.9 * d, 3), at(2.9 * d, -3));
  sym.M(at(3.6 * d, 3), at(3.6 * d, -3));
}

// Pinned against movement toward the side d along Z: a triangle and one
// heavy ground line.
void PinnedZ(Symbol& sym, double d) {
  sym.Thin();
  sym.P(0, 0, 1.5, 2.5 * d);
  sym.P(0, 0, -1.5, 2.5 * d);
  sym.P(-1.5, 2.5 * d, 1.5, 2.5 * d);
  sym.Heavy();
  sym.P(-3, 3.4 * d, 3, 3.4 * d);
}

void PinnedAxis(Symbol& sym, AxisPoint at, double d) {
  sym.Thin();
  sym.M(at(0, 0), at(2.2 * d, 1.5));
  sym.M(at(0, 0), at(2.2 * d, -1.5));
  sym.M(at(2.2 * d, 1.5), at(2.2 * d, -1.5));
  sym.Heavy();
  sym.M(at(3.4 * d, 3), at(3.4 * d, -3));
}

// ---- Guide rails: parallel to each free direction, 7 long and 4 apart --------

enum class Rails { Z, Y, X };

void DrawRails(Symbol& sym, Rails rails) {
  switch (rails) {
    case Rails::Z:
      sym.P(-2, -3.5, -2, 3.5);
      sym.P(2, -3.5, 2, 3.5);
      break;
    case Rails::Y:
      sym.M({-2, -3.5, 0}, {-2, 3.5, 0});
      sym.M({2, -3.5, 0}, {2, 3.5, 0});
      break;
    case Rails::X:
      sym.M({-3.5, 2, 0}, {3.5, 2, 0});
      sym.M({-3.5, -2, 0}, {3.5, -2, 0});
      break;
  }
}

void Guided(Symbol& sym, std::initializer_list<Rails> rails) {
  sym.Thin();
  sym.Circle(1.25);
  sym.Rail();
  for (Rails r : rails) DrawRails(sym, r);
}

// A square of side 3 around the node with both diagonals.
void Forced(Symbol& sym) {
  sym.Thin();
  sym.P(1.5, 1.5, -1.5, -1.5);
  sym.P(1.5, -1.5, -1.5, 1.5);
  sym.P(-1.5, 1.5, 1.5, 1.5);
  sym.P(-1.5, -1.5, 1.5, -1.5);
  sym.P(-1.5, -1.5, -1.5, 1.5);
  sym.P(1.5, -1.5, 1.5, 1.5);
}

struct KindSymbol {
  std::string_view kind;
  void (*draw)(Symbol&);
};

// Minus side -1 (below for Z), plus side +1.
constexpr std::array<KindSymbol, 24> kSymbols{{
    {"全固定", Fixed},
    {"Ｚ－固定", [](Symbol& s) { RollerZ(s, -1); }},
    {"Ｚ＋固定", [](Symbol& s) { RollerZ(s, 1); }},
    {"Ｘ－固定", [](Symbol& s) { RollerAxis(s, AlongXZ, -1); }},
    {"Ｘ＋固定", [](Symbol& s) { RollerAxis(s, AlongXZ, 1); }},
    {"Ｙ－固定", [](Symbol& s) { RollerAxis(s, AlongYZ, -1); }},
    {"Ｙ＋固定", [](Symbol& s) { RollerAxis(s, AlongYZ, 1); }},
    {"柱脚", ColumnBase},
    {"Ｚ＋自由", [](Symbol& s) { PinnedZ(s, -1); }},
    {"Ｚ－自由", [](Symbol& s) { PinnedZ(s, 1); }},
    {"Ｘ＋自由", [](Symbol& s) { PinnedAxis(s, AlongXZ, -1); }},
    {"Ｘ－自由", [](Symbol& s) { PinnedAxis(s, AlongXZ, 1); }},
    {"Ｙ＋自由", [](Symbol& s) { PinnedAxis(s, AlongYZ, -1); }},
    {"Ｙ－自由", [](Symbol& s) { PinnedAxis(s, AlongYZ, 1); }},
    {"ピン支持", Pin},
    {"ﾋﾟﾝ支持", Pin},
    {"Ｚ解除", [](Symbol& s) { Guided(s, {Rails::Z}); }},
    {"Ｙ解除", [](Symbol& s) { Guided(s, {Rails::Y}); }},
    {"Ｘ解除", [](Symbol& s) { Guided(s, {Rails::X}); }},
    {"Ｘ固定", [](Symbol& s) { Guided(s, {Rails::Z, Rails::Y}); }},
    {"Ｙ固定", [](Symbol& s) { Guided(s, {Rails::Z, Rails::X}); }},
    {"Ｚ固定", [](Symbol& s) { Guided(s, {Rails::Y, Rails::X}); }},
    {"バネ支持", Spring},
    {"強制変位", Forced},
}};

}  // namespace

SupportOrientation OrientationAt(double y, const SupportStyle& style) {
  const bool high = y > style.HighAbove;
  return {high && (style.KeepBelowColumnBaseOnly || !style.KeepBelow), high && !style.KeepBelow};
}

bool IsRotationKind(const std::string& kind) { return std::string_view(kind).ends_with(kRotationSuffix); }

std::string RotationLabelText(const std::string& kind) {
  return kind.substr(0, kind.size() - kRotationSuffix.size());
}

PicturePoint RotationLabelCorner(const PicturePoint& at, bool reversed, double fontSize, const SupportStyle& style) {
  const double s = style.Unit;
  const double z = style.LabelZoom;
  if (reversed) return {at.X, at.Y + 3.4 * s + style.ReversedLabelFactor * z * fontSize * s};
  return {at.X, at.Y - 3.4 * s - 0.1 * z * s};
}

void DrawSupportFigure(platform::Canvas& pic, const ViewTerms& terms, const PicturePoint& at, const std::string& kind,
                       const SupportStyle& style, SupportOrientation orientation) {
  Symbol sym(pic, terms, at, style, orientation);
  for (const KindSymbol& k : kSymbols) {
    if (kind == k.kind) k.draw(sym);
  }
  // Any name ending in 回転 holds the rotations about the other axes: the
  // pin symbol, labelled by the caller.
  if (IsRotationKind(kind)) Pin(sym);
}

void DrawSupportSymbol(platform::Canvas& pic, const ViewTerms& terms, const PicturePoint& at, const std::string& kind,
                       const SupportStyle& style) {
  const SupportOrientation o = OrientationAt(at.Y, style);
  DrawSupportFigure(pic, terms, at, kind, style, o);
  if (!IsRotationKind(kind)) return;
  const PicturePoint corner = RotationLabelCorner(at, o.Reversed, pic.FontSize(), style);
  pic.SetCurrentX(corner.X);
  pic.SetCurrentY(corner.Y);
  pic.Print(RotationLabelText(kind));
}

}  // namespace drawing
