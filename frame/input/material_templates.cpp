/*
 * Copies material names and colours out of the material table into a list and writes them back, as
 * names, colours or both.
 */
#include "frame/input/material_templates.h"

namespace frame {

MaterialNameColours MaterialNamesColours(const MatTable& materials) {
  MaterialNameColours values;
  for (int m = 1; m <= kMaxMaterials; ++m) {
    const MaterialRecord& r = materials.Rec[m];
    // The table counts from 1 and the list from 0, so material 200 is at index 199.
    values[static_cast<std::size_t>(m - 1)] = {r.Name, r.Color};
  }
  return values;
}

void WriteMaterialNamesColours(MatTable& materials, const MaterialNameColours& values, MaterialConfirm kind) {
  for (int m = 1; m <= kMaxMaterials; ++m) {
    MaterialRecord& r = materials.Rec[m];
    const MaterialNameColour& v = values[static_cast<std::size_t>(m - 1)];
    if (templates::WritesNames(kind)) r.Name = v.Name;
    if (templates::WritesColours(kind)) r.Color = v.Rgb;
  }
}

}  // namespace frame
