// The ZN3 and ZN2 files of the older plane program read in the plane build:
// the hand-written fixtures, the optional blocks, the trailer layouts, the
// self-weight texts of a file without trailer, and damaged files.

#include "frame/files/format_zn.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "tests/frame/files/plane_format_test_support.h"

namespace frame {
namespace {

using namespace planetest;
using G3 = std::array<double, 3>;
using Texts3 = std::array<std::string, 3>;

// Factors that turn the one strength a ZN file gives per material into the five the model holds. A
// base of 235 gives 235 three times, then about 183.3 and 157.45.
constexpr std::array<double, 5> kRatios = {1.0, 1.0, 1.0, 0.78, 0.67};

std::array<double, 5> Strengths(double base) {
  std::array<double, 5> s{};
  // The arrays are compared with EXPECT_EQ, which is exact for doubles, so the product has to
  // round just as the reader's own does.
  for (std::size_t k = 0; k < s.size(); ++k) s[k] = base * kRatios[k];
  return s;
}

// The accelerations of pattern 1 as numbers. They are checked apart from the SelfWeightFactors
// texts because the two can differ: with the self-weight flag off the texts keep the file's
// factors while the accelerations are 0.
G3 ZnAccelerations(const LoadedModel& m) {
  const LoadPatternRecord& p = m.Model.Patterns.Rec[1];
  return {p.GX, p.GY, p.GZ};
}

// frame_v5.ZN3: lines 1-3 header, 4 unit flag, 5 node count, 6-8 nodes,
// 9 member count, 10-11 members, 12 dropped value, 13-36 materials,
// 37 unit codes, 38 member values, 39-40 strengths, 41-42 pairs,
// 43-52 version 5 trailer.
constexpr int kZn3Lines = 52;

// Each test gets its own document. Tests that need a changed starting state, such as another
// pressure unit or an adopted earlier read, set it on doc_ before they read.
class ZnReadTest : public ::testing::Test {
 protected:
  std::unique_ptr<FrameDoc> doc_ = MakeDoc();
};

// Follows one complete file through each of its blocks. What the file does not carry, such as
// material 25 and pattern 2, is compared with a fresh StartRead, so the test does not depend on
// what those defaults are.
TEST_F(ZnReadTest, RigidFrameLandsInPlaneXZWithEveryBlockAndTheVersion5Trailer) {
  const LoadedModel out = ReadFixture(*doc_, ReadDataFileZNInto, "frame_v5.ZN3");
  const ModelTables& m = out.Model;
  EXPECT_EQ(out.FramePlane, "XZ");
  EXPECT_EQ(m.Units, (UnitCodes{0, 3, 0, 1})) << "the unit block replaces the unit flag";

  ASSERT_EQ(m.Nodes.Count, 3);
  EXPECT_EQ(m.Nodes.Rec[2].X, 0);
  EXPECT_EQ(m.Nodes.Rec[2].Y, 0);
  EXPECT_EQ(m.Nodes.Rec[2].Z, 3000);
  EXPECT_EQ(m.Nodes.Rec[3].X, 6000);
  EXPECT_EQ(m.Nodes.Rec[1].SupportKind, "ピン支持");
  EXPECT_EQ(m.Nodes.Rec[2].SupportKind, "Ｘ解除");
  EXPECT_EQ(m.Nodes.Rec[3].SupportKind, "Ｚ解除");
  EXPECT_EQ(m.PLoadWork.Loads.PointLoad[2], (G3{5, 0, -10})) << "vertical 10 points down, horizontal 5 along X";

  ASSERT_EQ(m.Elems.Count, 2);
  EXPECT_EQ(m.Elems.Rec[2].StartNode, 2);
  EXPECT_EQ(m.Elems.Rec[2].EndNode, 3);
  EXPECT_EQ(m.Elems.Rec[2].Material, 2);
  EXPECT_EQ(m.PLoadWork.Loads.DistLoad[2], (G3{1, 0, -5}));

  const MaterialRecord& h = m.Materials.Rec[1];
  EXPECT_EQ(h.SectionName, "H形鋼");
  EXPECT_EQ(h.Size, "H-200x100x5.5x8");
  EXPECT_EQ(h.Grade, "SS400");
  EXPECT_EQ(h.E, 205000);
  EXPECT_EQ(h.A, 0) << "section values are chosen again";
  EXPECT_EQ(h.Strength, Strengths(235));
  EXPECT_EQ(h.Density, 7.85);
  const MaterialRecord& box = m.Materials.Rec[2];
  EXPECT_EQ(box.SectionName, "角形鋼管, 冷間") << "a quoted value keeps its comma";
  EXPECT_EQ(box.Size, "□-100x100x3.2");
  EXPECT_EQ(box.Grade, "ＳＴＫＲ４００－Ａ");
  EXPECT_EQ(box.Strength, Strengths(325));
  // Materials 12 and 13 lie on either side of the border between the first block of 24 numbers and
  // the pairs that follow it; a slip of one material in either block would show here.
  EXPECT_EQ(m.Materials.Rec[12].Strength, Strengths(109));
  EXPECT_EQ(m.Materials.Rec[12].Density, 10);
  EXPECT_EQ(m.Materials.Rec[13].Strength, Strengths(213));
  EXPECT_EQ(m.Materials.Rec[13].Density, 13);
  EXPECT_EQ(m.Materials.Rec[24].Grade, "ｽﾃﾝﾚｽ");
  EXPECT_EQ(m.Materials.Rec[24].E, 193000);
  EXPECT_EQ(m.Materials.Rec[24].Density, 24);
  EXPECT_EQ(m.Materials.Rec[25], StartRead(doc_->Model).Model.Materials.Rec[25]);
  EXPECT_EQ(m.Materials.AllTruss, 0);

  EXPECT_EQ(m.Title, "ﾃｽﾄ　ラーメン");
  EXPECT_EQ(m.Comment, "コメント１行目\r\nコメント２行目");
  EXPECT_EQ(out.Clc.ComboSeido, 2);
  EXPECT_EQ(out.Clc.SeidoName, "標準");
  EXPECT_EQ(out.Clc.TxtBunkatu, 2);
  EXPECT_EQ(out.Clc.SelfWeightFactors, (Texts3{"0", "0", "-1"})) << "the vertical factor 1 is turned round";

  EXPECT_EQ(m.Patterns.Current, 1);
  const LoadPatternRecord& p1 = m.Patterns.Rec[1];
  EXPECT_EQ(p1.Name, "V5_Data");
  EXPECT_EQ(ZnAccelerations(out), (G3{0, 0, -1}));
  EXPECT_EQ(p1.InclinedBasis, 1);
  // The loads checked above in the working table must also have been stored in pattern 1.
  EXPECT_EQ(p1.Loads.PointLoad[2], (G3{5, 0, -10}));
  EXPECT_EQ(p1.Loads.DistLoad[2], (G3{1, 0, -5}));
  EXPECT_EQ(m.Patterns.Rec[2], StartRead(doc_->Model).Model.Patterns.Rec[2]);
}

TEST_F(ZnReadTest, TrussEndingAfterTheMaterialsKeepsTheDefaults) {
  // The short file has no unit block, and its unit flag settles only the force unit. The value set
  // here must come back as the fourth code, which shows that the pressure unit is taken over from
  // the open document.
  doc_->Model.Model.Units.Pascal = 1;
  const LoadedModel out = ReadFixture(*doc_, ReadDataFileZNInto, "truss_short.ZN2");
  const ModelTables& m = out.Model;
  EXPECT_EQ(m.Units, (UnitCodes{0, 0, 0, 1})) << "unit flag 1: kgf";
  EXPECT_EQ(m.PLoadWork.Loads.PointLoad[2], (G3{0, 0, -3}));
  ASSERT_EQ(m.Elems.Count, 1);
  EXPECT_EQ(m.PLoadWork.Loads.DistLoad[1], (G3{0, 0, 0}));
  EXPECT_EQ(m.Materials.AllTruss, 1);
  const MaterialRecord& bar = m.Materials.Rec[1];
  EXPECT_EQ(bar.SectionName, "丸鋼");
  EXPECT_EQ(bar.Size, "φ16");
  EXPECT_EQ(bar.Grade, "SR235");
  EXPECT_EQ(bar.E, 205000.5);
  EXPECT_EQ(bar.Strength, (std::array<double, 5>{}));
  EXPECT_EQ(bar.Density, 0);
  EXPECT_EQ(m.Materials.Rec[24].Grade, "SS490");
  EXPECT_EQ(m.Title, StartRead(doc_->Model).Model.Title) << "no trailer: the title of an empty model";
  EXPECT_EQ(m.Comment, StartRead(doc_->Model).Model.Comment);
  EXPECT_EQ(out.Clc.ComboSeido, 1);
  EXPECT_EQ(out.Clc.SelfWeightFactors, (Texts3{"0", "0", "-1"}));
  EXPECT_EQ(ZnAccelerations(out), (G3{0, 0, 0})) << "no trailer, no self weight";

  std::vector<std::string> lines = PlaneFixtureLines("truss_short.ZN2");
  lines[3] = "0";
  const LoadedModel flagZero = ReadLines(*doc_, ReadDataFileZNInto, "t.zn2", lines);
  EXPECT_EQ(flagZero.Model.Units.Force, 2) << "unit flag 0: N";
}

// The ZN2 fixture with its optional blocks: unit codes, 24 numbers (one per
// line), and with pairs, 12 pairs (all on one line).
std::vector<std::string> TrussWithBlocks(bool withPairs) {
  std::vector<std::string> lines = PlaneFixtureLines("truss_short.ZN2");
  lines.push_back("2,1,2,0");
  // Gives 101, 2, 103, 4 and so on up to 123, 24. Read as strengths, material 2 gets 2; read as
  // pairs, material 1 gets strength 101 with density 2, so each reading leaves its own trace.
  for (int k = 1; k <= 24; ++k) lines.push_back(std::to_string(k % 2 ? 100 + k : k));
  if (withPairs) {
    std::string pairs;
    // Builds 213,13,214,14 up to 224,24: strength 200 + k and density k for material k.
    for (int k = 13; k <= 24; ++k) pairs += (k > 13 ? "," : "") + std::to_string(200 + k) + "," + std::to_string(k);
    lines.push_back(pairs);
  }
  return lines;
}

TEST_F(ZnReadTest, StrengthBlockAloneOrWithDensityPairs) {
  const LoadedModel strengths = ReadLines(*doc_, ReadDataFileZNInto, "a.ZN2", TrussWithBlocks(false));
  EXPECT_EQ(strengths.Model.Units, (UnitCodes{2, 1, 2, 0}));
  EXPECT_EQ(strengths.Model.Materials.Rec[1].Strength, Strengths(101));
  EXPECT_EQ(strengths.Model.Materials.Rec[2].Strength, Strengths(2));
  EXPECT_EQ(strengths.Model.Materials.Rec[24].Strength, Strengths(24));
  for (int k : {1, 2, 24}) EXPECT_EQ(strengths.Model.Materials.Rec[k].Density, 0) << k;

  const LoadedModel pairs = ReadLines(*doc_, ReadDataFileZNInto, "a.ZN2", TrussWithBlocks(true));
  const MatTable& mats = pairs.Model.Materials;
  EXPECT_EQ(mats.Rec[1].Strength, Strengths(101));
  EXPECT_EQ(mats.Rec[1].Density, 2) << "the 24 numbers become pairs of materials 1 to 12";
  EXPECT_EQ(mats.Rec[12].Strength, Strengths(123));
  EXPECT_EQ(mats.Rec[12].Density, 24);
  EXPECT_EQ(mats.Rec[13].Strength, Strengths(213));
  EXPECT_EQ(mats.Rec[13].Density, 13);
  EXPECT_EQ(mats.Rec[24].Strength, Strengths(224));
  EXPECT_EQ(mats.Rec[24].Density, 24);
}

// One trailer to append to the ZN2 file with its blocks, and what the read must make of it. The
// factors are the texts in X, Y, Z order, with the file's vertical factor negated into Z; g holds
// the accelerations that result once the self-weight flag is applied.
struct TrailerCase {
  const char* what;
  std::vector<std::string> trailer;
  std::string title, comment;
  int seido;
  std::string seidoName;
  Texts3 factors;
  G3 g;
};

// Title, one comment line and the V5_DATA marker, then accuracy index, accuracy name, division
// count, self-weight flag, vertical and horizontal factor, then a second marker and one section
// line per material. That makes 10 + 24 = 34 lines. The values k, 2k, 3k and 4k differ within a
// line, so swapped columns are noticed.
std::vector<std::string> Version51Trailer() {
  std::vector<std::string> t = {"題", "C1", "V5_DATA", "3", "高", "6", "1", "2", "0.5", "V5.1_DATA"};
  for (int k = 1; k <= 24; ++k) {
    t.push_back(std::to_string(k) + "," + std::to_string(2 * k) + "," + std::to_string(3 * k) + "," +
                std::to_string(4 * k));
  }
  return t;
}

TEST_F(ZnReadTest, TrailerLayouts) {
  // 2 + 25 + 7 = 34 lines, one more than a version 5 trailer may have. It is then read as a plain
  // trailer, so the marker and the accuracy lines become comment text.
  std::vector<std::string> longV5 = {"長い", "c1"};
  for (int i = 0; i < 25; ++i) longV5.push_back("c");
  for (const char* s : {"V5_DATA", "2", "標準", "2", "1", "1", "0"}) longV5.push_back(s);
  const ModelTables fresh = StartRead(doc_->Model).Model;
  std::string longComment = "c1";
  // A plain trailer ends in three lines for flag, vertical and horizontal factor. With 34 lines
  // the comment therefore runs from index 1 to index 30, and the last line it takes in is the
  // division count.
  for (std::size_t i = 2; i + 3 < longV5.size(); ++i) longComment += "\r\n" + longV5[i];

  const std::vector<TrailerCase> cases = {
      {"version 5.1", Version51Trailer(), "題", "C1", 3, "高", {"0.5", "0", "-2"}, {0.5, 0, -2}},
      {"version 5, quotes stay", {"題", "一", "二", "V5_DATA", "2", "\"標準\"", "2", "1", "1", "0"}, "題",
       "一\r\n二", 2, "\"標準\"", {"0", "0", "-1"}, {0, 0, -1}},
      {"version 5 beyond 33 lines is plain", longV5, "長い", longComment, 1, "低", {"0", "0", "-1"}, {0, 0, -1}},
      {"plain, self weight off", {"題", "一", "0", "1.5", "0"}, "題", "一", 1, "低", {"0", "0", "-1.5"},
       {0, 0, 0}},
      {"four lines are not read", {"題", "1", "2", "0"}, fresh.Title, fresh.Comment, 1, "低", {"0", "0", "-1"},
       {0, 0, 0}},
  };
  // The blocks with pairs come before every trailer, so the trailer is the only thing that changes
  // from case to case.
  for (const TrailerCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> lines = TrussWithBlocks(true);
    lines.insert(lines.end(), c.trailer.begin(), c.trailer.end());
    const LoadedModel out = ReadLines(*doc_, ReadDataFileZNInto, "t.ZN2", lines);
    EXPECT_EQ(out.Model.Title, c.title);
    EXPECT_EQ(out.Model.Comment, c.comment);
    EXPECT_EQ(out.Clc.ComboSeido, c.seido);
    EXPECT_EQ(out.Clc.SeidoName, c.seidoName);
    EXPECT_EQ(out.Clc.SelfWeightFactors, c.factors);
    EXPECT_EQ(ZnAccelerations(out), c.g);
  }

  // Reads version 5.1 once more for the values that the case table has no column for: the division
  // count and the section properties. Material 5 must hold 5, 10, 15, 20, and material 24 ends in
  // 4 * 24 = 96.
  std::vector<std::string> lines = TrussWithBlocks(true);
  const std::vector<std::string> t = Version51Trailer();
  lines.insert(lines.end(), t.begin(), t.end());
  const LoadedModel out = ReadLines(*doc_, ReadDataFileZNInto, "t.ZN2", lines);
  EXPECT_EQ(out.Clc.TxtBunkatu, 6);
  const MaterialRecord& m5 = out.Model.Materials.Rec[5];
  EXPECT_EQ((std::array<double, 4>{m5.IxB, m5.IyB, m5.ZxB, m5.ZyB}), (std::array<double, 4>{5, 10, 15, 20}));
  EXPECT_EQ(out.Model.Materials.Rec[24].ZyB, 96);
}

TEST_F(ZnReadTest, FileWithoutTrailerGetsTheBuiltInSelfWeightNotThoseOfTheLastRead) {
  std::vector<std::string> withFactors = PlaneFixtureLines("frame_v5.ZN3");
  withFactors[kZn3Lines - 2] = "2";    // vertical factor
  withFactors[kZn3Lines - 1] = "0.5";  // horizontal factor
  // Adopting the read makes its factors part of the document, the state from which the second read
  // must not inherit. The pressure unit, by contrast, is inherited.
  AdoptRead(doc_->Model, ReadLines(*doc_, ReadDataFileZNInto, "a.ZN3", withFactors));
  ASSERT_EQ(doc_->Model.ClcSet.SelfWeightFactors, (Texts3{"0.5", "0", "-2"}));

  const LoadedModel second = ReadLines(*doc_, ReadDataFileZNInto, "b.ZN2", PlaneFixtureLines("truss_short.ZN2"));
  EXPECT_EQ(second.Clc.SelfWeightFactors, (Texts3{"0", "0", "-1"}));
  EXPECT_EQ(ZnAccelerations(second), (G3{0, 0, 0}));
}

TEST_F(ZnReadTest, ValuesMayBeLaidOutOnAnyLines) {
  std::vector<std::string> lines = PlaneFixtureLines("truss_short.ZN2");
  // Node 2 spread over three lines, with blanks around unquoted values.
  lines.erase(lines.begin() + 6);
  lines.insert(lines.begin() + 6, {"  4000 ,0", "\"自由\"", "3,0"});
  const LoadedModel out = ReadLines(*doc_, ReadDataFileZNInto, "t.ZN2", lines);
  EXPECT_EQ(out.Model.Nodes.Rec[2].X, 4000);
  EXPECT_EQ(out.Model.Nodes.Rec[2].SupportKind, "自由");
  EXPECT_EQ(out.Model.PLoadWork.Loads.PointLoad[2], (G3{0, 0, -3}));
  EXPECT_EQ(out.Model.Materials.Rec[24].Grade, "SS490");
}

TEST_F(ZnReadTest, DamagedFilesAreRefusedAtTheirLine) {
  const std::vector<PlaneDamage> cases = {
      {"node count 1000", 5, PlaneDamage::Replace, "1000", 5, "節点数"},
      {"negative node count", 5, PlaneDamage::Replace, "-1", 5, "節点数"},
      {"count beyond an integer", 5, PlaneDamage::Replace, "40000", 5, "整数"},
      {"text for a coordinate", 7, PlaneDamage::Replace, "abc,3000,\"Ｙ固定\",10,5", 7, "数値"},
      {"member to node 1000", 10, PlaneDamage::Replace, "1,1000,1,0,0", 10, "終点節点番号"},
      {"material 201", 11, PlaneDamage::Replace, "2,3,201,5,1", 11, "材料番号"},
      {"end inside the materials", 20, PlaneDamage::CutBefore, "", 20, "途中で終わって"},
      {"end inside the strengths", 40, PlaneDamage::CutBefore, "", 40, "途中で終わって"},
      {"force unit code 4", 37, PlaneDamage::Replace, "0,4,0,1", 37, "荷重の単位コード"},
      {"accuracy index 5", 47, PlaneDamage::Replace, "5", 47, "計算精度"},
      {"text for the self-weight flag", 50, PlaneDamage::Replace, "自重", 50, "自重考慮フラグ"},
      // Cut after the accuracy name, the version 5 trailer would be read as
      // a plain one, its self weight from the accuracy lines.
      {"version 5 trailer cut short", 49, PlaneDamage::CutBefore, "", 46, "V5_DATA"},
  };
  for (const PlaneDamage& d : cases) ExpectPlaneRefused(*doc_, ReadDataFileZNInto, "frame_v5.ZN3", d);

  std::vector<std::string> tooLong = PlaneFixtureLines("frame_v5.ZN3");
  // The fixture's trailer has 10 lines, so 91 more make 101, one above the limit of 100. The error
  // is expected at the last line, 52 + 91 = 143.
  for (int i = 0; i < 91; ++i) tooLong.push_back("x");  // 101 trailer lines
  ExpectRefusedLines(*doc_, ReadDataFileZNInto, "a.ZN3", tooLong, kZn3Lines + 91, "100");

  // The section line of material 5 one value short and one long (a fifth
  // value would be left unread).
  for (const auto& [line, cause] : {std::pair<std::string, std::string>{"1,2,3", "（4個のところ3個あります）"},
                                    {"1,2,3,4,5", "（4個のところ5個あります）"}}) {
    std::vector<std::string> lines = TrussWithBlocks(true);
    std::vector<std::string> t = Version51Trailer();
    // Ten lines come before the section lines, so index 14 belongs to material 5.
    t[14] = line;
    lines.insert(lines.end(), t.begin(), t.end());
    // The trailer's 34 lines are the last in the file, and index 14 is followed by 19 others, so
    // its line number is the size less 19.
    ExpectRefusedLines(*doc_, ReadDataFileZNInto, "a.ZN2", lines, static_cast<int>(lines.size()) - 19,
                       "断面性能の行の値の数が合いません" + cause);
  }
}

TEST(ZnFileType, TypeComesFromTheUpperCasedNameEnd) {
  EXPECT_TRUE(IsZNTruss("old.zn2"));
  EXPECT_FALSE(IsZNTruss("D:/data/OLD.Zn3"));
  // An ending other than ZN2 or ZN3 is refused with an exception rather than taken for a rigid
  // frame.
  EXPECT_THROW(IsZNTruss("old.ZN4"), textfile::FileError);
  EXPECT_EQ(PlaneReadDoneMessage(true).title, "トラスデータ読込");
  EXPECT_EQ(PlaneReadDoneMessage(false).title, "ラーメンデータ読込");
  EXPECT_EQ(PlaneReadDoneMessage(false).icon, platform::MsgIcon::Warning);
}

}  // namespace
}  // namespace frame
