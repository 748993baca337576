#pragma once
// The settings of the beam program that its calculation and files use
// besides the model: the calculation settings, and the material grades
// offered for the materials.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/grades/grade_file.h"

namespace beam {

// The calculation settings (kept in the settings file; the oldest data
// files carry them too).
struct BeamClcSettings {
  std::int16_t AccuracyLevel = 1;     // 0 "低", 1 "標準", 2 "高", 3 "任意"
  std::string AccuracyName = "標準";  // the list text of the level
  std::int16_t PrecisionFactor = 4;   // "精度係数": divisions per span
  std::int16_t SigDigits = 4;         // significant digits of the number texts, at least 3
  bool operator==(const BeamClcSettings&) const = default;
};

// The grades of the material-grade list (the suite's grade files,
// common/grades/grade_file.h): E and the strengths held in kgf and mm (the
// list's unit); a material takes them converted into the model's units.
using grades::kMaxGradeGroups;
using grades::kMaxGradesPerGroup;
using MatGrade = grades::GradeEntry;
using MatGradeGroup = grades::GradeGroup;

// The material groups of the grade file in use (MatGradeTable): at most ten
// groups; Current indexes the group chosen (0-based), -1 for none.
struct MatGradeTable {
  std::vector<MatGradeGroup> Groups;
  int Current = -1;
  bool operator==(const MatGradeTable&) const = default;
};

}  // namespace beam
