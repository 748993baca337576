#pragma once
// The property boxes of the material page, without the window: the grade
// list ComboZai, TxtYang, TxtTuyosa(0..4), TxtMitudo, TxtPoisson and
// TxtAddMass edit the material shown (the leftmost column of the material
// grid); the name box TxtZairyoMeisho edits the current material chosen in
// the material list.
//
// The boxes show the stored values as plain number texts and are filled
// without running their change handlers, so that a look at a material
// changes nothing. A change of a box by the user (or by the undo replay,
// which types for the user) goes into the material at once as the numeric
// reading of its text; display formatting is never written back.
//
// Each box also knows whether its text is the model's value, an edit (and
// of which material), or neither: leaving the page writes only the edits
// not yet stored, so that a visit to the page leaves the model as it was.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/text/field_text.h"
#include "frame/document/model_tables.h"
#include "frame/files/undo_kinds.h"

namespace frame {

struct FrameModel;
struct FrameSession;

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


// What a change of one box does besides storing its value.
struct MaterialBoxRule {
  // An emptied box leaves the stored value (the elastic modulus: a material
  // without stiffness is never what a blank box means); every other
  // emptied box stores 0.
  bool EmptyKeepsValue = false;
  // The value enters the masses, so a computed centre of gravity no longer
  // holds (density, added mass).
  bool MovesCentreOfGravity = false;
  // Undo entry of a change (none: not recorded); its index is the material.
  std::optional<UndoKind> Undo = std::nullopt;
};
MaterialBoxRule RuleOf(MaterialBox box);

// What a box shows of a stored material: the plain number text of the
// value (15 significant digits), the grade as stored.
std::string StoredBoxText(const MaterialRecord& m, MaterialBox box);

// What a box shows of a material while a grade of the list fixes its
// values: E and the strengths to the section display's significant digits
// (and exponent form), density and Poisson ratio to 6 digits, trimmed; the
// added mass, which stays the user's, and the grade as StoredBoxText. Only
// shown: the material keeps its full values.
std::string GradeBoxText(const MaterialRecord& m, MaterialBox box, std::int16_t sigDigits, std::int16_t expForm);

// Puts a box text into its field of a material: the numeric reading of the
// text, the grade as its text; an empty text where the rule keeps the value
// writes nothing. True when the record changed.
bool StoreBoxText(MaterialRecord& m, MaterialBox box, std::string_view text);

// The change handler of a numeric box: the text goes into material (1 to
// 200; any other number takes nothing). A real change marks the data as
// changed, makes every pattern's results stale, takes the picture back to
// the model and, where the rule says so, clears the centre of gravity; the
// added mass records its undo entry (from the plain text of the value
// stored before, index the material) whenever its text changes. True when the model changed
// (the picture is to be drawn again).
bool ChangeMaterialBox(FrameModel& model, FrameSession& session, int material, MaterialBox box,
                       const std::string& text);

// A typed character the name box drops (with a beep): a half-width or
// full-width comma.
using text::IsRefusedNameKey;

// The material list entry after a rename: its first three characters (the
// material number, right-aligned), a blank and the name.
std::string RenamedListEntry(const std::string& entry, const std::string& name);

enum class NameChange {
  NoMaterial,  // no current material: only the box changed
  Refused,     // a separator, or a character the data file cannot hold: the box takes the stored name back
  Unchanged,   // the stored name already reads so
  Renamed,
};
// The change handler of the name box: the text becomes the name of the
// current material (the material page's, FrameView::CurZaiNo) and is recorded for undo (kind 21, index
// the material). A real rename marks the data as changed, so that the new
// name is not lost unasked.
NameChange ChangeMaterialName(FrameModel& model, FrameSession& session, int material, const std::string& text);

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
