#pragma once
// Material-grade groups: the grades offered for the materials, read from the
// material-grade file. Each grade carries its elastic modulus, five
// reference strengths, density and Poisson ratio in the file's own units
// (kgf and mm). A data file names the group it was made with and may add
// grades that the group lacks.

#include <array>
#include <string>
#include <vector>

namespace frame {

constexpr int kMaxGradeGroups = 10;
constexpr int kMaxGradesPerGroup = 101;

struct GradeEntry {
  std::string Grade;
  double E = 0;
  std::array<double, 5> Strength{};  // tension, compression, bending, shear, torsion
  double Density = 0;
  double Poisson = 0;
  bool operator==(const GradeEntry&) const = default;
};

struct GradeGroup {
  std::string Name;
  std::string StrengthTitle;  // title of the reference strengths
  std::vector<GradeEntry> Grades;  // at most kMaxGradesPerGroup
  std::string Comment;             // the group's remark, quoted by the reports
  bool operator==(const GradeGroup&) const = default;
};

struct GradeGroups {
  std::vector<GradeGroup> Groups;  // at most kMaxGradeGroups
  int Current = -1;                // index into Groups, -1 when none is chosen
  bool operator==(const GradeGroups&) const = default;
};

}  // namespace frame
