/*
 * Assembles the caption units from the unit codes, with the caller's mass and section labels
 * passed through unchanged.
 */
#include "frame/document/unit_labels.h"

#include "common/engineering/unit_texts.h"

namespace frame {

UnitLabels MakeUnitLabels(const UnitCodes& codes, const std::string& massLabel,
                          const SectionUnitCaptions& sectionLabels) {
  const engineering::ForceLengthCaptions c = engineering::MakeForceLengthCaptions(codes.Force, codes.Length);

  UnitLabels u;
  u.Length = c.Length;
  u.Mass = massLabel;
  u.Force = c.Force;
  u.Moment = c.Moment;
  u.PerLength = c.PerLength;
  // Deflection holds two choices: 0 is mm and deg, 1 cm and deg, 2 mm and rad, 3 cm and rad.
  // DispFactor and RotFactor test the same codes, so captions and values must change together.
  const bool inCm = codes.Deflection == 1 || codes.Deflection == 3;
  u.Displacement = inCm ? "(cm)" : "(mm)";
  u.Rotation = codes.Deflection <= 1 ? "(deg)" : "(rad)";
  u.RotSpring = c.MomentPerRadian;
  u.Modulus = c.PerArea;
  // Derived from Modulus, so it must come after that assignment.
  u.Stress = codes.Pascal == 1 ? engineering::PascalForm(u.Modulus) : u.Modulus;
  u.Area = sectionLabels[0];
  u.SecondMoment = sectionLabels[1];
  u.SectionModulus = sectionLabels[2];
  u.Ie = sectionLabels[3];
  return u;
}

}  // namespace frame
