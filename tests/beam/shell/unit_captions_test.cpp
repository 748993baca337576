/*
 * Checks the unit captions shown on labels for a set of unit codes. UnitLabelCaptions returns
 * pairs of label name and caption; CaptionsOf turns them into a map so that tests can look up a
 * label by name. Stress captions depend on the Pa display code as well as on force and length, and
 * codes beyond their lists raise an exception.
 */
#include "beam/shell/unit_captions.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

namespace beam {
namespace {

std::map<std::string, std::string> CaptionsOf(const BeamUnitCodes& codes, const std::string& heading = "基準強さ") {
  std::map<std::string, std::string> m;
  // A label that came twice would overwrite its first entry, so the size check in the next test
  // counts distinct labels.
  for (const auto& [label, caption] : UnitLabelCaptions(codes, heading)) m[label] = caption;
  return m;
}

// Every label and its caption for the codes (deflection, angle, force,
// length, Pa display), as the unit routine sets them.
TEST(UnitLabelCaptions, EveryLabelForTheUnitCodes) {
  struct Case {
    BeamUnitCodes codes;
    const char* modulus;   // LblYangTan
    const char* stress;    // LblMOTan, LblMOTan2
    const char* moment;    // LblMMTan, LblMomentTan, LblMMtan2
    const char* force;     // LblFTan, LblLoadTan
    const char* angle;     // LblYaTan
    const char* deflect;   // LblYTan
    const char* length;    // LblPosTan
    const char* perLength; // LblDistTan, LblBaneKTan
  };
  // The Pa display changes only the stress caption, never the modulus, and only where the force is
  // N or kN and the length is mm or m: N/mm2 becomes MPa, N/m2 becomes Pa and kN/m2 becomes kPa.
  // With N and cm, or with t or kgf, the code is 1 in some rows and the caption stays as it was.
  const Case cases[] = {
      {{0, 0, 0, 0, 0}, "(kgf/mm2)", "(kgf/mm2)", "(kgf･mm)", "(kgf)", "(deg)", "(mm)", "(mm)", "(kgf/mm)"},
      {{0, 0, 2, 0, 0}, "(N/mm2)", "(N/mm2)", "(N･mm)", "(N)", "(deg)", "(mm)", "(mm)", "(N/mm)"},
      {{0, 0, 2, 0, 1}, "(N/mm2)", "(MPa)", "(N･mm)", "(N)", "(deg)", "(mm)", "(mm)", "(N/mm)"},
      {{1, 1, 2, 2, 1}, "(N/m2)", "(Pa)", "(N･m)", "(N)", "(rad)", "(cm)", "(m)", "(N/m)"},
      {{0, 0, 3, 2, 1}, "(kN/m2)", "(kPa)", "(kN･m)", "(kN)", "(deg)", "(mm)", "(m)", "(kN/m)"},
      {{0, 0, 2, 1, 1}, "(N/cm2)", "(N/cm2)", "(N･cm)", "(N)", "(deg)", "(mm)", "(cm)", "(N/cm)"},
      {{1, 0, 1, 1, 1}, "(t/cm2)", "(t/cm2)", "(t･cm)", "(t)", "(deg)", "(cm)", "(cm)", "(t/cm)"},
      {{0, 1, 0, 2, 1}, "(kgf/m2)", "(kgf/m2)", "(kgf･m)", "(kgf)", "(rad)", "(mm)", "(m)", "(kgf/m)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.modulus + std::string(" ") + c.stress);
    const std::map<std::string, std::string> m = CaptionsOf(c.codes);
    EXPECT_EQ(m.size(), 19u);
    EXPECT_EQ(m.at("LblYangTan"), c.modulus);
    EXPECT_EQ(m.at("LblMOTan"), c.stress);
    EXPECT_EQ(m.at("LblMOTan2"), c.stress);
    EXPECT_EQ(m.at("LblMMTan"), c.moment);
    EXPECT_EQ(m.at("LblMMtan2"), c.moment);
    EXPECT_EQ(m.at("LblMomentTan(0)"), c.moment);
    EXPECT_EQ(m.at("LblMomentTan(1)"), c.moment);
    EXPECT_EQ(m.at("LblFTan"), c.force);
    EXPECT_EQ(m.at("LblLoadTan(0)"), c.force);
    EXPECT_EQ(m.at("LblLoadTan(1)"), c.force);
    EXPECT_EQ(m.at("LblYaTan"), c.angle);
    EXPECT_EQ(m.at("LblYTan(0)"), c.deflect);
    EXPECT_EQ(m.at("LblYTan(1)"), c.deflect);
    EXPECT_EQ(m.at("LblPosTan"), c.length);
    for (const char* label : {"LblDistTan(0)", "LblDistTan(1)", "LblBaneKTan(0)", "LblBaneKTan(1)"}) {
      EXPECT_EQ(m.at(label), c.perLength) << label;
    }
    // The strength frame takes the modulus caption, not the stress one, so it reads N/mm2 even
    // where the stress labels say MPa.
    EXPECT_EQ(m.at("FrmKijunTuyosa"), std::string("基準強さ ") + c.modulus);
  }
}

TEST(UnitLabelCaptions, TheStrengthFrameTakesTheGroupsHeading) {
  EXPECT_EQ(CaptionsOf({0, 0, 2, 0, 1}, "鋼材の基準強さＦ").at("FrmKijunTuyosa"), "鋼材の基準強さＦ (N/mm2)");
  // An empty heading still leaves the blank that separates it from the unit.
  EXPECT_EQ(CaptionsOf({0, 0, 2, 0, 0}, "").at("FrmKijunTuyosa"), " (N/mm2)");
}

TEST(UnitLabelCaptions, CodesOutsideTheirListsHaveNoCaptions) {
  // Force codes run from 0 to 3 and length codes from 0 to 2, so 4 and 3 are the first values past
  // the end. They throw instead of giving an empty caption.
  EXPECT_THROW(UnitLabelCaptions({0, 0, 4, 0, 0}, ""), std::invalid_argument);
  EXPECT_THROW(UnitLabelCaptions({0, 0, 2, 3, 0}, ""), std::invalid_argument);
}

}  // namespace
}  // namespace beam
