#pragma once
// The materials of a material-grade file as the material list offers them:
// the rows whose third field (E, N/mm2) is a positive number, at most 1000,
// each with its display text (the grade padded to nine characters, then
// the first field) and its shear modulus E / (2 (1 + nu)) to a multiple of
// 100; the list ends with "任意" (a shear modulus typed by hand).

#include <string>
#include <vector>

namespace section {

inline constexpr int kMaxMaterials = 1000;
inline constexpr const char* kArbitraryMaterial = "任意";

struct MaterialEntry {
  std::string display;
  std::string grade;
  double e = 0, poisson = 0;
  double shearModulus = 0;  // N/mm2
};

struct MaterialList {
  std::vector<MaterialEntry> materials;  // "任意" not among them
  bool fileFound = true;
  // The list's texts with "任意" last.
  std::vector<std::string> Texts() const;
  // The entry to choose: the first whose text is chosenBefore, else 0.
  int IndexOf(const std::string& chosenBefore) const;
};

// The lines of a file (the first is its header).
MaterialList MaterialListOf(const std::vector<std::string>& lines);
// The file at path (code page 932); a file not there gives only "任意".
MaterialList ReadMaterialList(const std::string& path);

}  // namespace section
