// The structure layers both vibration pictures share, and their section
// outlines: joint labels and node-number stacking, member axes with the
// rotation reversal, outlines found in the library, read in strict pairs,
// sized by display mode, placed in the member's cross-section plane, and a
// bad drawing skipped with one message.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include "common/drawing/member_axes.h"
#include "platform/core/recording_canvas.h"
#include "tests/vibration/vib_test_structures.h"
#include "vibration/drawing/vib_picture_layers.h"
#include "vibration/drawing/vib_section_outlines.h"

namespace vibration::picture {
namespace {

namespace fs = std::filesystem;
using platform::CanvasOp;
using platform::CanvasRecord;
using platform::RecordingCanvas;

// A settings file edited by hand may hold any number for a dot size or a
// colour component: a whole number an int holds, or 0 where no double
// holds it, and a colour within 0..255.
TEST(VibPictureLayers, SettingsTextsOfAnySizeGiveWholeNumbers) {
  const std::pair<const char*, int> cases[] = {
      {"7.5", 8},   {"6.5", 6}, {"-2.5", -2}, {"1E+300", std::numeric_limits<int>::max()},
      {"-1E+300", std::numeric_limits<int>::min()}, {"NaN", 0}, {"1E+400", 0}, {"", 0},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(RoundedValue(text), value) << text;
  EXPECT_EQ(ColourOfTexts({"1E+300", "-1E+300", "NaN"}), platform::RGB(255, 0, 0));
  // A dot or mark is never drawn wider than a screen.
  EXPECT_EQ(PictureNodeLabels(true, "1E+300", 0, false, false, 1, 1).DotWidth, 1000);
  EXPECT_EQ(PictureNodeLabels(true, "-1E+300", 0, false, false, 1, 1).DotWidth, 0);
  EXPECT_EQ(MarkSizeOfSetting("1E+300"), 1000);
  EXPECT_EQ(MarkSizeOfSetting("-3E+38"), -1000);
  EXPECT_EQ(MarkSizeOfSetting("7.5"), 7.5);
}

TEST(VibPictureLayers, JointLabelsJoinAtOnePlaceAndMarkTheirKind) {
  VibStructTables t = vibtest::Empty();
  for (int i = 0; i < 6; ++i) vibtest::AddNode(t, i < 4 ? 1 : 5, 0, 0);
  t.SetugouCount = 3;
  t.Setugou[1] = {1, 2, 1, 0, 0, "ピン接合"};
  t.Setugou[2] = {3, 4, 1, 0, 0, "剛接合"};
  t.Setugou[3] = {5, 6, 5, 0, 0, "接合無効"};
  const JointLabels r = MakeJointLabels(t, "r", " ");
  EXPECT_EQ(r.Label[1], "1p2:3r4");
  EXPECT_EQ(r.Label[2], "");
  EXPECT_EQ(r.Label[3], "5 6");
  EXPECT_EQ(MakeJointLabels(t, "r", "r").Label[3], "5r6");
  for (int n = 1; n <= 6; ++n) EXPECT_TRUE(r.InJoint[static_cast<std::size_t>(n)]);
}

TEST(VibPictureLayers, NumbersOfNearNodesStackUpwards) {
  // Three nodes at one point: their numbers 0, 1 and 2 line steps of
  // 0.16·Z·F·U above the first; without the offset they overlap.
  const std::vector<PicturePoint> nodes{{}, {1, 1}, {1, 1}, {1.01, 1}, {50, 50}};
  for (const bool offset : {true, false}) {
    RecordingCanvas pic;
    pic.Scale(0, 100, 100, 0);
    pic.SetFontSize(10);
    NodeLabelStyle st;
    st.Dots = false;
    st.AutoOffset = offset;
    st.Unit = 1;
    st.Zoom = 2;
    DrawNodeDotsAndNumbers(pic, nodes, {{}, std::vector<bool>(5, false)}, st);
    const auto prints = pic.RecordsOf(CanvasOp::Print);
    ASSERT_EQ(prints.size(), 4u);
    const double base = 1 + 0.3 * 2 * 10;
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(prints[static_cast<std::size_t>(k)].y1, base + (offset ? 0.16 * 2 * 10 * k : 0), 1e-12);
      EXPECT_NEAR(prints[static_cast<std::size_t>(k)].x1, nodes[static_cast<std::size_t>(k + 1)].X - 0.6, 1e-12);
    }
    EXPECT_EQ(prints[3].text, " 4");
    EXPECT_NEAR(prints[3].y1, 50 + 6, 1e-12);
  }
}

TEST(VibPictureLayers, MemberAxesTurnWithTheCodeAngleAndItsReversal) {
  // Along +X at θ: the axis at θ is (0, −sin θ, cos θ); reversed, θ counts
  // as −θ. A vertical member at 0 points its axis to −X going up.
  const double s30 = 0.5, c30 = std::sqrt(3.0) / 2;
  const drawing::MemberAxes a = drawing::MemberAxesOf({0, 0, 0}, {4, 0, 0}, 30, false);
  EXPECT_NEAR(a.ey.y, -s30, 1e-12);
  EXPECT_NEAR(a.ey.z, c30, 1e-12);
  const drawing::MemberAxes r = drawing::MemberAxesOf({0, 0, 0}, {4, 0, 0}, 30, true);
  EXPECT_NEAR(r.ey.y, s30, 1e-12);
  EXPECT_NEAR(r.ey.z, c30, 1e-12);
  const drawing::MemberAxes v = drawing::MemberAxesOf({0, 0, 0}, {0, 0, 3}, 0, false);
  EXPECT_NEAR(v.ey.x, -1, 1e-12);
  // (x, the axis at θ − 90°, the axis at θ) is right-handed.
  EXPECT_NEAR(a.ex.x * (a.ez.y * a.ey.z - a.ez.z * a.ey.y), 1, 1e-12);
}

TEST(VibPictureLayers, StrongAxisDrawnThick) {
  VibStructTables t = vibtest::Empty();
  vibtest::AddSteel(t, 5000, 8e7, 2e7);  // IyB > IzB: the axis at θ − 90 is thick
  vibtest::AddNode(t, 0, 0, 0);
  vibtest::AddNode(t, 4, 0, 0);
  vibtest::AddMember(t, 1, 2, 1);
  const drawing::ViewTerms terms = drawing::MakeViewTerms(45, 30);
  const std::vector<PicturePoint> nodes = ProjectNodes(t, terms);
  for (const bool strong : {true, false}) {
    RecordingCanvas pic;
    DrawMemberAxes(pic, t, terms, nodes, 1, strong);
    const auto lines = pic.RecordsOf(CanvasOp::Line);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].color, platform::RGB(0, 255, 0));
    EXPECT_EQ(lines[1].color, platform::RGB(255, 0, 0));
    EXPECT_EQ(lines[2].color, platform::RGB(0, 0, 255));
    EXPECT_EQ(lines[0].state.drawWidth, strong ? 1 : 2);
    EXPECT_EQ(lines[1].state.drawWidth, strong ? 1 : 2);
    EXPECT_EQ(lines[2].state.drawWidth, strong ? 3 : 2);
    EXPECT_NEAR(std::hypot(lines[0].x2 - lines[0].x1, lines[0].y2 - lines[0].y1),
                std::hypot(nodes[2].X - nodes[1].X, nodes[2].Y - nodes[1].Y) / 4, 1e-12);
  }
}

