#include "frame/tabtext/plane_detail_text.h"

#include <algorithm>
#include <vector>

#include "common/basic/string_functions.h"
#include "frame/report/report_member_tables.h"
#include "frame/report/result_data_tables.h"
#include "frame/results/result_text.h"
#include "frame/tabtext/page_member_blocks.h"
#include "frame/tabtext/page_writers.h"

namespace frame {
namespace {

using platform::FlexGridModel;
constexpr tables::Format kFormat = tables::Format::TabText;

constexpr int kFirstReactionCol = 8, kLastReactionCol = 14;

// The node of row r has a support and the page shows its reactions.
bool SupportRow(const FrameModel& model, const FlexGridModel& g, int r) {
  if (FreeNodeRow(model, g, r)) return false;
  for (int c = kFirstReactionCol; c <= kLastReactionCol; ++c) {
    if (!basic::Trim(Cell(g, r, c)).empty()) return true;
  }
  return false;
}

// The template's "反力の大きいものだけ出力する": some reaction of the row
// is large against its own column's maximum.
bool PassesReactionFilter(const PageLines& p, const FlexGridModel& g, int r) {
  const LargeValueOption& filter = p.report.tpl.ReactionFilter;
  return !p.WithTemplate() || !filter.On || ReactionLarge(p.shown.ResultPages, g, r, filter.Percent);
}

// The CSV file's template variant keeps, with "変位の大きいものだけ出力する",
// the nodes whose total displacement is large against the pattern's
// largest, on the basis the grid shows.
bool PassesDisplacementFilter(const PageLines& p, const FlexGridModel& g, int r) {
  const LargeValueOption& filter = p.report.tpl.DispFilter;
  if (!p.Csv() || !p.WithTemplate() || !filter.On) return true;
  return AbovePercent(NumberOfText(Cell(g, r, 1)), ShownMaxDisplacement(p.model, p.session, p.shown.ResultPages),
                      filter.Percent);
}

void NodeBlocks(PageLines& p) {
  if (p.Omitted(9)) return;
  const FlexGridModel& nodes = p.shown.Grids.GridNode2;
  if (!p.Omitted(10)) {
    p.Heading(7);
    const tables::Table<int> displacements = DisplacementTable(nodes);
    p.CaptionLine(displacements.Headings(kFormat), nodes, 1);
    for (int r = 1; r < nodes.Rows(); ++r) {
      if (PassesDisplacementFilter(p, nodes, r)) p.Line(displacements.Cells(r, kFormat));
    }
  }
  if (p.Omitted(11)) return;
  p.Heading(8);
  const tables::Table<int> reactions = ReactionTable(nodes);
  p.CaptionLine(reactions.Headings(kFormat), nodes, 1);
  for (int r = 1; r < nodes.Rows(); ++r) {
    // The CSV file lists its reactions as the main page's CSV does.
    const bool listed = p.Csv() ? ReactionShownRow(p.model, nodes, r) : SupportRow(p.model, nodes, r);
    if (listed && PassesReactionFilter(p, nodes, r)) {
      p.Line(reactions.Cells(r, kFormat));
    }
  }
  // Every joint of the model, with the reactions and without a heading;
  // not in the CSV file.
  if (p.Csv()) return;
  const int joints = p.model.Model.Joints.Count;
  if (joints <= 0) return;
  const FlexGridModel& transfer = p.shown.Grids.GridSetuLoad;
  const tables::Table<int> forces = TransferForceTable(transfer);
  p.CaptionLine(forces.Headings(kFormat), transfer, 3);
  const int last = std::min(joints, transfer.Rows() - 1);
  for (int r = 1; r <= last; ++r) p.Line(forces.Cells(r, kFormat));
}

}  // namespace

void WritePlaneDetailPage(PageLines& p) {
  if (!p.Omitted(1)) {
    p.Heading(1);
    const std::string node = "基準節点番号=" + p.in.ToriNodeText;
    const std::string plane = "通り面=" + p.shown.ResultPages.ToriPlaneName;
    // The CSV record keeps the five fields of its layout, three of them empty.
    if (p.Csv()) p.Line({node, "", plane, "", ""});
    else p.Line({node, plane});
  }
  NodeBlocks(p);
  MemberBlocks(p, p.shown.Grids.GridForce2,
               {.EquivalentInComplete = true, .TemplateColumnDrops = true, .StressFilter = true});
  ConditionsBlock(p, 25, 26, 27, 17);
}

void AppendPlaneDetailText(std::string& text, const FrameModel& model, const FrameSession& session,
                           const ShownView& shown, const ReportDataInputs& in, bool withTemplate) {
  PageLines p(text, model, session, shown, in, withTemplate);
  p.Title();
  WritePlaneDetailPage(p);
}

}  // namespace frame
