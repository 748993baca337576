// The section data file: every kind written and read back, the lines the
// file holds for a small section, the older kinds leaving the blocks they
// lack empty, grid positions in the internal unit, texts with commas, the
// reading rules of arcs, nodes and the settings block, and the save
// rounding.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/textfile/file_error.h"
#include "common/textfile/line_source.h"
#include "common/textfile/text_file.h"
#include "section/files/section_data_file.h"
#include "tests/section/section_test_models.h"
#include "tests/support/temp_folder.h"

namespace section {
namespace {

SectionFileContent ParseText(const std::vector<std::string>& lines, bool withMesh) {
  textfile::LineSource in("test.ZC12", lines);
  return ParseSectionFile(in, withMesh);
}

// The title of a file an older edition wrote, which may end before the
// lines this program's writer always writes.
constexpr char kOlderTitle[] = "VORMINDゼンク構造解析10－断面性能計算";

// Arcs come back from their three points: radius and angles within
// round-off of the 15 digits the file keeps; the rest exactly.
void ExpectSameSection(SectionFileContent got, const SectionFileContent& want) {
  ASSERT_EQ(got.Shape.ArcCount, want.Shape.ArcCount);
  for (int i = 1; i <= want.Shape.ArcCount; ++i) {
    const ShapeArc &g = got.Shape.Arcs[i], &w = want.Shape.Arcs[i];
    EXPECT_NEAR(g.r, w.r, 1e-12 * (1 + w.r)) << "arc " << i;
    EXPECT_NEAR(g.ang1, w.ang1, 1e-11) << "arc " << i;
    EXPECT_NEAR(g.ang2, w.ang2, 1e-11) << "arc " << i;
    for (double ShapeArc::*f : {&ShapeArc::x1, &ShapeArc::y1, &ShapeArc::cx, &ShapeArc::cy, &ShapeArc::x2, &ShapeArc::y2})
      EXPECT_NEAR(g.*f, w.*f, 1e-13 * 100) << "arc " << i;
    got.Shape.Arcs[i] = w;
  }
  EXPECT_EQ(got.Shape, want.Shape);
  EXPECT_EQ(got.Dims, want.Dims);
  EXPECT_EQ(got.Mesh, want.Mesh);
  EXPECT_EQ(got.Settings, want.Settings);
}

TEST(SectionDataFile, EveryKindRoundTripsWhatItHolds) {
  testsupport::TempFolder dir("section_data_file");
  const SectionFileContent fixture = test::FixtureSection();
  const struct {
    const char* name;
    bool mesh;
  } kinds[] = {{"a.ZC12", true}, {"b.zc11", true}, {"c.ZC10", false}, {"d.Z9C", false}, {"e.z8c", false},
               {"f.ZC3", false}, {"g.ZC2", false}, {"h.ct$", true}};
  for (const auto& k : kinds) {
    SCOPED_TRACE(k.name);
    const std::string path = (dir.Path() / k.name).string();
    WriteSectionFile(fixture, path);
    SectionFileContent want = fixture;
    if (!k.mesh) {
      // What the kind lacks comes back empty, never as the section held before.
      want.Dims = DimTable{};
      want.Mesh.Nodes.Reset();
      want.Mesh.Elems.Reset();
      want.Mesh.NodeCnt = want.Mesh.BndNodeCnt = want.Mesh.ElemCnt = 0;
    }
    ExpectSameSection(ReadSectionFile(path), want);
    // Written again from what was read, the file is the same.
    EXPECT_EQ(textfile::ReadLines(path), SectionFileText(ReadSectionFile(path), SectionFileKindOf(path)).Lines());
  }
}

TEST(SectionDataFile, KindsByNameAndTheirHeaderLines) {
  const struct {
    const char* name;
    SectionFileKind kind;
    const char* type;
    const char* third;
    bool mesh;
  } kinds[] = {
      {"x.ZC12", SectionFileKind::ZC12, "ZC12", "", true}, {"x.zc12", SectionFileKind::ZC12, "ZC12", "", true},
      {"x.ZC11", SectionFileKind::ZC11, "ZC11", "", true}, {"x.Zc10", SectionFileKind::ZC10, "ZC10", "", false},
      {"x.Z9C", SectionFileKind::Z9C, "Z9C", "", false},   {"x.Z8C", SectionFileKind::Z8C, "Z8C", "", false},
      {"x.ZC3", SectionFileKind::ZC3, "ZC3", "ゼンク３", false},
      {"x.zc2", SectionFileKind::ZC2, "ZC2", "ゼンク６データ", false},
      {"VESNOR12TMP_1AU3.ct$", SectionFileKind::Snapshot, "ct$", "", true},
  };
  SectionFileContent c;
  c.Dims.Add(DimLine{1, 2, 3, 4, 5, 6, 7, 8, "L", "5"});
  for (const auto& k : kinds) {
    SCOPED_TRACE(k.name);
    ASSERT_EQ(SectionFileKindOf(k.name), k.kind);
    EXPECT_EQ(HasMeshBlock(k.name), k.mesh);
    const std::vector<std::string> lines = SectionFileText(c, k.kind).Lines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], kSectionFileTitle);
    EXPECT_EQ(lines[1], k.type);
    EXPECT_EQ(lines[2], k.third);
    bool dims = false;
    for (const std::string& l : lines) dims = dims || l == "\"DIM_DATA\"";
    EXPECT_EQ(dims, k.mesh);
  }
  for (const char* name : {"x.Z7C", "x.txt", "x", "x.ZC12.bak", "ZC12"}) {
    EXPECT_EQ(SectionFileKindOf(name), SectionFileKind::None) << name;
  }
}

