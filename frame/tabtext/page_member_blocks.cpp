/*
 * Writes the member blocks by walking kMemberTables and kBlockFlags in step: the first gives a
 * block's columns, the second its omit flag and heading. For each block MemberBlocks settles
 * whether it is written, has BlockColumns pick the columns, then prints the heading, the caption
 * and the rows that pass the row tests. Rows are tested on the source grid while their text comes
 * from the table built over it, so both must keep the same row numbers.
 */
#include "frame/tabtext/page_member_blocks.h"

#include <algorithm>
#include <array>
#include <vector>

#include "frame/report/report_member_tables.h"
#include "frame/report/result_data_tables.h"
#include "frame/results/result_text.h"

namespace frame {
namespace {

using platform::FlexGridModel;

// Omit flag and heading of each block, in the order of kMemberTables.
struct BlockFlags {
  int omit = 0, heading = 0;
};
// The loop in MemberBlocks reads this array at the index of kMemberTables without a bounds check,
// so a block added there needs its entry here at the same place.
constexpr std::array<BlockFlags, 7> kBlockFlags{
    {{15, 10}, {16, 11}, {17, 12}, {18, 13}, {22, 14}, {23, 15}, {24, 16}}};
// Blocks 0 to 3 obey the group 1 flags, 4 to 6 those of group 2: block 5 is left out by flag 20 or
// by its own flag 23.
constexpr std::size_t kFirstGroup2Block = 4;
constexpr int kGroup1Flag = 13, kGroup2Flag = 20;
constexpr int kGroup1SafetyFlag = 14, kGroup2SafetyFlag = 21, kBucklingFlag = 19;
constexpr int kShearForceCol = 12;

bool IsEquivalentBlock(std::size_t block) { return block == 4 || block == 5; }

std::vector<int> BlockColumns(const PageLines& p, const MemberTable& table, std::size_t block,
                              const MemberBlockRules& rules) {
  const bool dropSafety =
      rules.TemplateColumnDrops && p.OmittedIsOne(block < kFirstGroup2Block ? kGroup1SafetyFlag : kGroup2SafetyFlag);
  const bool dropBuckling = rules.TemplateColumnDrops && p.OmittedIsOne(kBucklingFlag);
  std::vector<int> cols;
  for (const Cut& cut : table.cuts) {
    if ((dropSafety && IsSafetyColumn(cut.col)) || (dropBuckling && IsBucklingColumn(cut.col))) continue;
    cols.push_back(cut.col);
  }
  return cols;
}

// Whether row r passes the template's stress filter: some stress column of
// the block is large (the safety and buckling columns are tested whether
// they are written or not: they carry no stress).
bool PassesStressFilter(const PageLines& p, const FlexGridModel& grid, int r, const MemberTable& table) {
  if (!p.report.tpl.StressFilter.On) return true;
  return TestMemberRow(p.shown.ResultPages, p.report.tpl, grid, r, MemberTableColumns(table)).passes;
}

}  // namespace

void MemberBlocks(PageLines& p, const FlexGridModel& grid, const MemberBlockRules& rules) {
  // Acts on blocks 4 and 5 alone; combined stress, block 6, stays. With EquivalentInComplete set,
  // a nonzero ChkCompStress drops the two from the template variant only.
  const bool equivalentOff = p.model.ClcSet.ChkCompStress != 0 && (p.WithTemplate() || !rules.EquivalentInComplete);
  const bool filter = rules.StressFilter && p.WithTemplate() && p.report.tpl.StressFilter.On;
  for (std::size_t block = 0; block < kMemberTables.size(); ++block) {
    const MemberTable& table = kMemberTables[block];
    const BlockFlags& flags = kBlockFlags[block];
    if (p.Omitted(block < kFirstGroup2Block ? kGroup1Flag : kGroup2Flag) || p.Omitted(flags.omit)) continue;
    if (IsEquivalentBlock(block) && equivalentOff) continue;
    const std::vector<int> cols = BlockColumns(p, table, block, rules);
    p.Heading(flags.heading);
    const tables::Table<int> t = MemberResultTable(p.model, grid, table, cols);
    constexpr tables::Format kFormat = tables::Format::TabText;
    p.CaptionLine(t.Headings(kFormat), grid, 3);
    const bool torsion = table.row == kTorsionRow;
    for (int r = 1; r < grid.Rows(); ++r) {
      if (torsion && !HasTorsion(grid, r)) continue;
      if (rules.ShearRowTest && table.row == kShearRow && Cell(grid, r, kShearForceCol).empty()) continue;
      if (filter && !PassesStressFilter(p, grid, r, table)) continue;
      p.Line(t.Cells(r, kFormat));
    }
  }
}

}  // namespace frame
