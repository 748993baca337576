// The sample beam data file the program folder ships: a two-span
// continuous beam with a spring support, loads of every kind in three
// patterns and a group of moving loads, written by the program's own
// writer and staged in code page 932.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "beam/files/beam_data_file.h"
#include "common/basic/number_text.h"
#include "common/textfile/text_file.h"
#include "tests/beam/files/beam_fixture_model.h"
#include "tests/support/test_paths.h"

namespace beam {
namespace {

// The model the sample holds, in kN and m.
BeamModel SampleModel() {
  BeamModel m;
  m.Units = {0, 0, 3, 2, 0};
  m.Info.Title = "二径間連続はり（サンプル）";
  m.Info.Comment =
      "スパン6m+6mの連続はり。中間支点はピン、第2スパン中央をばねで支持。\r\n"
      "パターン1：自重と等分布荷重、2：集中荷重とモーメント（短期）、3：台形分布荷重。\r\n"
      "可動節点：基準点1に2輪の移動荷重（軸距2m、1.5mずつ移動）。";
  struct NodeRow {
    double x;
    const char* support;
    double k;
    std::int16_t material;
    double mass;
    const char* flag;
  } nodes[] = {
      {0, kSupportPinned, 0, 1, 0, ""},
      {3, kSupportFree, 0, 1, 500, "A"},
      {6, kSupportPinned, 0, 2, 0, ""},
      {9, kSupportSpring, 5000, 2, 0, "B"},
      {12, kSupportPinned, 0, 1, 0, ""},
  };
  m.Nodes.Count = 5;
  for (int n = 1; n <= 5; ++n) {
    const NodeRow& r = nodes[n - 1];
    m.Nodes.Rec[n] = BeamNode{r.x, r.support, r.k, r.material, r.mass, r.flag, 0, 0};
  }
  m.Nodes.Mass = MassUnit::Kg;

  // Steel in kN/m2; section values in mm.
  BeamMaterial h400;
  h400.Name = "大梁 H-400x200";
  // The grade as the grade list names it, as the program writes it back.
  h400.Grade = "SS400          一般構造用圧延鋼材";
  h400.E = 2.05e8;
  h400.Density = 7.85;
  h400.AddedMass = 0;
  h400.BendingStrength = 235000;
  h400.ShearStrength = 135677.313;
  h400.SectionName = "任意";
  h400.Size = "H-400x200x8x13";
  h400.Orientation = "Ｘ";
  h400.A = 8337;
  h400.As = 2992;
  h400.I = 2.35e8;
  h400.Z = 1.17e6;
  h400.Ix = 2.35e8;
  h400.Iy = 1.74e7;
  h400.Zx = 1.17e6;
  h400.Zy = 1.74e5;
  h400.Ax = 2992;
  h400.Ay = 5200;
  h400.Color = {0, 0, 255};
  BeamMaterial h350 = h400;
  h350.Name = "大梁 H-350x175";
  h350.Size = "H-350x175x7x11";
  h350.AddedMass = 60;  // a slab strip carried by the second span
  h350.A = 6314;
  h350.As = 2296;
  h350.I = 1.36e8;
  h350.Z = 7.75e5;
  h350.Ix = 1.36e8;
  h350.Iy = 9.84e6;
  h350.Zx = 7.75e5;
  h350.Zy = 1.12e5;
  h350.Ax = 2296;
  h350.Ay = 3850;
  h350.Color = {255, 0, 0};
  m.Materials.Rec[1] = h400;
  m.Materials.Rec[2] = h350;
  // The unused materials as an open names their grade: the group's first.
  for (int j = 3; j <= kMaxMaterials; ++j) m.Materials.Rec[j].Grade = h400.Grade;
  m.Materials.GroupName = "鉄骨";
  m.Materials.Current = 1;

  BeamLoadPattern& dead = m.Patterns.Rec[1];
  dead.Name = "固定荷重";
  dead.Comments = {"自重と床の等分布荷重", "", ""};
  dead.GV = 1;
  dead.Loads.TrapCount = 1;
  dead.Loads.Trap[1] = {1, 5, 10, 10, 0, 12};
  BeamLoadPattern& point = m.Patterns.Rec[2];
  point.Name = "集中荷重";
  point.Comments = {"設備荷重 50kN, モーメント 20kN･m", "", ""};
  point.SafetyClass = 1;
  point.GV = 0;
  point.Loads.P[2] = 50;
  point.Loads.M[4] = 20;
  BeamLoadPattern& trap = m.Patterns.Rec[3];
  trap.Name = "台形荷重";
  trap.Comments = {"三角形と台形の分布荷重", "", ""};
  trap.GV = 1;
  trap.Loads.TrapCount = 2;
  trap.Loads.Trap[1] = {1, 3, 0, 15, 0, 6};
  trap.Loads.Trap[2] = {3, 5, 15, 5, 6, 12};
  for (int p = 4; p <= kMaxLoadPatterns; ++p) m.Patterns.Rec[p].GV = 1;
  m.Patterns.Current = 1;
  m.LoadWork = dead.Loads;

  MoveNodeTable& move = m.MoveNodes;
  move.BaseX[1] = 1.5;
  move.StepText[1] = "1.5";
  move.Count = 2;
  move.Rec[1] = {1, 0, kSupportFree, 0, 30, 0, 0};
  move.Rec[2] = {1, 2, kSupportFree, 0, 30, 0, 0};
  return m;
}

TEST(BeamSampleFile, WrittenByTheWriterAndStagedInCodePage932) {
  const std::string path = testsupport::ProgramDir() + "/Sample/sample.ZB12";
  const BeamModel m = SampleModel();
  // The staged file is what the writer makes of the model, line for line,
  // in code page 932 with CR LF.
  EXPECT_EQ(textfile::ReadLines(path), ZB12Text(m, {}).Lines());
  std::ifstream staged(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(staged)), std::istreambuf_iterator<char>());
  EXPECT_EQ(bytes, textfile::ToCp932(ZB12Text(m, {}).Text()));
  // And it reads back as the model.
  beamtest::ExpectSameModel(ReadZB12Data(path), m);
}

TEST(BeamSampleFile, HoldsWhatTheProgramIsShownWith) {
  const BeamModel m = ReadZB12Data(testsupport::ProgramDir() + "/Sample/sample.ZB12");
  int springs = 0;
  for (int n = 1; n <= m.Nodes.Count; ++n) springs += m.Nodes.Rec[n].SupportKind == kSupportSpring ? 1 : 0;
  EXPECT_EQ(springs, 1);
  EXPECT_EQ(m.Nodes.Rec[3].SupportKind, kSupportPinned);  // two spans of 6 m
  EXPECT_GT(m.Patterns.Rec[1].Loads.TrapCount, 0);      // distributed loads
  EXPECT_NE(m.Patterns.Rec[2].Loads.P[2], 0);           // a point load
  EXPECT_NE(m.Patterns.Rec[2].Loads.M[4], 0);           // a moment
  EXPECT_NE(m.Patterns.Rec[3].Loads.Trap[1].StartValue, m.Patterns.Rec[3].Loads.Trap[1].EndValue);
  EXPECT_GT(m.Nodes.Rec[2].Mass, 0);                    // a mass, with the self weight of GV 1
  EXPECT_GT(m.MoveNodes.Count, 1);                      // a group of moving loads
  EXPECT_GT(basic::Val(m.MoveNodes.StepText[1]), 0);
}

}  // namespace
}  // namespace beam
