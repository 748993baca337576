// The frame's names and colours for the suite's dialog: its template
// files, and a confirm writing its part into the material table alone.

#include "frame/input/material_templates.h"

#include <gtest/gtest.h>

namespace frame {
namespace {

// Fills a whole material table, runs a confirm of each kind on a fresh copy, and compares every
// row from 1 up with either the new values or the original. E and row 0 must survive all three
// kinds. Template file names carry their number with two digits.
TEST(MaterialConfirm, EachKindWritesItsPartOfTheTableAndNothingElse) {
  EXPECT_EQ(MaterialTemplateFileName(1), "Tpl3dZairyo01.csv");
  EXPECT_EQ(MaterialTemplateFileName(10), "Tpl3dZairyo10.csv");
  MatTable named;
  for (int m = 1; m <= kMaxMaterials; ++m) {
    named.Rec[m].Name = "鋼材" + std::to_string(m);
    named.Rec[m].Color = {static_cast<std::int16_t>(m % 256), 7, 9};
    named.Rec[m].E = 205000;
  }
  MaterialNameColours values{};
  for (std::size_t m = 0; m < values.size(); ++m) values[m] = {"新" + std::to_string(m + 1), {1, 2, 3}};
  // The list counts from 0 and the table from 1, so entry 199 is material 200, whose first colour
  // value is 200 % 256 = 200.
  EXPECT_EQ(MaterialNamesColours(named)[199], (MaterialNameColour{"鋼材200", {200, 7, 9}}));

  struct Case {
    MaterialConfirm kind;
    bool names, colours;
  };
  for (const Case& c : {Case{MaterialConfirm::All, true, true}, Case{MaterialConfirm::NamesOnly, true, false},
                        Case{MaterialConfirm::ColoursOnly, false, true}}) {
    MatTable t = named;
    WriteMaterialNamesColours(t, values, c.kind);
    for (int m = 1; m <= kMaxMaterials; ++m) {
      const auto& v = values[static_cast<std::size_t>(m - 1)];
      EXPECT_EQ(t.Rec[m].Name, c.names ? v.Name : named.Rec[m].Name) << m;
      EXPECT_EQ(t.Rec[m].Color, c.colours ? v.Rgb : named.Rec[m].Color) << m;
      EXPECT_EQ(t.Rec[m].E, 205000) << "nothing else changes";
    }
    EXPECT_EQ(t.Rec[0], named.Rec[0]) << "the scratch row stays";
  }
}

}  // namespace
}  // namespace frame
