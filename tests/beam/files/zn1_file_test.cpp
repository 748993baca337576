// The oldest beam data files, made by hand from their layout: the value
// sequence in its four levels, the node loads by their keys, and the
// variants of the lines after the values.

#include "beam/files/beam_zn1_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/textfile/file_error.h"

namespace beam {
namespace {

std::string Join(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : lines) text += l + "\r\n";
  return text;
}

// Header lines, unit flag, three nodes, the separator value and 18
// materials: a file of level 1.
std::vector<std::string> Level1(int unitFlag = 0) {
  std::vector<std::string> f = {"はりの計算 V2.1", "", "", std::to_string(unitFlag), "3",
                                "0,\"固定\",1,\"集中荷重\",50,0",
                                "1000,\"ばね\",2,\"ﾓｰﾒﾝﾄ\",20,5",
                                "2000,\"支持\",0,30,40,5",
                                "\"-\""};
  for (int j = 1; j <= 18; ++j) {
    f.push_back("\"鋼管\",\"114.3x" + std::to_string(j) + "\",\"Ｘ\",1552,2345000,41000,\"SS400\"," +
                std::to_string(21000 + j));
  }
  return f;
}

std::vector<std::string> Level4() {
  std::vector<std::string> f = Level1(1);
  f.push_back("0,0,0,0,0");  // level 2: the unit codes
  std::string strengths;
  for (int j = 1; j <= 18; ++j) strengths += (j > 1 ? "," : "") + std::to_string(20 + j);
  f.push_back(strengths);                 // level 3
  f.push_back("0,800,0");                 // level 4: springs,
  f.push_back("3,0,0");                   // span loads,
  std::string densities;
  for (int j = 1; j <= 18; ++j) densities += (j > 1 ? "," : "") + std::string(j == 1 ? "7.85" : "2.4");
  f.push_back(densities);                 // densities
  return f;
}

ZN1Read Parse(const std::vector<std::string>& lines) {
  return ParseZN1Data("old.ZN1", Join(lines), ZN1StrengthFactors{});
}

TEST(ZN1File, LevelOneWithItsUnitFlag) {
  for (int flag : {0, 7}) {
    const ZN1Read r = Parse(Level1(flag));
    const BeamModel& m = r.Model;
    EXPECT_EQ(m.Units, flag == 0 ? (BeamUnitCodes{0, 1, 2, 0, 0}) : (BeamUnitCodes{0, 0, 0, 0, 0}));
    EXPECT_EQ(m.Nodes.Count, 3);
    EXPECT_EQ(m.Nodes.Rec[2].X, 1000);
    EXPECT_EQ(m.Nodes.Rec[2].SupportKind, "バネ支持");  // "ばね" is the spring support
    EXPECT_EQ(m.Nodes.Rec[3].MaterialNo, 0);
    EXPECT_EQ(m.Nodes.Rec[2].SpringK, 0);  // no level 4
    // "集中荷重", 50: a point load; "ﾓｰﾒﾝﾄ", 20: a moment; 30, 40: both.
    EXPECT_EQ(m.LoadWork.P[1], 50);
    EXPECT_EQ(m.LoadWork.M[1], 0);
    EXPECT_EQ(m.LoadWork.P[2], 0);
    EXPECT_EQ(m.LoadWork.M[2], 20);
    EXPECT_EQ(m.LoadWork.P[3], 30);
    EXPECT_EQ(m.LoadWork.M[3], 40);
    ASSERT_EQ(m.LoadWork.TrapCount, 1);
    EXPECT_EQ(m.LoadWork.Trap[1], (BeamTrapLoad{2, 3, 5, 5, 1000, 2000}));
    const BeamMaterial& x = m.Materials.Rec[18];
    EXPECT_EQ(x.SectionName, "鋼管");
    EXPECT_EQ(x.Size, "114.3x18");
    EXPECT_EQ(x.A, 1552);
    EXPECT_EQ(x.I, 2345000);
    EXPECT_EQ(x.Ix, 2345000);
    EXPECT_EQ(x.Iy, 2345000);
    EXPECT_EQ(x.Zx, 41000);
    EXPECT_EQ(x.Zy, 41000);
    EXPECT_EQ(x.E, 21018);
    EXPECT_EQ(x.BendingStrength, 0);  // no level 3
    EXPECT_EQ(x.Density, 0);          // no level 4
    EXPECT_EQ(m.Materials.Rec[19], BeamMaterial{});
    EXPECT_EQ(m.Patterns.Current, 1);
    EXPECT_EQ(m.Patterns.Rec[1].Name, "Bolk5_Data");
    EXPECT_EQ(m.Patterns.Rec[1].GV, 1);
    EXPECT_TRUE(m.Patterns.Rec[1].Loads == m.LoadWork);
    EXPECT_EQ(m.Info.Title, "");
    EXPECT_FALSE(r.ClcSet.has_value());
  }
}

TEST(ZN1File, LevelFourWithUnitsStrengthsSpringsAndDensities) {
  const ZN1Read r = ParseZN1Data("old.ZN1", Join(Level4()), ZN1StrengthFactors{1, 0.5});
  const BeamModel& m = r.Model;
  EXPECT_EQ(m.Units, (BeamUnitCodes{0, 0, 0, 0, 0}));  // the codes replace the flag's
  EXPECT_EQ(m.Materials.Rec[3].BendingStrength, 23);
  EXPECT_EQ(m.Materials.Rec[3].ShearStrength, 11.5);
  EXPECT_EQ(m.Nodes.Rec[2].SpringK, 800);
  EXPECT_EQ(m.Materials.Rec[1].Density, 7.85);
  EXPECT_EQ(m.Materials.Rec[18].Density, 2.4);
  // The span load of node 1 follows the node-load row 2-3.
  ASSERT_EQ(m.LoadWork.TrapCount, 2);
  EXPECT_EQ(m.LoadWork.Trap[2], (BeamTrapLoad{1, 2, 3, 3, 0, 1000}));
  EXPECT_EQ(m.Patterns.Rec[1].GV, 1);
}

TEST(ZN1File, TheVariantsOfTheLastLines) {
  // V5.1: 30 lines with "V5.1_DATA" in line 12.
  std::vector<std::string> v51 = Level4();
  const std::vector<std::string> tail51 = {"五版の梁", "c1", "c2", "c3", "c4", "(unused)", "2", "高", "8", "(unused)",
                                           "0.5", "V5.1_DATA"};
  v51.insert(v51.end(), tail51.begin(), tail51.end());
  for (int j = 1; j <= 18; ++j) v51.push_back(std::to_string(j) + ",2," + std::to_string(j * 3) + ",4,0.5");
  ZN1Read r = Parse(v51);
  EXPECT_EQ(r.Model.Info.Title, "五版の梁");
  EXPECT_EQ(r.Model.Info.Comment, "c1\r\nc2\r\nc3\r\nc4");
  ASSERT_TRUE(r.ClcSet.has_value());
  EXPECT_EQ(*r.ClcSet, (ZN1CalcSettings{2, "高", 8}));
  EXPECT_EQ(r.Model.Patterns.Rec[1].GV, 0.5);
  EXPECT_EQ(r.Model.Materials.Rec[7].Ix, 7);
  EXPECT_EQ(r.Model.Materials.Rec[7].Iy, 2);
  EXPECT_EQ(r.Model.Materials.Rec[7].Zx, 21);
  EXPECT_EQ(r.Model.Materials.Rec[7].Zy, 4);
  EXPECT_EQ(r.Model.Materials.Rec[7].Ie, 0.5);

  // V5: "V5_DATA" five lines before the end.
  std::vector<std::string> v5 = Level4();
  for (const char* l : {"題", "一", "二", "V5_DATA", "3", "任意", "12", "(unused)", "2"}) v5.push_back(l);
  r = Parse(v5);
  EXPECT_EQ(r.Model.Info.Title, "題");
  EXPECT_EQ(r.Model.Info.Comment, "一\r\n二");
  EXPECT_EQ(*r.ClcSet, (ZN1CalcSettings{3, "任意", 12}));
  EXPECT_EQ(r.Model.Patterns.Rec[1].GV, 2);

  // Plain: title, comment, one unread line, GV.
  std::vector<std::string> plain = Level4();
  for (const char* l : {"平", "注記", "(unused)", "1.5"}) plain.push_back(l);
  r = Parse(plain);
  EXPECT_EQ(r.Model.Info.Title, "平");
  EXPECT_EQ(r.Model.Info.Comment, "注記");
  EXPECT_FALSE(r.ClcSet.has_value());
  EXPECT_EQ(r.Model.Patterns.Rec[1].GV, 1.5);

  // Fewer than four lines: no title, comment or settings.
  std::vector<std::string> none = Level4();
  for (const char* l : {"a", "b", "c"}) none.push_back(l);
  r = Parse(none);
  EXPECT_EQ(r.Model.Info.Title, "");
  EXPECT_EQ(r.Model.Patterns.Rec[1].GV, 1);
}

TEST(ZN1File, FaultsAreRefusedWithTheirLine) {
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    int line;
  };
  std::vector<Case> cases;
  std::vector<std::string> f = Level1();
  f[4] = "101";
  cases.push_back({"101 nodes", f, 5});
  f = Level1();
  f[6] = "abc,\"ばね\",2,\"ﾓｰﾒﾝﾄ\",20,5";
  cases.push_back({"X not a number", f, 7});
  f = Level1();
  f[5] = "0,\"固定\",1,\"分布\",50,0";
  cases.push_back({"unknown load key", f, 6});
  f = Level1();
  f[7] = "2000,\"支持\",40000,30,40,5";
  cases.push_back({"material beyond an integer", f, 8});
  f = Level1();
  f.resize(f.size() - 1);
  cases.push_back({"ends inside the materials", f, 0});
  f = Level1();
  f.push_back("0,0,4,0,0");
  cases.push_back({"unit code outside its list", f, static_cast<int>(f.size())});
  f = Level1();
  f.push_back("0,0,0");
  cases.push_back({"ends inside level 2", f, 0});
  // A version 5 rest cut after its accuracy index would be read as a plain
  // one, its gravitational acceleration from that index.
  f = Level4();
  for (const char* l : {"題", "一", "二", "V5_DATA", "3"}) f.push_back(l);
  cases.push_back({"version 5 rest cut short", f, static_cast<int>(f.size()) - 1});
  f = Level4();
  for (const char* l : {"平", "注記", "(unused)", "重い"}) f.push_back(l);
  cases.push_back({"gravitational acceleration not a number", f, static_cast<int>(f.size())});
  // A section line of a version 5.1 rest one value short (its ie would be
  // read as 0) or one long.
  for (const char* section : {"5,2,15,4", "5,2,15,4,0.5,9"}) {
    f = Level4();
    for (const char* l : {"題", "c1", "(unused)", "2", "高", "8", "(unused)", "0.5", "V5.1_DATA"}) f.push_back(l);
    for (int j = 1; j <= 18; ++j) f.push_back(j == 5 ? section : "1,2,3,4,0.5");
    cases.push_back({section, f, static_cast<int>(f.size()) - 13});
  }
  for (const Case& c : cases) {
    try {
      Parse(c.lines);
      ADD_FAILURE() << c.name << ": read";
    } catch (const textfile::FileError& e) {
      EXPECT_EQ(e.File(), "old.ZN1") << c.name;
      if (c.line > 0) {
        EXPECT_EQ(e.Line(), c.line) << c.name << ": " << e.what();
      } else {
        EXPECT_GE(e.Line(), static_cast<int>(c.lines.size())) << c.name << ": " << e.what();
      }
    }
  }
}

}  // namespace
}  // namespace beam