TEST(SectionDataFile, TheLinesOfASmallSection) {
  SectionFileContent c;
  c.Shape.AddLine(0, 0, 12.5, 0);
  c.Shape.AddCircle(5, 5, 2);
  c.Shape.AddArc(CompleteArc(12.5, 0, 12.5, 5, 17.5, 5));
  c.Mesh.GridNX = 1;
  c.Mesh.GridX[1] = 625000;
  c.Mesh.GridNY = 1;
  c.Mesh.GridY[0] = -1;
  c.Mesh.GridY[1] = 250000;
  c.Mesh.Nodes[1] = MeshNode{0, 0, 1};
  c.Mesh.Nodes[2] = MeshNode{625000, 0, 2};
  c.Mesh.Nodes[3] = MeshNode{625000, 250000, 3};
  c.Mesh.NodeCnt = 3;
  c.Mesh.BndNodeCnt = 2;
  c.Mesh.Elems[1].node = {0, 1, 2, 3, 0};
  c.Mesh.ElemCnt = 1;
  c.Dims.Add(DimLine{0, 0, 12.5, 0, 0, -3, 12.5, -3, "L", "12.5"});
  c.Settings.MaterialName = "SS400";
  c.Settings.DataReserve = "4";
  c.Settings.DataTitle = "題名,その続き";
  c.Settings.DataComment = "一行目\r\n二行目";
  const std::vector<std::string> want = {
      kSectionFileTitle, "ZC12", "",
      "\"L\",0,0,12.5,0",
      "\"C\",5,5,2",
      "\"A\",12.5,0,12.5,5,17.5,5",
      "\"KEIJO_END\"",
      " 1 ", "0", "12500",
      " 1 ", "-.02", "5000",
      "\"NODE_DATA\"", "1,1,0,0", "2,2,625000,0", "-3,3,625000,250000", "\"NODE_DATA_END\"",
      "\"ELEM_DATA\"", "1,1,2,3,0", "\"ELEM_DATA_END\"",
      "\"DIM_DATA\"", " 1 ", "1,0,0,12.5,0,0,-3,12.5,-3,\"L\",\"12.5\"", "\"DIM_DATA_END\"",
      " 0 ", "3", "3", "SS400", "", "1000", "1000", " 1 ", " 1 ", " 0 ", "4", " 0 ", "20",
      " 0 ", " 0 ", " 0 ", " 0 ", " 0 ", "題名,その続き", "一行目", "二行目",
  };
  EXPECT_EQ(SectionFileText(c, SectionFileKind::ZC12).Lines(), want);
}

TEST(SectionDataFile, GridPositionsKeepTheInternalUnit) {
  // 2469.12 thousandths of a millimetre are 123456 internal units; the
  // fraction is not cut off on reading.
  const SectionFileContent c = ParseText({kOlderTitle, "ZC10", "", "\"KEIJO_END\"", " 1 ", "0", "2469.12", " 1 ", "-7.5", "0.02"}, false);
  EXPECT_EQ(c.Mesh.GridNX, 1);
  EXPECT_EQ(c.Mesh.GridX[1], 123456);
  EXPECT_EQ(c.Mesh.GridY[0], -375);
  EXPECT_EQ(c.Mesh.GridY[1], 1);
  // A grid of one direction only is no grid.
  const SectionFileContent half = ParseText({kOlderTitle, "ZC10", "", "\"KEIJO_END\"", " 1 ", "0", "10", " 0 ", "0"}, false);
  EXPECT_EQ(half.Mesh.GridNX, 0);
  EXPECT_EQ(half.Mesh.GridNY, 0);
}

