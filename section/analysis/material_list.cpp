/*
 * Turns comma-separated lines into material entries with a padded display text and a derived shear
 * modulus; a missing or unreadable file gives an empty list marked as not found, to which Texts
 * still adds its closing entry.
 */
#include "section/analysis/material_list.h"

#include <cmath>
#include <filesystem>
#include <system_error>

#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
#include "common/text/split_fields.h"
#include "common/textfile/file_error.h"
#include "common/textfile/text_file.h"

namespace section {

std::vector<std::string> MaterialList::Texts() const {
  std::vector<std::string> t;
  for (const MaterialEntry& m : materials) t.push_back(m.display);
  // Being last, it has the index materials.size(), which no entry of materials has.
  t.push_back(kArbitraryMaterial);
  return t;
}

int MaterialList::IndexOf(const std::string& chosenBefore) const {
  const std::vector<std::string> t = Texts();
  for (size_t i = 0; i < t.size(); ++i)
    if (t[i] == chosenBefore) return static_cast<int>(i);
  return 0;
}

MaterialList MaterialListOf(const std::vector<std::string>& lines) {
  MaterialList list;
  for (size_t k = 1; k < lines.size() && static_cast<int>(list.materials.size()) < kMaxMaterials; ++k) {
    const text::SplitFields f = text::SplitToArray(lines[k], ",");
    const double e = basic::Val(f[3]);
    if (!(e > 0)) continue;
    MaterialEntry m;
    m.grade = f[2];
    m.e = e;
    m.poisson = basic::Val(f[4]);
    // Rounded to the nearest hundred: e 205000 and poisson 0.3 give 2050 / 2.6 = 788.46, so 78800.
    m.shearModulus = std::floor(e * 0.01 / ((m.poisson + 1) * 2) + 0.5) * 100;
    // The length test also keeps the unsigned 9 - len from wrapping for longer grades.
    const std::size_t len = basic::Len(m.grade);
    m.display = m.grade + (len < 9 ? basic::Space(9 - len) : std::string()) + f[1];
    list.materials.push_back(std::move(m));
  }
  return list;
}

MaterialList ReadMaterialList(const std::string& path) {
  std::error_code ec;
  // With the error code passed, a failed query reads as false instead of throwing.
  if (!std::filesystem::is_regular_file(path, ec)) {
    MaterialList none;
    none.fileFound = false;
    return none;
  }
  try {
    return MaterialListOf(textfile::ReadLines(path));
  } catch (const textfile::FileError&) {
    // A file that cannot be read offers "任意" alone.
    MaterialList none;
    none.fileFound = false;
    return none;
  }
}

}  // namespace section
