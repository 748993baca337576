#pragma once
// The seven member blocks of the per-material and the frame-plane page
// texts, copied from a grid with the columns of the member-force grid:
// bending, torsion, shear, axial force and buckling (group 1, omit flag
// 13), equivalent bending, equivalent torsion and combined stress (group
// 2, omit flag 20). Each block is a caption line ("要素No", "節点No",
// "材料No" and the captions of its columns) and one line per row; a
// torsion line names the member's end node after its own ("3 > 12") and
// only the rows that show a torsion are listed. The two pages differ in
// the rules below.

#include "frame/tabtext/page_lines.h"
#include "platform/core/flex_grid_model.h"

namespace frame {

struct MemberBlockRules {
  // Leave a row whose shear force cell (column 12) is empty out of the
  // shear block.
  bool ShearRowTest = false;
  // The complete variant writes the equivalent bending and torsion blocks
  // even while the equivalent stresses are switched off.
  bool EquivalentInComplete = false;
  // The template's flags "安全率は出力しない" (14, 21) and "座屈関係は出力
  // しない" (19) leave their columns out.
  bool TemplateColumnDrops = false;
  // The template's "応力の大きいものだけ出力する" keeps only the rows with
  // a large stress.
  bool StressFilter = false;
};

void MemberBlocks(PageLines& p, const platform::FlexGridModel& grid, const MemberBlockRules& rules);

}  // namespace frame
