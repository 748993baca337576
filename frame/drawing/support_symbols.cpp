// The support symbol of one node. Every stroke is a multiple of the support
// symbol unit s. Pieces acting along Z stand upright in the picture at full
// size; pieces acting along X or Y are drawn in model space and projected, so
// they turn and foreshorten with the view. Colour and font are the caller's.

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "frame/drawing/layers.h"

namespace frame {
namespace {

constexpr std::string_view kRotationSuffix = "回転";

// The strokes of one symbol at one node.
class Symbol {
 public:
  Symbol(DrawContext& ctx, const PicturePoint& at, const SupportStyle& style)
      : ctx_(ctx), style_(style), X_(at.X), Y_(at.Y) {
    s_ = style.Unit;
    // A node high in the fitted picture gets the reversible symbols above
    // it, unless the reversal is switched off; on the line it is not high.
    const bool high = Y_ > style.HighAbove;
    const bool keepBelow = ctx.Img().ChkSupInRev == 1;
    reversed_ = high && (style.KeepBelowColumnBaseOnly || !keepBelow);
    columnBaseReversed_ = high && !keepBelow;
  }

  bool Reversed() const { return reversed_; }
  // The dy sign of the reversible symbols: -1 hangs below the node.
  double Hang() const { return reversed_ ? 1 : -1; }
  double ColumnBaseHang() const { return columnBaseReversed_ ? 1 : -1; }

  bool DiagonalColumnBase() const { return style_.DiagonalColumnBase; }
  bool ReversedSpringKeepsWidth() const { return style_.ReversedSpringKeepsWidth; }

  void Thin() { ctx_.Pic.SetDrawWidth(style_.ThinWidth); }
  void Heavy() { ctx_.Pic.SetDrawWidth(style_.HeavyWidth); }
  void Rail() { ctx_.Pic.SetDrawWidth(style_.RailWidth); }

  // A line between two picture offsets, in units of s.
  void P(double dx1, double dy1, double dx2, double dy2) {
    ctx_.Pic.Line(X_ + dx1 * s_, Y_ + dy1 * s_, X_ + dx2 * s_, Y_ + dy2 * s_);
  }
  // A line between two model offsets, in units of s.
  void M(const ModelPoint& a, const ModelPoint& b) {
    const PicturePoint pa = ctx_.P(a.X * s_, a.Y * s_, a.Z * s_);
    const PicturePoint pb = ctx_.P(b.X * s_, b.Y * s_, b.Z * s_);
    ctx_.Pic.Line(X_ + pa.X, Y_ + pa.Y, X_ + pb.X, Y_ + pb.Y);
  }
  void Circle(double radius) { ctx_.Pic.Circle(X_, Y_, radius * s_); }

  // The rotation label: the text's top left just under the ground line, or
  // above it when reversed.
  void Label(const std::string& text) {
    platform::Canvas& pic = ctx_.Pic;
    const double z = style_.LabelZoom.value_or(ctx_.Zoom());
    pic.SetCurrentX(X_);
    pic.SetCurrentY(reversed_ ? Y_ + 3.4 * s_ + style_.ReversedLabelFactor * z * pic.FontSize() * s_
                              : Y_ - 3.4 * s_ - 0.1 * z * s_);
    pic.Print(text);
  }

 private:
  DrawContext& ctx_;
  const SupportStyle& style_;
  double X_, Y_;
  double s_ = 0;
  bool reversed_ = false;
  bool columnBaseReversed_ = false;
};

// A model offset along X or Y: a is the offset along the axis, b across it
// (along Z, or along the other horizontal axis for the rails and springs).
using AxisPoint = ModelPoint (*)(double a, double b);
ModelPoint AlongXZ(double a, double b) { return {a, 0, b}; }
ModelPoint AlongYZ(double a, double b) { return {0, a, b}; }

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

SupportStyle ModelViewSupportStyle(const DrawContext& ctx) {
  const PictureView& v = ctx.View();
  const int w = v.LineWidthFactor;
  SupportStyle style;
  style.Unit = v.SupportSymbolUnit;
  style.ThinWidth = w;
  style.HeavyWidth = v.SupportHeavyFactor * w;
  style.RailWidth = v.SupportRailFactor * w;
  style.HighAbove = v.Fit.CentreY + 0.5 * v.Fit.HalfHeight;
  return style;
}

void DrawSupportSymbol(DrawContext& ctx, const PicturePoint& at, const std::string& kind, const SupportStyle& style) {
  Symbol sym(ctx, at, style);
  for (const KindSymbol& k : kSymbols) {
    if (kind == k.kind) k.draw(sym);
  }
  // Any name ending in 回転 holds the rotations about the other axes: the
  // pin symbol with the rest of the name as its label.
  if (std::string_view(kind).ends_with(kRotationSuffix)) {
    Pin(sym);
    sym.Label(kind.substr(0, kind.size() - kRotationSuffix.size()));
  }
}

void Dsp_Pic_SupType(DrawContext& ctx, int node) {
  const NodeRecord& r = ctx.Doc.Model.Nodes.Rec[node];  // throws outside 0..999
  DrawSupportSymbol(ctx, ctx.NodePic(node), r.SupportKind, ModelViewSupportStyle(ctx));
}

}  // namespace frame
