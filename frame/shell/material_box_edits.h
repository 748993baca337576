#pragma once
// The property boxes of the material page write into the model only what
// the user changed in them. A box that was never filled from the model
// holds none of its values, and a box that shows the stored value has
// nothing to write, so that a visit to the page leaves the model as it
// was. Each box knows whether its text is the model's value, an edit (and
// of which material), or neither.

#include <array>
#include <cstddef>
#include <string>

#include "frame/document/model_tables.h"

namespace frame {

// The boxes of the material shown: the grade list ComboZai, TxtYang,
// TxtTuyosa(0..4), TxtMitudo, TxtPoisson and TxtAddMass.
enum class MaterialBox : std::size_t {
  Grade,
  Yang,
  Tuyosa0,
  Tuyosa1,
  Tuyosa2,
  Tuyosa3,
  Tuyosa4,
  Mitudo,
  Poisson,
  AddMass,
};
inline constexpr std::size_t kMaterialBoxCount = 10;

// The box of TxtTuyosa(index).
constexpr MaterialBox TuyosaBox(int index) {
  return static_cast<MaterialBox>(static_cast<std::size_t>(MaterialBox::Tuyosa0) + static_cast<std::size_t>(index));
}

// The texts of the boxes, in the order of MaterialBox.
using MaterialBoxTexts = std::array<std::string, kMaterialBoxCount>;

class MaterialBoxEdits {
 public:
  enum class Source { None, Model, Edit };

  // The box holds nothing of the model (it was emptied, or its list was
  // filled again without a choice from the model).
  void Unfilled(MaterialBox box);
  // The box shows the stored value of the material shown.
  void Filled(MaterialBox box);
  // The box text was changed by the user, or by a replay that types for
  // the user, while material showed on the page.
  void Edited(MaterialBox box, int material);

  Source SourceOf(MaterialBox box) const { return boxes_[Index(box)].source; }

  // Writes each edited box into the material it was edited for, as the
  // numeric reading of its text (the grade as its text); an emptied
  // elastic modulus writes nothing. The written boxes then hold the
  // model's value. True when anything was written.
  bool Commit(MatTable& materials, const MaterialBoxTexts& texts);

 private:
  struct Box {
    Source source = Source::None;
    int material = 0;
  };
  static std::size_t Index(MaterialBox box) { return static_cast<std::size_t>(box); }

  std::array<Box, kMaterialBoxCount> boxes_{};
};

}  // namespace frame
