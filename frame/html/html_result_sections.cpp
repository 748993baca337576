// The loads of the current load pattern and the node results: the largest
// total displacement, the displacements, the reactions and the forces the
// joints transfer, copied as the node and joint grids show them. The
// overall page marks large values and maxima after the value and may keep
// only the rows with a large value; the grid-line page lists the detail
// grid's rows as they are.

#include <array>

#include "common/basic/number_text.h"
#include "frame/html/html_sections.h"
#include "frame/report/input_data_tables.h"
#include "frame/report/report_member_tables.h"
#include "frame/report/value_marks.h"
#include "frame/results/result_text.h"

namespace frame {
namespace {

using platform::FlexGridModel;

constexpr int kFirstReactionCol = 8, kLastReactionCol = 14;

std::string Int(int v) { return basic::CStr(static_cast<std::int32_t>(v)); }
std::string Fat(double v) { return ReportBuild::Fat(v); }
constexpr tables::Format kFormat = tables::Format::Html;
double Value(const FlexGridModel& g, int r, int c) { return NumberOfText(Cell(g, r, c)); }

void HeaderFromGrid(HtmlPage& page, const FlexGridModel& g, std::vector<std::string> first, int from, int to) {
  for (int c = from; c <= to; ++c) first.push_back(Cell(g, 0, c));
  page.Row(first);
}

}  // namespace

void HtmlLoadPatternTable(const HtmlBuild& b, HtmlPage& page) {
  if (b.Omitted(7)) return;
  b.Heading(page, 5);
  const ModelTables& m = b.doc.Model;
  const int p = m.Patterns.Current;
  const std::array<std::string, 3>& g = b.in.Window.AccelerationTexts;
  const std::string name = p >= 1 && p <= kMaxLoadPatterns ? m.Patterns.Rec[p].Name : std::string();
  page.OpenTable();
  page.Row({"荷重PNo", "荷重パターン名称", "加速度ＧＸ(G)", "加速度ＧＹ(G)", "加速度ＧＺ(G)", "傾斜要素対象長さ(分布荷重)"});
  page.Row({Int(p), name, g[0], g[1], g[2], m.PLoadWork.InclinedBasis != 0 ? "実長" : "基準軸投影長"});
  page.CloseTable();
}

void HtmlPointLoadTable(const HtmlBuild& b, HtmlPage& page) {
  if (b.Omitted(7)) return;
  const ModelTables& m = b.doc.Model;
  const UnitLabels& u = b.report.units;
  const PatternLoads& loads = m.PLoadWork.Loads;
  const tables::Table<int> t = PointLoadTable(loads, u);
  page.OpenTable();
  page.Row(tables::Texts(t.Headings(kFormat)));
  for (int n = 1; n <= m.Nodes.Count; ++n) {
    if (HasPointLoad(loads, n)) page.Row(tables::Texts(t.Cells(n, kFormat)));
  }
  page.CloseTable();
}

void HtmlDistributedLoadTables(const HtmlBuild& b, HtmlPage& page) {
  if (b.Omitted(7)) return;
  const ModelTables& m = b.doc.Model;
  const PatternLoads& loads = m.PLoadWork.Loads;
  const std::string& k = b.report.units.PerLength;
  const tables::Table<int> t = DistributedLoadTable(m, b.report.units);
  page.OpenTable();
  page.Row(tables::Texts(t.Headings(kFormat)));
  for (int e = 1; e <= m.Elems.Count; ++e) {
    if (HasDistributedLoad(loads, e)) page.Row(tables::Texts(t.Cells(e, kFormat)));
  }
  page.CloseTable();

  if (loads.TrapCount <= 0) return;
  page.OpenTable();
  page.Row({"設定No", "始点節点", "終点節点", "台形分布荷重X" + k, "台形分布荷重Y" + k, "台形分布荷重Z" + k});
  for (int t = 1; t <= loads.TrapCount; ++t) {
    const std::array<double, 6>& v = loads.TrapValues[t];
    const std::array<std::int16_t, 2>& nodes = loads.TrapNodes[t];
    page.Row({Int(t), Int(nodes[0]), "", Fat(v[0]), Fat(v[1]), Fat(v[2])});
    page.Row({"", "", Int(nodes[1]), Fat(v[3]), Fat(v[4]), Fat(v[5])});
  }
  page.CloseTable();
}

void HtmlMaxDisplacementTable(const HtmlBuild& b, HtmlPage& page) {
  if (b.Omitted(8)) return;
  b.Heading(page, 6);
  const std::array<std::string, 4>& m = b.doc.ResultPages.LblDeltaMax;
  const UnitLabels& u = b.report.units;
  page.OpenTable();
  page.Row({"最大総変位" + u.Displacement + "=" + m[0], "発生Ｘ座標" + u.Length + "=" + m[1],
            "発生Ｙ座標" + u.Length + "=" + m[2], "発生Ｚ座標" + u.Length + "=" + m[3]});
  page.CloseTable();
}

void HtmlDisplacementTable(const HtmlBuild& b, HtmlPage& page) {
  if (b.Omitted(9) || b.Omitted(10)) return;
  b.Heading(page, 7);
  const FlexGridModel& g = b.doc.Grids.GridNode;
  const DataFileTemplate& t = b.report.tpl;
  // The largest total displacement on the basis the cells show.
  const double dmax = ShownMaxDisplacement(b.doc);
  page.OpenTable();
  HeaderFromGrid(page, g, {"節点No"}, 1, 7);
  for (int r = 1; r < g.Rows(); ++r) {
    const double v = Value(g, r, 1);
    if (t.DispFilter.On && !AbovePercent(v, dmax, t.DispFilter.Percent)) continue;
    const std::string mark = MarkText(MarkOf(v, dmax, t.DispMark, t.MaxMark), t.DispMark, t.MaxMark);
    page.OpenRow();
    page.Cell(Cell(g, r, 0));
    page.Cell(Cell(g, r, 1), mark);
    for (int c = 2; c <= 7; ++c) page.Cell(Cell(g, r, c));
    page.CloseRow();
  }
  page.CloseTable();
}

namespace {

void ReactionTable(const HtmlBuild& b, HtmlPage& page) {
  b.Heading(page, 8);
  const FlexGridModel& g = b.doc.Grids.GridNode;
  const DataFileTemplate& t = b.report.tpl;
  page.OpenTable();
  HeaderFromGrid(page, g, {"節点No"}, kFirstReactionCol, kLastReactionCol);
  for (int r = 1; r < g.Rows(); ++r) {
    if (!ReactionShownRow(b.doc, g, r)) continue;
    std::array<std::string, kLastReactionCol + 1> marks;
    bool passes = !t.ReactionFilter.On;
    for (int c = kFirstReactionCol; c <= kLastReactionCol; ++c) {
      const double v = Value(g, r, c);
      // Each column is measured against its own maximum.
      const double max = ReactionColumnMax(b.doc, c);
      if (t.ReactionFilter.On && AbovePercent(v, max, t.ReactionFilter.Percent)) passes = true;
      marks[static_cast<std::size_t>(c)] = MarkText(MarkOf(v, max, t.ReactionMark, t.MaxMark), t.ReactionMark, t.MaxMark);
    }
    if (!passes) continue;
    page.OpenRow();
    page.Cell(Cell(g, r, 0));
    for (int c = kFirstReactionCol; c <= kLastReactionCol; ++c) page.Cell(Cell(g, r, c), marks[static_cast<std::size_t>(c)]);
    page.CloseRow();
  }
  page.CloseTable();
}

void TransferForceTable(const HtmlBuild& b, HtmlPage& page) {
  const int joints = b.doc.Model.Joints.Count;
  if (b.Omitted(41) || joints <= 0) return;
  b.Heading(page, 41);
  const FlexGridModel& g = b.doc.Grids.GridSetuLoad;
  page.OpenTable();
  HeaderFromGrid(page, g, {"節点No1", "節点No2", "接合条件"}, 3, 10);
  for (int r = 1; r <= joints && r < g.Rows(); ++r) {
    std::vector<std::string> row;
    for (int c = 0; c <= 10; ++c) row.push_back(Cell(g, r, c));
    page.Row(row);
  }
  page.CloseTable();
}

}  // namespace

void HtmlReactionTables(const HtmlBuild& b, HtmlPage& page) {
  if (b.Omitted(9)) return;
  if (!b.Omitted(11)) ReactionTable(b, page);
  TransferForceTable(b, page);
}

void HtmlGridLineDisplacementTable(const HtmlBuild& b, HtmlPage& page) {
  if (b.Omitted(9) || b.Omitted(10)) return;
  b.Heading(page, 7);
  const FlexGridModel& g = b.doc.Grids.GridNode2;
  page.OpenTable();
  HeaderFromGrid(page, g, {"節点No"}, 1, 7);
  for (int r = 1; r < g.Rows(); ++r) {
    std::vector<std::string> row;
    for (int c = 0; c <= 7; ++c) row.push_back(Cell(g, r, c));
    page.Row(row);
  }
  page.CloseTable();
}

void HtmlGridLineReactionTable(const HtmlBuild& b, HtmlPage& page) {
  if (b.Omitted(9) || b.Omitted(11)) return;
  b.Heading(page, 8);
  const FlexGridModel& g = b.doc.Grids.GridNode2;
  const DataFileTemplate& t = b.report.tpl;
  page.OpenTable();
  HeaderFromGrid(page, g, {"節点No"}, kFirstReactionCol, kLastReactionCol);
  for (int r = 1; r < g.Rows(); ++r) {
    if (!ReactionShownRow(b.doc, g, r)) continue;
    bool passes = !t.ReactionFilter.On;
    for (int c = kFirstReactionCol; c <= kLastReactionCol; ++c) {
      if (t.ReactionFilter.On && AbovePercent(Value(g, r, c), ReactionColumnMax(b.doc, c), t.ReactionFilter.Percent)) {
        passes = true;
      }
    }
    if (!passes) continue;
    std::vector<std::string> row{Cell(g, r, 0)};
    for (int c = kFirstReactionCol; c <= kLastReactionCol; ++c) row.push_back(Cell(g, r, c));
    page.Row(row);
  }
  page.CloseTable();
}

}  // namespace frame
