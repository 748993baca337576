// The support symbol of every support kind: strokes, pens, positions around
// the node, the automatic reversal and the rotation labels.

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/analysis/calc_command.h"
#include "frame/drawing/layers.h"
#include "frame/drawing/projection.h"
#include "tests/frame/drawing/picture_fixture.h"

namespace frame {
namespace {

using platform::CanvasOp;
using platform::CanvasRecord;
using platform::RGB;
using test::PictureFixture;

constexpr double kSymbolTol = 1e-9;
constexpr double kS = 0.5;  // support symbol unit
constexpr int kW = 2;       // line width factor: thin 2, heavy 6, rail 4
constexpr double kZoom = 2;
constexpr double kFontSize = 9;
constexpr platform::VbColor kPen = RGB(10, 20, 30);
// Fitted centre Y 1 and half-size 8: nodes above Y = 5 are high.
constexpr double kFitCentreY = 1, kFitHalf = 8;

enum class Pen { Thin = 1, Heavy = 3, Rail = 2 };

// One expected primitive, in units of s around the node: a line between
// picture offsets (P), a line between model offsets (M), a circle on the
// node, or a printed label.
struct Stroke {
  CanvasOp op = CanvasOp::Line;
  Pen pen = Pen::Thin;
  bool model = false;
  ModelPoint a, b;  // picture offsets use X and Y only
  double radius = 0;
  std::string text;
};

Stroke P(Pen pen, double dx1, double dy1, double dx2, double dy2) {
  return {CanvasOp::Line, pen, false, {dx1, dy1, 0}, {dx2, dy2, 0}, 0, ""};
}
Stroke M(Pen pen, ModelPoint a, ModelPoint b) { return {CanvasOp::Line, pen, true, a, b, 0, ""}; }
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
Strokes MChain(const std::vector<ModelPoint>& pts) {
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

// One node with the given kind at the picture position (x, y), seen from
// azimuth 30 and elevation 20 so that every model axis shows.
struct SupportPicture : PictureFixture {
  DrawContext ctx{pic, doc, doc, doc, in, {}};
  int node = 0;

  SupportPicture(const std::string& kind, double x, double y) {
    node = Node(0, 0, 0);
    NodeRecord& r = doc.Model.Nodes.Rec[node];
    r.SupportKind = kind;
    doc.Picture.NodePic.at(static_cast<std::size_t>(node)) = {x, y};
    doc.Settings.View.ViewZoom = kZoom;
    PictureView& v = doc.Picture;
    v.Terms = MakeViewTerms(30, 20);
    v.SupportSymbolUnit = kS;
    v.SupportHeavyFactor = 3;
    v.SupportRailFactor = 2;
    v.LineWidthFactor = kW;
    v.Fit.CentreY = kFitCentreY;
    v.Fit.HalfHeight = v.Fit.HalfWidth = kFitHalf;
    pic.Scale(-20, 20, 20, -20);
    pic.SetForeColor(kPen);
    pic.SetFontSize(kFontSize);
  }
  std::vector<CanvasRecord> Draw() {
    Dsp_Pic_SupType(ctx, node);
    return pic.Records();
  }
};

// Checks the records against the expected strokes around the node (x, y);
// a label's position is checked apart.
void ExpectStrokes(const SupportPicture& f, const std::vector<CanvasRecord>& got, const Strokes& want, double x,
                   double y) {
  ASSERT_EQ(got.size(), want.size());
  const ViewTerms& t = f.doc.Picture.Terms;
  const auto at = [&](const Stroke& k, const ModelPoint& p) -> PicturePoint {
    if (!k.model) return {x + p.X * kS, y + p.Y * kS};
    const PicturePoint o = Zahyo_To_Pic(t, p.X * kS, p.Y * kS, p.Z * kS);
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

// Every name the program knows, and the half-width pin name, drawn low in
// the picture, on the reversal line, high, and high with the reversal off.
TEST(SupportSymbols, EveryKindDrawsItsSymbolInBothOrientations) {
  std::vector<std::string> kinds = SupportKindNames();
  kinds.push_back("ﾋﾟﾝ支持");
  ASSERT_EQ(kinds.size(), NormalSymbols().size());
  struct Place {
    const char* what;
    double y;
    std::int16_t inRev;
    bool reversed;
  };
  const double line = kFitCentreY + 0.5 * kFitHalf;
  const Place places[] = {
      {"low", -3, 0, false},
      {"on the reversal line", line, 0, false},
      {"high", line + 1e-9, 0, true},
      {"high with the reversal off", 12, 1, false},
  };
  for (const std::string& kind : kinds) {
    ASSERT_TRUE(NormalSymbols().contains(kind)) << kind;
    for (const Place& p : places) {
      SCOPED_TRACE(kind + ", " + p.what);
      SupportPicture f(kind, 3.25, p.y);
      f.doc.Settings.ImgSet.ChkSupInRev = p.inRev;
      const bool reversed = p.reversed && Reversible(kind);
      const auto got = f.Draw();
      ExpectStrokes(f, got, reversed ? Reversed(kind) : NormalSymbols().at(kind), 3.25, p.y);
      if (kind != "自由") {
        EXPECT_FALSE(got.empty());
      }
      EXPECT_EQ(f.pic.ForeColor(), kPen);
    }
  }
}

// The label's top left: under the ground line, or above it reversed by
// 0.27 × zoom × font size units.
TEST(SupportSymbols, RotationLabelUnderOrAboveTheGroundLine) {
  struct Row {
    const char* kind;
    double y;
    const char* text;
    double labelY;
  };
  const Row rows[] = {
      {"ＸＹ回転", -3, "ＸＹ", -3 - 3.4 * kS - 0.1 * kZoom * kS},
      {"Ｚ回転", 7, "Ｚ", 7 + 3.4 * kS + 0.27 * kZoom * kFontSize * kS},
      {"回転", -3, "", -3 - 3.4 * kS - 0.1 * kZoom * kS},
      {"斜め回転", 7, "斜め", 7 + 3.4 * kS + 0.27 * kZoom * kFontSize * kS},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.kind);
    SupportPicture f(r.kind, -4, r.y);
    const auto got = f.Draw();
    const Strokes want = Join(r.y > 5 ? NegDy(kPin) : kPin, {Label(r.text)});
    ExpectStrokes(f, got, want, -4, r.y);
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got.back().op, CanvasOp::Print);
    EXPECT_NEAR(got.back().x1, -4, kSymbolTol);
    EXPECT_NEAR(got.back().y1, r.labelY, kSymbolTol);
  }
}

// Model-space parts turn with the view: at azimuth 0 and elevation 0 the
// X roller's triangle points left of the node and spans Z upright; at
// azimuth 90 it lies along the picture's vertical only as its Z part.
TEST(SupportSymbols, ModelSpacePartsTurnWithTheViewUprightPartsDoNot) {
  SupportPicture front("Ｘ－固定", 0, 0);
  front.doc.Picture.Terms = MakeViewTerms(0, 0);
  const auto lines = front.Draw();
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_NEAR(lines[0].x2, -2.2 * kS, kSymbolTol);
  EXPECT_NEAR(lines[0].y2, 1.5 * kS, kSymbolTol);

  SupportPicture side("Ｘ－固定", 0, 0);
  side.doc.Picture.Terms = MakeViewTerms(90, 0);
  const auto seen = side.Draw();
  ASSERT_EQ(seen.size(), 5u);
  EXPECT_NEAR(seen[0].x2, 0, kSymbolTol);  // X foreshortened to nothing
  EXPECT_NEAR(seen[0].y2, 1.5 * kS, kSymbolTol);

  // A Z part stays upright at full size whatever the view.
  SupportPicture z("Ｚ－固定", 0, 0);
  z.doc.Picture.Terms = MakeViewTerms(90, 60);
  const auto upright = z.Draw();
  ASSERT_EQ(upright.size(), 5u);
  EXPECT_NEAR(upright[0].x2, 1.5 * kS, kSymbolTol);
  EXPECT_NEAR(upright[0].y2, -2.5 * kS, kSymbolTol);
}

TEST(SupportSymbols, UnknownOrEmptyKindDrawsNothing) {
  for (const char* kind : {"", "自由", "全固定 ", "ピン", "Ｚ回転 "}) {
    SupportPicture f(kind, 0, 0);
    EXPECT_TRUE(f.Draw().empty()) << kind;
  }
}

TEST(SupportSymbols, NodeNumberOutsideTheTableIsAnErrorAndDrawsNothing) {
  for (int node : {-1, 1000}) {
    SupportPicture f("全固定", 0, 0);
    EXPECT_THROW(Dsp_Pic_SupType(f.ctx, node), std::out_of_range) << node;
    EXPECT_TRUE(f.pic.Records().empty());
  }
  // Numbers within the table need not be below the node count.
  SupportPicture f("全固定", 0, 0);
  f.doc.Model.Nodes.Rec[999].SupportKind = "強制変位";
  Dsp_Pic_SupType(f.ctx, 999);
  EXPECT_EQ(f.pic.RecordsOf(CanvasOp::Line).size(), 6u);
}

// The pen factors follow the symbol size setting: from 4 on, ground lines
// are three and rails two line widths.
TEST(SupportSymbols, HeavyAndRailPensFollowTheSymbolSize) {
  struct Row {
    const char* size;
    int heavy, rail;
    double unitTimesFive;
  };
  const Row rows[] = {{"3.9", 1, 1, 3.9}, {"4", 3, 2, 4}, {"10", 3, 2, 10}, {"0", 1, 1, 1}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.size);
    for (const char* kind : {"全固定", "Ｚ解除"}) {
      SupportPicture f(kind, 0, 0);
      f.doc.Settings.ImgSet.TxtSupMax = r.size;
      f.doc.Picture.ViewSymbolUnit = 1;
      SetSupportSymbolUnit(f.ctx);
      const auto lines = f.Draw();
      ASSERT_FALSE(lines.empty());
      const int want = std::string(kind) == "全固定" ? r.heavy : r.rail;
      EXPECT_EQ(lines.back().state.drawWidth, want * kW) << kind;
      EXPECT_NEAR(f.doc.Picture.SupportSymbolUnit, r.unitTimesFive / 5, kSymbolTol);
    }
  }
}

}  // namespace
}  // namespace frame
