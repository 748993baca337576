#include "frame/generate/dxf_import.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "common/textfile/text_file.h"
#include "tests/support/test_paths.h"

namespace frame {
namespace {

DxfDrawing Fixture(const std::string& name) {
  const std::string text = textfile::FromCp932(
      textfile::ReadTextFile(testsupport::TestDataDir() + "/model_files/dxf/import/" + name));
  DxfParse p = ParseDxf(text);
  EXPECT_TRUE(p.Drawing) << name << ": " << p.Error;
  return p.Drawing ? *p.Drawing : DxfDrawing{};
}

// A bare drawing: pairs written one per two lines.
std::string Entities(const std::string& body) {
  return "0\nSECTION\n2\nENTITIES\n" + body + "0\nENDSEC\n0\nEOF\n";
}

std::array<double, 3> At(const ModelTables& m, int n) {
  const NodeRecord& r = m.Nodes.Rec[n];
  return {r.X, r.Y, r.Z};
}

// The node a point became (0 = none), comparing to a micrometre.
int NodeAt(const ModelTables& m, std::array<double, 3> p) {
  for (int n = 1; n <= m.Nodes.Count; ++n) {
    const std::array<double, 3> q = At(m, n);
    if (std::abs(q[0] - p[0]) < 1e-9 && std::abs(q[1] - p[1]) < 1e-9 && std::abs(q[2] - p[2]) < 1e-9) return n;
  }
  return 0;
}

TEST(DxfImport, LayersOfLinesArcsAndPolylinesInFileOrder) {
  for (const char* name : {"frame_r12.dxf", "frame_r2018.dxf"}) {
    const DxfDrawing d = Fixture(name);
    EXPECT_EQ(DxfLayers(d), (std::vector<std::string>{"COL", "BEAM", "ARCS"})) << name;
  }
}

TEST(DxfImport, LinesBecomeMembersSharingTheirEnds) {
  for (const char* name : {"frame_r12.dxf", "frame_r2018.dxf"}) {
    SCOPED_TRACE(name);
    ModelTables m;
    DxfImportOptions o;
    o.ElemKind = 1;
    const DxfImportResult r = ImportDxf(m, Fixture(name), o, 1, "");
    ASSERT_TRUE(r.Changed);
    // Four members (the 0.0005 mm line is skipped) over five distinct ends.
    ASSERT_EQ(m.Elems.Count, 4);
    ASSERT_EQ(m.Nodes.Count, 5);
    const std::array<std::array<std::array<double, 3>, 2>, 4> ends{{{{{0, 0, 0}, {0, 3000, 0}}},
                                                                    {{{6000, 0, 0}, {6000, 3000, 0}}},
                                                                    {{{0, 3000, 0}, {6000, 3000, 0}}},
                                                                    {{{0, 3000, 0}, {3000, 4500, 250}}}}};
    for (int e = 1; e <= 4; ++e) {
      const ElemRecord& rec = m.Elems.Rec[e];
      EXPECT_EQ(rec.StartNode, NodeAt(m, ends[e - 1][0])) << e;
      EXPECT_EQ(rec.EndNode, NodeAt(m, ends[e - 1][1])) << e;
      EXPECT_EQ(rec.Material, 1);
      EXPECT_EQ(rec.Angle, 0);
    }
    // New nodes start free.
    for (int n = 1; n <= m.Nodes.Count; ++n) EXPECT_EQ(m.Nodes.Rec[n].SupportKind, "自由");
  }
}

TEST(DxfImport, PointsBecomeNodesOnceInEveryModelUnit) {
  // The drawing is in millimetres; the model keeps its own unit, and a
  // point that repeats another (after the scaling) is one node.
  struct Case {
    double factor;
    std::array<double, 3> second;
  };
  for (const Case c : {Case{1, {-250, 1200, 40}}, Case{0.1, {-25, 120, 4}}, Case{0.001, {-0.25, 1.2, 0.04}}}) {
    ModelTables m;
    DxfImportOptions o;
    o.LayerFilter = "PTS";
    const DxfImportResult r = ImportDxf(m, Fixture("frame_r2018.dxf"), o, c.factor, "");
    ASSERT_TRUE(r.Changed);
    ASSERT_EQ(m.Nodes.Count, 2) << c.factor;
    EXPECT_EQ(m.Elems.Count, 0);
    EXPECT_NEAR(m.Nodes.Rec[1].X, 500 * c.factor, 1e-9);
    EXPECT_NEAR(m.Nodes.Rec[1].Y, 700 * c.factor, 1e-9);
    EXPECT_NE(NodeAt(m, c.second), 0) << c.factor;
  }
}

TEST(DxfImport, PlanesPlaneCoordinateAndOrigin) {
  // A line from (0, 0) to (1000, 3000) at plane coordinate 500 (mm model).
  const std::string text = Entities("0\nLINE\n8\nA\n10\n0\n20\n0\n11\n1000\n21\n3000\n");
  const DxfDrawing d = *ParseDxf(text).Drawing;
  struct Case {
    int plane;
    bool origin;
    double factor;
    std::array<double, 3> a, b;
  };
  const Case cases[] = {
      {0, false, 1, {0, 0, 500}, {1000, 3000, 500}},
      {1, false, 1, {0, 500, 0}, {1000, 500, 3000}},
      {2, false, 1, {500, 0, 0}, {500, -1000, 3000}},
      // The drawing's largest x becomes Y = 0; the plane coordinate stays.
      {2, true, 1, {500, 1000, 0}, {500, 0, 3000}},
      {0, true, 1, {0, 0, 500}, {1000, 3000, 500}},
      // cm model: coordinates scaled, the plane coordinate (in cm) not.
      {1, false, 0.1, {0, 500, 0}, {100, 500, 300}},
  };
  for (const Case& c : cases) {
    ModelTables m;
    DxfImportOptions o;
    o.ElemKind = 1;
    o.Plane = static_cast<std::int16_t>(c.plane);
    o.PlaneCoord = 500;
    o.OriginAtLowerLeft = c.origin;
    ASSERT_TRUE(ImportDxf(m, d, o, c.factor, "").Changed);
    ASSERT_EQ(m.Elems.Count, 1);
    EXPECT_EQ(At(m, m.Elems.Rec[1].StartNode), c.a) << c.plane << c.origin;
    EXPECT_EQ(At(m, m.Elems.Rec[1].EndNode), c.b) << c.plane << c.origin;
  }
}

TEST(DxfImport, OriginShiftUsesTheTakenEntitiesOnly) {
  ModelTables m;
  DxfImportOptions o;
  o.OriginAtLowerLeft = true;
  ASSERT_TRUE(ImportDxf(m, Fixture("offset_points.dxf"), o, 1, "").Changed);
  ASSERT_EQ(m.Nodes.Count, 3);
  EXPECT_EQ(At(m, 1), (std::array<double, 3>{0, 0, 0}));
  EXPECT_EQ(At(m, 2), (std::array<double, 3>{600, 0, 0}));
  EXPECT_EQ(At(m, 3), (std::array<double, 3>{0, 1200, 0}));
}

TEST(DxfImport, AddingReusesModelNodesComparedInModelUnits) {
  // A cm model with a node at (0, 300, 0) cm: the drawing's (0, 3000) mm
  // lands on it.
  ModelTables m;
  m.Nodes.Count = 1;
  m.Nodes.Rec[1] = {0, 300, 0, "ピン", 0, ""};
  DxfImportOptions o;
  o.ElemKind = 1;
  o.LayerFilter = "COL";
  ASSERT_TRUE(ImportDxf(m, Fixture("frame_r12.dxf"), o, 0.1, "").Changed);
  EXPECT_EQ(m.Nodes.Count, 4);
  EXPECT_EQ(m.Nodes.Rec[1].SupportKind, "ピン");
  EXPECT_EQ(m.Elems.Count, 2);
  EXPECT_EQ(m.Elems.Rec[1].EndNode, 1);
}

TEST(DxfImport, UpdateClearsEveryNodeAndMemberTable) {
  ModelTables m;
  m.Nodes.Count = 3;
  m.Nodes.Rec[3] = {9, 9, 9, "固定", 5, ""};
  m.Elems.Count = 2;
  m.Elems.Rec[1] = {1, 2, 4, 0};
  m.Elems.Rec[2] = {2, 3, 4, 0};
  m.Joints.Count = 1;
  m.Joints.Rec[1].Node1 = 2;
  m.Joints.Rec[1].Node2 = 3;
  m.Patterns.Rec[1].Loads.PointLoad[3] = {1, 2, 3};
  m.PLoadWork.Loads.PointLoad[3] = {1, 2, 3};
  m.PLoadWork.Loads.DistLoad[2] = {0, 0, -5};
  DxfImportOptions o;
  o.Update = true;
  o.LayerFilter = "PTS";
  ASSERT_TRUE(ImportDxf(m, Fixture("frame_r12.dxf"), o, 1, "").Changed);
  EXPECT_EQ(m.Nodes.Count, 2);
  EXPECT_EQ(m.Elems.Count, 0);
  EXPECT_EQ(m.Joints.Count, 0);
  for (int n = 1; n <= 3; ++n) {
    EXPECT_EQ(m.Nodes.Rec[n].SupportKind, "自由");
    EXPECT_EQ(m.Patterns.Rec[1].Loads.PointLoad[n], (std::array<double, 3>{}));
    EXPECT_EQ(m.PLoadWork.Loads.PointLoad[n], (std::array<double, 3>{}));
  }
  EXPECT_EQ(m.PLoadWork.Loads.DistLoad[2], (std::array<double, 3>{}));
}

TEST(DxfImport, NothingReadLeavesTheModelUnchanged) {
  ModelTables m;
  m.Nodes.Count = 1;
  m.Nodes.Rec[1].X = 5;
  const ModelTables before = m;
  DxfImportOptions o;
  o.LayerFilter = "NO SUCH LAYER";
  for (bool update : {false, true}) {
    o.Update = update;
    const DxfImportResult r = ImportDxf(m, Fixture("frame_r12.dxf"), o, 1, "");
    EXPECT_FALSE(r.Changed);
    EXPECT_EQ(r.Empty, update);
    EXPECT_EQ(m, before);
  }
}

TEST(DxfImport, PerLayerMaterialsAnglesAndNames) {
  DxfImportOptions o;
  o.ElemKind = 0;  // the per-layer option imports lines whatever the kind
  o.UseLayerMaterials = true;
  o.LayerFilter = "PTS";  // not used with per-layer settings
  o.Layers = {{"ARCS", "9", "0", "x"}, {"BEAM", "", "15", "梁"}, {"COL", "2.5", "-90", "柱"}};
  ModelTables m;
  m.Materials.Rec[2].Name = "old";
  ASSERT_TRUE(ImportDxf(m, Fixture("frame_r2018.dxf"), o, 1, "").Changed);
  // Only the columns: the beam layer has no number; 2.5 rounds to 2.
  ASSERT_EQ(m.Elems.Count, 2);
  for (int e = 1; e <= 2; ++e) {
    EXPECT_EQ(m.Elems.Rec[e].Material, 2);
    EXPECT_EQ(m.Elems.Rec[e].Angle, -90);
  }
  EXPECT_TRUE(DxfNamesReplaceExisting(m.Materials, o.Layers));
  // Two rows naming one material: the later wins.
  o.Layers.push_back({"BEAM", "2", "0", "梁2"});
  WriteDxfLayerNames(m.Materials, o.Layers);
  EXPECT_EQ(m.Materials.Rec[2].Name, "梁2");
  EXPECT_EQ(m.Materials.Rec[9].Name, "x");
  EXPECT_FALSE(DxfNamesReplaceExisting(m.Materials, {{"A", "9", "", "x"}, {"B", "3", "", "new"}}));
}

TEST(DxfImport, LayerMaterialNumbersStayInTheTable) {
  const std::pair<const char*, int> cases[] = {{"", 0}, {"0", 0}, {"-3", 0}, {"0.4", 0}, {"0.5", 0}, {"1.5", 2},
                                               {"2.5", 2}, {"7", 7}, {"200", 200}, {"450", 200}, {"abc", 0}};
  for (const auto& [text, mat] : cases) EXPECT_EQ(DxfLayerMaterial({"L", text, "", ""}), mat) << text;
}

TEST(DxfImport, PairsAreReadByGroupCode) {
  // Code lines with blanks and CR; a layer named LINE is a layer, not an
  // entity; a LINE without 30/31 lies in z = 0; entities outside ENTITIES
  // and other kinds are ignored.
  const std::string text =
      "  0\r\nSECTION\r\n  2\r\nBLOCKS\r\n  0\r\nLINE\r\n 10\r\n9\r\n 20\r\n9\r\n 11\r\n99\r\n 21\r\n9\r\n  0\r\nENDSEC\r\n"
      "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n"
      "  0\r\nLINE\r\n  8\r\nLINE\r\n 10\r\n1.5\r\n 20\r\n2\r\n 11\r\n1.5\r\n 21\r\n1002\r\n"
      "  0\r\nCIRCLE\r\n  8\r\nC\r\n 10\r\n0\r\n 20\r\n0\r\n 40\r\n5\r\n"
      "  0\r\nENDSEC\r\n  0\r\nEOF\r\n";
  const DxfParse p = ParseDxf(text);
  ASSERT_TRUE(p.Drawing) << p.Error;
  EXPECT_EQ(DxfLayers(*p.Drawing), (std::vector<std::string>{"LINE", "C"}));
  ModelTables m;
  DxfImportOptions o;
  o.ElemKind = 1;
  ASSERT_TRUE(ImportDxf(m, *p.Drawing, o, 1, "").Changed);
  ASSERT_EQ(m.Elems.Count, 1);
  EXPECT_EQ(At(m, 1), (std::array<double, 3>{1.5, 2, 0}));
  EXPECT_EQ(At(m, 2), (std::array<double, 3>{1.5, 1002, 0}));
}

TEST(DxfImport, MalformedFilesAreRefused) {
  const std::string line = "0\nLINE\n8\nA\n10\n0\n20\n0\n11\n1\n21\n1\n";
  const std::string good = Entities(line);
  const std::string cases[] = {
      good.substr(0, good.size() / 2),          // truncated inside the section
      good.substr(0, good.rfind("EOF")),        // a code without its value
      Entities("0\nLINE\nX8\nA\n"),            // a code that is no number
      Entities("0\nLINE\n10\n1e99999\n"),      // a coordinate out of range
      Entities("0\nLINE\n10\nabc\n"),          // a coordinate that is no number
      Entities("999999999999\nx\n"),           // a code beyond any integer
      "0\nSECTION\n2\nENTITIES\n0\nSECTION\n",  // a section inside a section
  };
  for (const std::string& text : cases) {
    const DxfParse p = ParseDxf(text);
    EXPECT_FALSE(p.Drawing) << text;
    EXPECT_FALSE(p.Error.empty()) << text;
  }
  // A file with no ENTITIES section reads as empty.
  const DxfParse none = ParseDxf("0\nSECTION\n2\nHEADER\n0\nENDSEC\n0\nEOF\n");
  ASSERT_TRUE(none.Drawing);
  EXPECT_TRUE(none.Drawing->Entities.empty());
}

TEST(DxfImport, TableBoundsEndTheReading) {
  // 1200 separate lines: the member table's bound ends the reading with
  // whole members only.
  std::string body;
  for (int i = 0; i < 1200; ++i) {
    const std::string x = std::to_string(i * 10);
    body += "0\nLINE\n8\nA\n10\n" + x + "\n20\n0\n11\n" + x + "\n21\n5\n";
  }
  ModelTables m;
  DxfImportOptions o;
  o.ElemKind = 1;
  ASSERT_TRUE(ImportDxf(m, *ParseDxf(Entities(body)).Drawing, o, 1, "").Changed);
  EXPECT_EQ(m.Nodes.Count, 998);
  EXPECT_EQ(m.Elems.Count, 499);
  for (int e = 1; e <= m.Elems.Count; ++e) {
    EXPECT_GE(m.Elems.Rec[e].StartNode, 1);
    EXPECT_LE(m.Elems.Rec[e].EndNode, m.Nodes.Count);
  }
}

TEST(DxfImport, PlaneBuildFlattensBeforeComparing) {
  // An X-Z plane build: Y is dropped, so the two points at different Y are
  // one node and a line across Y only is no member.
  const std::string text = Entities(
      "0\nPOINT\n8\nA\n10\n100\n20\n0\n30\n5\n0\nPOINT\n8\nA\n10\n100\n20\n0\n30\n-7\n"
      "0\nLINE\n8\nA\n10\n0\n20\n0\n30\n1\n11\n0\n21\n0\n31\n2\n");
  const DxfDrawing d = *ParseDxf(text).Drawing;
  ModelTables m;
  DxfImportOptions o;
  o.Plane = 1;
  ASSERT_TRUE(ImportDxf(m, d, o, 1, "XZ").Changed);
  ASSERT_EQ(m.Nodes.Count, 1);
  EXPECT_EQ(At(m, 1), (std::array<double, 3>{100, 0, 0}));
  o.ElemKind = 1;
  o.Update = true;
  const DxfImportResult r = ImportDxf(m, d, o, 1, "XZ");
  EXPECT_EQ(m.Elems.Count, 0);
  EXPECT_EQ(r.MembersAdded, 0);
}

}  // namespace
}  // namespace frame
