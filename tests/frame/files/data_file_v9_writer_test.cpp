/*
 * Checks the text lines that WriteDataFileV9Text produces for editions 7, 8 and 9, and the smaller
 * rules that shape them. The ending of the file name chooses the edition, so one document can be
 * written under several names and the outputs compared. A document is filled from the shared
 * sample or by hand, written into an in-memory SeqWriter, and then compared with a fixture or
 * searched for single rows.
 */
#include "frame/files/data_file_v9_writer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/frame/files/writer_sample_model.h"

namespace frame {
namespace {

std::vector<std::string> WrittenV9(const FrameDoc& doc, const std::string& fileName) {
  basic::SeqWriter out;
  WriteDataFileV9Text(doc.Model, doc.Session.Settings.SectionUnitLabels, fileName, out);
  return out.Lines();
}

// Compares whole lines, so quotes and every field must match. A caption that merely contains a
// word needs a substring search instead.
bool Has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(DataFileV9Writer, SmallModelMatchesTheHandWrittenFile) {
  FrameDoc doc;
  writer_sample::Fill(doc);
  basic::SeqWriter out;
  WriteDataFileV9Text(doc.Model, doc.Session.Settings.SectionUnitLabels, "門型.Z9S", out);
  writer_sample::ExpectFileMatchesFixture(out, "small_model.Z9S.txt");
}

// The match is case-sensitive and 8 is the fallback: "a.z9s" gives 8, as do names shorter than
// three characters and the empty name. A name ending in "ct$" counts as edition 9.
TEST(DataFileV9Writer, TargetVersionFromTheLastThreeCharacters) {
  const std::pair<const char*, int> cases[] = {
      {"a.Z9S", 9}, {"a.Z9P", 9}, {"U3.ct$", 9}, {"a.Z7S", 7}, {"a.Z7P", 7},
      {"a.Z8S", 8}, {"a.z9s", 8}, {"a.z7s", 8}, {"Z9", 8},     {"", 8},
  };
  for (const auto& [name, version] : cases) EXPECT_EQ(V9TargetVersion(name), version) << name;
}

TEST(DataFileV9Writer, OlderEditionsGetPinsForColumnBasesAndOneWaySupports) {
  // Ｘ＋固定 and ＸＹ＋－自由 stay as they are in each edition, so neither a one-way sign nor the ending 自由
  // is enough on its own to make a pin.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      // name, for editions 7 and 8, for edition 9
      {"柱脚", "ピン支持", "柱脚"},     {"Ｘ＋自由", "ピン支持", "Ｘ＋自由"},
      {"Ｚ－自由", "ピン支持", "Ｚ－自由"}, {"Ｘ＋固定", "Ｘ＋固定", "Ｘ＋固定"},
      {"自由", "自由", "自由"},         {"固定", "固定", "固定"},
      {"ＸＹ＋－自由", "ＸＹ＋－自由", "ＸＹ＋－自由"},
  };
  for (const auto& [kind, old, v9] : cases) {
    EXPECT_EQ(SupportNameForVersion(kind, 7), old) << kind;
    EXPECT_EQ(SupportNameForVersion(kind, 8), old) << kind;
    EXPECT_EQ(SupportNameForVersion(kind, 9), v9) << kind;
  }
  FrameDoc doc;
  writer_sample::Fill(doc);
  // The result holds node numbers counted from 1, and is empty for edition 9, which keeps these
  // support names.
  EXPECT_EQ(NodesBecomingPins(doc.Model.Model, 7), (std::vector<int>{1, 2}));
  EXPECT_EQ(NodesBecomingPins(doc.Model.Model, 9), std::vector<int>{});
}

// In these cases only a joint held in both position and rotation is rigid. Editions differ just
// for the joint free in both, which edition 7 can express only as a pin.
TEST(DataFileV9Writer, JointConditionByEdition) {
  const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
      // position, rotation, edition 7, editions 8 and 9
      {"全拘束", "全拘束", "剛接合", "剛接合"},
      {"全可動", "全回転", "ピン接合", "接合無効"},
      {"全拘束", "全回転", "ピン接合", "ピン接合"},
      {"Ｘ可動", "全拘束", "ピン接合", "ピン接合"},
  };
  for (const auto& [pos, rot, v7, v89] : cases) {
    JointRecord j;
    j.PositionConstraint = pos;
    j.RotationConstraint = rot;
    j.ReferenceFrame = "5";
    EXPECT_EQ(V9JointCondition(j, 7), v7) << pos << rot;
    EXPECT_EQ(V9JointCondition(j, 8), v89) << pos << rot;
    EXPECT_EQ(V9JointCondition(j, 9), v89) << pos << rot;
  }
}

TEST(DataFileV9Writer, EditionSevenFileLeavesOutWhatItCannotHold) {
  FrameDoc doc;
  writer_sample::Fill(doc);
  const std::vector<std::string> v7 = WrittenV9(doc, "門型.Z7S");
  EXPECT_EQ(v7[1], "Z9S");  // the header does not follow the target
  EXPECT_TRUE(Has(v7, "1,0,0,0,\"ピン支持\",0,\"\""));
  EXPECT_TRUE(Has(v7, "2,6,0,0,\"ピン支持\",1,\"1\""));
  EXPECT_TRUE(Has(v7, "4,1,0,0,0,\"ピン接合\""));
  EXPECT_FALSE(Has(v7, "\"ROTSPR_DATA\""));
  EXPECT_TRUE(std::none_of(v7.begin(), v7.end(), [](const std::string& l) { return l.find("台形") != std::string::npos; }));
  EXPECT_FALSE(Has(v7, "\"DIM_DATA\""));
  EXPECT_TRUE(Has(WrittenV9(doc, "門型.Z8S"), "4,1,0,0,0,\"接合無効\""));
}

TEST(DataFileV9Writer, PlaneBuildHeaderAndKgMasses) {
  FrameDoc doc;
  doc.Model.FramePlane = "XZ";
  doc.Model.Model.MassInNewton = 1;
  doc.Model.Model.Nodes.Count = 1;
  // With MassInNewton set, the mass is divided by 9.80665 on writing, so 9.80665 appears as 1 in
  // the node row's sixth field.
  doc.Model.Model.Nodes.Rec[1].Mass = 9.80665;
  const std::vector<std::string> lines = WrittenV9(doc, "p.Z9P");
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 3),
            (std::vector<std::string>{"VORMINDゼンク９－平面", "Z9P", "XZ"}));
  EXPECT_TRUE(Has(lines, "1,0,0,0,\"自由\",1,\"\""));
}

}  // namespace
}  // namespace frame
