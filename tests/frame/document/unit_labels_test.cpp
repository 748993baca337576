/*
 * Checks the unit captions built from a set of unit codes, and that codes without a caption are
 * refused.
 */
#include "frame/document/unit_labels.h"

#include <gtest/gtest.h>

namespace frame {
namespace {

// The second entry is what comes back as the SecondMoment label.
const std::array<std::string, 4> kMm = {"(mm2)", "(mm4)", "(mm3)", "(mm)"};

// Codes stand in the order deflection, force, length, pascal. The deflection code selects both
// displacement and rotation units: 3 gives cm and rad.
TEST(UnitLabels, TextsForUnitCodes) {
  struct Case {
    UnitCodes codes;
    // L, F, Mo, W, Δ, θ, R, Ey, stress
    std::array<const char*, 9> want;
  } cases[] = {
      {{0, 0, 0, 0}, {"(mm)", "(kgf)", "(kgf･mm)", "(kgf/mm)", "(mm)", "(deg)", "(kgf･mm/rad)", "(kgf/mm2)", "(kgf/mm2)"}},
      {{1, 1, 1, 1}, {"(cm)", "(t)", "(t･cm)", "(t/cm)", "(cm)", "(deg)", "(t･cm/rad)", "(t/cm2)", "(t/cm2)"}},
      {{2, 2, 0, 1}, {"(mm)", "(N)", "(N･mm)", "(N/mm)", "(mm)", "(rad)", "(N･mm/rad)", "(N/mm2)", "(MPa)"}},
      {{3, 3, 2, 0}, {"(m)", "(kN)", "(kN･m)", "(kN/m)", "(cm)", "(rad)", "(kN･m/rad)", "(kN/m2)", "(kN/m2)"}},
      {{0, 3, 2, 1}, {"(m)", "(kN)", "(kN･m)", "(kN/m)", "(mm)", "(deg)", "(kN･m/rad)", "(kN/m2)", "(kPa)"}},
      {{0, 2, 2, 1}, {"(m)", "(N)", "(N･m)", "(N/m)", "(mm)", "(deg)", "(N･m/rad)", "(N/m2)", "(Pa)"}},
      {{0, 3, 0, 1}, {"(mm)", "(kN)", "(kN･mm)", "(kN/mm)", "(mm)", "(deg)", "(kN･mm/rad)", "(kN/mm2)", "(kN/mm2)"}},
  };
  // The pascal code affects the stress label alone, and only for some pairs: N with mm becomes MPa
  // while the modulus stays N/mm2, but kN with mm stays kN/mm2.
  for (const Case& c : cases) {
    const UnitLabels u = MakeUnitLabels(c.codes, "(N)", kMm);
    const std::array<std::string, 9> got = {u.Length,   u.Force,     u.Moment,  u.PerLength, u.Displacement,
                                            u.Rotation, u.RotSpring, u.Modulus, u.Stress};
    for (int i = 0; i < 9; ++i) {
      EXPECT_EQ(got[i], c.want[i]) << "codes " << c.codes.Deflection << c.codes.Force << c.codes.Length
                                   << c.codes.Pascal << " label " << i;
    }
    // The mass and section captions are passed through unchanged, whatever the codes.
    EXPECT_EQ(u.Mass, "(N)");
    EXPECT_EQ(u.SecondMoment, "(mm4)");
  }
}

// Force codes run from 0 to 3 and length codes from 0 to 2; a value outside throws instead of
// giving an empty caption.
TEST(UnitLabels, CodesWithoutACaptionAreRefused) {
  EXPECT_THROW(MakeUnitLabels({0, 4, 0, 0}, "(kg)", kMm), std::invalid_argument);
  EXPECT_THROW(MakeUnitLabels({0, -1, 0, 0}, "(kg)", kMm), std::invalid_argument);
  EXPECT_THROW(MakeUnitLabels({0, 0, 3, 0}, "(kg)", kMm), std::invalid_argument);
}

}  // namespace
}  // namespace frame
