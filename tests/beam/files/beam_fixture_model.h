/*
 * Builds a beam model in memory and compares two such models slot by slot. FullModel fills nodes
 * before load patterns, since the trapezoid rows copy the nodes' X, and patterns before the
 * working copy, which is taken from pattern 3. ExpectSameModel also walks slots that no row uses,
 * so leftovers above a count are reported as differences. Its checks are non-fatal, so one
 * difference does not hide the next.
 */
#pragma once
// The beam models the file tests write and read: one with every field the
// current layout stores set to a value other than its default, texts with
// commas and quotes among them, and a comparison that names the first
// record that differs.

#include <gtest/gtest.h>

#include <string>

#include "beam/document/beam_model.h"
#include "beam/document/beam_model_ops.h"

namespace beamtest {

// Every field of the current layout away from its default; the working
// copy holds the current pattern's loads, as a read leaves it.
inline beam::BeamModel FullModel() {
  using namespace beam;
  BeamModel m;
  m.Units = {1, 1, 3, 2, 1};
  m.Info.Title = "梁, \"試験\" モデル";
  // The third line of this text equals the mark that closes the comment section in the version-9
  // and version-6 files. Their round trips expect the text back whole, so a reader must not stop
  // there.
  m.Info.Comment = "一行目, コンマ入り\r\n\"引用符で始まる行\r\n\"COM_DATA_END\"\r\n,,\r\n末尾\"";
  m.Nodes.Mass = MassUnit::N;
  m.Nodes.Count = 5;
  const char* kinds[] = {kSupportFixed, kSupportFree, kSupportPinned, kSupportSpring, kSupportPinned};
  for (int n = 1; n <= 5; ++n) {
    BeamNode& node = m.Nodes.Rec[n];
    // Gives -1.5, 0.75, 3, 5.25 and 7.5. Binary fractions are exact, so the comparison can ask for
    // equality after a trip through text.
    node.X = -1.5 + 2.25 * (n - 1);
    node.SupportKind = kinds[n - 1];
    // Nodes without a spring support get a constant too, so a layout that stored it for spring
    // supports alone would fail.
    node.SpringK = n == 4 ? 1250.5 : 0.125 * n;
    node.MaterialNo = static_cast<std::int16_t>(n == 5 ? 200 : n + 1);
    node.Mass = 3.5 * n;
    node.Flag = n == 2 ? "A" : (n == 4 ? "z" : "");
  }
  for (int j : {1, 2, 3, 4, 5, 6, 200}) {
    BeamMaterial& x = m.Materials.Rec[j];
    x.Name = j == 2 ? "H形鋼 \"特注\", 2本" : "材料" + std::to_string(j);
    x.Grade = j == 3 ? "" : "SS400 " + std::to_string(j);
    x.E = 205000 + j;
    x.Density = 7.85;
    x.AddedMass = 0.5 * j;
    x.BendingStrength = 235 + j;
    x.ShearStrength = 135.5;
    x.SectionName = j == 1 ? "鋼管" : "任意";
    x.Size = "100x" + std::to_string(j);
    x.Orientation = j % 2 == 0 ? "Ｘ" : "Ｙ";
    x.A = 1000 + j;
    x.As = 500.25;
    // Differs from Ix by the material number, so a reader that mixes up the two columns is
    // noticed.
    x.I = 1.5e7 + j;
    x.Z = 2.5e5;
    x.Ix = 1.5e7;
    x.Iy = 3.25e6;
    x.Zx = 2.5e5;
    x.Zy = 6.5e4;
    x.Ie = 12.5;
    x.Ax = 400;
    x.Ay = 600;
    x.Color = {static_cast<std::int16_t>(j % 256), 128, 255};
  }
  m.Materials.GroupName = "鋼材, 一般";
  m.Materials.Current = 2;
  for (int p : {1, 3, 50}) {
    BeamLoadPattern& pattern = m.Patterns.Rec[p];
    pattern.Name = p == 3 ? "積載, \"短期\"" : "パターン" + std::to_string(p);
    pattern.Comments = {"コメント, その1", p == 3 ? "" : "二", "三,,四"};
    pattern.SafetyClass = p == 3 ? 1 : 0;
    pattern.GV = p == 50 ? 0 : 1.25;
    for (int n = 1; n <= 5; ++n) {
      // No two loads coincide: node 2 has 12.5 in pattern 1, 33.5 in pattern 3 and 527 in pattern
      // 50. A load read into the wrong slot therefore shows.
      pattern.Loads.P[n] = p * 10.5 + n;
      pattern.Loads.M[n] = -p * 100.25 - n;
    }
    pattern.Loads.TrapCount = 2;
    pattern.Loads.Trap[1] = {1, 3, 2.5, -4, m.Nodes.Rec[1].X, m.Nodes.Rec[3].X};
    pattern.Loads.Trap[2] = {3, 5, 1, 1, m.Nodes.Rec[3].X, m.Nodes.Rec[5].X};
  }
  // Lowering the count is not enough: the comparison covers rows above it, so the second row must
  // also go back to its default.
  m.Patterns.Rec[50].Loads.TrapCount = 1;
  m.Patterns.Rec[50].Loads.Trap[2] = BeamTrapLoad{};
  m.Patterns.Current = 3;
  m.LoadWork = m.Patterns.Rec[3].Loads;
  MoveNodeTable& move = m.MoveNodes;
  for (int b = 1; b <= kBasePoints; ++b) move.BaseX[static_cast<std::size_t>(b)] = 100.5 * b - 300;
  move.StepText[1] = "250.5";
  move.StepText[10] = "75";
  move.Count = 3;
  // The first value is the base point and the last the mass. Base points 1, 10 and 4 are out of
  // order, so a reader must keep the file's order.
  move.Rec[1] = {1, 0.5, kSupportSpring, 300, 12.5, -7, 1.5};
  move.Rec[2] = {10, -2.5, kSupportPinned, 0, 0, 0, 0};
  move.Rec[3] = {4, 1.75, kSupportFree, 0, -9.5, 3.25, 0.25};
  return m;
}

// The tables one by one, so that a failure names what differs.
inline void ExpectSameModel(const beam::BeamModel& got, const beam::BeamModel& want) {
  using namespace beam;
  EXPECT_EQ(got.Units, want.Units);
  EXPECT_EQ(got.Info.Title, want.Info.Title);
  EXPECT_EQ(got.Info.Comment, want.Info.Comment);
  EXPECT_EQ(got.Nodes.Count, want.Nodes.Count);
  EXPECT_EQ(got.Nodes.Mass, want.Nodes.Mass);
  for (int n = 0; n <= kMaxNodes; ++n) EXPECT_EQ(got.Nodes.Rec[n], want.Nodes.Rec[n]) << "node " << n;
  for (int j = 0; j <= kMaxMaterials; ++j) {
    EXPECT_EQ(got.Materials.Rec[j], want.Materials.Rec[j]) << "material " << j;
  }
  EXPECT_EQ(got.Materials.GroupName, want.Materials.GroupName);
  EXPECT_EQ(got.Materials.Current, want.Materials.Current);
  for (int p = 0; p <= kMaxLoadPatterns; ++p) {
    const BeamLoadPattern& a = got.Patterns.Rec[p];
    const BeamLoadPattern& b = want.Patterns.Rec[p];
    EXPECT_EQ(a.Name, b.Name) << "pattern " << p;
    EXPECT_EQ(a.Comments, b.Comments) << "pattern " << p;
    EXPECT_EQ(a.SafetyClass, b.SafetyClass) << "pattern " << p;
    EXPECT_EQ(a.GV, b.GV) << "pattern " << p;
    EXPECT_EQ(a.ClcFlag, b.ClcFlag) << "pattern " << p;
    for (int n = 0; n <= kMaxNodes; ++n) {
      EXPECT_EQ(a.Loads.P[n], b.Loads.P[n]) << "pattern " << p << " node " << n;
      EXPECT_EQ(a.Loads.M[n], b.Loads.M[n]) << "pattern " << p << " node " << n;
    }
    EXPECT_EQ(a.Loads.TrapCount, b.Loads.TrapCount) << "pattern " << p;
    for (int t = 0; t <= kMaxTrapezoids; ++t) {
      EXPECT_EQ(a.Loads.Trap[t], b.Loads.Trap[t]) << "pattern " << p << " trapezoid " << t;
    }
  }
  EXPECT_EQ(got.Patterns.Current, want.Patterns.Current);
  EXPECT_TRUE(got.LoadWork == want.LoadWork) << "working copy";
  EXPECT_EQ(got.MoveNodes.BaseX, want.MoveNodes.BaseX);
  EXPECT_EQ(got.MoveNodes.StepText, want.MoveNodes.StepText);
  EXPECT_EQ(got.MoveNodes.Count, want.MoveNodes.Count);
  for (int c = 0; c <= kMaxMoveNodes; ++c) {
    EXPECT_EQ(got.MoveNodes.Rec[c], want.MoveNodes.Rec[c]) << "moving node " << c;
  }
  // FullModel sets no results, so a read that left any behind would fail here.
  EXPECT_TRUE(got.Results == want.Results) << "results";
}

}  // namespace beamtest
