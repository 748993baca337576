#pragma once
// The frame's material names and member colours for the suite's dialog
// "材料名称・部材色設定／テンプレート入出力" (common/templates): its
// templates "Tpl3dZairyo01.csv" .. "Tpl3dZairyo10.csv", the names and
// colours of its material table, and the confirm written into the table.

#include <string>

#include "common/templates/material_templates.h"
#include "frame/document/model_tables.h"

namespace frame {

using templates::MaterialConfirm;
using templates::MaterialNameColour;
using templates::MaterialNameColours;
static_assert(templates::kTemplateMaterials == kMaxMaterials);

inline constexpr char kMaterialTemplateStem[] = "Tpl3dZairyo";

// "Tpl3dZairyo" + the two-digit slot number (1..10) + ".csv".
inline std::string MaterialTemplateFileName(int slot) {
  return templates::MaterialTemplateFileName(kMaterialTemplateStem, slot);
}

// The names and colours of materials 1..200 of the table.
inline MaterialNameColours MaterialNamesColours(const MatTable& materials) { return templates::NamesColoursOf(materials); }

// Writes the names, the colours or both into materials 1..200.
inline void WriteMaterialNamesColours(MatTable& materials, const MaterialNameColours& values, MaterialConfirm kind) {
  templates::WriteNamesColours(materials, values, kind);
}

}  // namespace frame