// A section folder with an outline drawing of a 200 × 100 rectangle (a
// closed polyline of four vertices) and one that is no drawing.
class VibOutlineFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("vib_outline_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                        "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    std::ofstream(dir_ / "RECT.dxf") << "0\nSECTION\n2\nENTITIES\n0\nLWPOLYLINE\n8\n0\n90\n4\n70\n1\n"
                                        "10\n0\n20\n0\n10\n200\n20\n0\n10\n200\n20\n100\n10\n0\n20\n100\n"
                                        "0\nENDSEC\n0\nEOF\n";
    std::ofstream(dir_ / "BAD.dxf") << "not a drawing\n";
    library_.Entries = {{"矩形", "0", "RECT.CSV"}, {"壊れ", "0", "BAD.CSV"}, {"無し", "0", "NONE.CSV"}};
  }
  void TearDown() override { fs::remove_all(dir_); }

  VibStructTables Tables() const {
    VibStructTables t = vibtest::Empty();
    const std::string names[] = {"矩形", "壊れ", "無し"};
    for (const std::string& n : names) {
      const int m = vibtest::AddSteel(t, 5000, 8e7, 2e7);
      t.Mats[m].SecName = n;
    }
    vibtest::AddNode(t, 0, 0, 0);
    vibtest::AddNode(t, 4, 0, 0);
    vibtest::AddMember(t, 1, 2, 1);
    vibtest::AddMember(t, 1, 2, 2);
    return t;
  }

  fs::path dir_;
  sections::SectionLibrary library_;
};

