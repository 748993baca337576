/*
 * Pairs each unit label of the window with the caption for the current unit codes. Several labels
 * share one caption, so a change of a unit reaches all of them through the single set made at the
 * start.
 */
#include "beam/shell/unit_captions.h"

#include "beam/document/beam_units.h"

namespace beam {

std::vector<std::pair<std::string, std::string>> UnitLabelCaptions(const BeamUnitCodes& codes,
                                                                   const std::string& strengthHeading) {
  const BeamUnitCaptions c = UnitCaptionsOf(codes);
  // LblMMtan2 has a small t, unlike LblMMTan; a search by name needs that spelling. An empty
  // heading leaves the last caption starting with the blank.
  return {
      {"LblYangTan", c.Modulus},        {"LblMOTan", c.Stress},           {"LblMMTan", c.Moment},
      {"LblFTan", c.Force},             {"LblYaTan", c.Angle},            {"LblYTan(0)", c.Deflection},
      {"LblYTan(1)", c.Deflection},     {"LblPosTan", c.Length},          {"LblDistTan(0)", c.PerLength},
      {"LblDistTan(1)", c.PerLength},   {"LblLoadTan(0)", c.Force},       {"LblLoadTan(1)", c.Force},
      {"LblMomentTan(0)", c.Moment},    {"LblMomentTan(1)", c.Moment},    {"LblBaneKTan(0)", c.PerLength},
      {"LblBaneKTan(1)", c.PerLength},  {"LblMOTan2", c.Stress},          {"LblMMtan2", c.Moment},
      {"FrmKijunTuyosa", strengthHeading + " " + c.Modulus},
  };
}

}  // namespace beam
