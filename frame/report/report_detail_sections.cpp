// The detail page's reports: the element detail (every point of one
// element from the detail grids of the element page) and the grid-line
// detail (the nodes and members of one frame plane, in the detail grids
// with the columns of the node and member-force grids). Cell texts are
// copied as the page shows them, every row of the grid, without marks,
// filters or repeated headers.

#include <vector>

#include "common/basic/string_functions.h"
#include "frame/report/report_data_sections.h"
#include "frame/report/input_data_tables.h"
#include "frame/report/report_member_tables.h"
#include "frame/report/result_data_tables.h"
#include "frame/results/result_text.h"

namespace frame {
namespace {

using platform::FlexGridModel;

ReportRow Cells(const FlexGridModel& g, int r, const std::vector<int>& cols) {
  ReportRow row;
  for (const int c : cols) row.push_back(TextField(Cell(g, r, c)));
  return row;
}

// A table whose caption row is grid row 0, copied with the rows after it.
void GridRowsSection(ReportBuild& b, int row, const FlexGridModel& g, const std::vector<int>& cols) {
  ReportDataSection& s = b.Section(row);
  AddHeader(s, Cells(g, 0, cols));
  for (int r = 1; r < g.Rows(); ++r) AddRow(s, Cells(g, r, cols));
  b.Spacer(s);
}

}  // namespace

void ElementDetailSections(ReportBuild& b) {
  const FrameModel& model = b.model;
  const ShownView& shown = b.shown;
  const std::array<std::string, 4>& l = shown.ResultPages.LblShosai;
  ReportDataSection& base = b.Section(28);
  AddRow(base, TextRow({"表示要素番号=" + b.in.ShosaiText, "始点節点No=" + l[0], "終点節点No=" + l[1], "材料No=" + l[2],
                        std::string("部材回転角") +
                            (model.Model.Materials.AngleReversal == 1 ? "(反転有り)" : "(反転無し)") + "=" + l[3]}));
  b.Spacer(base);

  const FlexGridModel& nodes = shown.Grids.GridNode2;
  GridRowsSection(b, 29, nodes, {0, 1, 2, 3});
  GridRowsSection(b, 30, nodes, {0, 4, 5, 6, 7, 8, 9, 10});

  constexpr int kFirstDetailRow = 31;
  const FlexGridModel& forces = shown.Grids.GridForce2;
  for (std::size_t kind = 0; kind < kElementDetailKinds; ++kind) {
    ReportDataSection& s = b.Section(kFirstDetailRow + static_cast<int>(kind));
    const tables::Table<int> table = ElementDetailTable(forces, kind);
    for (const tables::Row& h : table.HeadingLines(tables::Format::Report)) AddHeader(s, ReportFields(h));
    for (int r = 1; r < forces.Rows(); ++r) AddRow(s, ReportFields(table.Cells(r, tables::Format::Report)));
    b.Spacer(s);
  }
  RemarksSection(b, 37);
}

void GridLineDetailSections(ReportBuild& b) {
  const FrameModel& model = b.model;
  const ShownView& shown = b.shown;
  ReportDataSection& base = b.Section(1);
  AddHeader(base,
            TextRow({"基準節点番号=" + b.in.ToriNodeText, "", "通り面=" + shown.ResultPages.ToriPlaneName, "", ""}));
  b.Spacer(base);

  constexpr tables::Format kFormat = tables::Format::Report;
  const FlexGridModel& nodes = shown.Grids.GridNode2;
  ReportDataSection& disp = b.Section(16);
  const tables::Table<int> displacements = DisplacementTable(nodes);
  AddHeader(disp, ReportFields(displacements.Headings(kFormat)));
  for (int r = 1; r < nodes.Rows(); ++r) AddRow(disp, ReportFields(displacements.Cells(r, kFormat)));
  b.Spacer(disp);

  // Reactions of the nodes whose resultant reaction reads other than 0.
  ReportDataSection& reactions = b.Section(17);
  const tables::Table<int> reactionTable = ReactionTable(nodes);
  for (const tables::Row& h : reactionTable.HeadingLines(kFormat)) AddHeader(reactions, ReportFields(h));
  for (int r = 1; r < nodes.Rows(); ++r) {
    if (NumberOfText(Cell(nodes, r, 8)) != 0) AddRow(reactions, ReportFields(reactionTable.Cells(r, kFormat)));
  }
  b.Spacer(reactions);

  const FlexGridModel& forces = shown.Grids.GridForce2;
  for (const MemberTable& t : kMemberTables) {
    ReportDataSection& s = b.Section(t.row);
    const tables::Table<int> table = MemberResultTable(model, forces, t, MemberTableColumns(t));
    for (const tables::Row& h : table.HeadingLines(kFormat)) AddHeader(s, ReportFields(h));
    for (int r = 1; r < forces.Rows(); ++r) {
      if (t.row != kTorsionRow || HasTorsion(forces, r)) AddRow(s, ReportFields(table.Cells(r, kFormat)));
    }
    b.Spacer(s);
  }
  RemarksSection(b, 26);
}

}  // namespace frame