TEST_F(VibOutlineFolder, OutlinesAreFoundReadAndABadOneIsSkippedOnce) {
  const VibStructTables t = Tables();
  VibOutlines o;
  const std::vector<std::string> failures = RefreshOutlines(o, t, library_, {dir_.string()}, 1);
  EXPECT_FALSE(o.ToRead);
  ASSERT_EQ(o.Segments[1].size(), 4u);
  for (const sections::OutlineSegment& s : o.Segments[1]) {
    for (const double v : {s.X1, s.Y1, s.X2, s.Y2}) EXPECT_EQ(std::abs(v), 1);
  }
  EXPECT_EQ(o.File[1], "RECT.dxf");
  EXPECT_TRUE(o.Segments[2].empty());
  EXPECT_TRUE(o.Segments[3].empty());
  EXPECT_EQ(failures.size(), 1u);
  EXPECT_DOUBLE_EQ(o.InertiaMax, 8e7);
  // A second refresh without a request reads nothing again.
  EXPECT_TRUE(RefreshOutlines(o, t, library_, {dir_.string()}, 1).empty());
}

TEST_F(VibOutlineFolder, SizesFollowTheDisplayMode) {
  VibStructTables t = Tables();
  t.Mats[1].IyB = 8e7 / 16;
  t.Mats[1].IzB = 8e7;
  VibOutlines o;
  RefreshOutlines(o, t, library_, {dir_.string()}, 1);
  // Base 2·unit·5/5 = 2 with unit 1. Mode 1: each by (I / largest)^0.4;
  // mode 2: the weaker direction flattened by (IyB / IzB)^0.4.
  const auto auto1 = OutlineSizes(o, t, 1, 1, 5);
  EXPECT_NEAR(auto1[1].A, 2, 1e-12);
  EXPECT_NEAR(auto1[1].B, 2 * std::pow(1.0 / 16, 0.4), 1e-12);
  EXPECT_NEAR(auto1[1].B / 2, 0.3299, 1e-4);
  const auto noScale = OutlineSizes(o, t, 2, 1, 5);
  EXPECT_NEAR(noScale[1].A, 2, 1e-12);
  EXPECT_NEAR(noScale[1].B, 2 * std::pow(1.0 / 16, 0.4), 1e-12);
  t.Mats[1].IzB = 2 * t.Mats[1].IyB;
  const auto twice = OutlineSizes(o, t, 2, 1, 5);
  EXPECT_NEAR(twice[1].B / 2, 0.758, 1e-3);
}

TEST_F(VibOutlineFolder, OutlinesLieInTheCrossSectionPlaneWithTheReversal) {
  // Seen along the member (azimuth 90, elevation 0: −Y to the right, Z up)
  // a member along +X at 0° shows the drawing's horizontal axis to the
  // right; at 30° reversed it is turned as at −30°.
  VibStructTables t = Tables();
  t.Mats[1].IyB = t.Mats[1].IzB = 8e7;
  t.ElemCount = 1;
  VibOutlines o;
  RefreshOutlines(o, t, library_, {dir_.string()}, 2);
  const drawing::ViewTerms terms = drawing::MakeViewTerms(90, 0);
  const auto sizes = OutlineSizes(o, t, 2, 1, 5);
  const auto corners = [&](double angle, int reversed) {
    VibStructTables u = t;
    u.Elems[1].Angle = angle;
    u.AngleReverseFlag = static_cast<std::int16_t>(reversed);
    RecordingCanvas pic;
    DrawSectionOutlines(pic, u, terms, o, sizes, platform::RGB(120, 120, 120));
    std::vector<PicturePoint> p;
    for (const CanvasRecord& r : pic.RecordsOf(CanvasOp::Line)) p.push_back({r.x1, r.y1});
    return p;
  };
  const std::vector<PicturePoint> flat = corners(0, 0);
  ASSERT_EQ(flat.size(), 4u);
  // The first vertex (u, v) = (−1, −1) lies left and below the middle.
  EXPECT_NEAR(flat[0].X, -2, 1e-12);
  EXPECT_NEAR(flat[0].Y, -2, 1e-12);
  const std::vector<PicturePoint> reversed = corners(30, 1);
  const std::vector<PicturePoint> minus = corners(-30, 0);
  const std::vector<PicturePoint> plus = corners(30, 0);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(reversed[i].X, minus[i].X, 1e-12);
    EXPECT_NEAR(reversed[i].Y, minus[i].Y, 1e-12);
  }
  EXPECT_GT(std::abs(reversed[0].X - plus[0].X), 0.1);
}

}  // namespace
}  // namespace vibration::picture
