// The support symbol of every support kind: strokes, pens, positions around
// the node, the automatic reversal and its switches, and the rotation
// labels.

#include "common/drawing/support_symbols.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "platform/core/recording_canvas.h"

namespace drawing {
namespace {

using platform::CanvasOp;
using platform::CanvasRecord;
using platform::RGB;

constexpr double kSymbolTol = 1e-9;
constexpr double kS = 0.5;  // support symbol unit
constexpr int kW = 2;       // line width factor: thin 2, heavy 6, rail 4
constexpr double kZoom = 2;
constexpr double kFontSize = 9;
constexpr platform::VbColor kPen = RGB(10, 20, 30);
// Nodes above Y = 5 are high.
constexpr double kHighAbove = 5;

// A model offset of a symbol, in units of s.
struct Offset {
  double X = 0, Y = 0, Z = 0;
};

enum class Pen { Thin = 1, Heavy = 3, Rail = 2 };

// One expected primitive, in units of s around the node: a line between
// picture offsets (P), a line between model offsets (M), a circle on the
// node, or a printed label.
struct Stroke {
  CanvasOp op = CanvasOp::Line;
  Pen pen = Pen::Thin;
  bool model = false;
  Offset a, b;  // picture offsets use X and Y only
  double radius = 0;
  std::string text;
};

Stroke P(Pen pen, double dx1, double dy1, double dx2, double dy2) {
  return {CanvasOp::Line, pen, false, {dx1, dy1, 0}, {dx2, dy2, 0}, 0, ""};
}
Stroke M(Pen pen, Offset a, Offset b) { return {CanvasOp::Line, pen, true, a, b, 0, ""}; }
Stroke Circle(double r) { return {CanvasOp::Circle, Pen::Thin, false, {}, {}, r, ""}; }
Stroke Label(std::string text) { return {CanvasOp::Print, Pen::Heavy, false, {}, {}, 0, std::move(text)}; }

using Strokes = std::vector<Stroke>;

Strokes Join(Strokes a, const Strokes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The same strokes with dy of picture offsets, or one model axis (0 X,
// 1 Y), negated.
Strokes NegDy(Strokes s) {
  for (Stroke& k : s) {
    if (k.op == CanvasOp::Line && !k.model) k.a.Y = -k.a.Y, k.b.Y = -k.b.Y;
  }
  return s;
}
Strokes NegModel(Strokes s, int axis) {
  for (Stroke& k : s) {
    if (!k.model) continue;
    if (axis == 0) k.a.X = -k.a.X, k.b.X = -k.b.X;
    if (axis == 1) k.a.Y = -k.a.Y, k.b.Y = -k.b.Y;
  }
  return s;
}

Strokes PChain(const std::vector<PicturePoint>& pts) {
  Strokes s;
  for (std::size_t i = 1; i < pts.size(); ++i) s.push_back(P(Pen::Thin, pts[i - 1].X, pts[i - 1].Y, pts[i].X, pts[i].Y));
  return s;
}
Strokes MChain(const std::vector<Offset>& pts) {
  Strokes s;
  for (std::size_t i = 1; i < pts.size(); ++i) s.push_back(M(Pen::Thin, pts[i - 1], pts[i]));
  return s;
}

// Springs: sign -1 points to the minus side (normal), +1 to the plus side.
Strokes Springs(double r) {
  return Join(Join(PChain({{0, 0}, {0, 1.5 * r}, {-1.2, 2 * r}, {1.2, 3 * r}, {-1.2, 4 * r}, {1.2, 5 * r}, {0, 5.5 * r},
                           {0, 6.5 * r}}),
                   MChain({{0, 0, 0}, {2.5 * r, 0, 0}, {3 * r, 1.2, 0}, {4 * r, -1.2, 0}, {5 * r, 1.2, 0},
                           {6 * r, -1.2, 0}, {6.5 * r, 0, 0}, {7.5 * r, 0, 0}})),
              MChain({{0, 0, 0}, {0, 2.5 * r, 0}, {1.2, 3 * r, 0}, {-1.2, 4 * r, 0}, {1.2, 5 * r, 0}, {-1.2, 6 * r, 0},
                      {0, 6.5 * r, 0}, {0, 7.5 * r, 0}}));
}

const Strokes kPin{Circle(2), P(Pen::Thin, 1, -1.7, 2, -3.4), P(Pen::Thin, -1, -1.7, -2, -3.4),
                   P(Pen::Heavy, -3, -3.4, 3, -3.4)};
const Strokes kRollerZ{P(Pen::Thin, 0, 0, 1.5, -2.5), P(Pen::Thin, 0, 0, -1.5, -2.5), P(Pen::Thin, -1.5, -2.5, 1.5, -2.5),
                       P(Pen::Thin, -3, -3.1, 3, -3.1), P(Pen::Thin, -3, -3.6, 3, -3.6)};
const Strokes kRollerX{M(Pen::Thin, {0, 0, 0}, {-2.2, 0, 1.5}), M(Pen::Thin, {0, 0, 0}, {-2.2, 0, -1.5}),
                       M(Pen::Thin, {-2.2, 0, 1.5}, {-2.2, 0, -1.5}), M(Pen::Thin, {-2.9, 0, 3}, {-2.9, 0, -3}),
                       M(Pen::Thin, {-3.6, 0, 3}, {-3.6, 0, -3})};
const Strokes kRollerY{M(Pen::Thin, {0, 0, 0}, {0, -2.2, 1.5}), M(Pen::Thin, {0, 0, 0}, {0, -2.2, -1.5}),
                       M(Pen::Thin, {0, -2.2, 1.5}, {0, -2.2, -1.5}), M(Pen::Thin, {0, -2.9, 3}, {0, -2.9, -3}),
                       M(Pen::Thin, {0, -3.6, 3}, {0, -3.6, -3})};
const Strokes kPinnedZ{P(Pen::Thin, 0, 0, 1.5, -2.5), P(Pen::Thin, 0, 0, -1.5, -2.5), P(Pen::Thin, -1.5, -2.5, 1.5, -2.5),
                       P(Pen::Heavy, -3, -3.4, 3, -3.4)};
const Strokes kPinnedX{M(Pen::Thin, {0, 0, 0}, {-2.2, 0, 1.5}), M(Pen::Thin, {0, 0, 0}, {-2.2, 0, -1.5}),
                       M(Pen::Thin, {-2.2, 0, 1.5}, {-2.2, 0, -1.5}), M(Pen::Heavy, {-3.4, 0, 3}, {-3.4, 0, -3})};
const Strokes kPinnedY{M(Pen::Thin, {0, 0, 0}, {0, -2.2, 1.5}), M(Pen::Thin, {0, 0, 0}, {0, -2.2, -1.5}),
                       M(Pen::Thin, {0, -2.2, 1.5}, {0, -2.2, -1.5}), M(Pen::Heavy, {0, -3.4, 3}, {0, -3.4, -3})};
const Strokes kRailsZ{P(Pen::Rail, -2, -3.5, -2, 3.5), P(Pen::Rail, 2, -3.5, 2, 3.5)};
const Strokes kRailsY{M(Pen::Rail, {-2, -3.5, 0}, {-2, 3.5, 0}), M(Pen::Rail, {2, -3.5, 0}, {2, 3.5, 0})};
const Strokes kRailsX{M(Pen::Rail, {-3.5, 2, 0}, {3.5, 2, 0}), M(Pen::Rail, {-3.5, -2, 0}, {3.5, -2, 0})};

// Every kind in the normal orientation.
const std::map<std::string, Strokes>& NormalSymbols() {
  static const std::map<std::string, Strokes> table{
      {"全固定", {P(Pen::Thin, 0, 0, 2, -3.4), P(Pen::Thin, 0, 0, -2, -3.4), P(Pen::Heavy, -3, -3.4, 3, -3.4)}},
      {"柱脚",
       {P(Pen::Thin, 2, 0, -2, 0), P(Pen::Thin, 2, 0, 2, -3.4), P(Pen::Thin, -2, 0, -2, -3.4),
        P(Pen::Heavy, -3, -3.4, 3, -3.4)}},
      {"ピン支持", kPin},
      {"ﾋﾟﾝ支持", kPin},
      {"Ｘ回転", Join(kPin, {Label("Ｘ")})},
      {"Ｙ回転", Join(kPin, {Label("Ｙ")})},
      {"Ｚ回転", Join(kPin, {Label("Ｚ")})},
      {"ＸＹ回転", Join(kPin, {Label("ＸＹ")})},
      {"ＸＺ回転", Join(kPin, {Label("ＸＺ")})},
      {"ＹＺ回転", Join(kPin, {Label("ＹＺ")})},
      {"Ｚ－固定", kRollerZ},
      {"Ｚ＋固定", NegDy(kRollerZ)},
      {"Ｘ－固定", kRollerX},
      {"Ｘ＋固定", NegModel(kRollerX, 0)},
      {"Ｙ－固定", kRollerY},
      {"Ｙ＋固定", NegModel(kRollerY, 1)},
      {"Ｚ＋自由", kPinnedZ},
      {"Ｚ－自由", NegDy(kPinnedZ)},
      {"Ｘ＋自由", kPinnedX},
      {"Ｘ－自由", NegModel(kPinnedX, 0)},
      {"Ｙ＋自由", kPinnedY},
      {"Ｙ－自由", NegModel(kPinnedY, 1)},
      {"Ｚ解除", Join({Circle(1.25)}, kRailsZ)},
      {"Ｙ解除", Join({Circle(1.25)}, kRailsY)},
      {"Ｘ解除", Join({Circle(1.25)}, kRailsX)},
      {"Ｘ固定", Join(Join({Circle(1.25)}, kRailsZ), kRailsY)},
      {"Ｙ固定", Join(Join({Circle(1.25)}, kRailsZ), kRailsX)},
      {"Ｚ固定", Join(Join({Circle(1.25)}, kRailsY), kRailsX)},
      {"バネ支持", Springs(-1)},
      {"強制変位",
       {P(Pen::Thin, 1.5, 1.5, -1.5, -1.5), P(Pen::Thin, 1.5, -1.5, -1.5, 1.5), P(Pen::Thin, -1.5, 1.5, 1.5, 1.5),
        P(Pen::Thin, -1.5, -1.5, 1.5, -1.5), P(Pen::Thin, -1.5, -1.5, -1.5, 1.5), P(Pen::Thin, 1.5, -1.5, 1.5, 1.5)}},
      {"自由", {}},
  };
  return table;
}

bool Reversible(const std::string& kind) {
  return kind == "全固定" || kind == "柱脚" || kind == "ピン支持" || kind == "ﾋﾟﾝ支持" || kind == "バネ支持" ||
         kind.ends_with("回転");
}

Strokes Reversed(const std::string& kind) {
  if (kind == "バネ支持") return Springs(1);
  return NegDy(NormalSymbols().at(kind));
}

// Every kind but the rotation kinds, which the program's list names one by
// one.
const std::vector<std::string> kKinds{
    "全固定",   "柱脚",     "ピン支持", "ﾋﾟﾝ支持", "Ｘ回転",   "Ｙ回転",   "Ｚ回転",   "ＸＹ回転", "ＸＺ回転",
    "ＹＺ回転", "Ｚ－固定", "Ｚ＋固定", "Ｘ－固定", "Ｘ＋固定", "Ｙ－固定", "Ｙ＋固定", "Ｚ＋自由", "Ｚ－自由",
    "Ｘ＋自由", "Ｘ－自由", "Ｙ＋自由", "Ｙ－自由", "Ｚ解除",   "Ｙ解除",   "Ｘ解除",   "Ｘ固定",   "Ｙ固定",
    "Ｚ固定",   "バネ支持", "強制変位", "自由"};

// One symbol at the picture position (x, y), seen from azimuth 30 and
// elevation 20 so that every model axis shows.
struct SupportCanvas {
  platform::RecordingCanvas pic{601, 601};
  ViewTerms terms = MakeViewTerms(30, 20);
  SupportStyle style;

  SupportCanvas() {
    style.Unit = kS;
    style.ThinWidth = kW;
    style.HeavyWidth = 3 * kW;
    style.RailWidth = 2 * kW;
    style.HighAbove = kHighAbove;
    style.LabelZoom = kZoom;
    pic.Scale(-20, 20, 20, -20);
    pic.SetForeColor(kPen);
    pic.SetFontSize(kFontSize);
  }
  std::vector<CanvasRecord> Draw(const std::string& kind, double x, double y) {
    DrawSupportSymbol(pic, terms, {x, y}, kind, style);
    return pic.Records();
  }
};

// Checks the records against the expected strokes around the node (x, y);
// a label's position is checked apart.
void ExpectStrokes(const SupportCanvas& f, const std::vector<CanvasRecord>& got, const Strokes& want, double x,
                   double y) {
  ASSERT_EQ(got.size(), want.size());
  const auto at = [&](const Stroke& k, const Offset& p) -> PicturePoint {
    if (!k.model) return {x + p.X * kS, y + p.Y * kS};
    const PicturePoint o = Zahyo_To_Pic(f.terms, p.X * kS, p.Y * kS, p.Z * kS);
    return {x + o.X, y + o.Y};
  };
  for (std::size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE("primitive " + std::to_string(i));
    const CanvasRecord& r = got[i];
    const Stroke& k = want[i];
    ASSERT_EQ(r.op, k.op);
    EXPECT_EQ(r.color, kPen);
    if (k.op == CanvasOp::Print) {
      EXPECT_EQ(r.text, k.text);
      continue;
    }
    EXPECT_EQ(r.state.drawWidth, static_cast<int>(k.pen) * kW);
    if (k.op == CanvasOp::Circle) {
      EXPECT_NEAR(r.x1, x, kSymbolTol);
      EXPECT_NEAR(r.y1, y, kSymbolTol);
      EXPECT_NEAR(r.radius, k.radius * kS, kSymbolTol);
      continue;
    }
    const PicturePoint a = at(k, k.a), b = at(k, k.b);
    EXPECT_NEAR(r.x1, a.X, kSymbolTol);
    EXPECT_NEAR(r.y1, a.Y, kSymbolTol);
    EXPECT_NEAR(r.x2, b.X, kSymbolTol);
    EXPECT_NEAR(r.y2, b.Y, kSymbolTol);
  }
}

// Every kind drawn low in the picture, on the reversal line, high, and high
// with the reversal off.
TEST(SupportSymbols, EveryKindDrawsItsSymbolInBothOrientations) {
  ASSERT_EQ(kKinds.size(), NormalSymbols().size());
  struct Place {
    const char* what;
    double y;
    bool keepBelow;
    bool reversed;
  };
  const Place places[] = {
      {"low", -3, false, false},
      {"on the reversal line", kHighAbove, false, false},
      {"high", kHighAbove + 1e-9, false, true},
      {"high with the reversal off", 12, true, false},
  };
  for (const std::string& kind : kKinds) {
    ASSERT_TRUE(NormalSymbols().contains(kind)) << kind;
    for (const Place& p : places) {
      SCOPED_TRACE(kind + ", " + p.what);
      SupportCanvas f;
      f.style.KeepBelow = p.keepBelow;
      const bool reversed = p.reversed && Reversible(kind);
      const auto got = f.Draw(kind, 3.25, p.y);
      ExpectStrokes(f, got, reversed ? Reversed(kind) : NormalSymbols().at(kind), 3.25, p.y);
      if (kind != "自由") {
        EXPECT_FALSE(got.empty());
      }
      EXPECT_EQ(f.pic.ForeColor(), kPen);
    }
  }
}

// Two kinds by hand at (10, 20), low in the picture, with s = 0.5, seen
// along Y (picture X is model X, picture Y model Z): the fixed support's
// legs and ground line hang 1.7 below the node; the X roller's triangle and
// ground lines lie on the minus side of X.
TEST(SupportSymbols, StrokesOfTwoKindsByHand) {
  struct Row {
    const char* kind;
    std::vector<std::array<double, 4>> lines;
    std::vector<int> widths;
  };
  const Row rows[] = {
      {"全固定", {{10, 20, 11, 18.3}, {10, 20, 9, 18.3}, {8.5, 18.3, 11.5, 18.3}}, {kW, kW, 3 * kW}},
      {"Ｘ－固定",
       {{10, 20, 8.9, 20.75}, {10, 20, 8.9, 19.25}, {8.9, 20.75, 8.9, 19.25}, {8.55, 21.5, 8.55, 18.5},
        {8.2, 21.5, 8.2, 18.5}},
       {kW, kW, kW, kW, kW}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.kind);
    SupportCanvas f;
    f.style.HighAbove = 100;
    f.terms = MakeViewTerms(0, 0);
    const auto got = f.Draw(r.kind, 10, 20);
    ASSERT_EQ(got.size(), r.lines.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_NEAR(got[i].x1, r.lines[i][0], kSymbolTol);
      EXPECT_NEAR(got[i].y1, r.lines[i][1], kSymbolTol);
      EXPECT_NEAR(got[i].x2, r.lines[i][2], kSymbolTol);
      EXPECT_NEAR(got[i].y2, r.lines[i][3], kSymbolTol);
      EXPECT_EQ(got[i].state.drawWidth, r.widths[i]);
    }
  }
}

// The label's top left: under the ground line, or above it reversed by
// the label factor × zoom × font size units.
TEST(SupportSymbols, RotationLabelUnderOrAboveTheGroundLine) {
  struct Row {
    const char* kind;
    double y;
    double factor;
    const char* text;
    double labelY;
  };
  const Row rows[] = {
      {"ＸＹ回転", -3, 0.27, "ＸＹ", -3 - 3.4 * kS - 0.1 * kZoom * kS},
      {"Ｚ回転", 7, 0.27, "Ｚ", 7 + 3.4 * kS + 0.27 * kZoom * kFontSize * kS},
      {"Ｚ回転", 7, 0.4, "Ｚ", 7 + 3.4 * kS + 0.4 * kZoom * kFontSize * kS},
      {"回転", -3, 0.27, "", -3 - 3.4 * kS - 0.1 * kZoom * kS},
      {"斜め回転", 7, 0.27, "斜め", 7 + 3.4 * kS + 0.27 * kZoom * kFontSize * kS},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.kind) + " " + std::to_string(r.factor));
    SupportCanvas f;
    f.style.ReversedLabelFactor = r.factor;
    const auto got = f.Draw(r.kind, -4, r.y);
    const Strokes want = Join(r.y > kHighAbove ? NegDy(kPin) : kPin, {Label(r.text)});
    ExpectStrokes(f, got, want, -4, r.y);
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got.back().op, CanvasOp::Print);
    EXPECT_NEAR(got.back().x1, -4, kSymbolTol);
    EXPECT_NEAR(got.back().y1, r.labelY, kSymbolTol);
    EXPECT_TRUE(IsRotationKind(r.kind));
    EXPECT_EQ(RotationLabelText(r.kind), r.text);
  }
  EXPECT_FALSE(IsRotationKind("回転軸"));
}

// Model-space parts turn with the view: at azimuth 0 and elevation 0 the
// X roller's triangle points left of the node and spans Z upright; at
// azimuth 90 it lies along the picture's vertical only as its Z part.
TEST(SupportSymbols, ModelSpacePartsTurnWithTheViewUprightPartsDoNot) {
  SupportCanvas front;
  front.terms = MakeViewTerms(0, 0);
  const auto lines = front.Draw("Ｘ－固定", 0, 0);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_NEAR(lines[0].x2, -2.2 * kS, kSymbolTol);
  EXPECT_NEAR(lines[0].y2, 1.5 * kS, kSymbolTol);

  SupportCanvas side;
  side.terms = MakeViewTerms(90, 0);
  const auto seen = side.Draw("Ｘ－固定", 0, 0);
  ASSERT_EQ(seen.size(), 5u);
  EXPECT_NEAR(seen[0].x2, 0, kSymbolTol);  // X foreshortened to nothing
  EXPECT_NEAR(seen[0].y2, 1.5 * kS, kSymbolTol);

  // A Z part stays upright at full size whatever the view.
  SupportCanvas z;
  z.terms = MakeViewTerms(90, 60);
  const auto upright = z.Draw("Ｚ－固定", 0, 0);
  ASSERT_EQ(upright.size(), 5u);
  EXPECT_NEAR(upright[0].x2, 1.5 * kS, kSymbolTol);
  EXPECT_NEAR(upright[0].y2, -2.5 * kS, kSymbolTol);
}

TEST(SupportSymbols, UnknownOrEmptyKindDrawsNothing) {
  for (const char* kind : {"", "自由", "全固定 ", "ピン", "Ｚ回転 "}) {
    SupportCanvas f;
    EXPECT_TRUE(f.Draw(kind, 0, 0).empty()) << kind;
  }
}

// The switches of the other pictures: the column base with a diagonal in
// place of its top edge, the reversal switch acting on the column base
// only, and a reversed spring that keeps the pen in force.
TEST(SupportSymbols, ColumnBaseAndSpringVariants) {
  SupportCanvas diagonal;
  diagonal.style.DiagonalColumnBase = true;
  ExpectStrokes(diagonal, diagonal.Draw("柱脚", 1, -3),
                {P(Pen::Thin, 2, 0, -2, -3.4), P(Pen::Thin, 2, 0, 2, -3.4), P(Pen::Thin, -2, 0, -2, -3.4),
                 P(Pen::Heavy, -3, -3.4, 3, -3.4)},
                1, -3);

  for (const char* kind : {"柱脚", "ピン支持"}) {
    SCOPED_TRACE(kind);
    SupportCanvas f;
    f.style.KeepBelow = true;
    f.style.KeepBelowColumnBaseOnly = true;
    const bool columnBase = std::string(kind) == "柱脚";
    ExpectStrokes(f, f.Draw(kind, 1, 12), columnBase ? NormalSymbols().at(kind) : Reversed(kind), 1, 12);
  }
  EXPECT_EQ(OrientationAt(12, [] {
              SupportStyle s;
              s.HighAbove = kHighAbove;
              s.KeepBelow = true;
              s.KeepBelowColumnBaseOnly = true;
              return s;
            }()),
            (SupportOrientation{true, false}));

  SupportCanvas spring;
  spring.style.ReversedSpringKeepsWidth = true;
  spring.pic.SetDrawWidth(7);
  const auto high = spring.Draw("バネ支持", 0, 12);
  ASSERT_EQ(high.size(), 21u);
  for (const CanvasRecord& r : high) EXPECT_EQ(r.state.drawWidth, 7);
  spring.pic.ClearRecords();
  const auto low = spring.Draw("バネ支持", 0, -3);
  ASSERT_EQ(low.size(), 21u);
  EXPECT_EQ(low.front().state.drawWidth, kW);
}

// The figure alone takes the orientation it is given and leaves out the
// rotation label.
TEST(SupportSymbols, FigureInAGivenOrientation) {
  SupportCanvas f;
  DrawSupportFigure(f.pic, f.terms, {2, -3}, "Ｚ回転", f.style, {true, true});
  ExpectStrokes(f, f.pic.Records(), NegDy(kPin), 2, -3);
  const PicturePoint corner = RotationLabelCorner({2, -3}, true, kFontSize, f.style);
  EXPECT_NEAR(corner.X, 2, kSymbolTol);
  EXPECT_NEAR(corner.Y, -3 + 3.4 * kS + 0.27 * kZoom * kFontSize * kS, kSymbolTol);
}

}  // namespace
}  // namespace drawing
