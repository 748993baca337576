// The support symbol of a node of the model picture: the node's kind in the
// model view's style (unit, pens, reversal line and switch, label zoom), for
// every kind the program knows.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "common/drawing/projection.h"
#include "common/drawing/support_symbols.h"
#include "frame/analysis/calc_command.h"
#include "frame/drawing/layers.h"
#include "frame/drawing/projection.h"
#include "platform/core/recording_canvas.h"
#include "tests/frame/drawing/picture_fixture.h"

namespace frame {
namespace {

using platform::CanvasOp;
using platform::CanvasRecord;
using test::PictureFixture;

constexpr double kNodeSymbolTol = 1e-9;
constexpr double kUnit = 0.5;
constexpr int kWidth = 2;
constexpr double kViewZoom = 2;
// Fitted centre Y 1 and half-size 8: nodes above Y = 5 are high.
constexpr double kCentreY = 1, kHalf = 8;

// One node with the given kind at the picture position (x, y), seen from
// azimuth 30 and elevation 20.
struct SupportPicture : PictureFixture {
  DrawContext ctx{pic, doc.Model, doc.Session, doc.View, in, {}};
  int node = 0;

  SupportPicture(const std::string& kind, double x, double y) {
    node = Node(0, 0, 0);
    doc.Model.Model.Nodes.Rec[node].SupportKind = kind;
    doc.View.Picture.NodePic.at(static_cast<std::size_t>(node)) = {x, y};
    doc.Session.Settings.View.ViewZoom = kViewZoom;
    PictureView& v = doc.View.Picture;
    v.Terms = drawing::MakeViewTerms(30, 20);
    v.SupportSymbolUnit = kUnit;
    v.SupportHeavyFactor = 3;
    v.SupportRailFactor = 2;
    v.LineWidthFactor = kWidth;
    v.Fit.CentreY = kCentreY;
    v.Fit.HalfHeight = v.Fit.HalfWidth = kHalf;
    pic.Scale(-20, 20, 20, -20);
    pic.SetFontSize(9);
  }
  std::vector<CanvasRecord> Draw() {
    Dsp_Pic_SupType(ctx, node);
    return pic.Records();
  }
  // What the suite draws for the kind at the node in the given style.
  std::vector<CanvasRecord> Expected(const drawing::SupportStyle& style) const {
    platform::RecordingCanvas want(601, 601);
    want.Scale(-20, 20, 20, -20);
    want.SetFontSize(9);
    const NodeRecord& r = doc.Model.Model.Nodes.Rec[node];
    drawing::DrawSupportSymbol(want, doc.View.Picture.Terms, doc.View.Picture.NodePic.at(static_cast<std::size_t>(node)),
                               r.SupportKind, style);
    return want.Records();
  }
};

void ExpectSameRecords(const std::vector<CanvasRecord>& got, const std::vector<CanvasRecord>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE("primitive " + std::to_string(i));
    EXPECT_EQ(got[i].op, want[i].op);
    EXPECT_EQ(got[i].x1, want[i].x1);
    EXPECT_EQ(got[i].y1, want[i].y1);
    EXPECT_EQ(got[i].x2, want[i].x2);
    EXPECT_EQ(got[i].y2, want[i].y2);
    EXPECT_EQ(got[i].radius, want[i].radius);
    EXPECT_EQ(got[i].text, want[i].text);
    EXPECT_EQ(got[i].state.drawWidth, want[i].state.drawWidth);
  }
}

// The model view's style: the unit and pen factors the pass keeps, the
// reversal line three quarters up the fitted square, the image setting's
// switch (only its value 1 keeps the symbols below) and the view's zoom.
TEST(SupportSymbols, TheModelViewStyleComesFromThePassAndTheSettings) {
  for (std::int16_t inRev : {0, 1, 2}) {
    SCOPED_TRACE(inRev);
    SupportPicture f("Ｚ回転", 3, 6);
    f.doc.Session.Settings.ImgSet.ChkSupInRev = inRev;
    const drawing::SupportStyle style = ModelViewSupportStyle(f.ctx);
    EXPECT_EQ(style.Unit, kUnit);
    EXPECT_EQ(style.ThinWidth, kWidth);
    EXPECT_EQ(style.HeavyWidth, 3 * kWidth);
    EXPECT_EQ(style.RailWidth, 2 * kWidth);
    EXPECT_EQ(style.HighAbove, kCentreY + 0.5 * kHalf);
    EXPECT_EQ(style.KeepBelow, inRev == 1);
    EXPECT_EQ(style.LabelZoom, kViewZoom);
    EXPECT_FALSE(style.DiagonalColumnBase);
    const auto got = f.Draw();
    ExpectSameRecords(got, f.Expected(style));
    // High at 6: the label stands above the ground line unless kept below.
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got.back().y1 > 6, inRev != 1);
  }
}

// Every kind the program knows but 自由 has a symbol.
TEST(SupportSymbols, EveryKindOfTheProgramDrawsASymbol) {
  for (const std::string& kind : SupportKindNames()) {
    SupportPicture f(kind, 0, 0);
    EXPECT_EQ(f.Draw().empty(), kind == "自由") << kind;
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
  f.doc.Model.Model.Nodes.Rec[999].SupportKind = "強制変位";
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
      f.doc.Session.Settings.ImgSet.TxtSupMax = r.size;
      f.doc.View.Picture.ViewSymbolUnit = 1;
      SetSupportSymbolUnit(f.ctx);
      const auto lines = f.Draw();
      ASSERT_FALSE(lines.empty());
      const int want = std::string(kind) == "全固定" ? r.heavy : r.rail;
      EXPECT_EQ(lines.back().state.drawWidth, want * kWidth) << kind;
      EXPECT_NEAR(f.doc.View.Picture.SupportSymbolUnit, r.unitTimesFive / 5, kNodeSymbolTol);
    }
  }
}

}  // namespace
}  // namespace frame
