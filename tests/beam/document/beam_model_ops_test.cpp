/*
 * Builds one model with non-default values in its nodes, materials, moving loads and patterns,
 * then checks what each operation changes and what it leaves alone. Each test takes its own copy,
 * so no state passes between them. Emptying the beam, moving loads between the working copy and
 * the current pattern, clearing calculation flags and converting masses are covered in turn.
 */
#include "beam/document/beam_model_ops.h"

#include <gtest/gtest.h>

namespace beam {
namespace {

BeamModel FilledModel() {
  BeamModel m;
  m.Info = {"title", "a\r\nb"};
  m.Units = {1, 1, 3, 2, 1};
  m.Nodes.Count = 3;
  for (int n = 1; n <= 3; ++n) {
    m.Nodes.Rec[n].X = n;
    m.Nodes.Rec[n].SupportKind = kSupportPinned;
    m.Nodes.Rec[n].Mass = 2.0 * n;
  }
  // Masses start in N because a switch to the unit already held does nothing, so the first switch
  // to Kg really converts.
  m.Nodes.Mass = MassUnit::N;
  m.Materials.Rec[7].Name = "beam";
  m.Materials.GroupName = "group";
  m.Materials.Current = 7;
  m.MoveNodes.Count = 1;
  m.MoveNodes.Rec[1].Mass = 0.0004;
  m.MoveNodes.BaseX[2] = 5;
  m.MoveNodes.StepText[2] = "10";
  m.Patterns.Current = 3;
  m.Patterns.Rec[3].Name = "p3";
  m.Patterns.Rec[3].Loads.P[2] = 7;
  m.Patterns.Rec[3].ClcFlag = 1;
  m.Patterns.Rec[9].ClcFlag = 2;
  // Pattern 3 holds no trapezoid loads, so this count of 1 disagrees with it and shows whether a
  // load replaces the whole working copy.
  m.LoadWork.TrapCount = 1;
  return m;
}

TEST(InitBolkData, EmptyBeamKeepsTextsUnitsAndMaterialsByChoice) {
  BeamMaterial grade;
  grade.Grade = "SS400";
  grade.E = 205000;
  for (bool keep : {true, false}) {
    // Refilled on each pass, since the call empties the model the other choice needs.
    BeamModel m = FilledModel();
    InitBolkData(m, keep, 1.5, grade);
    EXPECT_EQ(m.Nodes.Count, 0);
    EXPECT_EQ(m.Nodes.Rec[2], BeamNode{});
    EXPECT_EQ(m.Nodes.Mass, MassUnit::Kg);
    EXPECT_EQ(m.MoveNodes.Count, 0);
    EXPECT_EQ(m.MoveNodes.BaseX[2], 0);
    EXPECT_EQ(m.MoveNodes.StepText[2], "0");
    EXPECT_EQ(m.Patterns.Current, 1);
    EXPECT_EQ(m.Patterns.Rec[3].Name, "");
    EXPECT_EQ(m.Patterns.Rec[3].Loads.P[2], 0);
    EXPECT_EQ(m.Patterns.Rec[3].ClcFlag, 0);
    EXPECT_EQ(m.Patterns.Rec[50].GV, 1.5);
    EXPECT_EQ(m.LoadWork, BeamLoadWork{});
    EXPECT_EQ(m.Info.Title, "title");
    EXPECT_EQ(m.Info.Comment, "a\r\nb");
    EXPECT_EQ(m.Units, (BeamUnitCodes{1, 1, 3, 2, 1}));
    EXPECT_EQ(m.Materials.Current, 1) << "the material table at its first material";
    if (keep) {
      EXPECT_EQ(m.Materials.Rec[7].Name, "beam");
      // With the materials kept, the grade passed in must not reach even an unfilled record.
      EXPECT_EQ(m.Materials.Rec[1].Grade, "");
    } else {
      EXPECT_EQ(m.Materials.Rec[7], grade);
      EXPECT_EQ(m.Materials.Rec[200].E, 205000);
    }
  }
}

TEST(LoadWork, StoredIntoAndLoadedFromTheCurrentPattern) {
  BeamModel m = FilledModel();
  LoadLoadWork(m);
  EXPECT_EQ(m.LoadWork.P[2], 7);
  EXPECT_EQ(m.LoadWork.TrapCount, 0);
  m.LoadWork.M[3] = -4;
  StoreLoadWork(m);
  EXPECT_EQ(m.Patterns.Rec[3].Loads.M[3], -4);
  EXPECT_EQ(m.Patterns.Rec[1].Loads.M[3], 0);
  // No pattern current (a file being read): neither moves anything.
  m.Patterns.Current = 0;
  // 9 differs from the -4 in pattern 3, so a store into that pattern or a load from it alone would
  // show.
  m.LoadWork.M[3] = 9;
  StoreLoadWork(m);
  LoadLoadWork(m);
  EXPECT_EQ(m.LoadWork.M[3], 9);
  EXPECT_EQ(m.Patterns.Rec[3].Loads.M[3], -4);
}

TEST(ClearClcFlag, OnePatternOrAll) {
  BeamModel m = FilledModel();
  ClearClcFlag(m, 9);
  EXPECT_EQ(m.Patterns.Rec[9].ClcFlag, 0);
  EXPECT_EQ(m.Patterns.Rec[3].ClcFlag, 1);
  // 51 matches no pattern and clears nothing, whereas 0 below clears them all.
  ClearClcFlag(m, 51);
  EXPECT_EQ(m.Patterns.Rec[3].ClcFlag, 1);
  ClearClcFlag(m, 0);
  EXPECT_EQ(m.Patterns.Rec[3].ClcFlag, 0);
}

TEST(SwitchMassUnit, FullPrecisionBothWays) {
  BeamModel m = FilledModel();
  SwitchMassUnit(m, MassUnit::Kg);
  EXPECT_NEAR(m.Nodes.Rec[1].Mass, 2.0 / 9.80665, 1e-15);
  // A mass below half a gram is kept, not rounded away.
  EXPECT_NEAR(m.MoveNodes.Rec[1].Mass, 0.0004 / 9.80665, 1e-18);
  EXPECT_EQ(m.Nodes.Mass, MassUnit::Kg);
  // Dividing a second time would turn 0.2039 into about 0.0208.
  SwitchMassUnit(m, MassUnit::Kg);  // already kg: nothing
  EXPECT_NEAR(m.Nodes.Rec[1].Mass, 2.0 / 9.80665, 1e-15);
  SwitchMassUnit(m, MassUnit::N);
  EXPECT_NEAR(m.Nodes.Rec[3].Mass, 6.0, 1e-14);
  EXPECT_NEAR(m.MoveNodes.Rec[1].Mass, 0.0004, 1e-18);
}

}  // namespace
}  // namespace beam
