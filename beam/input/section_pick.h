#pragma once
// The section-shape dialog of the beam program (ZaiSele) without its
// window: the section folder, the shape kind and size from the section
// library, the built-in pipe, round and flat-bar shapes computed from their
// dimensions, or the arbitrary kind "任意" with eight typed values; the
// orientation in which the member is used, the shear-area option, the
// display unit, significant digits and exponent form of the values, and
// the member colour of the material.
//
// The object lives as long as the main window, so that its lists, choices
// and texts are as the user left them at the next opening; every opening
// (Form_Activate) takes the material's stored section anew. Every value is
// kept in millimetre units at full precision; only the texts of the
// property boxes are rounded. A box the user typed into gives its typed
// number, any other box the value behind its text, so that opening the
// dialog and confirming it never cuts a stored value to the digits shown.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "beam/document/beam_model.h"
#include "common/sections/builtin_shapes.h"
#include "common/sections/section_dialog.h"
#include "common/sections/section_dialog_flow.h"
#include "common/sections/section_library.h"

namespace beam {

using sections::kFreeSection;
using sections::kMaxSectionSizes;

// The eight property boxes TxtData(0..7) in their order.
enum SectionBox : int { kBoxA, kBoxIx, kBoxIy, kBoxIe, kBoxZx, kBoxZy, kBoxAx, kBoxAy };
inline constexpr int kSectionBoxes = 8;
using SectionValues = std::array<double, kSectionBoxes>;  // mm units

// What the material brings into the dialog and what OK hands back
// (SectionPickRecord).
struct SectionPickRecord {
  int MatNo = 1;
  std::string SectionName, SizeName;
  std::string Orientation = "Ｘ";  // "Ｘ" or "Ｙ"
  SectionValues Values{};          // A, Ix, Iy, ie, Zx, Zy, Ax, Ay
  std::array<std::int16_t, 3> Colour{};
  bool operator==(const SectionPickRecord&) const = default;
};

// The display settings the dialog edits and keeps.
struct SectionDisplay {
  std::int16_t UnitIndex = 0;  // 0 mm, 1 cm, 2 m
  std::int16_t SigDigits = 4;
  std::int16_t ExpForm = 0;
  std::int16_t ShearArea = 0;  // the shear stresses use the shear area
  bool ShearAreaAvailable = true;
  bool operator==(const SectionDisplay&) const = default;
};

struct SectionPickAnswer {
  SectionPickRecord Record;  // mm units
  // A, I, Z and As of the orientation chosen.
  double A = 0, I = 0, Z = 0, As = 0;
  SectionDisplay Display;
  bool operator==(const SectionPickAnswer&) const = default;
};

using sections::SectionBoxText;

// What the window shows.
using SectionPickView = sections::SectionDialogView;

class SectionPick : public sections::SectionDialogFlow<kSectionBoxes> {
 public:
  // The folders and the library are read at each use, so that a re-read
  // library is seen; all must outlive the object.
  SectionPick(const std::vector<std::string>& folderNames, const std::vector<std::string>& folderPaths,
              const sections::SectionLibrary& library);

  // The folder given by path (the first, when the list lacks it) becomes
  // current, as after a read of the library; the list is disabled when it
  // holds one folder only.
  void SelectFolder(const std::string& folderPath);

  // The folder, kind and size, the unit, digits and exponent form, the
  // dimension, property, name, size and colour boxes: the suite's
  // (SectionDialogFlow), with the shear boxes arranged after each choice.
  void Form_Activate(const SectionPickRecord& record, const SectionDisplay& display);

  // OK: none when the answer is taken, or the message that keeps the
  // dialog open.
  std::optional<std::string> BtnOK_Click() override;
  // Cancel and the close box: the display settings of the opening come
  // back and there is no answer.
  void BtnCancel_Click() override;
  // The buckling check's area and radius of gyration (mm) with the length
  // it opens with (SetBucklingLength), or the message that refuses it.
  sections::BucklingAsk BtnCrush_Click() const override;

  const std::optional<SectionPickAnswer>& Answer() const { return answer_; }

 private:
  int BoxUnitKind(int box) const override;
  BoxValues LibraryValues(const sections::SectionSizeRow& size) const override;
  std::optional<BoxValues> BuiltInValues(sections::BuiltInShape shape, double first, double second) const override;
  sections::SectionSizeRules SizeRules() const override { return sections::SectionSizeRules::Checked; }
  void AfterChoice() override { ArrangeShearBoxes(); }
  std::string KindPicture() const override;
  std::string SizePicture() const override;

  void ArrangeShearBoxes();

  int matNo_ = 1;
  SectionDisplay opened_;
  std::optional<SectionPickAnswer> answer_;
};

// The title of an opening for a material: "断面形状 12 選択".
std::string SectionPickTitle(int material);

// What material (1 to 200) brings into the dialog: its stored section at
// full precision and its colour.
SectionPickRecord SectionPickRecordOf(const BeamModel& model, int material);

// The length the buckling check of the dialog opens with: the whole beam,
// from its first to its last node, in mm.
double BucklingLengthOf(const BeamModel& model);

// The answer written into material: its section name, size, orientation,
// A, As, I, Z and the values of both axes, and its colour.
void ApplySectionPick(BeamModel& model, int material, const SectionPickAnswer& answer);

}  // namespace beam
