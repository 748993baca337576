#include "frame/shell/material_box_edits.h"

#include "common/basic/number_text.h"

namespace frame {

void MaterialBoxEdits::Unfilled(MaterialBox box) { boxes_[Index(box)] = {}; }

void MaterialBoxEdits::Filled(MaterialBox box) { boxes_[Index(box)] = {Source::Model, 0}; }

void MaterialBoxEdits::Edited(MaterialBox box, int material) { boxes_[Index(box)] = {Source::Edit, material}; }

bool MaterialBoxEdits::Commit(MatTable& materials, const MaterialBoxTexts& texts) {
  bool written = false;
  for (std::size_t i = 0; i < kMaterialBoxCount; ++i) {
    Box& box = boxes_[i];
    // Only materials 1 to 200 are shown; an edit made with none shown has
    // no material to go to.
    if (box.source != Source::Edit || box.material < 1 || box.material > kMaxMaterials) continue;
    const auto which = static_cast<MaterialBox>(i);
    const std::string& text = texts[i];
    // The elastic modulus of an emptied box stays as stored: a material
    // without stiffness is never what a blank box means.
    if (which == MaterialBox::Yang && text.empty()) {
      box = {};
      continue;
    }
    MaterialRecord& m = materials.Rec[box.material];
    const double value = basic::Val(text);
    switch (which) {
      case MaterialBox::Grade: m.Grade = text; break;
      case MaterialBox::Yang: m.E = value; break;
      case MaterialBox::Mitudo: m.Density = value; break;
      case MaterialBox::Poisson: m.Poisson = value; break;
      case MaterialBox::AddMass: m.AddedMass = value; break;
      default: m.Strength[i - Index(MaterialBox::Tuyosa0)] = value; break;
    }
    box = {Source::Model, 0};
    written = true;
  }
  return written;
}

}  // namespace frame
