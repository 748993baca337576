// The mode shape's geometry and the animation's and film's schedules
// without a window: every member moves (only links are left out), the node
// of Dmax moves f·U, the frame factors of a cycle and of a film, the frame
// delay held to its range, and the film deleting only its own frame files.

#include <gtest/gtest.h>

#include "vibration/mode_engine/mode_animation.h"

namespace vibration::mode {
namespace {

TEST(ModeAnimation, ShapeMovesEveryMemberByItsScale) {
  // The frame program's material 200 is a member like any other.
  ModelElem member{1, 2, 200, 0, ElemKind::Beam, 1};
  EXPECT_TRUE(MovesWithMode(member));
  EXPECT_TRUE(MovesWithMode({1, 2, 3, 0, ElemKind::Truss, 2}));
  EXPECT_TRUE(MovesWithMode({1, 2, 0, 0, ElemKind::Null, 3}));
  EXPECT_FALSE(MovesWithMode({1, 7, 201, 0, ElemKind::RigidLink, 0}));
  EXPECT_FALSE(MovesWithMode({2, 7, 202, 0, ElemKind::PinLink, 0}));
  // The node of Dmax moves f·U at factor 1; anti-phase is the negated d.
  EXPECT_DOUBLE_EQ(DisplacedCoordinate(10, 4, 4, 5, 0.12, 1), 10 + 5 * 0.12);
  EXPECT_DOUBLE_EQ(DisplacedCoordinate(10, -4, 4, 5, 0.12, 1), 10 - 5 * 0.12);
  EXPECT_DOUBLE_EQ(DisplacedCoordinate(10, 2, 4, 5, 0.12, -0.5), 10 - 0.25 * 5 * 0.12);
  // Dmax 0 is taken as f: nothing moves, and nothing is divided by 0.
  EXPECT_DOUBLE_EQ(DisplacedCoordinate(10, 0, 0, 5, 0.12, 1), 10);
  EXPECT_DOUBLE_EQ(DisplacedCoordinate(10, 0, 0, 0, 0.12, 1), 10);
}

TEST(ModeAnimation, FrameSchedules) {
  const std::vector<double> cycle = AnimationCycleFactors();
  ASSERT_EQ(cycle.size(), 202u);
  EXPECT_EQ(cycle[0], 1);
  EXPECT_EQ(cycle[100], -1);
  EXPECT_EQ(cycle[101], -1) << "each extreme twice";
  EXPECT_EQ(cycle[201], 1);
  EXPECT_EQ(AviFrameFactors(10), (std::vector<double>{0, 0.4, 0.8, 0.8, 0.4, 0, -0.4, -0.8, -0.8, -0.4}));
  EXPECT_EQ(AviFrameFactors(4), (std::vector<double>{0, 1, 0, -1}));
  EXPECT_EQ(AviFrameFactors(1), (std::vector<double>{0}));
  const std::vector<double> hundred = AviFrameFactors(100);
  EXPECT_EQ(hundred[25], 1);
  EXPECT_EQ(hundred[75], -1);
  EXPECT_DOUBLE_EQ(hundred[99], -0.04);
}

TEST(ModeAnimation, FrameDelayAndFrameFiles) {
  EXPECT_EQ(FrameDelayMs("10"), 10);
  EXPECT_EQ(FrameDelayMs(""), 0);
  EXPECT_EQ(FrameDelayMs("-30"), 0) << "a negative delay from the settings file";
  EXPECT_EQ(FrameDelayMs("40000"), kMaxFrameDelayMs);
  EXPECT_EQ(AviFrameFileName("Vib1Avi", 0), "Vib1Avi_0000.bmp");
  EXPECT_EQ(AviFrameFileName("Vib1Avi", 99), "Vib1Avi_0099.bmp");
  EXPECT_TRUE(IsValidFramePrefix("Vib1Avi"));
  for (const char* bad : {"", "*", "..\\x", "../x", "a b", "a?"}) EXPECT_FALSE(IsValidFramePrefix(bad)) << bad;
  const std::vector<std::string> folder = {"Vib1Avi_0000.bmp", "Vib1Avi_0001.BMP", "Vib1Avi_keep.bmp", "Vib1Avi.bmp",
                                           "Vib1Avi_00001.bmp", "Other_0000.bmp", "Vib1Avi_0002.bmp.txt"};
  EXPECT_EQ(OldAviFrames("Vib1Avi", folder), (std::vector<std::string>{"Vib1Avi_0000.bmp", "Vib1Avi_0001.BMP"}));
  EXPECT_TRUE(OldAviFrames("*", folder).empty());
}

}  // namespace
}  // namespace vibration::mode
