/*
 * Checks the text written for the vibration programs and the small functions that form its data
 * name, joint conditions, densities and masses. Written collects the output as lines without
 * saving a file, and Section cuts out what stands between a tag and its end tag. Most expected
 * values come from writer_sample::Fill plus the changes a test makes afterwards, so a change to
 * that sample has to be followed here. Mode 1 gives the full structure text; modes 0, 2 and 3 give
 * a single line.
 */
#include "frame/files/vib_exchange_file.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/frame/files/writer_sample_model.h"

namespace frame {
namespace {

std::vector<std::string> Written(const FrameDoc& doc, const std::string& caption, int mode = 1) {
  basic::SeqWriter out;
  // Unit labels and outlines come from the session, not from the model, so a test has to set them
  // there before calling this.
  WriteVibTmpText(doc.Model, doc.Session.Settings.SectionUnitLabels, doc.Session.Outlines, caption, mode, out);
  return out.Lines();
}

// The lines between a tag and its end tag.
std::vector<std::string> Section(const std::vector<std::string>& lines, const std::string& tag) {
  // The quotation marks are part of the searched line, and the whole line must match.
  const auto open = std::find(lines.begin(), lines.end(), "\"" + tag + "\"");
  const auto close = std::find(lines.begin(), lines.end(), "\"" + tag + "_END\"");
  EXPECT_TRUE(open != lines.end() && close != lines.end() && open < close) << tag;
  // EXPECT_TRUE lets the function run on, so this return is needed: a vector must not be built
  // from a reversed range or from past the end.
  if (open == lines.end() || close == lines.end() || close < open) return {};
  // Both tag lines are left out. In a section with a caption, index 0 is the caption and index n
  // the nth record.
  return {open + 1, close};
}

TEST(VibExchangeFile, DataNameFromTheWindowCaption) {
  // The name starts after a hyphen, a space and the bracket, and ends at the first closing bracket
  // or, without one, at the end of the text. If the space is missing, as in the fifth case, the
  // result is NO_NAME.
  const std::pair<const char*, const char*> cases[] = {
      {"Zenk3D12 - [門型.ZS12] (読み取り専用)", "門型.ZS12"},
      {"Zenk3D12 - [門型.ZS12", "門型.ZS12"},
      {"Zenk3D12 - [a] - [b]", "a"},
      {"Zenk3D12", "NO_NAME"},
      {"Zenk3D12 -[x]", "NO_NAME"},
      {"", "NO_NAME"},
  };
  for (const auto& [caption, name] : cases) EXPECT_EQ(VibDataName(caption), name) << caption;
}

TEST(VibExchangeFile, JointConditionTable) {
  // Each row gives position, rotation, reference frame and the expected text. A frame other than
  // 全体座標 is added after a colon, but 接合無効 stays without it even with frame 5. A pair with no name
  // of its own is written as both words joined by a colon.
  const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
      {"全拘束", "全回転", "全体座標", "ピン接合"},
      {"全拘束", "全回転", "12", "ピン接合:12"},
      {"全拘束", "全拘束", "全体座標", "剛接合"},
      {"全拘束", "全拘束", "3", "剛接合:3"},
      {"全可動", "全回転", "5", "接合無効"},
      {"Ｘ可動", "全回転", "全体座標", "Ｘ可動:全回転"},
      {"Ｘ可動", "全回転", "5", "Ｘ可動:全回転:5"},
  };
  for (const auto& [pos, rot, frame, want] : cases) {
    JointRecord j;
    j.PositionConstraint = pos;
    j.RotationConstraint = rot;
    j.ReferenceFrame = frame;
    EXPECT_EQ(VibJointCondition(j), want);
  }
}

TEST(VibExchangeFile, EffectiveDensityAndKgMasses) {
  MaterialRecord m;
  m.Density = 7.85;
  m.A = 100;
  m.AddedMass = 1;
  EXPECT_DOUBLE_EQ(EffectiveDensity(m), 17.85);
  m.A = 0;
  // With an area of 0 there is nothing to divide the added mass by, so the plain density must come
  // back.
  EXPECT_EQ(EffectiveDensity(m), 7.85);
  m.A = 100;
  m.AddedMass = 0;
  EXPECT_EQ(EffectiveDensity(m), 7.85);

  EXPECT_EQ(VibMassKg(9.80665, true), 1);
  EXPECT_EQ(VibMassKg(1, true), 0.102);        // 0.10197... to three decimals
  EXPECT_EQ(VibMassKg(4.9, true), 0.5);        // 0.49966 rounds up
  // Without the newton flag the value passes through unrounded.
  EXPECT_EQ(VibMassKg(1.23456, false), 1.23456);
}

TEST(VibExchangeFile, StructureFormCarriesTheCurrentWorkingLoads) {
  FrameDoc doc;
  writer_sample::Fill(doc);
  // This form takes its loads from the working copy. Fill leaves 99 in all three point loads of
  // node 1 there, which the next line replaces.
  LoadWork& w = doc.Model.Model.PLoadWork;
  w.Loads.PointLoad[1] = {1, 2, 3};
  w.Loads.MomentLoad[1] = {4, 5, 6};
  w.Loads.DistLoad[3] = {0, -1.5, 0};
  w.InclinedBasis = 1;
  w.Loads.TrapCount = 1;
  w.Loads.TrapNodes[1] = {2, 3};
  w.Loads.TrapValues[1] = {1, 2, 3, 4, 5, 6};
  doc.Model.ClcSet.SelfWeightFactors = {"0", "0", "-1.0"};
  doc.Session.Outlines.Material[2].SectionDxfName = "角形鋼管.dxf";

  const std::vector<std::string> lines = Written(doc, "Zenk3D12 - [門型.ZS12]");
  EXPECT_EQ(lines[0], "VORMINDゼンク構造解析－立体");
  EXPECT_EQ(lines[1], "門型.ZS12");
  // These are the four unit numbers set by Fill, on the fifth line of the text.
  EXPECT_EQ(lines[4], "3,3,2,0");
  // Numbers lose the zero before the decimal point, and 0.00001 turns into 1E-05.
  EXPECT_EQ(Section(lines, "NODE_DATA")[4], "4,-.25,1E-05,3.5,\"Ｘ＋固定\"");
  EXPECT_EQ(Section(lines, "ROTSPR_DATA")[0],
            "\"回転バネ支持節点No\",\"Ｘ軸バネ定数(kN･m/rad)\",\"Ｙ軸バネ定数(kN･m/rad)\",\"Ｚ軸バネ定数(kN･m/rad)\"");
  EXPECT_EQ(Section(lines, "SETUGOU_DATA"),
            (std::vector<std::string>{
                "\"接合節点No1\",\"接合節点No2\",\"Ｘ座標(m)\",\"Ｙ座標(m)\",\"Ｚ座標(m)\",\"接合条件\"",
                "2,3,.1,0,0,\"ピン接合:12\"", "3,4,0,0,0,\"剛接合\"", "4,1,0,0,0,\"接合無効\""}));

  const std::vector<std::string> mat = Section(lines, "MAT_DATA");
  // One caption, 200 material rows and the flags' row, so material n is at index n and the flags
  // are at 201.
  ASSERT_EQ(mat.size(), 202u);
  // Material 2: 25.5 kg/m over 12.13 cm2 adds 255 / .1213 to the density;
  // no added-mass column, the outline file before the colours.
  EXPECT_EQ(mat[2],
            "2,\"ﾋﾞｰﾑ \"\"B1\"\"\",\"SN490B\",205000000,.3,2110.07588623248,325000,325000,325000,187639,187639,"
            "\"角形鋼管\",\"□－100x100x3.2\",12.13,6,6,187,187,300,37.5,37.5,50,3.93,1,\"角形鋼管.dxf\",0,128,255");
  EXPECT_EQ(mat[201], "\"全てトラス部材か(1=トラス部材)\",0,\"回転角反転\",1");

  const std::vector<std::string> fm = Section(lines, "LOAD_FM_DATA");
  ASSERT_EQ(fm.size(), 5u);
  // Force and moment of a node share one row, three values each.
  EXPECT_EQ(fm[1], "1,1,2,3,4,5,6");
  EXPECT_EQ(fm[3], "3,0,0,0,0,0,0");  // pattern 1's table loads are not the working copy
  EXPECT_EQ(Section(lines, "LOAD_D_DATA"),
            (std::vector<std::string>{"\"要素No\",\"分布荷重X(kN/m)\",\"分布荷重Y(kN/m)\",\"分布荷重Z(kN/m)\"",
                                      "1,0,0,0", "2,0,0,0", "3,0,-1.5,0",
                                      "\"傾斜要素対象長さ（0=基準軸投影長、1=実長）\",1"}));
  EXPECT_EQ(Section(lines, "LOAD_TD_DATA"),
            (std::vector<std::string>{
                "\"始点節点No\",\"終点節点No\",\"始点側分布荷重X(kN/m)\",\"始点側分布荷重Y(kN/m)\",\"始点側分布荷重Z("
                "kN/m)\",\"終点側分布荷重X(kN/m)\",\"終点側分布荷重Y(kN/m)\",\"終点側分布荷重Z(kN/m)\"",
                "2,3,1,2,3,4,5,6"}));
  // The sample holds masses in newtons, so 9.80665 is written as 1 and 4.903325 as .5.
  EXPECT_EQ(Section(lines, "MASS_FLAG_DATA"),
            (std::vector<std::string>{"\"節点No\",\"質量(kg)\",\"注目フラグ\"", "1,0,\"\"", "2,1,\"1\"", "3,2,\"\"",
                                      "4,.5,\"\""}));
  // The factors are texts and keep their form: -1.0 is not shortened to -1.
  EXPECT_EQ(Section(lines, "JIJU_DATA"),
            (std::vector<std::string>{"\"自重の影響を考慮(1=考慮する)\",\"ＧＸ\",\"ＧＹ\",\"ＧＺ\"",
                                      "1,\"0\",\"0\",\"-1.0\""}));
  // Comment lines go out as they are, blank line included. Their quotation marks are not doubled,
  // unlike those in the material name above.
  EXPECT_EQ(Section(lines, "COM_DATA"),
            (std::vector<std::string>{"１行目", "", "３行目 \"引用\",カンマ"}));
  EXPECT_EQ(lines.back(), "\"COM_DATA_END\"");
}

TEST(VibExchangeFile, EmptyModelKeepsEveryCaption) {
  FrameDoc doc;
  doc.Session.Settings.SectionUnitLabels = {"(mm2)", "(mm4)", "(mm3)", "(mm)"};
  const std::vector<std::string> lines = Written(doc, "Zenk3D12");
  EXPECT_EQ(lines[1], "NO_NAME");
  // These sections hold no caption when they have no records, but their tags must still be there,
  // or Section reports a failure.
  for (const char* tag : {"SPR_DATA", "ROTSPR_DATA", "KYOUSEI_DATA", "SETUGOU_DATA", "LOAD_TD_DATA"}) {
    EXPECT_TRUE(Section(lines, tag).empty()) << tag;
  }
  for (const char* tag : {"NODE_DATA", "ELEM_DATA", "LOAD_FM_DATA", "MASS_FLAG_DATA"}) {
    EXPECT_EQ(Section(lines, tag).size(), 1u) << tag;
  }
  EXPECT_EQ(Section(lines, "LOAD_D_DATA").size(), 2u);  // caption and length basis
  EXPECT_EQ(Section(lines, "MAT_DATA").size(), 202u);
}

// The writer follows the one declaration of the file's layout that the
// vibration programs' reader reads by: the first line, the unit record on
// line 5, every section in order, the fixed material rows.
TEST(VibExchangeFile, TheSectionsStandInTheDeclaredOrder) {
  FrameDoc doc;
  writer_sample::Fill(doc);
  const std::vector<std::string> lines = Written(doc, "Zenk3D12 - [a]");
  // Stops the test before the indexing below could read past the end of a short text.
  ASSERT_GE(lines.size(), static_cast<std::size_t>(exchange::kVibUnitLine));
  EXPECT_EQ(lines[0], exchange::kVibFirstLine);
  EXPECT_EQ(lines[static_cast<std::size_t>(exchange::kVibUnitLine) - 3], std::string("\"") + exchange::kUnitSection + "\"");
  auto at = lines.begin();
  for (const char* tag : exchange::kVibSections) {
    // The search goes on from the previous end tag, so a section that stands too early is not
    // found. After a miss the position is the end of the text, and the sections that follow fail
    // as well.
    const auto open = std::find(at, lines.end(), std::string("\"") + tag + "\"");
    const auto close = std::find(open, lines.end(), "\"" + exchange::EndTag(tag) + "\"");
    EXPECT_NE(close, lines.end()) << tag << " in its place";
    at = close;
  }
  // The material rows, the flags' row and the caption.
  EXPECT_EQ(Section(lines, exchange::kMaterialSection).size(), static_cast<std::size_t>(exchange::kVibMaterialRows) + 2);
  EXPECT_EQ(Written(doc, "Zenk3D12", 0), std::vector<std::string>{exchange::kVibOpenLine});
}

TEST(VibExchangeFile, OpenFormIsOneLine) {
  FrameDoc doc;
  writer_sample::Fill(doc);
  // The document is filled, yet none of it may appear in these modes. The line is spelled out
  // here, so a changed constant would be noticed.
  for (int mode : {0, 2, 3}) {
    EXPECT_EQ(Written(doc, "Zenk3D12 - [a]", mode), std::vector<std::string>{"VORMIND_VIBDATA_READ"});
  }
}

}  // namespace
}  // namespace frame
