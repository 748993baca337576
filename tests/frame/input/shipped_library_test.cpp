// What the program folder ships for a first run: the path files that name
// the material-grade file and the section folder, the grade file with the
// common structural steels, and the size tables of the built-in section
// shapes, each read by the program's own readers. The grade values are
// checked against the public standard's table written out here, and the
// section properties against closed forms computed here.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/sections/section_library_lists.h"
#include "frame/input/material_grades.h"
#include "frame/input/section_choice.h"
#include "frame/shell/path_files.h"
#include "tests/support/test_paths.h"

namespace frame {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kNewtonsPerKgf = 9.80665;  // the grade file holds N/mm2, the lists kgf/mm2

const PathFileAsk kNeverAsked = [](const platform::MsgShown& m) {
  ADD_FAILURE() << "asked: " << m.text;
  return true;
};

TEST(ShippedLibrary, ThePathFilesNameTheShippedGradeFileAndSectionFolder) {
  const std::string app = testsupport::ProgramDir();
  const ZaisituPathList grades = ReadZaisituPath(app, "/work", "", kNeverAsked);
  ASSERT_EQ(grades.ZaisituFiles.size(), 2u);
  EXPECT_EQ(grades.ZaisituFiles[0], app + "/ZNT_MAT12.CSV");
  EXPECT_EQ(grades.ZaisituFiles[1], "/work/ZNT_MAT12.CSV") << "the standard entry stays last";
  EXPECT_EQ(grades.SelectedIndex, 0) << "a first run reads the shipped file";
  EXPECT_TRUE(grades.ComboEnabled);
  const ZairyoPathList sections = ReadZairyoPath(app, "/work", kNeverAsked);
  ASSERT_EQ(sections.ZairyoDirs.size(), 2u);
  EXPECT_EQ(sections.ZairyoDirs[0], app + "/Zairyo12");
}

// F for plates up to 40 mm (N/mm2), from the building standard's table of
// steel reference strengths.
const std::map<std::string, double> kReferenceStrength = {
    {"SS400", 235},    {"SS490", 275},    {"SM400A", 235},   {"SM400B", 235},   {"SM400C", 235},  {"SM490A", 325},
    {"SM490B", 325},   {"SM490C", 325},   {"SM520B", 355},   {"SM520C", 355},   {"SN400A", 235},  {"SN400B", 235},
    {"SN400C", 235},   {"SN490B", 325},   {"SN490C", 325},   {"STK400", 235},   {"STK490", 325},  {"STKN400W", 235},
    {"STKN400B", 235}, {"STKN490B", 325}, {"STKR400", 235},  {"STKR490", 325},  {"BCR295", 295},  {"BCP235", 235},
    {"BCP325", 325},   {"SSC400", 235},
};

// The grade symbol of a list text: the text before its padding.
std::string Symbol(const std::string& listText) { return listText.substr(0, listText.find(' ')); }

TEST(ShippedLibrary, TheGradeFileHoldsTheStandardsStrengthsInBothGroups) {
  const GradeFileRead read = ReadGradeFileChecked(testsupport::ProgramDir() + "/ZNT_MAT12.CSV");
  ASSERT_TRUE(read.Faults.empty());
  ASSERT_EQ(read.Groups.Groups.size(), 2u);
  struct Group {
    const char* name;
    const char* caption;
    double divisor;  // of F: 1 for the reference strengths, 1.5 for the long-term allowable stresses
  };
  const Group groups[] = {{"鉄骨", "基準強度", 1.0}, {"鉄骨（長期許容応力度）", "長期許容応力度", 1.5}};
  for (std::size_t g = 0; g < 2; ++g) {
    const GradeGroup& group = read.Groups.Groups[g];
    SCOPED_TRACE(group.Name);
    EXPECT_EQ(group.Name, groups[g].name);
    EXPECT_EQ(group.StrengthTitle, groups[g].caption);
    ASSERT_EQ(group.Grades.size(), kReferenceStrength.size());
    for (const GradeEntry& e : group.Grades) {
      const std::string symbol = Symbol(e.Grade);
      ASSERT_TRUE(kReferenceStrength.count(symbol)) << symbol;
      const double f = kReferenceStrength.at(symbol) / groups[g].divisor;
      EXPECT_NEAR(e.E * kNewtonsPerKgf, 205000, 1e-9) << symbol;
      EXPECT_EQ(e.Poisson, 0.3) << symbol;
      EXPECT_EQ(e.Density, 7.85) << symbol;
      for (int k = 0; k < 3; ++k) EXPECT_NEAR(e.Strength[k] * kNewtonsPerKgf, f, 1e-6) << symbol << " " << k;
      for (int k = 3; k < 5; ++k) EXPECT_NEAR(e.Strength[k] * kNewtonsPerKgf, f / std::sqrt(3.0), 1e-6) << symbol << " " << k;
    }
  }
  // The list pads the symbol to 15 characters in a steel group.
  EXPECT_EQ(read.Groups.Groups[0].Grades[0].Grade, "SS400          一般構造用圧延鋼材");
}

class ShippedSections : public ::testing::Test {
 protected:
  ShippedSections() {
    folders_.ZairyoNames = {"付属断面形状データ"};
    folders_.ZairyoDirs = {testsupport::ProgramDir() + "/Zairyo12"};
    std::vector<std::string> skipped;
    library_ = sections::ReadZaiCsvList(folders_.ZairyoDirs, skipped);
    EXPECT_TRUE(skipped.empty());
    choice_ = std::make_unique<SectionChoice>(folders_, library_);
    choice_->SelectFolder(folders_.ZairyoDirs[0]);
    choice_->Form_Activate(SectionRequest{});
  }

