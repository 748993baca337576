// Dimension lines with their extension lines and values, and the attention
// flags of the nodes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/drawing/projection.h"
#include "frame/drawing/layers.h"
#include "tests/frame/drawing/canvas_expect.h"
#include "tests/frame/drawing/picture_fixture.h"

namespace frame {
namespace {

using platform::CanvasOp;
using platform::RGB;
using platform::VbColor;
using test::ExpectLabels;
using test::ExpectLines;
using test::kTol;
using test::Label;
using test::PictureFixture;
using test::Seg;

// The layer reads its colours from text settings: "20.4" and "30.5" arrive here as 20 and 30, and
// the "-4" of the value colour as 0.
constexpr VbColor kLineColor = RGB(10, 20, 30);
constexpr VbColor kValueColor = RGB(200, 0, 0);

// V 2, zoom 1, font 10 pt, the view along Y (picture x = model x, picture
// y = model z) unless a case turns it. A pen left wide by an earlier layer.
struct Annotations : PictureFixture {
  // Built after the fixture base, whose picture, document and input it takes, and before the
  // constructor body below fills in the settings.
  DrawContext ctx{pic, doc.Model, doc.Session, doc.View, in, {}};
  Annotations() {
    ImgSetSettings& img = doc.Session.Settings.ImgSet;
    img.ChkDim = 1;
    img.TxtDimLineDspCol = {"10", "20.4", "30.5"};
    img.TxtDimValDspCol = {"200", "0", "-4"};
    img.ChkFlag = 1;
    img.TxtFlagMax = "5";
    img.TxtFlagDspCol = {"0", "128", "255"};
    doc.View.Picture.ViewSymbolUnit = 2;
    doc.Session.Paths.SigDigits = 4;
    pic.SetFontSize(10);
    // The cases expect pen width 1, so they pass only if each layer sets its own width instead of
    // inheriting this 3.
    pic.SetDrawWidth(3);
  }
  void Dim(std::array<double, 12> p, double len, std::int16_t type, double val) {
    DimLineSet& s = doc.Model.Model.DimLines.Lines;
    // Records are numbered from 1: Count is raised first and then used as the index, so slot 0
    // stays unused.
    s.Rec[++s.Count] = DimLineRecord{p, len, type, val};
  }
};

TEST(DimensionLines, OffsetOrModelPointsThenExtensionLinesAndDimensionLine) {
  struct Row {
    const char* name;
    double azimuth;
    std::array<double, 12> p;
    // Type 1 with a value other than 0 takes the dimension line from the last six numbers of p.
    // Type 3, or a value of 0, shifts the first two points by len at right angles in the picture.
    double len;
    std::int16_t type;
    double val;
    std::vector<Seg> lines;  // extension 1, extension 2, dimension line
  };
  // The extension lines run 0.7 V past the dimension line: with V 2 an offset of 5 ends at 5 + 1.4
  // = 6.4, and stored points at height 7 end at 8.4. The offset lies to the left of the direction
  // from first to second point, so a line running towards negative x is offset downward. With no
  // offset there is no direction to follow, and the overrun goes along picture x.
  const std::vector<Row> rows = {
      {"offset upward in the picture", 0, {0, 0, 0, 10, 0, 0}, 5, 3, 10, {{0, 0, 0, 6.4}, {10, 0, 10, 6.4}, {0, 5, 10, 5}}},
      {"a measured line follows its stored points",
       0,
       {0, 0, 0, 10, 0, 0, 0, 0, 7, 10, 0, 7},
       5,
       1,
       10,
       {{0, 0, 0, 8.4}, {10, 0, 10, 8.4}, {0, 7, 10, 7}}},
      {"a line without value keeps its picture offset",
       0,
       {0, 0, 0, 10, 0, 0, 0, 0, 7, 10, 0, 7},
       5,
       1,
       0,
       {{0, 0, 0, 6.4}, {10, 0, 10, 6.4}, {0, 5, 10, 5}}},
      {"the picture offset whatever the view",
       90,
       {0, 0, 0, 0, 10, 0, 0, 0, 0, 0, 0, 0},
       5,
       3,
       10,
       {{0, 0, 0, -6.4}, {-10, 0, -10, -6.4}, {0, -5, -10, -5}}},
      {"no offset leaves the overruns only",
       0,
       {0, 0, 0, 10, 0, 0},
       0,
       3,
       10,
       {{0, 0, 1.4, 0}, {10, 0, 11.4, 0}, {0, 0, 10, 0}}},
      {"both ends at one point: straight up", 0, {3, 0, 4, 3, 0, 4}, 5, 3, 10, {{3, 4, 3, 10.4}, {3, 4, 3, 10.4}, {3, 9, 3, 9}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Annotations f;
    f.doc.View.Picture.Terms = drawing::MakeViewTerms(row.azimuth, 0);
    f.Dim(row.p, row.len, row.type, row.val);
    DrawDimensionLines(f.ctx);
    ExpectLines(f.Lines(), row.lines, {kLineColor, 1});
    // The value centred on the dimension line by its number of characters.
    const std::string value = row.val == 0 ? " 0" : " 10";
    const Seg& d = row.lines[2];
    // The leading space that stands in for a plus sign counts as a character. In the first row "
    // 10" has 3, so x = 5 - 0.06 * 10 * 3 * 2 = 1.4 and y = 5 + 0.8 = 5.8.
    const double n = static_cast<double>(value.size());
    const double x = (d.x1 + d.x2) / 2 - 0.06 * 10 * n * 2, y = (d.y1 + d.y2) / 2 + 0.04 * 10 * 2;
    // Two white block strings, the second 0.8 V further right, blank the line behind the value.
    // They have to come before it, or they would cover the text.
    ExpectLabels(f.pic.RecordsOf(CanvasOp::Print),
                 {{x, y, "■■", kWhite}, {x + 1.6, y, "■■", kWhite}, {x, y, value, kValueColor}});
  }
}

TEST(DimensionLines, ValueTextWithUnitZoomAndSwitches) {
  struct Row {
    const char* name;
    std::int16_t unitShown, lengthUnit;
    double zoom, val;
    std::string text;
  };
  // Four significant digits turn 1234.5 into 1235. A negative value puts its minus sign where the
  // others have a space.
  const std::vector<Row> rows = {
      {"plain", 0, 0, 1, 1234.5, " 1235"},
      {"unit right after the value", 1, 0, 1, 10, " 10(mm)"},
      {"metres", 1, 2, 1, -2.5, "-2.5(m)"},
      {"zoomed", 0, 0, 2.5, 10, " 10"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Annotations f;
    f.doc.Session.Settings.ImgSet.ChkDimTanDsp = row.unitShown;
    f.doc.Model.Model.Units.Length = row.lengthUnit;
    f.doc.Session.Settings.View.ViewZoom = row.zoom;
    f.Dim({0, 0, 0, 20, 0, 0}, 4, 3, row.val);
    DrawDimensionLines(f.ctx);
    const double n = static_cast<double>(row.text.size());  // ASCII only
    // The dimension line runs from (0, 4) to (20, 4), so its middle is (10, 4). Zoom scales the
    // text offsets but not the line: at 2.5, " 10" starts at x = 10 - 9 = 1 and y = 4 + 2 = 6.
    const double x = 10 - row.zoom * 0.06 * 10 * n * 2, y = 4 + row.zoom * 0.04 * 10 * 2;
    ExpectLabels(f.pic.RecordsOf(CanvasOp::Print),
                 {{x, y, "■■", kWhite}, {x + row.zoom * 1.6, y, "■■", kWhite}, {x, y, row.text, kValueColor}});
  }
}

TEST(DimensionLines, EveryLineOfTheTableAndNoneWhenSwitchedOff) {
  Annotations f;
  f.Dim({0, 0, 0, 10, 0, 0}, 5, 3, 10);
  f.Dim({0, 0, 0, 0, 0, 10}, 5, 3, 10);
  // A group leaves dimension lines alone.
  f.doc.Session.Settings.View.GroupDspOn = 1;
  DrawDimensionLines(f.ctx);
  // Three lines per record, in the order extension, extension, dimension line; index 5 is
  // therefore the dimension line of the second record.
  EXPECT_EQ(f.Lines().size(), 6u);
  // The second goes up the picture: its offset points left.
  EXPECT_NEAR(f.Lines()[5].x1, -5, kTol);
  EXPECT_NEAR(f.Lines()[5].y2, 10, kTol);

  // Without clearing, the lines of the first pass would still be there and the check for an empty
  // picture would fail.
  f.pic.ClearRecords();
  f.doc.Session.Settings.ImgSet.ChkDim = 0;
  DrawDimensionLines(f.ctx);
  EXPECT_TRUE(f.pic.Records().empty());
}

TEST(AttentionFlags, PennantAndTextAtEachFlaggedNode) {
  struct Row {
    const char* name;
    std::string size;
    std::vector<Seg> lines;
    Label text;
  };
  constexpr VbColor kFlag = RGB(0, 128, 255);
  // With unit u, 0.4 of the size here, the staff goes from the node to (0.75u, 6u), the pennant's
  // edges meet at (3u, 5u) and the text stands at (3u, 6.5u). For u = 2 and the node at (10, 20)
  // the tip is (16, 30) and the text is at (16, 33).
  const std::vector<Row> rows = {
      {"size 5: unit 2", "5", {{10, 20, 11.5, 32}, {11, 28, 16, 30}, {11.5, 32, 16, 30}}, {16, 33, "A1", kFlag}},
      {"size 2.5: unit 1", "2.5", {{10, 20, 10.75, 26}, {10.5, 24, 13, 25}, {10.75, 26, 13, 25}}, {13, 26.5, "A1", kFlag}},
      {"size 0 collapses onto the node", "0", {{10, 20, 10, 20}, {10, 20, 10, 20}, {10, 20, 10, 20}}, {10, 20, "A1", kFlag}},
      {"no number collapses too", "abc", {{10, 20, 10, 20}, {10, 20, 10, 20}, {10, 20, 10, 20}}, {10, 20, "A1", kFlag}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Annotations f;
    f.doc.Session.Settings.ImgSet.TxtFlagMax = row.size;
    // Only the middle node has a flag text, so a pennant at node 1 or 3 would show up as extra
    // lines.
    for (const char* flag : {"", "A1", ""}) {
      const int n = f.Node(0, 0, 0);
      f.doc.Model.Model.Nodes.Rec[n].Flag = flag;
      // The picture position is set directly, which puts node 2 at (10, 20) although all three
      // nodes share one model point.
      f.doc.View.Picture.NodePic.at(static_cast<std::size_t>(n)) = {5.0 * n, 10.0 * n};
    }
    DrawAttentionFlags(f.ctx);
    ExpectLines(f.Lines(), row.lines, {kFlag, 1});
    ExpectLabels(f.pic.RecordsOf(CanvasOp::Print), {row.text});
  }
}

TEST(AttentionFlags, NoneOutsideTheGroupOrWhenSwitchedOff) {
  Annotations f;
  for (int k = 1; k <= 3; ++k) f.doc.Model.Model.Nodes.Rec[f.Node(0, 0, k)].Flag = "F" + std::to_string(k);
  f.doc.Session.Settings.View.GroupDspOn = 1;
  // Group membership is indexed by node number, so of F1, F2 and F3 only F2 remains, with the
  // three lines of a single pennant.
  f.doc.Session.Settings.View.GroupNodeIn[2] = 1;
  DrawAttentionFlags(f.ctx);
  const auto texts = f.pic.RecordsOf(CanvasOp::Print);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "F2");
  EXPECT_EQ(f.Lines().size(), 3u);

  f.pic.ClearRecords();
  f.doc.Session.Settings.ImgSet.ChkFlag = 0;
  DrawAttentionFlags(f.ctx);
  EXPECT_TRUE(f.pic.Records().empty());
}

}  // namespace
}  // namespace frame
