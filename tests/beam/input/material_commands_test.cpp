// The material page's rules without the window: where the scroll buttons
// of the material table go, and the grade found again after its grade file
// was read anew.

#include "beam/input/material_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace beam {
namespace {

TEST(MaterialScroll, EachButtonGoesToItsMaterialAndStaysWhereThereIsNone) {
  BeamMatTable t;
  for (int m : {5, 9, 150}) t.Rec[m].Name = "材料" + std::to_string(m);
  struct Case {
    int shown, index, target;
  };
  const Case cases[] = {
      {7, 0, 1},     {7, 5, 200},                    // "|<", ">|"
      {7, 2, 6},     {1, 2, 1},    {7, 3, 8},     {200, 3, 200},  // "<" and ">" at the ends
      {7, 1, 5},     {5, 1, 5},    {4, 1, 4},      // "<<": the nearest name before, none before 5
      {7, 4, 9},     {9, 4, 150},  {150, 4, 150},  {200, 4, 200},  // ">>": none after 150
      {1, 1, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MaterialScrollTarget(t, c.shown, c.index), c.target) << c.shown << " " << c.index;
  }
}

TEST(GradeRematch, TheFirstGradeWithTheSameEightCharactersIsTakenAgain) {
  const std::vector<std::string> items = {"SS400          一般構造用圧延鋼材", "SM400A         溶接構造用鋼材",
                                          "SM400B         溶接構造用鋼材", kFreeGrade};
  struct Case {
    const char* before;
    std::optional<std::string> again;
  };
  const Case cases[] = {
      {"SM400A         溶接構造用圧延鋼材", items[1]},  // the later characters differ
      {"SM400A  ", items[1]},
      {"SM400C         溶接構造用圧延鋼材", std::nullopt},
      {"任意", kFreeGrade},
      {"", std::nullopt},  // nothing was shown
  };
  for (const Case& c : cases) EXPECT_EQ(RematchedGrade(items, c.before), c.again) << c.before;
}

}  // namespace
}  // namespace beam
