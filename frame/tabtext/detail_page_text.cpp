/*
 * Builds the page by sending lines to a PageLines, which carries the model, the shown grids, the
 * template flags and the output target. AppendMemberDetailText makes one that appends to the
 * caller's string, writes the title and then calls WriteMemberDetailPage. That function works with
 * whatever target its PageLines has and leaves the title to its caller. The force blocks run from
 * one constant table, the others are written by direct calls.
 */
#include "frame/tabtext/detail_page_text.h"

#include <array>
#include <vector>

#include "frame/report/report_member_tables.h"
#include "frame/report/result_data_tables.h"
#include "frame/tabtext/page_writers.h"

namespace frame {
namespace {

using platform::FlexGridModel;

// The blocks of GridForce2 in the order of ElementDetailTable's kinds:
// omit flag, heading, and whether the equivalent-stress switch removes it.
struct ForceBlock {
  int omit = 0, heading = 0;
  bool equivalent = false;
};

// An entry's index is the kind handed to ElementDetailTable, so moving a row would put its flag
// and heading on another block's figures.
constexpr std::array<ForceBlock, kElementDetailKinds> kForceBlocks{{
    {31, 21, false},  // bending
    {32, 22, false},  // torsion and axial force
    {33, 23, false},  // shear
    {34, 24, true},   // equivalent bending
    {35, 25, true},   // equivalent torsion
    {36, 26, false},  // combined stresses
}};

// A block of GridNode2: every row from the caption row on.
void PointBlock(PageLines& p, int omit, int heading, const std::vector<int>& cols) {
  if (p.Omitted(omit)) return;
  p.Heading(heading);
  const FlexGridModel& g = p.shown.Grids.GridNode2;
  for (int r = 0; r < g.Rows(); ++r) p.GridLine({}, g, r, cols);
}

}  // namespace

void WriteMemberDetailPage(PageLines& p) {
  const FrameModel& model = p.model;
  const ShownView& shown = p.shown;
  if (!p.Omitted(28)) {
    const std::array<std::string, 4>& l = shown.ResultPages.LblShosai;
    p.Heading(18);
    p.Line({"表示要素番号", p.in.ShosaiText, "始点節点No", l[0], "終点節点No", l[1], "材料No", l[2],
            std::string("部材回転角") + (model.Model.Materials.AngleReversal == 1 ? "(反転有り)" : "(反転無し)"),
            l[3]});
  }
  PointBlock(p, 29, 19, {0, 1, 2, 3});
  PointBlock(p, 30, 20, {0, 4, 5, 6, 7, 8, 9, 10});

  const FlexGridModel& forces = shown.Grids.GridForce2;
  // Nonzero switches the equivalent stresses off; kinds 3 and 4 are then skipped even without the
  // template.
  const bool equivalentOff = model.ClcSet.ChkCompStress != 0;
  for (std::size_t kind = 0; kind < kForceBlocks.size(); ++kind) {
    const ForceBlock& b = kForceBlocks[kind];
    if (p.Omitted(b.omit) || (b.equivalent && equivalentOff)) continue;
    p.Heading(b.heading);
    const tables::Table<int> table = ElementDetailTable(forces, kind);
    // Grid row 0 holds captions, so the data loop starts at 1. The 1 passed here is the number of
    // headings kept when the grid has no rows.
    p.CaptionLine(table.Headings(tables::Format::TabText), forces, 1);
    for (int r = 1; r < forces.Rows(); ++r) p.Line(table.Cells(r, tables::Format::TabText));
  }
  ConditionsBlock(p, 37, 38, 39, 27);
}

void AppendMemberDetailText(std::string& text, const FrameModel& model, const FrameSession& session,
                            const ShownView& shown, const ReportDataInputs& in, bool withTemplate) {
  PageLines p(text, model, session, shown, in, withTemplate);
  p.Title();
  WriteMemberDetailPage(p);
}

}  // namespace frame
