#pragma once
// The section shape selection of one material, without the window: the
// section folder, the shape kind and size from the section library, the
// built-in pipe, round and flat-bar shapes computed from their dimensions,
// or the arbitrary kind "任意" with ten typed values; besides, the display
// unit, significant digits and exponent form of the properties, the
// shear-area option and the material's member colour.
//
// The object lives as long as the main window, so that its lists, choices
// and texts are as the user left them at the next opening; every opening
// (Form_Activate) applies the material's section and the display settings
// anew. The window mirrors View() after each handler.
//
// Every value is kept in millimetre units at full precision; only the texts
// of the property boxes are rounded. A box the user typed into gives its
// typed number, any other box the value behind its text.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/sections/section_dialog.h"
#include "common/sections/section_dialog_flow.h"
#include "frame/document/program_setup.h"
#include "frame/document/section_library.h"
#include "frame/document/section_units.h"
#include "frame/input/builtin_shapes.h"

namespace frame {

using sections::kFreeSection;

// What the material brings into the dialog (SectionWork going in).
struct SectionRequest {
  int Material = 1;
  std::string Name, Size;
  SectionProps Props{};  // mm units
  std::array<std::int16_t, 3> Color{};
  std::int16_t UnitIndex = 0;  // 0 mm, 1 cm, 2 m
  std::int16_t SigDigits = 4;
  std::int16_t ExpForm = 0;
  std::int16_t ShearArea = 0;  // shear stresses from the directional shear areas
};

// What OK hands back (SectionWork coming back): the section, its colour and
// the display settings. Cancel hands back nothing, so that any name, also
// "cancel", names a section.
struct SectionAnswer {
  std::string Name, Size;
  SectionProps Props{};  // mm units, full precision
  std::array<std::int16_t, 3> Color{};
  std::int16_t UnitIndex = 0;
  std::int16_t SigDigits = 4;
  std::int16_t ExpForm = 0;
  std::int16_t ShearArea = 0;
  bool operator==(const SectionAnswer&) const = default;
};

using SectionPropBox = sections::SectionBoxText;

// What the window shows.
using SectionChoiceView = sections::SectionDialogView;

class SectionChoice : public sections::SectionDialogFlow<kSectionPropCount> {
 public:
  // The folder names and paths and the library lists are read at each use,
  // so that a re-read library is seen; both must outlive the object.
  SectionChoice(const ZairyoPathList& folders, const sections::SectionLibrary& library);

  // Selects the folder given by path (the first one, when the list lacks
  // it), as after a re-read of the library, and fills its kinds.
  void SelectFolder(const std::string& folderPath);

  // The folder, kind and size, the unit, digits and exponent form, the
  // dimension, property, name, size and colour boxes: the suite's
  // (SectionDialogFlow).
  void Form_Activate(const SectionRequest& request);

  // OK: the answer, or the message that keeps the dialog open.
  std::optional<std::string> BtnOK_Click() override;
  // Cancel and the close box: the display settings of the opening come
  // back and the answer is none.
  void BtnCancel_Click() override;
  // The buckling check's inputs (area and radius in mm, the length kept
  // from its last use), or the message that refuses it.
  sections::BucklingAsk BtnCrush_Click() const override;

  // The answer of the last closing; none after Cancel.
  const std::optional<SectionAnswer>& Answer() const { return answer_; }
  // Whether the kind shown is the free kind.
  bool FreeKindShown() const { return KindText() == kFreeSection; }

 private:
  int BoxUnitKind(int box) const override { return SectionPropUnitKind(box); }
  BoxValues LibraryValues(const sections::SectionSizeRow& size) const override;
  std::optional<BoxValues> BuiltInValues(BuiltInShape shape, double first, double second) const override {
    return BuiltInShapeProps(shape, first, second);
  }
  std::string KindPicture() const override;
  std::string SizePicture() const override;

  // The display settings of the opening, which Cancel restores.
  std::int16_t savedUnit_ = 0, savedDigits_ = 4, savedExp_ = 0;
  std::optional<SectionAnswer> answer_;
};

// The window title of the opening for a material: "断面形状 12 選択".
std::string SectionChoiceTitle(int material);

struct FrameModel;
struct FrameSession;
struct FrameSettings;

// What material (1 to 200) brings into the dialog: its stored section at
// full precision, its colour and the display settings.
SectionRequest SectionRequestOf(const FrameModel& model, const FrameSettings& settings, int material);

// The answer of OK written into material as one undoable step (a snapshot
// before it): its section name, size, properties and colour, and the
// display settings and shear-area option. Results computed with the old
// section are no longer current and the material's outline is read again.
// Throws, having changed nothing, when the snapshot cannot be written.
void ApplySectionAnswer(FrameModel& model, FrameSession& session, int material, const SectionAnswer& answer);

}  // namespace frame
