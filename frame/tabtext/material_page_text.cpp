/*
 * Writes the result page of the selected material through a PageLines, so the same block functions
 * serve both the tab-separated text and the CSV form. WriteMaterialPage checks the material and
 * pattern numbers, then passes them to the blocks, which use them as indexes without testing them
 * again. AppendMaterialPageText collects title and page in a local string first.
 */
#include "frame/tabtext/material_page_text.h"

#include <array>
#include <stdexcept>

#include "common/basic/number_text.h"
#include "frame/document/grade_group_names.h"
#include "frame/report/material_data_tables.h"
#include "frame/report/result_data_tables.h"
#include "frame/tabtext/page_member_blocks.h"
#include "frame/tabtext/page_writers.h"

namespace frame {
namespace {

void GroupLine(PageLines& p, int material) {
  // Without the template Omitted is false and Heading writes nothing, so each block here is then
  // just its lines.
  if (p.Omitted(1)) return;
  p.Heading(1);
  // The CSV file names the material as the page's list shows it.
  p.Line({p.Csv() ? "表示材料No" : "表示要素番号",
          p.Csv() ? p.in.ZaiBetuText : basic::Str(static_cast<std::int32_t>(material)), "材質グループ",
          GradeGroupName(p.model), "グループコメント", GradeGroupComment(p.model)});
}

void MaterialTable(PageLines& p, int material) {
  if (p.Omitted(4)) return;
  p.Heading(4);
  // The true asks for the strength columns every time; this page has no flag to drop them.
  const tables::Table<int> t = MaterialListTable(p.report, true);
  p.Line(t.Headings(tables::Format::TabText));
  p.Line(t.Cells(material, tables::Format::TabText));
}

void PatternBlock(PageLines& p, int pattern) {
  if (p.Omitted(7)) return;
  const LoadPatternRecord& r = p.model.Model.Patterns.Rec[pattern];
  const std::array<std::string, 3>& g = p.in.AccelerationTexts;
  p.Heading(5);
  p.Line({"荷重PNo", "荷重パターン名称", "加速度ＧＸ(G)", "加速度ＧＹ(G)", "加速度ＧＺ(G)", "傾斜要素対象長さ(分布荷重)"});
  // The pattern number goes in as an integer cell, which keeps the number next to its text for a
  // target that tells the two apart.
  p.Line({PageCell::Integer(pattern), r.Name, g[0], g[1], g[2], r.InclinedBasis != 0 ? "実長" : "基準軸投影長"});
}

void MaximaLines(PageLines& p) {
  if (p.Omitted(12)) return;
  p.Heading(9);
  for (const MaximaLine& line : MaterialMemberMaximaLines(p.shown.ResultPages)) {
    const std::vector<std::string> cells = MaximaCells(line, tables::Format::TabText);
    p.Line(PageCells(cells.begin(), cells.end()));
  }
}

}  // namespace

void WriteMaterialPage(PageLines& p) {
  const FrameModel& model = p.model;
  const ShownView& shown = p.shown;
  const int material = shown.ResultPages.Sel.selZaiNo;
  // Both ends are allowed: 0 passes, as does kMaxMaterials itself, while -1 and kMaxMaterials + 1
  // throw.
  if (material < 0 || material > kMaxMaterials) {
    throw std::out_of_range("表示材料No " + std::to_string(material) + " は材料の範囲(0～" +
                            std::to_string(kMaxMaterials) + ")にありません．");
  }
  // This check also has to stay ahead of GroupLine, because a line handed to the target cannot be
  // taken back. The title is the caller's and may already be out.
  const int pattern = model.Model.Patterns.Current;
  if (pattern < 0 || pattern > kMaxLoadPatterns) {
    throw std::out_of_range("荷重パターンNo " + std::to_string(pattern) + " は荷重パターンの範囲(0～" +
                            std::to_string(kMaxLoadPatterns) + ")にありません．");
  }
  GroupLine(p, material);
  MaterialTable(p, material);
  PatternBlock(p, pattern);
  MaximaLines(p);
  // The CSV file lists every member in the shear table, as in the others.
  MemberBlocks(p, shown.Grids.GridForce3, {.ShearRowTest = !p.Csv()});
  // Flag 25 drops the block, 26 its accuracy line and 27 its comment; 17 is the heading.
  ConditionsBlock(p, 25, 26, 27, 17);
}

void AppendMaterialPageText(std::string& text, const FrameModel& model, const FrameSession& session,
                            const ShownView& shown, const ReportDataInputs& in, bool withTemplate) {
  // Built aside: a number out of range leaves text as it was.
  std::string page;
  PageLines p(page, model, session, shown, in, withTemplate);
  p.Title();
  WriteMaterialPage(p);
  text += page;
}

}  // namespace frame
