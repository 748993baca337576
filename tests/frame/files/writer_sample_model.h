#pragma once
// The small model of the writer fixtures (tests/data/model_files/writer):
// every section holds something, including the edge cases of the format.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "common/basic/seq_file.h"
#include "common/textfile/text_file.h"
#include "frame/document/frame_doc.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"

namespace writer_sample {

inline void Fill(frame::FrameDoc& doc) {
  frame::ModelTables& m = doc.Model.Model;
  m.Units = {3, 3, 2, 0};  // cm:rad, kN, m
  m.MassInNewton = 1;
  doc.Session.Settings.SectionUnitLabels = {"(cm2)", "(cm4)", "(cm3)", "(cm)"};

  m.Nodes.Count = 4;
  m.Nodes.Rec[1] = {0, 0, 0, "柱脚", 0, ""};
  m.Nodes.Rec[2] = {6, 0, 0, "Ｘ＋自由", 9.80665, "1"};
  m.Nodes.Rec[3] = {6, 0, 3.5, "自由", 19.6133, ""};
  m.Nodes.Rec[4] = {-0.25, 0.00001, 3.5, "Ｘ＋固定", 4.903325, ""};

  // Node 3 is named by two entries: one set of constants, written twice.
  m.Springs.Count = 3;
  m.Springs.EntryNode[1] = 3;
  m.Springs.EntryNode[2] = 2;
  m.Springs.EntryNode[3] = 3;
  m.Springs.K[2] = {100, 0, 1500.5};
  m.Springs.K[3] = {1e15, 0, 0};
  m.RotSprings.Count = 1;
  m.RotSprings.EntryNode[1] = 1;
  m.RotSprings.K[1] = {0, 250, 0};

  m.Kyousei.Count = 2;
  m.Kyousei.EntryNode[1] = 4;
  m.Kyousei.EntryNode[2] = 1;
  m.Kyousei.Values[4] = {"0", "", "-5", "", "", ""};
  m.Kyousei.Values[1] = {"", "", "", ".01", "", ""};

  m.Joints.Count = 3;
  m.Joints.Rec[1] = {2, 3, 0.1, 0, 0, "全拘束", "全回転", "12"};
  m.Joints.Rec[2] = {3, 4, 0, 0, 0, "全拘束", "全拘束", "全体座標"};
  m.Joints.Rec[3] = {4, 1, 0, 0, 0, "全可動", "全回転", "全体座標"};

  m.Elems.Count = 3;
  m.Elems.Rec[1] = {1, 4, 1, 0};
  m.Elems.Rec[2] = {4, 3, 2, 90};
  m.Elems.Rec[3] = {3, 2, 1, -0.5};

  frame::MaterialRecord& a = m.Materials.Rec[1];
  a.Name = "柱,ＳＴＫ";
  a.Grade = "SS400";
  a.E = 205000000;
  a.Poisson = 0.3;
  a.Density = 7.85;
  a.Strength = {235000, 235000, 235000, 135677, 135677};
  a.SectionName = "H形鋼";
  a.Size = "H-200x100x5.5x8";
  a.A = 26.67, a.Ay = 10, a.Az = 11, a.IyB = 1810, a.IzB = 134, a.IxB = 4.5;
  a.ZyB = 181, a.ZzB = 26.7, a.ZxB = 3.1, a.Ie = 2.22;
  a.Color = {255, 0, 0};
  frame::MaterialRecord& b = m.Materials.Rec[2];
  b.Name = "ﾋﾞｰﾑ \"B1\"";
  b.Grade = "SN490B";
  b.E = 205000000;
  b.Poisson = 0.3;
  b.Density = 7.85;
  b.AddedMass = 25.5;
  b.Strength = {325000, 325000, 325000, 187639, 187639};
  b.SectionName = "角形鋼管";
  b.Size = "□－100x100x3.2";
  b.A = 12.13, b.Ay = 6, b.Az = 6, b.IyB = 187, b.IzB = 187, b.IxB = 300;
  b.ZyB = 37.5, b.ZzB = 37.5, b.ZxB = 50, b.Ie = 3.93;
  b.TrussKind = 1;
  b.Color = {0, 128, 255};
  m.Materials.GradeGroup = "鋼材（建築）";
  m.Materials.AngleReversal = 1;
  m.Materials.Current = 2;

  frame::LoadPatternRecord& p1 = m.Patterns.Rec[1];
  p1.Name = "固定荷重";
  p1.Comments = {"DL", "", ""};
  p1.InclinedBasis = 1;
  p1.Loads.PointLoad[3] = {0, 0, -10};
  p1.Loads.MomentLoad[4] = {0, 5.5, 0};
  p1.Loads.DistLoad[2] = {0, 0, -2.5};
  p1.Loads.TrapCount = 1;
  p1.Loads.TrapNodes[1] = {4, 3};
  p1.Loads.TrapValues[1] = {0, 0, -1, 0, 0, -3};
  frame::LoadPatternRecord& p2 = m.Patterns.Rec[2];
  p2.Name = "地震X";
  p2.Comments = {"短期", "Ｘ方向", ""};
  p2.SafetyClass = 1;
  p2.GX = 0.2;
  p2.Loads.PointLoad[2] = {15, 0, 0};
  m.Patterns.Current = 1;
  // The files take every pattern from the table; a stale working copy must
  // not leak into them.
  m.PLoadWork.Loads.PointLoad[1] = {99, 99, 99};

  m.DimLines.Lines.Count = 1;
  m.DimLines.Lines.Rec[1] = {{0, 0, 0, 6, 0, 0, 0, 0, -1, 6, 0, -1}, 6, 1, 6};
  doc.Model.Ryoiki.Kijun = {0, 0, 0};
  doc.Model.Ryoiki.Len = {10, 10, 5};
  doc.Model.Ryoiki.SnapPit = 0.5;

  m.Title = "門型フレーム　試算";
  m.Comment = "１行目\r\n\r\n３行目 \"引用\",カンマ";
}

inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Saves out the way the program saves a file and compares the bytes on disk
// with the fixture (kept as UTF-8 with LF for the reader's eye) in code page
// 932 with CR LF. The first differing line is named to make a failure
// readable.
inline void ExpectFileMatchesFixture(const basic::SeqWriter& out, const std::string& fixture) {
  const std::string path = testsupport::TestDataDir() + "/model_files/writer/" + fixture;
  const std::vector<std::string> want = textfile::SplitLines(ReadBytes(path));
  ASSERT_FALSE(want.empty()) << path;
  const std::vector<std::string>& got = out.Lines();
  for (std::size_t i = 0; i < std::min(want.size(), got.size()); ++i) {
    ASSERT_EQ(got[i], want[i]) << "line " << i + 1;
  }
  ASSERT_EQ(got.size(), want.size());

  testsupport::TempFolder dir("writer_fixture");
  const std::string saved = (dir.Path() / "saved").string();
  out.SaveAs(saved);
  std::string wantText;
  for (const std::string& line : want) wantText += line + "\r\n";
  EXPECT_EQ(ReadBytes(saved), textfile::ToCp932(wantText));
}

}  // namespace writer_sample
