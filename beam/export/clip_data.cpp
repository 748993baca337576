#include "beam/export/clip_data.h"

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "beam/export/output_tables.h"
#include "common/basic/number_text.h"

namespace beam {
namespace {

constexpr tables::Format kTab = tables::Format::TabText;

// The rows of the text: cells joined by TAB, each row ended by CR LF. A
// cell's own TABs and line breaks are carried as they stand (the comment
// continues over several rows), as the spreadsheet's paste reads them.
class TabText {
 public:
  void Row(const std::vector<std::string>& cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
      if (i > 0) text_ += '\t';
      text_ += cells[i];
    }
    text_ += "\r\n";
  }
  void Row(const tables::Row& cells) { Row(tables::Texts(cells)); }
  // A table's heading row, then the rows of the records.
  void Table(const BeamTable& table, const std::vector<int>& records) {
    for (const tables::Row& row : TableRows(table, records, kTab)) Row(row);
  }
  void Empty() { text_ += "\r\n"; }
  std::string Take() { return std::move(text_); }

 private:
  std::string text_;
};

std::string Plain(double v) { return basic::CStr(v); }
std::string Plain(int v) { return basic::CStr(static_cast<std::int32_t>(v)); }

// The copy of the node grid: its texts under the node table's headings.
void Kind0(TabText& t, const BeamModel& m, const BeamOutputView& v) {
  t.Row(NodeDataTable(m, v).Headings(kTab));
  for (std::size_t r = 0; r < v.NodeGrid.size(); ++r) {
    std::vector<std::string> cells(v.NodeGrid[r].begin(), v.NodeGrid[r].end());
    // The last node has no span to its right: its material cell reads 1,
    // as the paste takes a missing material.
    cells.push_back(r < v.ElemMaterial.size() && r + 1 < v.NodeGrid.size() ? v.ElemMaterial[r] : "1");
    t.Row(cells);
  }
  t.Empty();
  for (const std::string& s : v.SupportList) t.Row({"", "", s});
}

// The copy of the moving-condition grid.
void Kind1(TabText& t, const BeamModel& m, const BeamOutputView& v) {
  t.Row(MoveNodeDataTable(m, v, MoveTableUse::GridCopy).Headings(kTab));
  for (const auto& row : v.MoveGrid) t.Row(std::vector<std::string>(row.begin(), row.end()));
  t.Empty();
  for (const std::string& s : v.MoveSupportList) t.Row({"", "", "", "", s});
}

void Kind2(TabText& t, const BeamOutputView& v) {
  for (const ResultGridRow& row : v.Results.Cells) t.Row(std::vector<std::string>(row.begin(), row.end()));
}

// Every pattern as it is stored, its loads at every node.
void Kind4(TabText& t, const BeamModel& m, const BeamOutputView& v) {
  const BeamTable patterns = StoredPatternTable(m);
  const tables::Row pointHeadings = PointLoadTable(m, v).Headings(kTab);
  for (int p = 1; p <= kMaxLoadPatterns; ++p) {
    const BeamLoadSet& loads = LoadsOfPattern(m, p);
    t.Table(patterns, {p});
    t.Row(pointHeadings);
    for (int n = 1; n <= m.Nodes.Count; ++n) t.Row({Plain(n), Plain(loads.P[n]), Plain(loads.M[n])});
    t.Table(StoredDistributedLoadTable(m, v, p), RecordsUpTo(loads.TrapCount));
  }
}

// The heading row of block k (heading h) unless the template leaves it out.
void Heading(TabText& t, const BeamOutTemplate& tpl, int h) {
  if (tpl.NotOutKomoku[static_cast<std::size_t>(h)] == 0) t.Row({tpl.Komoku[static_cast<std::size_t>(h)]});
}

void Kind10(TabText& t, const BeamModel& m, const BeamOutputView& v, const BeamOutTemplate& tpl) {
  const auto on = [&](int k) { return tpl.NotOutPut[static_cast<std::size_t>(k)] == 0; };
  t.Row(TitleTable(v).Paired(0, kTab));
  if (on(1)) {
    Heading(t, tpl, 1);
    t.Row(GeneralTable(m, v).Paired(0, kTab));
  }
  if (on(2)) {
    Heading(t, tpl, 2);
    t.Table(NodeDataTable(m, v), RecordsUpTo(m.Nodes.Count));
  }
  if (on(3)) {
    Heading(t, tpl, 3);
    t.Table(tpl.OutMat != 0 ? MaterialLineTable(m) : MaterialTable(m, v), MaterialsWithSection(m));
  }
  if (on(4)) {
    Heading(t, tpl, 4);
    t.Table(PatternTable(m, v), {v.Pattern});
    t.Table(PointLoadTable(m, v), LoadedNodes(m));
    t.Table(DistributedLoadTable(m, v), RecordsUpTo(m.LoadWork.TrapCount));
  }
  if (on(5)) {
    Heading(t, tpl, 5);
    if (m.MoveNodes.Count >= 1) {
      t.Table(MoveNodeDataTable(m, v), MoveConditions(m, v));
    }
  }
  if (on(6)) {
    Heading(t, tpl, 6);
    for (const int row : {1, 2}) t.Row(MaximaTable(v, row).Paired(0, kTab));
  }
  if (on(7)) {
    Heading(t, tpl, 7);
    for (const tables::Row& row : ResultTableRows(m, v, tpl, kTab)) t.Row(row);
  }
  if (on(9)) {
    Heading(t, tpl, 8);
    if (on(10)) t.Row(RemarksTable(v).Paired(0, kTab));
    if (on(11)) t.Row(CommentTable(v).Paired(0, kTab));
  }
}

}  // namespace

std::string MakeClipData(int kind, const BeamModel& model, const BeamOutputView& view, const BeamOutTemplate& tpl) {
  TabText t;
  switch (kind) {
    case 0: Kind0(t, model, view); break;
    case 1: Kind1(t, model, view); break;
    case 2: Kind2(t, view); break;
    case 3: t.Table(MaterialNameTable(model), RecordsUpTo(kMaxMaterials)); break;
    case 4: Kind4(t, model, view); break;
    case 10: Kind10(t, model, view, tpl); break;
    default: break;
  }
  return t.Take();
}

std::string MakeClipData(const BeamModel& model, ClipLayout layout) {
  return MakeClipData(static_cast<int>(layout), model, InputTablesViewOf(model), BeamOutTemplate{});
}

}  // namespace beam
