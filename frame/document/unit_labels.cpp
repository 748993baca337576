#include "frame/document/unit_labels.h"

#include <stdexcept>

namespace frame {
namespace {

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

std::string PascalForm(const std::string& stress) {
  if (stress == "(N/m2)") return "(Pa)";
  if (stress == "(kN/m2)") return "(kPa)";
  if (stress == "(N/mm2)") return "(MPa)";
  return stress;
}

}  // namespace

UnitLabels MakeUnitLabels(const UnitCodes& codes, const std::string& massLabel,
                          const SectionUnitCaptions& sectionLabels) {
  if (codes.Force < 0 || codes.Force > 3) {
    throw std::invalid_argument("force unit code " + std::to_string(codes.Force) + " outside 0..3");
  }
  if (codes.Length < 0 || codes.Length > 2) {
    throw std::invalid_argument("length unit code " + std::to_string(codes.Length) + " outside 0..2");
  }
  const ForceTexts& f = kForce[codes.Force];
  const LengthTexts& l = kLength[codes.Length];

  UnitLabels u;
  u.Length = l.caption;
  u.Mass = massLabel;
  u.Force = f.caption;
  u.Moment = std::string(f.momentPrefix) + l.lengthSuffix;
  u.PerLength = std::string(f.perPrefix) + l.lengthSuffix;
  const bool inCm = codes.Deflection == 1 || codes.Deflection == 3;
  u.Displacement = inCm ? "(cm)" : "(mm)";
  u.Rotation = codes.Deflection <= 1 ? "(deg)" : "(rad)";
  u.RotSpring = std::string(f.momentPrefix) + l.perRadianSuffix;
  u.Modulus = std::string(f.perPrefix) + l.areaSuffix;
  u.Stress = codes.Pascal == 1 ? PascalForm(u.Modulus) : u.Modulus;
  u.Area = sectionLabels[0];
  u.SecondMoment = sectionLabels[1];
  u.SectionModulus = sectionLabels[2];
  u.Ie = sectionLabels[3];
  return u;
}

}  // namespace frame