  // The properties of a size of a kind, as OK hands them back.
  SectionProps Props(const std::string& kind, const std::string& size) {
    const std::vector<std::string>& kinds = choice_->View().Kinds;
    choice_->ComboKind_Click(static_cast<int>(std::find(kinds.begin(), kinds.end(), kind) - kinds.begin()));
    const std::vector<std::string>& sizes = choice_->View().Sizes;
    const auto it = std::find(sizes.begin(), sizes.end(), size);
    EXPECT_NE(it, sizes.end()) << size;
    choice_->ComboSize_Click(static_cast<int>(it - sizes.begin()));
    const std::optional<std::string> refused = choice_->BtnOK_Click();
    EXPECT_FALSE(refused.has_value()) << *refused;
    EXPECT_EQ(choice_->Answer().value_or(SectionAnswer{}).Size, size);
    return choice_->Answer().value_or(SectionAnswer{}).Props;
  }

  ZairyoPathList folders_;
  sections::SectionLibrary library_;
  std::unique_ptr<SectionChoice> choice_;
};

TEST_F(ShippedSections, TheBuiltInShapesAreOfferedWithTheirSizes) {
  std::vector<std::string> names;
  for (const sections::SectionListEntry& e : library_.Entries) names.push_back(e.Name);
  // The built-in shapes first, then the rolled shapes the section program
  // registered, the arbitrary section last.
  const std::vector<std::string> kinds = {"鋼管",         "丸鋼",     "平鋼",     "H形鋼", "I形鋼", "溝形鋼", "等辺山形鋼",
                                          "不等辺山形鋼", "円形鋼管", "角形鋼管", "任意"};
  EXPECT_EQ(names, kinds);
  EXPECT_EQ(choice_->View().Kinds, kinds);
  choice_->ComboKind_Click(0);
  ASSERT_GE(choice_->View().Sizes.size(), 20u);
  EXPECT_EQ(choice_->View().Sizes[0], "任意") << "a built-in shape offers typed dimensions first";
}

// Closed forms of the three shapes, and the torsion of a thin flat bar
// (a/b small: J = a^3 b (1/3 - 0.21 a/b (1 - a^4/(12 b^4)))).
TEST_F(ShippedSections, PropertiesOfShippedSizesAgreeWithClosedForms) {
  struct Case {
    const char* kind;
    const char* size;
    double a, i1, i2, j, ie;
  };
  const auto pipe = [](double d, double t) {
    const double di = d - 2 * t;
    const double i = kPi * (std::pow(d, 4) - std::pow(di, 4)) / 64;
    const double a = kPi * (d * d - di * di) / 4;
    return Case{"鋼管", "", a, i, i, 2 * i, std::sqrt(i / a)};
  };
  const auto round = [](double d) {
    const double i = kPi * std::pow(d, 4) / 64, a = kPi * d * d / 4;
    return Case{"丸鋼", "", a, i, i, 2 * i, d / 4};
  };
  const auto flat = [](double b, double t) {
    const double j = std::pow(t, 3) * b * (1.0 / 3 - 0.21 * t / b * (1 - std::pow(t, 4) / (12 * std::pow(b, 4))));
    return Case{"平鋼", "", b * t, b * t * t * t / 12, t * b * b * b / 12, j, t / std::sqrt(12.0)};
  };
  std::vector<std::pair<std::string, Case>> cases = {
      {"φ48.6xt2.3", pipe(48.6, 2.3)}, {"φ139.8xt4.5", pipe(139.8, 4.5)}, {"φ508xt12.7", pipe(508, 12.7)},
      {"φ22", round(22)},               {"φ100", round(100)},
      {"50xt6", flat(50, 6)},           {"150xt19", flat(150, 19)},
  };
  for (const auto& [size, c] : cases) {
    SCOPED_TRACE(size);
    const SectionProps p = Props(c.kind, size);
    EXPECT_NEAR(p[kPropA], c.a, 1e-9 * c.a);
    EXPECT_NEAR(p[kPropIyB], c.i1, 1e-9 * c.i1);
    EXPECT_NEAR(p[kPropIzB], c.i2, 1e-9 * c.i2);
    EXPECT_NEAR(p[kPropIxB], c.j, 1e-9 * c.j);
    EXPECT_NEAR(p[kPropIe], c.ie, 1e-9 * c.ie);
    EXPECT_NEAR(p[kPropAy], c.a, 1e-9 * c.a);
    EXPECT_NEAR(p[kPropAz], c.a, 1e-9 * c.a);
  }
  // A steel pipe of 139.8 x 4.5 from the product standard's table: A = 19.13 cm2, I = 438 cm4.
  const SectionProps p = Props("鋼管", "φ139.8xt4.5");
  EXPECT_NEAR(p[kPropA] / 100, 19.13, 0.005);
  EXPECT_NEAR(p[kPropIyB] / 1e4, 438, 0.5);
}

}  // namespace
}  // namespace frame
