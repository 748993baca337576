/*
 * Describes the beam's property boxes to the shared section dialog and runs that dialog over a
 * SectionPick owned by the caller.
 */
#include "beam/ui/dialogs/section_pick_dialog.h"

namespace beam {

// The design is a function-local static, built on the first call, so the returned reference stays
// valid afterwards.
const sections::SectionDialogDesign& BeamSectionDesign() {
  // Unit kinds: 0 area, 1 second moment, 2 section modulus, 3 length. The
  // shear areas carry the area's unit as the section area does.
  static const sections::SectionDialogDesign design{
      {
          {kBoxA, "断面積", "LblVesSTan", 0, 0, "LblS", 0},
          {kBoxIx, "断面２次ﾓｰﾒﾝﾄＸ", "LblVes2Tan", 0, 1, "LblX", 0},
          {kBoxIy, "断面２次ﾓｰﾒﾝﾄＹ", "LblVes2Tan", 1, 1, "LblY", 0},
          {kBoxIe, "最小断面２次半径", "LblVesSTan", 1, 3},
          {kBoxZx, "断面係数Ｘ", "LblVesZTan", 0, 2, "LblX", 1},
          {kBoxZy, "断面係数Ｙ", "LblVesZTan", 1, 2, "LblY", 1},
          {kBoxAx, "X方向せん断有効断面積", "LblVesSTan", 2, 0, "LblS", 1, true},
          {kBoxAy, "Y方向せん断有効断面積", "LblVesSTan", 3, 0, "LblS", 2, true},
      },
      "任意材料(&N)",
      true,
  };
  return design;
}

std::optional<SectionPickAnswer> ShowSectionPick(SectionPick& pick, const SectionPickRecord& record,
                                                 const SectionDisplay& display,
                                                 const picture_settings::StdColorSet& stdColors, QWidget* parent) {
  // The pick must take in the record and display settings before the window opens on it; after OK,
  // the answer is read from the same object.
  pick.Form_Activate(record, display);
  if (!sections::ShowSectionShapeDialog(pick, BeamSectionDesign(), stdColors, parent)) return std::nullopt;
  return pick.Answer();
}

}  // namespace beam
