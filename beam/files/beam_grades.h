#pragma once
// The materials of a data file read against the material grades offered:
// the file names the group it was made with, each material's grade takes
// the full text of the group's grade that holds it, and a grade the group
// lacks is added to it, so that no material loses its values.

#include <cstdint>

#include "beam/document/beam_settings.h"
#include "beam/document/beam_tables.h"
#include "beam/document/beam_units.h"

namespace beam {

// For materials 1..count: the first grade of group whose list text
// contains the material's grade text (an empty grade text is contained in
// every text) gives the material that text; a grade text that no grade
// contains is appended to the group, with E and the two base strengths
// converted back into the list's kgf and mm (value × length factor² ÷
// force factor) and the density.
void RegisterGrades(BeamMatTable& materials, int count, MatGradeGroup& group, const BeamUnitFactors& factors);

// After a read of the current or the version-9 layout: the group named by
// the file becomes the current one when the grade list has it (else the
// current group stays), then the grades of all 200 materials are
// registered in the current group. Nothing without a current group.
void AdoptFileGrades(BeamMatTable& materials, MatGradeTable& grades, const BeamUnitFactors& factors);

// After a read of the version-6 layout: materials 1 to 18 registered in
// the first group. Nothing without a group.
void RegisterOldGrades(BeamMatTable& materials, MatGradeTable& grades, const BeamUnitFactors& factors);

// After a read of the oldest layout: a material of 1 to 18 whose grade
// text equals a grade's list text of the first group takes the grade's E
// and base strengths in the model's units, each rounded to sigDigits
// significant digits (the section values' setting, with expSwitch), and
// the grade's density; its added mass is 0.
void MatchOldestGrades(BeamMatTable& materials, const MatGradeTable& grades, const BeamUnitFactors& factors,
                       std::int16_t sigDigits, std::int16_t expSwitch);

// The material a new beam gives every material slot: the first grade of
// the first group (its list text as the grade, its E and five strengths in
// the model's units, value × force factor ÷ length factor², its density),
// no name, no section, no added mass. Without a grade the material is
// empty, with zero values.
BeamMaterial MaterialOfFirstGrade(const MatGradeTable& grades, const BeamUnitFactors& factors);

// A material takes a grade: its list text as the grade, E and the five
// strengths in the model's units at full precision, its density; the
// material's name, section and added mass stay.
void ApplyGradeValues(BeamMaterial& m, const MatGrade& grade, const BeamUnitFactors& factors);

}  // namespace beam
