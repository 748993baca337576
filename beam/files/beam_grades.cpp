/*
 * Moves values between a beam's materials and a list of grades matched by text. RegisterGrades
 * carries material values into the list with Length² ÷ Force; MatchOldestGrades and
 * ApplyGradeValues go the other way with the reciprocal, so these expressions must change
 * together. In the list, Strengths[2] is bending and Strengths[3] is shear. AdoptFileGrades may
 * change which group is current, while the functions for older layouts work on the first group
 * whatever Current says.
 */
#include "beam/files/beam_grades.h"

#include "beam/files/beam_old_files.h"
#include "beam/files/beam_zn1_file.h"
#include "common/basic/number_text.h"
#include "common/format/number_format.h"

namespace beam {

void RegisterGrades(BeamMatTable& materials, int count, MatGradeGroup& group, const BeamUnitFactors& factors) {
  // With Length 0.1 and Force 1, back is 0.01, so an E of 70000 is listed as 700.
  const double back = factors.Length * factors.Length / factors.Force;
  for (int j = 1; j <= count; ++j) {
    BeamMaterial& x = materials.Rec[j];
    bool found = false;
    // List order decides: "E70" facing "E70-A" and "E70-B" becomes "E70-A". Added grades join this
    // same list, so a second material with the same unknown grade finds the first one's entry and
    // adds no duplicate.
    for (const MatGrade& g : group.Grades) {
      if (g.ListText.find(x.Grade) != std::string::npos) {
        x.Grade = g.ListText;
        found = true;
        break;
      }
    }
    if (found) continue;
    MatGrade added;
    added.ListText = x.Grade;
    added.E = x.E * back;
    added.Strengths[2] = x.BendingStrength * back;
    added.Strengths[3] = x.ShearStrength * back;
    added.Density = x.Density;
    group.Grades.push_back(added);
  }
}

void AdoptFileGrades(BeamMatTable& materials, MatGradeTable& grades, const BeamUnitFactors& factors) {
  for (std::size_t g = 0; g < grades.Groups.size(); ++g) {
    if (grades.Groups[g].Name == materials.GroupName) {
      grades.Current = static_cast<int>(g);
      break;
    }
  }
  // Current is checked even when no name matched, since it may be negative or past the end and is
  // used as an index next.
  if (grades.Current < 0 || grades.Current >= static_cast<int>(grades.Groups.size())) return;
  RegisterGrades(materials, kMaxMaterials, grades.Groups[static_cast<std::size_t>(grades.Current)], factors);
}

void RegisterOldGrades(BeamMatTable& materials, MatGradeTable& grades, const BeamUnitFactors& factors) {
  if (grades.Groups.empty()) return;
  RegisterGrades(materials, kZ6BMaterials, grades.Groups.front(), factors);
}

void MatchOldestGrades(BeamMatTable& materials, const MatGradeTable& grades, const BeamUnitFactors& factors,
                       std::int16_t sigDigits, std::int16_t expSwitch) {
  if (grades.Groups.empty()) return;
  const double toModel = factors.Force / (factors.Length * factors.Length);
  // Formatting and parsing back gives the number that the rounded text stands for, not the full
  // product.
  auto rounded = [&](double v) { return basic::Val(format::FormatSigDigits(v, sigDigits, expSwitch)); };
  for (int j = 1; j <= kZN1Materials; ++j) {
    BeamMaterial& x = materials.Rec[j];
    for (const MatGrade& g : grades.Groups.front().Grades) {
      // The whole text must be equal here, unlike the containment test in RegisterGrades; a
      // material without a match keeps its values.
      if (g.ListText != x.Grade) continue;
      x.E = rounded(g.E * toModel);
      x.BendingStrength = rounded(g.Strengths[2] * toModel);
      x.ShearStrength = rounded(g.Strengths[3] * toModel);
      x.Density = g.Density;
      x.AddedMass = 0;
      break;
    }
  }
}

void ApplyGradeValues(BeamMaterial& m, const MatGrade& g, const BeamUnitFactors& factors) {
  const double toModel = factors.Force / (factors.Length * factors.Length);
  m.Grade = g.ListText;
  m.E = g.E * toModel;
  // GradeStrengths takes list strengths 0, 1 and 4 in that order; 2 and 3 have fields of their
  // own.
  m.GradeStrengths = {g.Strengths[0] * toModel, g.Strengths[1] * toModel, g.Strengths[4] * toModel};
  m.BendingStrength = g.Strengths[2] * toModel;
  m.ShearStrength = g.Strengths[3] * toModel;
  m.Density = g.Density;
}

BeamMaterial MaterialOfFirstGrade(const MatGradeTable& grades, const BeamUnitFactors& factors) {
  BeamMaterial m;
  if (grades.Groups.empty() || grades.Groups.front().Grades.empty()) return m;
  ApplyGradeValues(m, grades.Groups.front().Grades.front(), factors);
  return m;
}

}  // namespace beam
