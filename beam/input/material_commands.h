#pragma once
// The material page without the window: the grade file read into the
// grade list, a grade chosen for the material shown, the grade group
// exchanged for all materials, the material boxes and name, and the
// deletion of a material's section.
//
// The grade list holds E and the strengths in kgf/mm2 at full precision;
// a material takes them converted into the model's units without any
// rounding, so that a value that goes into the stiffness is never cut to
// the digits a box shows.

#include <optional>
#include <string>
#include <vector>

#include "beam/document/beam_model.h"
#include "beam/document/beam_settings.h"
#include "beam/document/beam_units.h"

namespace beam {

// The free grade: the material keeps its own values.
inline constexpr char kFreeGrade[] = "任意";

// The grade file at path read whole (the suite's layout, which the shipped
// "ZNT_MAT12.CSV" has: "グループ名" in field 1, the group's name in field
// 2): a file that is missing holds no group; one that cannot be read,
// ends within a group's headings, holds a grade whose values are not
// numbers or a group of more than 101 grades is refused with its file and
// line (textfile::FileError), and the caller keeps its grade list. Every
// read starts from an empty list, so that no group keeps grades of an
// earlier file. No group is current.
MatGradeTable ReadBeamGradeFile(const std::string& path);

// The grade list's entries for a group: its grades' list texts, then "任意".
std::vector<std::string> GradeListItems(const MatGradeGroup& group);

// The group current, or none.
const MatGradeGroup* CurrentGradeGroup(const MatGradeTable& grades);

// ComboZai: the material takes the grade of the current group whose list
// text is gradeText, with its values; "任意" or a text the group lacks
// becomes its grade and its values stay. True when the material changed.
bool ChooseMaterialGrade(BeamModel& model, const MatGradeTable& grades, int material, const std::string& gradeText);

// Whether a change to group (0-based) asks first: the new group holds a
// grade the current one lacks (by its list text), or holds none.
bool GroupChangeAsks(const MatGradeTable& grades, int group);

// Every material but the "任意" ones takes the first grade of group whose
// list text begins with its grade text (an empty grade text the first
// grade), or else the group's first grade; returns how many found none.
// A group without grades leaves the materials as they are and counts every
// one that is not "任意" as not found.
int RegradeMaterials(BeamMatTable& materials, const MatGradeGroup& group, const BeamUnitFactors& factors);

// The material boxes (TxtYang, TxtTuyosaM, TxtTuyosaS, TxtMitudo,
// TxtAddMass): the text's leading number into the field; an empty E box
// leaves E as it is. True when the model changed.
enum class MaterialBox { Yang, BendingStrength, ShearStrength, Density, AddedMass };
bool StoreMaterialBox(BeamModel& model, int material, MaterialBox box, const std::string& text);
// What a box shows of the material (the section dialog's digits for E and
// the strengths, 6 digits for the density and the added mass).
std::string MaterialBoxText(const BeamMaterial& m, MaterialBox box, std::int16_t sigDigits, std::int16_t expForm);

// The material's name: refused (false, nothing changed) when it holds a
// comma (half or full width), a line break or a tab, or a character code
// page 932 cannot hold. changed tells whether it differed.
bool SetMaterialName(BeamModel& model, int material, const std::string& name, bool& changed);

// BtnZaiClr: the section of material n goes (name, size, orientation, A,
// As, I, Z); the grade, name and the other values stay. False for n
// outside 1..200.
bool ClearMaterialSection(BeamModel& model, int n);

// The material list's entry: the number right-aligned in three characters,
// a blank and the name.
std::string MaterialListItem(int material, const std::string& name);

// The scroll buttons of the material table, BtnScroll(0..5) "|<", "<<",
// "<", ">", ">>", ">|": the material each goes to from the material shown
// (the table's first column): 0 the first, 1 the nearest one before it
// that has a name, 2 the one before it, 3 the one after it, 4 the nearest
// one after it that has a name, 5 the last. Where there is none to go to,
// the material shown.
int MaterialScrollTarget(const BeamMatTable& materials, int shown, int index);

// The grade the list offers again after its grade file was read anew: the
// first entry whose first 8 characters are those of the grade shown
// before; none when no entry has them, or when no grade was shown.
std::optional<std::string> RematchedGrade(const std::vector<std::string>& items, const std::string& before);

// The material name-and-colour templates of the beam: "TplBolkZairyo01.csv"
// .. "TplBolkZairyo10.csv" of the template folder.
inline constexpr char kBeamMaterialTemplateStem[] = "TplBolkZairyo";

}  // namespace beam
