/*
 * Covers adding a second structure to a model. ReadStructureForAddition loads it from a file in
 * the model's units, or StructureFromDisplayGroup takes it out of a model; MirrorAddStructure and
 * RotateAddStructure then change it in place, and MergeAddedStructure writes it into the tables as
 * an AddPlacement directs. RotateAddStructure keeps the running angle in the placement's RotSum,
 * which the merge needs for the axes of vertical members, so the same placement has to go through
 * both calls. Reading reports trouble by throwing, while merging returns a refusal and leaves the
 * model alone.
 */
#include "frame/generate/structure_addition.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "common/textfile/text_file.h"
#include "tests/support/test_paths.h"

namespace frame {
namespace {

const std::string& SampleFolder() {
  // Built on the first call, so ProgramDir is not run during static initialisation.
  static const std::string folder = testsupport::ProgramDir() + "/Sample";
  return folder;
}

// In these tests force 2 is N and 3 is kN; length 0 is mm, 1 is cm and 2 is m.
FrameModel ModelInUnits(std::int16_t force, std::int16_t length) {
  FrameModel m;
  m.Model.Units.Force = force;
  m.Model.Units.Length = length;
  return m;
}

// The sample read into a model in kN and m against the same read into one
// in N and mm (the sample's own units): every dimensioned value converted,
// masses and angles as they are.
TEST(StructureAdditionRead, SampleConvertedIntoTheModelsUnits) {
  const AddStructure same = ReadStructureForAddition(ModelInUnits(2, 0), SampleFolder(), "sample.ZS12");
  const AddStructure si = ReadStructureForAddition(ModelInUnits(3, 2), SampleFolder(), "sample.ZS12");
  // Without these two checks an empty result would pass, since the loops below would have nothing
  // to compare.
  ASSERT_GT(same.Model.Nodes.Count, 0);
  ASSERT_GT(same.Model.Elems.Count, 0);
  EXPECT_EQ(same.SourceFileName, "sample.ZS12");
  EXPECT_EQ(si.Model.Nodes.Count, same.Model.Nodes.Count);
  EXPECT_EQ(si.Model.Elems.Count, same.Model.Elems.Count);
  for (int i = 1; i <= same.Model.Nodes.Count; ++i) {
    const NodeRecord& a = same.Model.Nodes.Rec[i];
    const NodeRecord& b = si.Model.Nodes.Rec[i];
    EXPECT_NEAR(b.X, a.X / 1000, 1e-12) << i;
    EXPECT_NEAR(b.Y, a.Y / 1000, 1e-12) << i;
    EXPECT_NEAR(b.Z, a.Z / 1000, 1e-12) << i;
    EXPECT_EQ(b.Mass, a.Mass) << i;
  }
  // UsedMat holds material numbers, which index the material table directly.
  for (const int mat : same.UsedMat) {
    const MaterialRecord& a = same.Model.Materials.Rec[mat];
    const MaterialRecord& b = si.Model.Materials.Rec[mat];
    // N/mm2 to kN/m2: 1e-3 kN over 1e-6 m2.
    EXPECT_NEAR(b.E, a.E * 1000, std::abs(a.E) * 1e-12) << mat;
    EXPECT_NEAR(b.Strength[0], a.Strength[0] * 1000, std::abs(a.Strength[0]) * 1e-12) << mat;
  }
  bool anyLoad = false;
  for (int p = 1; p <= kMaxLoadPatterns; ++p) {
    const PatternLoads& a = same.Model.Patterns.Rec[p].Loads;
    const PatternLoads& b = si.Model.Patterns.Rec[p].Loads;
    for (int i = 1; i <= same.Model.Nodes.Count; ++i) {
      for (int c = 0; c < 3; ++c) {
        anyLoad = anyLoad || a.PointLoad[i][c] != 0;
        EXPECT_NEAR(b.PointLoad[i][c], a.PointLoad[i][c] / 1000, 1e-9) << p << " " << i;
        // N mm to kN m: 1e-3 for the force times 1e-3 for the length.
        EXPECT_NEAR(b.MomentLoad[i][c], a.MomentLoad[i][c] / 1e6, 1e-9) << p << " " << i;
      }
    }
    for (int e = 1; e <= same.Model.Elems.Count; ++e) {
      for (int c = 0; c < 3; ++c) {
        anyLoad = anyLoad || a.DistLoad[e][c] != 0;
        // N/mm is kN/m.
        EXPECT_NEAR(b.DistLoad[e][c], a.DistLoad[e][c], 1e-9) << p << " " << e;
      }
    }
    // Has to hold before the loop, which reads the converted pattern up to the other one's count.
    // The trapezoid values are expected to keep their numbers, as the distributed loads do.
    ASSERT_EQ(b.TrapCount, a.TrapCount);
    for (int k = 1; k <= a.TrapCount; ++k) {
      for (int c = 0; c < 6; ++c) EXPECT_NEAR(b.TrapValues[k][c], a.TrapValues[k][c], 1e-9);
    }
  }
  // Zero converts to zero under any factor, so a sample without loads would let wrong load factors
  // pass.
  EXPECT_TRUE(anyLoad) << "the sample should carry loads for this test to mean something";
}

// Version 9 files have their own block layout and one joint condition.
TEST(StructureAdditionRead, VersionNineFileWithItsJointConditions) {
  const std::string folder = ::testing::TempDir() + "/structure_addition_v9";
  std::filesystem::create_directories(folder);
  const std::string fixture = testsupport::TestDataDir() + "/model_files/reader/version9.Z9S.txt";
  // The fixture is stored as a .txt file. It is read as raw bytes, split into lines and written
  // out again by the text file library under the .Z9S name that the reader is given.
  std::ifstream in(fixture, std::ios::binary);
  const std::string utf8{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  ASSERT_FALSE(utf8.empty()) << fixture;
  textfile::WriteLines(folder + "/frame.Z9S", textfile::SplitLines(utf8));
  const AddStructure add = ReadStructureForAddition(ModelInUnits(2, 1), folder, "frame.Z9S");
  ASSERT_EQ(add.Model.Nodes.Count, 4);
  ASSERT_EQ(add.Model.Elems.Count, 3);
  EXPECT_DOUBLE_EQ(add.Model.Nodes.Rec[3].X, 600);  // mm into cm
  EXPECT_DOUBLE_EQ(add.Model.Nodes.Rec[3].Y, 50);
  ASSERT_GE(add.Model.Joints.Count, 1);
  // The file's joint condition arrives as an ordinary joint record, with both constraints spelled
  // out in full and the global axes as its reference frame.
  const JointRecord& rigid = add.Model.Joints.Rec[1];
  EXPECT_EQ(rigid.PositionConstraint, "全拘束");
  EXPECT_EQ(rigid.RotationConstraint, "全拘束");
  EXPECT_EQ(rigid.ReferenceFrame, "全体座標");
  EXPECT_EQ(add.UsedMat, (std::vector<int>{1, 2}));
}

TEST(StructureAdditionRead, DamagedOrForeignFilesAreRefused) {
  const std::string folder = ::testing::TempDir() + "/structure_addition_bad";
  std::filesystem::create_directories(folder);
  std::vector<std::string> lines = textfile::ReadLines(SampleFolder() + "/sample.ZS12");
  // A third of the lines keeps the beginning of the file and loses the rest, so the reader runs
  // out of data part way. The same lines under .DXF test the file type, and missing.ZS12 is not
  // created at all.
  lines.resize(lines.size() / 3);
  textfile::WriteLines(folder + "/cut.ZS12", lines);
  textfile::WriteLines(folder + "/cut.DXF", lines);
  const FrameModel model = ModelInUnits(2, 0);
  EXPECT_ANY_THROW(ReadStructureForAddition(model, folder, "cut.ZS12"));
  EXPECT_ANY_THROW(ReadStructureForAddition(model, folder, "cut.DXF"));
  EXPECT_ANY_THROW(ReadStructureForAddition(model, folder, "missing.ZS12"));
}

// A portal in the plane Y = 0 (columns 1-2 and 3-4, beam 2-3), material 1
// defined.
ModelTables AdditionPortal() {
  ModelTables m;
  m.Nodes.Count = 4;
  m.Nodes.Rec[1] = {0, 0, 0, "全固定", 0, ""};
  m.Nodes.Rec[2] = {0, 0, 3000, "自由", 0, ""};
  m.Nodes.Rec[3] = {6000, 0, 3000, "自由", 0, ""};
  m.Nodes.Rec[4] = {6000, 0, 0, "全固定", 0, ""};
  m.Elems.Count = 3;
  m.Elems.Rec[1] = {1, 2, 1, 0};
  m.Elems.Rec[2] = {2, 3, 1, 0};
  m.Elems.Rec[3] = {3, 4, 1, 0};
  // Material 1 and the name of pattern 1 are filled in so that the merge tests can tell existing
  // entries, which must stay, from empty ones, which may be filled.
  m.Materials.Rec[1].Name = "柱";
  m.Materials.Rec[1].SectionName = "H形鋼";
  m.Materials.Rec[1].E = 205000;
  m.Patterns.Rec[1].Name = "固定";
  return m;
}

// An L: a column 1-2 (angle 15, material 1) and a beam 2-3 along Y
// (material 2), with loads.
AddStructure Ell() {
  AddStructure add;
  ModelTables& m = add.Model;
  m.Nodes.Count = 3;
  m.Nodes.Rec[1] = {0, 0, 0, "全固定", 0, ""};
  m.Nodes.Rec[2] = {0, 0, 3000, "自由", 5, "F"};
  m.Nodes.Rec[3] = {0, 4000, 3000, "ピン", 0, ""};
  m.Elems.Count = 2;
  // The angle of 15 is on the vertical member, the one whose axes the merge turns with the
  // structure.
  m.Elems.Rec[1] = {1, 2, 1, 15};
  m.Elems.Rec[2] = {2, 3, 2, 0};
  for (int mat : {1, 2}) {
    m.Materials.Rec[mat].Name = "追加" + std::to_string(mat);
    m.Materials.Rec[mat].SectionName = "角形鋼管";
    // The modulus depends on the material number, so a row filled from the wrong source is
    // noticed: 100000 for material 1, 200000 for material 2.
    m.Materials.Rec[mat].E = 100000.0 * mat;
  }
  m.Patterns.Rec[1].Name = "追加固定";
  m.Patterns.Rec[2].Name = "地震X";
  m.Patterns.Rec[2].GX = 0.2;
  m.Patterns.Rec[2].Comments = {"a", "b", "c"};
  // Pattern 1 carries a point and a distributed load, pattern 2 a trapezoid load given by its two
  // end nodes. Together they need both node and member numbers translated on merging.
  m.Patterns.Rec[1].Loads.PointLoad[3] = {0, 0, -10};
  m.Patterns.Rec[1].Loads.DistLoad[2] = {0, 0, -2};
  m.Patterns.Rec[2].Loads.TrapCount = 1;
  m.Patterns.Rec[2].Loads.TrapNodes[1] = {2, 3};
  m.Patterns.Rec[2].Loads.TrapValues[1] = {1, 2, 3, 4, 5, 6};
  m.Joints.Count = 0;
  add.UsedMat = {1, 2};
  return add;
}

// One placement to try. The mirror is applied first, then the turns, and the offset is added to
// the material numbers.
struct Turn {
  const char* name;
  int mirror;       // -1 none, 0 about X-Z, 1 about Y-Z
  int steps;        // turns by theta
  double theta;
  int baseNode;
  int offset;
};

// Every added member's ends computed on their own: mirror, then the turn
// about node 1 of the structure, then the shift that puts the base node on
// the target point.
TEST(StructureAdditionMerge, MembersEndWhereMirrorTurnAndShiftPutThem) {
  const Turn turns[] = {
      {"plain", -1, 0, 0, 1, 0},          {"turned 30", -1, 1, 30, 1, 0},
      {"turned -90 twice", -1, 2, -90, 2, 3}, {"mirrored XZ", 0, 0, 0, 3, 0},
      {"mirrored YZ, turned 45", 1, 1, 45, 2, 10}, {"twelve turns of 30", -1, 12, 30, 1, 0},
  };
  // Far from the portal, so no node or member coincides with an existing one and the counts are
  // plain sums: 4 + 3 nodes and 3 + 2 members.
  const std::array<double, 3> target{20000, 15000, 500};
  for (const Turn& t : turns) {
    SCOPED_TRACE(t.name);
    AddStructure add = Ell();
    // The expected positions start from this copy, because mirroring and turning change the
    // structure itself.
    const AddStructure original = add;
    AddPlacement place;
    place.PlaceMode = 1;
    place.Target = target;
    place.BaseNode = t.baseNode;
    place.MatOffset = t.offset;
    if (t.mirror >= 0) MirrorAddStructure(add, t.mirror);
    for (int s = 0; s < t.steps; ++s) RotateAddStructure(add, t.theta, place.RotSum);
    const double total = t.theta * t.steps;
    // Full circles drop out of the running angle: twelve turns of 30 add up to 360 and leave 0,
    // while two turns of -90 leave -180.
    EXPECT_NEAR(place.RotSum, std::fmod(total, 360.0), 1e-9);

    // For "turned 30", node 3 at (0, 4000, 3000) turns to (-2000, 3464.1). The base node is node 1
    // at the origin, so the target is simply added: (18000, 18464.1, 3500).
    const auto expected = [&](int i) {
      double x = original.Model.Nodes.Rec[i].X, y = original.Model.Nodes.Rec[i].Y;
      if (t.mirror == 0) y = -y;
      if (t.mirror == 1) x = -x;
      // Node 1 stays at the origin of the turn (it is there in the L).
      const double r = total * std::numbers::pi / 180;
      const double xr = x * std::cos(r) - y * std::sin(r), yr = x * std::sin(r) + y * std::cos(r);
      // The base node goes through the same mirror and turn before it is subtracted. Taking its
      // original position would shift the whole structure whenever the base is not on the turning
      // axis.
      const auto base = [&] {
        double bx = original.Model.Nodes.Rec[t.baseNode].X, by = original.Model.Nodes.Rec[t.baseNode].Y;
        if (t.mirror == 0) by = -by;
        if (t.mirror == 1) bx = -bx;
        return std::array<double, 2>{bx * std::cos(r) - by * std::sin(r), bx * std::sin(r) + by * std::cos(r)};
      }();
      return std::array<double, 3>{xr - base[0] + target[0], yr - base[1] + target[1],
                                   original.Model.Nodes.Rec[i].Z - original.Model.Nodes.Rec[t.baseNode].Z + target[2]};
    };
    ModelTables m = AdditionPortal();
    ASSERT_FALSE(MergeAddedStructure(m, add, place));
    ASSERT_EQ(m.Nodes.Count, 7);
    ASSERT_EQ(m.Elems.Count, 5);
    for (int e = 1; e <= 2; ++e) {
      // Added members follow the portal's three, in their own order. Nodes are looked up through
      // the member ends, so the check does not depend on how the new nodes are numbered.
      const ElemRecord& r = m.Elems.Rec[3 + e];
      const ElemRecord& o = original.Model.Elems.Rec[e];
      for (const auto& [node, from] : {std::pair{r.StartNode, o.StartNode}, std::pair{r.EndNode, o.EndNode}}) {
        const std::array<double, 3> want = expected(from);
        EXPECT_NEAR(m.Nodes.Rec[node].X, want[0], 1e-6) << e;
        EXPECT_NEAR(m.Nodes.Rec[node].Y, want[1], 1e-6) << e;
        EXPECT_NEAR(m.Nodes.Rec[node].Z, want[2], 1e-6) << e;
      }
      EXPECT_EQ(r.Material, o.Material + t.offset);
    }
    // Only the vertical member's axes turn with the structure.
    EXPECT_NEAR(m.Elems.Rec[4].Angle, 15 + place.RotSum, 1e-12);
    EXPECT_EQ(m.Elems.Rec[5].Angle, 0);
    // The portal is untouched.
    const ModelTables portal = AdditionPortal();
    for (int e = 1; e <= 3; ++e) EXPECT_EQ(m.Elems.Rec[e], portal.Elems.Rec[e]);
  }
}

TEST(StructureAdditionMerge, NodeAtAnExistingNodeMergesOnlyWhenExactlyThere) {
  struct Case {
    const char* name;
    double dz;
    bool merge;
    // Node total after the merge: 4 + 3, less one if the column's foot is taken over by node 3.
    int nodes;
  } cases[] = {{"exact, merged", 0, true, 6}, {"0.001 away", 0.001, true, 7}, {"exact, merge off", 0, false, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ModelTables m = AdditionPortal();
    AddStructure add = Ell();
    AddPlacement place;
    place.PlaceMode = 1;
    place.Target = {6000, 0, 3000 + c.dz};  // base node 1 onto node 3
    place.MergeNodes = c.merge;
    ASSERT_FALSE(MergeAddedStructure(m, add, place));
    EXPECT_EQ(m.Nodes.Count, c.nodes);
    EXPECT_EQ(m.Elems.Count, 5);
    // The added column starts at node 3 when merged, at a node of its own
    // otherwise.
    EXPECT_EQ(m.Elems.Rec[4].StartNode == 3, c.merge && c.dz == 0);
    // A node kept apart at node 3 meets it through a rigid joint.
    const bool apart = !c.merge && c.dz == 0;
    ASSERT_EQ(m.Joints.Count, apart ? 1 : 0);
    if (apart) {
      EXPECT_EQ(std::tuple(m.Joints.Rec[1].Node1, m.Joints.Rec[1].Node2), std::tuple(3, 5));
      EXPECT_EQ(m.Joints.Rec[1].RotationConstraint, "全拘束");
    }
  }
}

TEST(StructureAdditionMerge, MemberAlongAnExistingOneIsDroppedAndMaterialsFillOnlyEmptyRows) {
  ModelTables m = AdditionPortal();
  AddStructure add = Ell();
  AddPlacement place;  // base node 1 onto node 1: the column repeats member 1
  // PlaceMode is left at its default, which places the base node on an existing node by number
  // instead of on coordinates.
  place.TargetNode = 1;
  ASSERT_FALSE(MergeAddedStructure(m, add, place));
  // The column's two nodes coincide with nodes 1 and 2, so of the three added nodes just the far
  // end of the beam is new, as node 5.
  EXPECT_EQ(m.Nodes.Count, 5);
  ASSERT_EQ(m.Elems.Count, 4);
  EXPECT_EQ(m.Elems.Rec[4].StartNode, 2);
  EXPECT_EQ(m.Elems.Rec[4].EndNode, 5);
  // Row 1 was in use and keeps its name and modulus although the added structure has a material 1
  // too; row 2 was empty and is filled.
  EXPECT_EQ(m.Materials.Rec[1].Name, "柱");
  EXPECT_EQ(m.Materials.Rec[1].E, 205000);
  EXPECT_EQ(m.Materials.Rec[2].Name, "追加2");
  EXPECT_EQ(m.Materials.Rec[2].E, 200000);
}

TEST(StructureAdditionMerge, NodeOnAMemberCutsIt) {
  for (const bool merge : {true, false}) {
    SCOPED_TRACE(merge);
    ModelTables m = AdditionPortal();
    AddStructure add = Ell();
    AddPlacement place;
    place.PlaceMode = 1;
    place.Target = {3000, 0, 3000};  // the column's foot on the middle of the beam
    place.MergeNodes = merge;
    ASSERT_FALSE(MergeAddedStructure(m, add, place));
    // The beam 2-3 now runs 2-5 and 5-3.
    std::set<std::pair<int, int>> ends;
    for (int e = 1; e <= m.Elems.Count; ++e) ends.emplace(m.Elems.Rec[e].StartNode, m.Elems.Rec[e].EndNode);
    // Lists the resulting members for the failure message.
    std::string all;
    for (const auto& [a, b] : ends) all += " " + std::to_string(a) + "-" + std::to_string(b);
    EXPECT_TRUE(ends.count({2, 5}) && ends.count({5, 3})) << all;
    // Three portal members, two added ones and one more from the cut.
    EXPECT_EQ(m.Elems.Count, 6);
    if (merge) {
      EXPECT_EQ(m.Nodes.Count, 7);
      EXPECT_TRUE(ends.count({5, 6}));
    } else {
      // The structure stands on a twin of node 5, joined rigidly to it.
      ASSERT_EQ(m.Nodes.Count, 8);
      EXPECT_EQ(m.Nodes.Rec[8].X, 3000);
      EXPECT_EQ(m.Nodes.Rec[8].Z, 3000);
      EXPECT_TRUE(ends.count({8, 6}));
      ASSERT_EQ(m.Joints.Count, 1);
      EXPECT_EQ(std::tuple(m.Joints.Rec[1].Node1, m.Joints.Rec[1].Node2), std::tuple(5, 8));
      EXPECT_EQ(m.Joints.Rec[1].RotationConstraint, "全拘束");
    }
  }
}

TEST(StructureAdditionMerge, LoadsSupportsAndPatternNamesCarriedOver) {
  for (const bool keep : {true, false}) {
    SCOPED_TRACE(keep);
    ModelTables m = AdditionPortal();
    m.Patterns.Current = 1;
    AddStructure add = Ell();
    AddPlacement place;
    place.PlaceMode = 1;
    place.Target = {0, 10000, 0};
    place.KeepLoads = keep;
    place.KeepSupports = keep;
    ASSERT_FALSE(MergeAddedStructure(m, add, place));
    ASSERT_EQ(m.Nodes.Count, 7);
    EXPECT_EQ(m.Nodes.Rec[5].SupportKind, keep ? "全固定" : "自由");
    // The mass of node 2 of the L travels with the node in both rounds; the support kind depends
    // on KeepSupports.
    EXPECT_EQ(m.Nodes.Rec[6].Mass, 5);
    // Node 3 of the L is now node 7 and its member 2 is member 5.
    EXPECT_EQ(m.Patterns.Rec[1].Loads.PointLoad[7][2], keep ? -10 : 0);
    // PLoadWork holds the working copy of the current pattern, here pattern 1, so it must receive
    // the same loads as the table.
    EXPECT_EQ(m.PLoadWork.Loads.PointLoad[7][2], keep ? -10 : 0);
    EXPECT_EQ(m.Patterns.Rec[1].Loads.DistLoad[5][2], keep ? -2 : 0);
    const PatternLoads& p2 = m.Patterns.Rec[2].Loads;
    ASSERT_EQ(p2.TrapCount, keep ? 1 : 0);
    if (keep) {
      EXPECT_EQ(p2.TrapNodes[1], (std::array<std::int16_t, 2>{6, 7}));
      EXPECT_EQ(p2.TrapValues[1][5], 6);
    }
    // Named patterns keep their names; empty ones take the added ones'.
    EXPECT_EQ(m.Patterns.Rec[1].Name, "固定");
    EXPECT_EQ(m.Patterns.Rec[2].Name, "地震X");
    // Name, acceleration and comments are taken over even when the loads are not.
    EXPECT_EQ(m.Patterns.Rec[2].GX, 0.2);
    EXPECT_EQ(m.Patterns.Rec[2].Comments[2], "c");
  }
}

// The last pattern's loads and name travel as every other pattern's.
TEST(StructureAdditionMerge, TheLastPatternIsCarriedOverAsAnyOther) {
  ModelTables m = AdditionPortal();
  m.Patterns.Current = 1;
  AddStructure add = Ell();
  // Moves pattern 2 to the last row and empties its old one, so the expected values can come from
  // nowhere but the last row.
  add.Model.Patterns.Rec[kMaxLoadPatterns] = add.Model.Patterns.Rec[2];
  add.Model.Patterns.Rec[2] = LoadPatternRecord{};
  AddPlacement place;
  place.PlaceMode = 1;
  place.Target = {0, 10000, 0};
  place.KeepLoads = true;
  ASSERT_FALSE(MergeAddedStructure(m, add, place));
  const LoadPatternRecord& last = m.Patterns.Rec[kMaxLoadPatterns];
  ASSERT_EQ(last.Loads.TrapCount, 1);
  EXPECT_EQ(last.Loads.TrapNodes[1], (std::array<std::int16_t, 2>{6, 7}));
  EXPECT_EQ(last.Loads.TrapValues[1][5], 6);
  EXPECT_EQ(last.Name, "地震X");
  EXPECT_EQ(last.Comments[2], "c");

  ModelTables group = AdditionPortal();
  group.Patterns.Rec[kMaxLoadPatterns].Loads.PointLoad[4] = {5, 6, 7};
  // The flags are indexed by number with entry 0 unused. Nodes 3 and 4 are chosen, so the load on
  // node 4 ends up on node 2 of the extract.
  const AddStructure taken = StructureFromDisplayGroup(group, true, {0, 0, 0, 1, 1}, {0, 1, 1, 1});
  EXPECT_EQ(taken.Model.Patterns.Rec[kMaxLoadPatterns].Loads.PointLoad[2], (std::array<double, 3>{5, 6, 7}));
}

TEST(StructureAdditionMerge, RefusalsLeaveTheModelAsItWas) {
  struct Case {
    const char* name;
    AddPlacement place;
    int extraNodes;
    const char* title;
  };
  AddPlacement badOffset;
  // The L uses materials 1 and 2, and 2 + 199 = 201 passes the last row.
  badOffset.MatOffset = 199;
  AddPlacement badTarget;
  badTarget.TargetNode = 5;
  AddPlacement fine;
  const Case cases[] = {{"offset past 200", badOffset, 0, "材料番号チェック"},
                        {"no such target", badTarget, 0, "配置節点チェック"},
                        {"nodes reach 999", fine, 999 - 4 - 3, "節点数チェック"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ModelTables m = AdditionPortal();
    for (int i = 0; i < c.extraNodes; ++i) m.Nodes.Rec[++m.Nodes.Count] = {1.0 * i, 99, 0, "自由", 0, ""};
    const ModelTables before = m;
    const std::optional<AddRefusal> refusal = MergeAddedStructure(m, Ell(), c.place);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->Title, c.title);
    // Compares the whole model, so a refusal that came after part of the merge was written would
    // fail here.
    EXPECT_EQ(m, before);
  }
}

TEST(StructureAdditionMerge, DisplayGroupTakesItsMembersWithTheirLoads) {
  ModelTables m = AdditionPortal();
  m.Patterns.Rec[1].Loads.DistLoad[3] = {1, 2, 3};
  // All members are flagged but just nodes 3 and 4. A member is taken when both its ends are, so
  // 2-3 is left out and 3-4 becomes member 1 between nodes 1 and 2.
  std::vector<std::int16_t> nodes{0, 0, 0, 1, 1};
  std::vector<std::int16_t> elems{0, 1, 1, 1};
  const AddStructure add = StructureFromDisplayGroup(m, true, nodes, elems);
  ASSERT_EQ(add.Model.Nodes.Count, 2);
  ASSERT_EQ(add.Model.Elems.Count, 1);
  EXPECT_EQ(add.Model.Elems.Rec[1], (ElemRecord{1, 2, 1, 0}));
  EXPECT_EQ(add.Model.Nodes.Rec[1].X, 6000);
  EXPECT_EQ(add.Model.Patterns.Rec[1].Loads.DistLoad[1], (std::array<double, 3>{1, 2, 3}));
  // With the group switched off the flags are not consulted, so empty lists are fine and the whole
  // portal is taken.
  EXPECT_EQ(StructureFromDisplayGroup(m, false, {}, {}).Model.Elems.Count, 3);
}

}  // namespace
}  // namespace frame
