/*
 * Maps force and length codes to conversion factors, and to captions joined from two small tables
 * of text pieces. The factor switches and the tables are separate but share the code order, so a
 * new unit has to be added to both and to the range checks. PascalForm works on a finished
 * caption.
 */
#include "common/engineering/unit_texts.h"

#include <stdexcept>

namespace engineering {
namespace {

// The prefixes open the bracket and the LengthTexts suffixes close it: "(kN･" and "m)" join to
// "(kN･m)".
struct ForceTexts {
  const char* caption;
  const char* momentPrefix;
  const char* perPrefix;  // per length and per area
};

struct LengthTexts {
  const char* areaSuffix;
  const char* lengthSuffix;
  const char* caption;
  const char* perRadianSuffix;
};

constexpr ForceTexts kForce[] = {
    {"(kgf)", "(kgf･", "(kgf/"},
    {"(t)", "(t･", "(t/"},
    {"(N)", "(N･", "(N/"},
    {"(kN)", "(kN･", "(kN/"},
};

constexpr LengthTexts kLength[] = {
    {"mm2)", "mm)", "(mm)", "mm/rad)"},
    {"cm2)", "cm)", "(cm)", "cm/rad)"},
    {"m2)", "m)", "(m)", "m/rad)"},
};

}  // namespace

double ForceFactor(std::int16_t forceCode) {
  switch (forceCode) {
    case 0: return 1.0;
    case 1: return 0.001;
    case 2: return kGravity;
    case 3: return 0.00980665;
    default: throw std::out_of_range("force unit code " + std::to_string(forceCode));
  }
}

double LengthFactor(std::int16_t lengthCode) {
  switch (lengthCode) {
    case 0: return 1.0;
    case 1: return 0.1;
    case 2: return 0.001;
    default: throw std::out_of_range("length unit code " + std::to_string(lengthCode));
  }
}

ForceLengthCaptions MakeForceLengthCaptions(std::int16_t forceCode, std::int16_t lengthCode) {
  // Checked before the codes index the tables, since a plain array does no bounds check of its
  // own.
  if (forceCode < 0 || forceCode > 3) {
    throw std::invalid_argument("force unit code " + std::to_string(forceCode) + " outside 0..3");
  }
  if (lengthCode < 0 || lengthCode > 2) {
    throw std::invalid_argument("length unit code " + std::to_string(lengthCode) + " outside 0..2");
  }
  const ForceTexts& f = kForce[forceCode];
  const LengthTexts& l = kLength[lengthCode];
  ForceLengthCaptions c;
  c.Length = l.caption;
  c.Force = f.caption;
  c.Moment = std::string(f.momentPrefix) + l.lengthSuffix;
  c.PerLength = std::string(f.perPrefix) + l.lengthSuffix;
  c.PerArea = std::string(f.perPrefix) + l.areaSuffix;
  c.MomentPerRadian = std::string(f.momentPrefix) + l.perRadianSuffix;
  return c;
}

// Matches the whole caption, brackets included, so "(N/cm2)" or "(kgf/mm2)" comes back unchanged.
std::string PascalForm(const std::string& stressCaption) {
  if (stressCaption == "(N/m2)") return "(Pa)";
  if (stressCaption == "(kN/m2)") return "(kPa)";
  if (stressCaption == "(N/mm2)") return "(MPa)";
  return stressCaption;
}

}  // namespace engineering
