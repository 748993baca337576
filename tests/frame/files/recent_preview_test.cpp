#include "frame/files/recent_preview.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/core/recording_canvas.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"

namespace frame {
namespace {

using platform::CanvasOp;
using platform::CanvasRecord;
using platform::RecordingCanvas;

const std::string kFixture = testsupport::TestDataDir() + "/recent_preview/portal.ZS12";

// ---- Reading ----------------------------------------------------------------

TEST(RecentPreviewReadTest, ReadsNodesMembersAndTitleOfADataFile) {
  RecentPreviewData data;
  ASSERT_TRUE(ReadRecentPreview(kFixture, data));
  ASSERT_EQ(data.NodeCount, 4);
  EXPECT_EQ(data.Nodes[1], (PreviewNode{0, 0, 0, "全固定"}));
  EXPECT_EQ(data.Nodes[2], (PreviewNode{6, 0, 0, "ﾋﾟﾝ支持"}));
  EXPECT_EQ(data.Nodes[4], (PreviewNode{6, 0, 4, ""}));
  ASSERT_EQ(data.ElemCount, 3);
  EXPECT_EQ(data.Elems[1], (PreviewElem{1, 3}));
  EXPECT_EQ(data.Elems[3], (PreviewElem{2, 4}));
  EXPECT_EQ(data.Title, "門形ﾗｰﾒﾝ,A棟");
}

TEST(RecentPreviewReadTest, MissingOrUnreadableFiles) {
  RecentPreviewData data;
  data.NodeCount = 1;
  data.Title = "before";
  testsupport::TempFolder folder("recent_preview");
  // Nothing to read: the preview stays as it was.
  for (const std::string& path : {std::string(), (folder.Path() / "gone.ZS12").string(), folder.Path().string()}) {
    EXPECT_FALSE(ReadRecentPreview(path, data)) << path;
    EXPECT_EQ(data.Title, "before");
  }
  // A file that cannot be read (/proc/self/mem opens but does not read)
  // gives an empty preview.
  const std::string unreadable = (folder.Path() / "mem.ZS12").string();
  std::filesystem::create_symlink("/proc/self/mem", unreadable);
  EXPECT_TRUE(ReadRecentPreview(unreadable, data));
  EXPECT_EQ(data.NodeCount, 0);
  EXPECT_EQ(data.Title, "");
  data.Title = "before";
  // A file of another kind gives an empty preview.
  const std::string binary = (folder.Path() / "binary.ZS12").string();
  std::ofstream(binary, std::ios::binary) << std::string("\0\xff\x81NODE", 7);
  EXPECT_TRUE(ReadRecentPreview(binary, data));
  EXPECT_EQ(data.NodeCount, 0);
  EXPECT_EQ(data.ElemCount, 0);
  EXPECT_EQ(data.Title, "");
}

struct ParseCase {
  const char* what;
  std::vector<std::string> lines;
  int nodes, elems;
  std::string title;
};

TEST(RecentPreviewReadTest, DamagedAndUnusualSections) {
  const std::string captions = "\"captions\"";
  const ParseCase cases[] = {
      {"an older layout without the sections", {"\"ZS6\"", "1,2,3"}, 0, 0, ""},
      {"end of file right after the node tag", {"\"NODE_DATA\""}, 0, 0, ""},
      {"node section without its end tag", {"\"NODE_DATA\"", captions, "1,1,2,3", "2,4,5,6"}, 2, 0, ""},
      {"empty node section keeps the members",
       {"\"NODE_DATA\"", "\"NODE_DATA_END\"", "\"ELEM_DATA\"", captions, "1,1,2", "\"ELEM_DATA_END\""}, 0, 1, ""},
      {"member tag followed by its end tag", {"\"NODE_DATA\"", captions, "1,0,0,0", "\"NODE_DATA_END\"", "\"ELEM_DATA\"",
                                              "\"ELEM_DATA_END\"", "\"TITLE_DATA\"", "\"t\"", "\"TITLE_DATA_END\""}, 1, 0, "t"},
      {"title without the sections before it", {"\"TITLE_DATA\"", "\"t\"", "\"TITLE_DATA_END\""}, 0, 0, ""},
      {"title of two quoted lines", {"\"NODE_DATA\"", "c", "\"NODE_DATA_END\"", "\"ELEM_DATA\"", "c",
                                     "\"ELEM_DATA_END\"", "\"TITLE_DATA\"", "\"first \"", "\"second\"",
                                     "\"TITLE_DATA_END\""}, 0, 0, "first second"},
      {"title with a doubled quote and no end tag", {"\"NODE_DATA\"", "c", "\"NODE_DATA_END\"", "\"ELEM_DATA\"",
                                                     "c", "\"ELEM_DATA_END\"", "\"TITLE_DATA\"", "\"say \"\"hi\"\"\""},
       0, 0, "say \"hi\""},
      // A number beyond the range of a double cannot be drawn: no preview,
      // as for a file that cannot be read, and no exception.
      {"a coordinate beyond a double", {"\"NODE_DATA\"", captions, "1,0,0,0", "2,31D+3082,0,0", "\"NODE_DATA_END\"",
                                        "\"TITLE_DATA\"", "\"t\"", "\"TITLE_DATA_END\""}, 0, 0, ""},
      {"a node number beyond a double", {"\"NODE_DATA\"", captions, "1,0,0,0", "\"NODE_DATA_END\"", "\"ELEM_DATA\"",
                                         captions, "1,1,1E+999", "\"ELEM_DATA_END\""}, 0, 0, ""},
  };
  for (const ParseCase& c : cases) {
    SCOPED_TRACE(c.what);
    const RecentPreviewData data = ParseRecentPreview(c.lines);
    EXPECT_EQ(data.NodeCount, c.nodes);
    EXPECT_EQ(data.ElemCount, c.elems);
    EXPECT_EQ(data.Title, c.title);
  }
}

TEST(RecentPreviewReadTest, FieldsReadLeniently) {
  const RecentPreviewData data = ParseRecentPreview(
      {"\"NODE_DATA\"", "c", "", "2,1.5e1,abc,-3,\"Ｚ＋自由\",0", "\"NODE_DATA_END\"", "\"ELEM_DATA\"", "c", "1,2.6,40000",
       "2,-1,x", "\"ELEM_DATA_END\""});
  ASSERT_EQ(data.NodeCount, 2);
  EXPECT_EQ(data.Nodes[1], (PreviewNode{0, 0, 0, ""}));  // a blank row
  EXPECT_EQ(data.Nodes[2], (PreviewNode{15, 0, -3, "Ｚ＋自由"}));
  ASSERT_EQ(data.ElemCount, 2);
  EXPECT_EQ(data.Elems[1], (PreviewElem{3, 0}));  // 40000 does not fit: never drawn
  EXPECT_EQ(data.Elems[2], (PreviewElem{-1, 0}));
}

TEST(RecentPreviewReadTest, RowsBeyondTheBoundArePassedOver) {
  std::vector<std::string> lines = {"\"NODE_DATA\"", "c"};
  for (int i = 1; i <= 1005; ++i) lines.push_back(std::to_string(i) + "," + std::to_string(i) + ",0,0");
  lines.insert(lines.end(), {"\"NODE_DATA_END\"", "\"ELEM_DATA\"", "c"});
  for (int i = 1; i <= 1002; ++i) lines.push_back(std::to_string(i) + ",1,1000");
  lines.insert(lines.end(), {"\"ELEM_DATA_END\"", "\"TITLE_DATA\"", "\"big\"", "\"TITLE_DATA_END\""});
  const RecentPreviewData data = ParseRecentPreview(lines);
  EXPECT_EQ(data.NodeCount, 999);
  EXPECT_EQ(data.Nodes[999].X, 999);
  EXPECT_EQ(data.ElemCount, 999);
  EXPECT_EQ(data.Title, "big");
}

// ---- Drawing ----------------------------------------------------------------

struct Seg {
  double x1, y1, x2, y2;
};

std::vector<Seg> Lines(const RecordingCanvas& pic) {
  std::vector<Seg> out;
  for (const CanvasRecord& r : pic.RecordsOf(CanvasOp::Line)) out.push_back({r.x1, r.y1, r.x2, r.y2});
  return out;
}

void ExpectSeg(const Seg& got, const Seg& want) {
  EXPECT_NEAR(got.x1, want.x1, 1e-9);
  EXPECT_NEAR(got.y1, want.y1, 1e-9);
  EXPECT_NEAR(got.x2, want.x2, 1e-9);
  EXPECT_NEAR(got.y2, want.y2, 1e-9);
}

RecentPreviewData Model(std::vector<PreviewNode> nodes, std::vector<PreviewElem> elems) {
  RecentPreviewData data;
  for (const PreviewNode& n : nodes) data.Nodes[++data.NodeCount] = n;
  for (const PreviewElem& e : elems) data.Elems[++data.ElemCount] = e;
  return data;
}

PreviewView View(double azimuth, double elevation) {
  PreviewView view;
  view.AzimuthDeg = azimuth;
  view.ElevationDeg = elevation;
  return view;
}

TEST(RecentPreviewDrawTest, MembersAreProjectedLinesFromTheRightEnd) {
  // Seen along Y (azimuth 0, elevation 0): picture x = X, picture y = Z.
  const RecentPreviewData data = Model({{0, 0, 0, ""}, {4, 0, 0, "自由"}, {4, 0, 2, ""}},
                                       {{1, 2}, {3, 2}, {1, 3}, {1, 5}, {0, 2}, {2, -1}});
  RecordingCanvas pic(200, 100);
  PreviewView view = View(0, 0);
  view.LineWidth = 2;
  DrawRecentPreview(pic, data, view);

  const std::vector<Seg> lines = Lines(pic);
  ASSERT_EQ(lines.size(), 3u);  // members with a node outside 1..3 are skipped
  ExpectSeg(lines[0], {4, 0, 0, 0});
  ExpectSeg(lines[1], {4, 2, 4, 0});  // equal x: from the start node
  ExpectSeg(lines[2], {4, 2, 0, 0});
  for (const CanvasRecord& r : pic.RecordsOf(CanvasOp::Line)) {
    EXPECT_EQ(r.color, platform::RGB(0, 0, 0));
    EXPECT_EQ(r.state.drawWidth, 2);
  }
  EXPECT_EQ(pic.BackColor(), platform::RGB(255, 255, 255));
  // Box 0..4 x 0..2 with the margin: half size 2.4 about (2, 1); the wide
  // picture (2:1) gets the extra room across.
  EXPECT_DOUBLE_EQ(pic.ScaleLeft(), 2 - 2.4 * 2);
  EXPECT_DOUBLE_EQ(pic.ScaleTop(), 1 + 2.4);
  EXPECT_DOUBLE_EQ(pic.ScaleWidth(), 2 * 2.4 * 2);
  EXPECT_DOUBLE_EQ(pic.ScaleHeight(), -2 * 2.4);

  RecordingCanvas tall(100, 200);
  DrawRecentPreview(tall, data, View(0, 0));
  EXPECT_DOUBLE_EQ(tall.ScaleWidth(), 2 * 2.4);
  EXPECT_DOUBLE_EQ(tall.ScaleHeight(), -2 * 2.4 * 2);
}

TEST(RecentPreviewDrawTest, ProjectionFollowsTheViewAngles) {
  const RecentPreviewData data = Model({{0, 0, 0, ""}, {1, 2, 3, ""}}, {{1, 2}});
  struct Case {
    double azimuth, elevation;
    Seg line;
  };
  const double r2 = std::sqrt(2.0), r6 = std::sqrt(6.0);
  const Case cases[] = {
      {0, 0, {1, 3, 0, 0}},
      {90, 0, {0, 0, -2, 3}},
      {0, 90, {1, 2, 0, 0}},
      // The isometric view the main window starts with.
      {45, 35.26438968, {0, 0, -1 / r2, 3 / r6 + 3 * std::sqrt(2.0 / 3.0)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.azimuth << "/" << c.elevation);
    RecordingCanvas pic(100, 100);
    DrawRecentPreview(pic, data, View(c.azimuth, c.elevation));
    const std::vector<Seg> lines = Lines(pic);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(lines[0].x1, c.line.x1, 1e-6);
    EXPECT_NEAR(lines[0].y1, c.line.y1, 1e-6);
    EXPECT_NEAR(lines[0].x2, c.line.x2, 1e-6);
    EXPECT_NEAR(lines[0].y2, c.line.y2, 1e-6);
  }
}

TEST(RecentPreviewDrawTest, NothingToFitLeavesThePictureWhite) {
  const std::pair<const char*, RecentPreviewData> cases[] = {
      {"one supported node", Model({{1, 1, 1, "全固定"}}, {})},
      {"two nodes stacked, seen from above", Model({{0, 0, 0, "全固定"}, {0, 0, 5, "全固定"}}, {{1, 2}})},
      {"no nodes", Model({}, {{1, 2}})},
  };
  for (const auto& [what, data] : cases) {
    SCOPED_TRACE(what);
    RecordingCanvas pic(100, 100);
    DrawRecentPreview(pic, data, View(0, 90));
    ASSERT_EQ(pic.Records().size(), 1u);
    EXPECT_EQ(pic.Records()[0].op, CanvasOp::BackColor);
    EXPECT_EQ(pic.BackColor(), platform::RGB(255, 255, 255));
  }
  // A box too large for a number ends the drawing with a white picture.
  RecordingCanvas pic(100, 100);
  EXPECT_NO_THROW(DrawRecentPreview(pic, Model({{-1e308, 0, 0, ""}, {1e308, 0, 0, ""}}, {{1, 2}}), View(0, 0)));
  EXPECT_EQ(pic.RecordsOf(CanvasOp::Line).size(), 0u);
}

// A column of two nodes seen along Y: node 1 at the bottom, node 2 at the
// top (above the orientation line), both with the kind under test.
// Box 0..10 high: half size 6, so on a picture of 1500 twips the symbol
// unit is 2 * 6 / 100 * 9015 / 1500 / 5.
constexpr double kU = 2.0 * 6 / 100 * 9015 / 1500 / 5;

std::vector<CanvasRecord> SymbolRecords(const std::string& kind, bool neverTurn, CanvasOp op) {
  RecordingCanvas pic(100, 100);
  PreviewView view = View(0, 0);
  view.SupportsNeverTurn = neverTurn;
  DrawRecentPreview(pic, Model({{0, 0, 0, kind}, {0, 0, 10, kind}}, {}), view);
  return pic.RecordsOf(op);
}

TEST(RecentPreviewDrawTest, FixedSupportTurnsUpwardInTheUpperPartUnlessSwitchedOff) {
  std::vector<CanvasRecord> lines = SymbolRecords("全固定", false, CanvasOp::Line);
  ASSERT_EQ(lines.size(), 6u);
  // Ground lines: below the lower node, above the upper node.
  EXPECT_NEAR(lines[2].y1, -3.4 * kU, 1e-12);
  EXPECT_NEAR(lines[2].x1, -3 * kU, 1e-12);
  EXPECT_NEAR(lines[2].x2, 3 * kU, 1e-12);
  EXPECT_NEAR(lines[5].y1, 10 + 3.4 * kU, 1e-12);

  lines = SymbolRecords("全固定", true, CanvasOp::Line);
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_NEAR(lines[5].y1, 10 - 3.4 * kU, 1e-12);

  // The roller on Z never turns: always below, and the Z- roller always above.
  EXPECT_NEAR(SymbolRecords("Ｚ＋自由", false, CanvasOp::Line)[7].y1, 10 - 3.4 * kU, 1e-12);
  EXPECT_NEAR(SymbolRecords("Ｚ－自由", false, CanvasOp::Line)[3].y1, 3.4 * kU, 1e-12);
}

TEST(RecentPreviewDrawTest, WorldSymbolsLieInTheModel) {
  // Seen along Y the X roller's first line runs to (-2.2, 1.5) in X and Z.
  std::vector<CanvasRecord> lines = SymbolRecords("Ｘ＋自由", false, CanvasOp::Line);
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_NEAR(lines[0].x2, -2.2 * kU, 1e-12);
  EXPECT_NEAR(lines[0].y2, 1.5 * kU, 1e-12);
  EXPECT_NEAR(lines[3].x1, -3.4 * kU, 1e-12);  // ground
  lines = SymbolRecords("Ｘ－自由", false, CanvasOp::Line);
  EXPECT_NEAR(lines[0].x2, 2.2 * kU, 1e-12);
  EXPECT_NEAR(lines[3].x1, 3.4 * kU, 1e-12);
  // The Y roller is seen edge-on: its lines have no width across the picture.
  for (const CanvasRecord& r : SymbolRecords("Ｙ＋自由", false, CanvasOp::Line)) EXPECT_NEAR(r.x1, r.x2, 1e-12);
}

TEST(RecentPreviewDrawTest, SymbolOfEachSupportKind) {
  struct Case {
    const char* kind;
    std::size_t lines, circles;
    double radius;
  };
  const Case cases[] = {
      {"全固定", 3, 0, 0},   {"柱脚", 4, 0, 0},         {"Ｚ＋自由", 4, 0, 0},     {"Ｙ－自由", 4, 0, 0},
      {"ピン支持", 3, 1, 2}, {"ﾋﾟﾝ支持", 3, 1, 2},     {"Ｚ解除", 2, 1, 1.25},   {"Ｘ解除", 2, 1, 1.25},
      {"Ｘ固定", 4, 1, 1.25}, {"Ｚ固定", 4, 1, 1.25},   {"バネ支持", 21, 0, 0},   {"強制変位", 6, 0, 0},
      {"ＹＺ回転", 3, 1, 2}, {"自由", 0, 0, 0},          {"", 0, 0, 0},            {"Ｚ－固定", 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(SymbolRecords(c.kind, true, CanvasOp::Line).size(), 2 * c.lines);
    const std::vector<CanvasRecord> circles = SymbolRecords(c.kind, true, CanvasOp::Circle);
    ASSERT_EQ(circles.size(), 2 * c.circles);
    if (c.circles > 0) {
      EXPECT_NEAR(circles[0].radius, c.radius * kU, 1e-12);
    }
  }

  // The half-width name draws exactly the same pin.
  const auto pin = SymbolRecords("ピン支持", false, CanvasOp::Line);
  const auto halfWidth = SymbolRecords("ﾋﾟﾝ支持", false, CanvasOp::Line);
  ASSERT_EQ(pin.size(), halfWidth.size());
  for (std::size_t i = 0; i < pin.size(); ++i) ExpectSeg({halfWidth[i].x1, halfWidth[i].y1, halfWidth[i].x2, halfWidth[i].y2},
                                                         {pin[i].x1, pin[i].y1, pin[i].x2, pin[i].y2});

  // A rotation kind prints its axes under the lower node and over the upper one.
  const std::vector<CanvasRecord> prints = SymbolRecords("ＹＺ回転", false, CanvasOp::Print);
  ASSERT_EQ(prints.size(), 2u);
  EXPECT_EQ(prints[0].text, "ＹＺ");
  EXPECT_NEAR(prints[0].y1, -3.5 * kU, 1e-12);
  EXPECT_NEAR(prints[1].y1, 10 + 3.4 * kU + 0.27 * 9 * kU, 1e-12);  // font size 9 points
}

}  // namespace
}  // namespace frame