TEST(SectionDataFile, ReadingRulesOfArcsNodesAndTheSettingsBlock) {
  const std::vector<std::string> lines = {
      kSectionFileTitle, "ZC12", "",
      "\"A\",55,16.339745962155614,50,25,59.84807753012208,26.736481776669304",  // 300 to 10 degrees
      "\"X\",1,2,3",                                                             // passed over
      "\"KEIJO_END\"",
      " 0 ", "0", " 0 ", "0",
      "\"NODE_DATA\"", "1,1,0,0", "2,2,50,0", "-57,57,50,50", "3,3,0,50", "-4,4,25,25", "\"NODE_DATA_END\"",
      "\"ELEM_DATA\"", "\"ELEM_DATA_END\"",
      "\"DIM_DATA\"", " 0 ", "\"DIM_DATA_END\"",
      " 0 ", "3", "3", "S,S", "", "10", "20", " 1 ", " 0 ", " 2 ", "7", " 0 ", "20", " 0 ", " 0 ", " 0 ", " 0 ", " 0 ",
      "A,B", "c1", "", "c3"};
  const SectionFileContent c = ParseText(lines, true);
  ASSERT_EQ(c.Shape.ArcCount, 1);
  EXPECT_NEAR(c.Shape.Arcs[1].ang1, 300, 1e-9);
  EXPECT_NEAR(c.Shape.Arcs[1].ang2, 370, 1e-9);
  EXPECT_NEAR(c.Shape.Arcs[1].r, 10, 1e-12);
  EXPECT_EQ(c.Mesh.NodeCnt, 5);
  EXPECT_EQ(c.Mesh.BndNodeCnt, 4);  // the last row with a positive number
  EXPECT_EQ(c.Mesh.Nodes[3].no, 57);
  EXPECT_EQ(c.Settings.MaterialName, "S,S");
  EXPECT_EQ(c.Settings.DanTanni, 2);
  EXPECT_EQ(c.Settings.DataReserve, "7");
  EXPECT_EQ(c.Settings.DataTitle, "A,B");
  EXPECT_EQ(c.Settings.DataComment, "c1\r\n\r\nc3");
  EXPECT_TRUE(c.Settings.DspZusin);
  EXPECT_FALSE(c.Settings.GentenMode);
}

// An older edition's file of the shape alone takes every default; this
// program's writer always writes the grid and the settings after the
// shape, so a file of its title that ends there was cut.
TEST(SectionDataFile, AnOlderFileEndingAfterTheShapeTakesEveryDefault) {
  const SectionFileContent c = ParseText({kOlderTitle, "ZC12", "", "\"L\",0,0,1,1", "\"KEIJO_END\""}, true);
  EXPECT_EQ(c.Shape.LineCount, 1);
  EXPECT_EQ(c.Mesh, SectionMesh{});
  EXPECT_EQ(c.Dims, DimTable{});
  SectionFileSettings defaults;
  defaults.DataReserve = "4";
  EXPECT_EQ(c.Settings, defaults);
  try {
    ParseText({kSectionFileTitle, "ZC12", "", "\"L\",0,0,1,1", "\"KEIJO_END\""}, true);
    ADD_FAILURE() << "a file of this program's writer cut after its shape was read";
  } catch (const textfile::FileError& e) {
    EXPECT_EQ(e.Line(), 6);
    EXPECT_NE(std::string(e.what()).find("格子線"), std::string::npos) << e.what();
  }
}

TEST(SectionDataFile, SaveRoundsTheOutlineToAThousandth) {
  ShapeElemTable s;
  s.AddLine(0.0004, 1.2346, -1.0006, 2);
  s.AddCircle(0.0005, -0.0005, 3.14159);
  ShapeArc a = CompleteArc(10.00049, 0, 0, 0, 0, 10.0004);
  s.AddArc(a);
  RoundShapeForSave(s);
  EXPECT_EQ(s.Lines[1], (ShapeLine{0, 1.235, -1.001, 2, 0}));
  EXPECT_DOUBLE_EQ(s.Circles[1].cx, 0.001);
  EXPECT_DOUBLE_EQ(s.Circles[1].cy, 0);
  EXPECT_DOUBLE_EQ(s.Circles[1].r, 3.142);
  EXPECT_DOUBLE_EQ(s.Arcs[1].x1, 10);
  EXPECT_DOUBLE_EQ(s.Arcs[1].y2, 10);
  EXPECT_EQ(s.Arcs[1].r, a.r);  // the derived radius and angles stay
  EXPECT_EQ(s.Arcs[1].ang2, a.ang2);
}

}  // namespace
}  // namespace section
