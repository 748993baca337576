#include "frame/tabtext/plane_detail_text.h"

#include <algorithm>
#include <vector>

#include "common/basic/string_functions.h"
#include "frame/report/report_member_tables.h"
#include "frame/results/result_text.h"
#include "frame/tabtext/page_lines.h"
#include "frame/tabtext/page_member_blocks.h"

namespace frame {
namespace {

using platform::FlexGridModel;

constexpr int kFirstReactionCol = 8, kLastReactionCol = 14;

// The node of row r has a support and the page shows its reactions.
bool SupportRow(const FrameDoc& doc, const FlexGridModel& g, int r) {
  if (FreeNodeRow(doc, g, r)) return false;
  for (int c = kFirstReactionCol; c <= kLastReactionCol; ++c) {
    if (!basic::Trim(Cell(g, r, c)).empty()) return true;
  }
  return false;
}

// The template's "反力の大きいものだけ出力する": some reaction of the row
// is large against its own column's maximum.
bool PassesReactionFilter(const PageLines& p, const FlexGridModel& g, int r) {
  const LargeValueOption& filter = p.report.tpl.ReactionFilter;
  if (!p.WithTemplate() || !filter.On) return true;
  for (int c = kFirstReactionCol; c <= kLastReactionCol; ++c) {
    if (AbovePercent(NumberOfText(Cell(g, r, c)), ReactionColumnMax(p.doc, c), filter.Percent)) return true;
  }
  return false;
}

void NodeBlocks(PageLines& p) {
  if (p.Omitted(9)) return;
  const FlexGridModel& nodes = p.doc.Grids.GridNode2;
  if (!p.Omitted(10)) {
    p.Heading(7);
    p.CaptionLine({"節点No"}, nodes, {1, 2, 3, 4, 5, 6, 7});
    for (int r = 1; r < nodes.Rows(); ++r) p.GridLine({}, nodes, r, {0, 1, 2, 3, 4, 5, 6, 7});
  }
  if (p.Omitted(11)) return;
  p.Heading(8);
  p.CaptionLine({"節点No"}, nodes, {8, 9, 10, 11, 12, 13, 14});
  for (int r = 1; r < nodes.Rows(); ++r) {
    if (SupportRow(p.doc, nodes, r) && PassesReactionFilter(p, nodes, r)) {
      p.GridLine({}, nodes, r, {0, 8, 9, 10, 11, 12, 13, 14});
    }
  }
  // Every joint of the model, with the reactions and without a heading.
  const int joints = p.doc.Model.Joints.Count;
  if (joints <= 0) return;
  const FlexGridModel& transfer = p.doc.Grids.GridSetuLoad;
  p.CaptionLine({"節点No1", "節点No2", "接合条件"}, transfer, {3, 4, 5, 6, 7, 8, 9, 10});
  const int last = std::min(joints, transfer.Rows() - 1);
  for (int r = 1; r <= last; ++r) p.GridLine({}, transfer, r, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
}

}  // namespace

void AppendPlaneDetailText(std::string& text, const FrameDoc& doc, const ReportDataInputs& in, bool withTemplate) {
  PageLines p(text, doc, in, withTemplate);
  p.Title();
  if (!p.Omitted(1)) {
    p.Heading(1);
    p.Line({"基準節点番号=" + in.ToriNodeText, "通り面=" + doc.ResultPages.ToriPlaneName});
  }
  NodeBlocks(p);
  MemberBlocks(p, doc.Grids.GridForce2,
               {.EquivalentInComplete = true, .TemplateColumnDrops = true, .StressFilter = true});
  ConditionsBlock(p, 25, 26, 27, 17);
}

}  // namespace frame
