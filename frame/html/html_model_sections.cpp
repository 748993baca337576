// The general data, remarks and comment of the pages, and the tables of
// the input model: nodes, springs, forced displacements, joints, members
// and materials with their sections.

#include <array>

#include "common/basic/number_text.h"
#include "frame/html/html_sections.h"
#include "frame/report/input_data_tables.h"
#include "frame/report/material_data_tables.h"
#include "frame/results/node_result_grid.h"
#include "frame/report/report_member_tables.h"
#include "frame/results/result_text.h"

namespace frame {

// h indexes both NotOutKomoku and the template's Headings, so both must reach it. Heading groups
// are numbered apart from the omit groups that Omitted takes: the load pattern table, for one, is
// left out by group 7 but headed by group 5.
void HtmlBuild::Heading(HtmlPage& page, int h) const {
  const auto i = static_cast<std::size_t>(h);
  page.Heading(flags.NotOutKomoku.at(i) == 0, report.tpl.Headings.at(i));
}

namespace {

std::string Int(int v) { return basic::CStr(static_cast<std::int32_t>(v)); }
constexpr tables::Format kFormat = tables::Format::Html;

}  // namespace

// Omit group 1 drops the heading together with the table. The summary has a single data row, asked
// for as row 0.
void HtmlOverallBasicData(const HtmlBuild& b, HtmlPage& page) {
  if (b.Omitted(1)) return;
  b.Heading(page, 1);
  const tables::Table<int> t = SummaryTable(b.model, b.shown.Picture);
  page.OpenTable();
  page.Row(tables::Texts(t.Headings(kFormat)));
  page.Row(tables::Texts(t.Cells(0, kFormat)));
  page.CloseTable();
}

// The number is printed as given, without a range check, while the grade group's name and comment
// come from the model and don't depend on it.
void HtmlMaterialWiseBasicData(const HtmlBuild& b, HtmlPage& page, int material) {
  if (b.Omitted(1)) return;
  b.Heading(page, 1);
  page.OpenTable();
  page.Row({"表示材料No", "材質グループ", "グループコメント"});
  page.Row({Int(material), GradeGroupName(b.model), GradeGroupComment(b.model)});
  page.CloseTable();
}

// One row of labels and values in turn, with no heading row. The node text comes from the window's
// inputs and the plane name from the result pages.
void HtmlGridLineBasicData(const HtmlBuild& b, HtmlPage& page) {
  if (b.Omitted(1)) return;
  b.Heading(page, 1);
  page.OpenTable();
  page.Row({"基準節点番号=", b.in.Window.ToriNodeText, "通り面=", b.shown.ResultPages.ToriPlaneName});
  page.CloseTable();
}

// Either the block flag alone or the conditions and comment flags together drop the whole section.
// With only the conditions omitted, the heading is still written, because HtmlComment puts its
// table under it. With the default flags, group 26 set and 25 and 27 clear gives heading 17 and no
// conditions table.
void HtmlRemarks(const HtmlBuild& b, HtmlPage& page, const HtmlRemarkFlags& f) {
  if (b.Omitted(f.block) || (b.Omitted(f.conditions) && b.Omitted(f.comment))) return;
  b.Heading(page, f.heading);
  if (b.Omitted(f.conditions)) return;
  const ClcSettings& c = b.model.ClcSet;
  page.OpenTable();
  page.Row({"計算精度", "せん断応力算出条件"});
  // The accuracy name is followed by the division number in parentheses, so a TxtBunkatu of 10
  // ends the cell with "(10)".
  page.Row({c.SeidoName + "(" + Int(c.TxtBunkatu) + ")",
            c.ChkSendanVesnor != 0 ? "方向別せん断有効断面を使用" : "全断面を使用"});
  page.CloseTable();
}

namespace {

// The text goes in through CellHtml, as HtmlCommentText has already made it HTML. An empty comment
// is not tested for here; both callers do that first.
void CommentTable(const HtmlBuild& b, HtmlPage& page) {
  page.OpenTable();
  page.OpenRow();
  page.CellHtml(html::HtmlCommentText(b.model.Model.Comment));
  page.CloseRow();
  page.CloseTable();
}

}  // namespace

// Writes no heading of its own, so it belongs after HtmlRemarks called with the same flags.
// Whenever this function writes a table, neither the block nor the comment is omitted, and
// HtmlRemarks has then written the heading.
void HtmlComment(const HtmlBuild& b, HtmlPage& page, const HtmlRemarkFlags& f) {
  if (b.model.Model.Comment.empty() || b.Omitted(f.comment) || b.Omitted(f.block)) return;
  CommentTable(b, page);
}

// Tests no omit flag. Rows start at 0, so the grid's own heading row is copied like the others,
// and columns 0 to 8 give nine cells a row.
void HtmlSummaryTable(const HtmlBuild& b, HtmlPage& page) {
  b.Heading(page, 28);
  const platform::FlexGridModel& g = b.shown.Grids.GridShuukei;
  page.OpenTable();
  for (int r = 0; r < g.Rows(); ++r) {
    std::vector<std::string> row;
    for (int c = 0; c <= 8; ++c) row.push_back(Cell(g, r, c));
    page.Row(row);
  }
  page.CloseTable();
}

// Unlike HtmlComment, this leaves a text in place of a comment that is empty or omitted by group
// 39, and that text is written without a table.
void HtmlSummaryComment(const HtmlBuild& b, HtmlPage& page) {
  if (b.model.Model.Comment.empty() || b.Omitted(39)) {
    page.Raw("無し");
    return;
  }
  CommentTable(b, page);
}

// Rows are asked for by node number, 1 to Count, so the table follows the numbering of the model.
void HtmlNodeTable(const HtmlBuild& b, HtmlPage& page) {
  if (b.Omitted(2)) return;
  b.Heading(page, 2);
  const tables::Table<int> t = NodeDataTable(b.model, b.session.Settings, b.report.units);
  page.OpenTable();
  page.Row(tables::Texts(t.Headings(kFormat)));
  for (int n = 1; n <= b.model.Model.Nodes.Count; ++n) page.Row(tables::Texts(t.Cells(n, kFormat)));
  page.CloseTable();
}

namespace {

// Writes nothing, not even headings, when the model has no springs of the kind asked for. Rows are
// keyed by the node numbers EntryNodes gives, not by position in the spring table.
void SpringTable1(const HtmlBuild& b, HtmlPage& page, bool rotation) {
  const ModelTables& m = b.model.Model;
  const SpringTable& springs = rotation ? m.RotSprings : m.Springs;
  if (springs.Count <= 0) return;
  const tables::Table<int> t = SpringDataTable(m, b.report.units, rotation);
  page.OpenTable();
  page.Row(tables::Texts(t.Headings(kFormat)));
  for (const int node : EntryNodes(springs)) page.Row(tables::Texts(t.Cells(node, kFormat)));
  page.CloseTable();
}

}  // namespace

// Shares omit group 2 with the node table and writes no heading, so these tables read as a
// continuation of HtmlNodeTable.
void HtmlSpringTables(const HtmlBuild& b, HtmlPage& page) {
  if (b.Omitted(2)) return;
  SpringTable1(b, page, false);
  SpringTable1(b, page, true);
}

// Under group 2 and without a heading, like the springs; a model without forced displacements gets
// no empty table.
void HtmlForcedDisplacementTable(const HtmlBuild& b, HtmlPage& page) {
  const KyouseiTable& k = b.model.Model.Kyousei;
  if (b.Omitted(2) || k.Count <= 0) return;
  const tables::Table<int> t = ForcedDisplacementTable(k, b.report.units);
  page.OpenTable();
  page.Row(tables::Texts(t.Headings(kFormat)));
  for (const int node : EntryNodes(k)) page.Row(tables::Texts(t.Cells(node, kFormat)));
  page.CloseTable();
}

// Rows are keyed by the joint's index 1 to Count, not by a node number as in the spring tables.
void HtmlJointTable(const HtmlBuild& b, HtmlPage& page) {
  const SetugouTable& j = b.model.Model.Joints;
  if (b.Omitted(2) || j.Count <= 0) return;
  const tables::Table<int> t = JointDataTable(j, b.report.units);
  page.OpenTable();
  page.Row(tables::Texts(t.Headings(kFormat)));
  for (int i = 1; i <= j.Count; ++i) page.Row(tables::Texts(t.Cells(i, kFormat)));
  page.CloseTable();
}

void HtmlElementTable(const HtmlBuild& b, HtmlPage& page) {
  if (b.Omitted(3)) return;
  b.Heading(page, 3);
  const ModelTables& m = b.model.Model;
  const tables::Table<int> t = MemberDataTable(m);
  page.OpenTable();
  page.Row(tables::Texts(t.Headings(kFormat)));
  for (int e = 1; e <= m.Elems.Count; ++e) page.Row(tables::Texts(t.Cells(e, kFormat)));
  page.CloseTable();
}

namespace {

// A material table over the given materials, headed in one or two lines.
void MaterialTable(HtmlPage& page, const tables::Table<int>& t, const std::vector<int>& materials, bool twoLines) {
  page.OpenTable();
  // A two-line heading becomes two rows of the page, one for each line the table gives.
  if (twoLines) {
    for (const tables::Row& h : t.HeadingLines(kFormat)) page.Row(tables::Texts(h));
  } else {
    page.Row(tables::Texts(t.Headings(kFormat)));
  }
  // The list holds material numbers, which are the row keys themselves: {2, 5} writes the rows of
  // materials 2 and 5. An empty list leaves a table of headings only.
  for (const int m : materials) page.Row(tables::Texts(t.Cells(m, kFormat)));
  page.CloseTable();
}

// The four tables of the detailed layout over the given materials; the
// reference strengths and the second moments unless left out.
void DetailedMaterialTables(const HtmlBuild& b, HtmlPage& page, const std::vector<int>& materials, bool strengths,
                            bool moments) {
  const ReportBuild& r = b.report;
  MaterialTable(page, MaterialPropertyTable(r, false), materials, false);
  if (strengths) MaterialTable(page, MaterialStrengthTable(r), materials, true);
  MaterialTable(page, MaterialSectionTable(r), materials, false);
  if (moments) MaterialTable(page, MaterialMomentTable(r), materials, true);
}

}  // namespace

void HtmlMaterialTables(const HtmlBuild& b, HtmlPage& page) {
  if (b.Omitted(4)) return;
  b.Heading(page, 4);
  const MatTable& mats = b.model.Model.Materials;
  std::vector<int> used;
  // The whole table is searched, since materials in use may have gaps between them: with section
  // names on 1 and 4 only, used becomes {1, 4}.
  for (int m = 1; m <= kMaxMaterials; ++m) {
    if (!mats.Rec[m].SectionName.empty()) used.push_back(m);
  }
  // OutMat 0 selects the detailed layout. Groups 5 and 6 count only there; the one-line layout has
  // no parts to leave out.
  if (b.flags.OutMat == 0) {
    DetailedMaterialTables(b, page, used, !b.Omitted(5), !b.Omitted(6));
    return;
  }
  MaterialTable(page, OneLineMaterialTable(mats), used, false);
}

// Follows neither OutMat nor groups 5 and 6: the per-material page gets all four detailed tables.
// For material 0 they hold headings only.
void HtmlMaterialTablesOf(const HtmlBuild& b, HtmlPage& page, int material) {
  if (b.Omitted(4)) return;
  b.Heading(page, 4);
  // A material number outside the table has no row to show.
  const std::vector<int> one =
      material >= 1 && material <= kMaxMaterials ? std::vector<int>{material} : std::vector<int>{};
  DetailedMaterialTables(b, page, one, true, true);
}

}  // namespace frame
