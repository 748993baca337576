#include "frame/ui/zai_sele_dialog.h"

namespace frame {

const sections::SectionDialogDesign& FrameSectionDesign() {
  // Unit kinds: 0 area, 1 second moment, 2 section modulus, 3 length.
  static const sections::SectionDialogDesign design{
      {
          {kPropA, "断面積", "LblVesSTan", 0, 0},
          {kPropAy, "Ｙ方向せん断有効断面積", "LblVesSTan", 2, 0},
          {kPropAz, "Ｚ方向せん断有効断面積", "LblVesSTan", 3, 0},
          {kPropIyB, "断面２次ﾓｰﾒﾝﾄIyB", "LblVes2Tan", 0, 1},
          {kPropIzB, "断面２次ﾓｰﾒﾝﾄIzB", "LblVes2Tan", 1, 1},
          // Its unit too: the value follows the unit chosen below, as the
          // other second moments do.
          {kPropIxB, "有効断面２次極ﾓｰﾒﾝﾄIxB’", "LblVes2Tan", 2, 1},
          {kPropIe, "最小断面２次半径ie", "LblVesSTan", 1, 3},
          {kPropZyB, "断面係数ZyB", "LblVesZTan", 0, 2},
          {kPropZzB, "断面係数ZzB", "LblVesZTan", 1, 2},
          {kPropZxB, "有効極断面係数ZxB'", "LblVesZTan", 2, 2},
      },
      "任意形状",
      false,
  };
  return design;
}

std::optional<SectionAnswer> ShowZaiSele(SectionChoice& choice, const SectionRequest& request,
                                         const StdColorSet& stdColors, QWidget* parent) {
  choice.Form_Activate(request);
  sections::ShowSectionShapeDialog(choice, FrameSectionDesign(), stdColors, parent);
  return choice.Answer();
}

}  // namespace frame
