// The number boxes of an output template editor: each held to its bounds as
// typed, the sample layout of a table's columns, the background swatch.

#include "common/report/template_editor_boxes.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace report {
namespace {

TEST(TemplateEditorBoxes, EachBoxHoldsItsBounds) {
  struct Case {
    std::string (*box)(std::string_view);
    const char* typed;
    const char* shown;
  };
  const Case cases[] = {
      {WidthBoxText, "1000", "999"},     {WidthBoxText, "999", "999"},   {WidthBoxText, "025", "025"},
      {WidthBoxText, "", ""},            {LevelBoxText, "150", "100"},   {LevelBoxText, "100.5", "100"},
      {LevelBoxText, "99", "99"},        {BackgroundBoxText, "300", "255"}, {BackgroundBoxText, "-1", "0"},
      {BackgroundBoxText, "12", "12"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.box(c.typed), c.shown) << c.typed;
}

// Positions of a table of four columns, widths 10, 20.4, 30, 40.
struct PositionCase {
  const char* what;
  std::array<bool, 4> shown;
  bool hiddenSkipped;
  std::array<const char*, 4> positions;
};

TEST(TemplateEditorBoxes, ThePositionsAreTheWidthsBeforeEachShownColumn) {
  const std::array<std::string, 4> widths{"10", "20.4", "30", "40"};
  const PositionCase cases[] = {
      {"every column shown", {true, true, true, true}, false, {"0", "10", "30", "60"}},
      {"a hidden column counts", {true, false, true, true}, false, {"0", "10", "30", "60"}},
      {"a hidden column is skipped", {true, false, true, true}, true, {"0", "old", "10", "40"}},
      {"a hidden first column keeps every label", {false, true, true, true}, true, {"old", "old", "old", "old"}},
  };
  for (const PositionCase& c : cases) {
    std::array<std::string, 4> positions{"old", "old", "old", "old"};
    ColumnPositions(widths, c.shown, c.hiddenSkipped, positions);
    for (std::size_t j = 0; j < positions.size(); ++j) EXPECT_EQ(positions[j], c.positions[j]) << c.what << " " << j;
  }
  // Widths beyond a box's bounds, or without a number, count as the bound
  // or 0; the sum is rounded at each column, halves to the even neighbour.
  const std::array<std::string, 4> odd{"1500", "abc", "0.5", "0.5"};
  std::array<std::string, 4> positions;
  ColumnPositions(odd, std::array<bool, 4>{true, true, true, true}, false, positions);
  EXPECT_EQ(positions, (std::array<std::string, 4>{"0", "999", "999", "1000"}));
}

TEST(TemplateEditorBoxes, TheSwatchTakesEachBoxsWholeValueWithinAByte) {
  EXPECT_EQ(SwatchColour("255", "0", "0"), platform::RGB(255, 0, 0));
  EXPECT_EQ(SwatchColour("300", "-5", "12.5"), platform::RGB(255, 0, 12));
  EXPECT_EQ(SwatchColour("", "x", "13.5"), platform::RGB(0, 0, 14));
}

}  // namespace
}  // namespace report
