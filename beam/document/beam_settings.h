#pragma once
// The settings of the beam program that its calculation and files use
// besides the model: the calculation settings, and the material grades
// offered for the materials.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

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

constexpr int kMaxGradeGroups = 10;
constexpr int kMaxGradesPerGroup = 101;

// A grade of the material-grade list. E and the strengths are held in kgf
// and mm (the list's unit); a material takes them converted into the
// model's units.
struct MatGrade {
  std::string ListText;  // what the grade list shows, and a material's grade text
  std::string Name;
  double E = 0;
  double Field4 = 0;  // the fourth value of the grade's row, kept as read
  double Density = 0;  // g/cm3
  std::array<double, 5> Strengths{};  // 3 is the bending, 4 the shear base strength
  bool operator==(const MatGrade&) const = default;
};

struct MatGradeGroup {
  std::string Name;
  std::string StrengthCaption;  // heading of the base strengths
  std::string Tooltip;
  std::vector<MatGrade> Grades;  // at most kMaxGradesPerGroup
  bool operator==(const MatGradeGroup&) const = default;
};

// The material groups of the grade file in use (MatGradeTable): at most ten
// groups; Current indexes the group chosen (0-based), -1 for none.
struct MatGradeTable {
  std::vector<MatGradeGroup> Groups;
  int Current = -1;
  bool operator==(const MatGradeTable&) const = default;
};

}  // namespace beam
