/*
 * Describes each input data table as a list of columns, where a column pairs a heading with a
 * function that turns a record number into a cell. Building a table reads no rows: the caller
 * chooses the records, using the entry-node and load tests here, and the cells are computed when a
 * record is asked for. The column functions hold references into the model, the loads or the
 * picture, so those objects must outlive the table. Headings, units and the few settings copied at
 * build time stay as they were, so a change of units needs a new table.
 */
#include "frame/report/input_data_tables.h"

#include <array>
#include <utility>

#include "common/basic/number_text.h"
#include "common/tables/seq_row.h"
#include "frame/document/grade_group_names.h"
#include "frame/report/report_data_sections.h"
#include "frame/results/node_result_grid.h"
#include "frame/results/result_text.h"

namespace frame {

namespace {

using tables::Column;
using tables::Format;

tables::Cell TextCell(std::string text) { return tables::Cell::Of(std::move(text)); }
tables::Cell IntCell(int value) { return tables::Cell::Integer(value); }
tables::Cell RealCell(double value) { return tables::Cell::Real(value); }
// The input tables' display text of a coordinate, a constant or a load.
tables::Cell Fat(double v) { return TextCell(ReportBuild::Fat(v)); }

// Shared by both entry tables, whose entries count from 1. The range test protects the columns
// that later index by node number. Order and duplicates are kept: entry nodes 5, 0, 5 give 5, 5.
template <class Entries>
std::vector<int> GuardedEntryNodes(const Entries& t) {
  std::vector<int> nodes;
  for (int i = 1; i <= t.Count; ++i) {
    const int node = t.EntryNode[i];
    if (node >= 1 && node <= kMaxNodes) nodes.push_back(node);
  }
  return nodes;
}

}  // namespace

ReportRow ReportFields(const tables::Row& row) {
  ReportRow out;
  out.reserve(row.size());
  // The texts are moved out of the field list, which is used for nothing else, and the bare flag
  // travels with each so that numbers stay unquoted.
  for (tables::SeqField& f : tables::SeqFields(row)) out.push_back({std::move(f.Text), f.Bare});
  return out;
}

tables::Table<int> SummaryTable(const FrameModel& model, const PictureView& picture) {
  // No column looks at its record number, so each record rendered repeats the same row.
  return tables::Table<int>({
      {"節点数", [&model](int) { return IntCell(model.Model.Nodes.Count); }},
      {"要素数", [&model](int) { return IntCell(model.Model.Elems.Count); }},
      {"総質量(kg)", [&picture](int) { return TextCell(picture.LblJuryo); }},
      {"材質グループ", [&model](int) { return TextCell(GradeGroupName(model)); }},
      {"グループコメント", [&model](int) { return TextCell(GradeGroupComment(model)); }},
  });
}

tables::Table<int> NodeDataTable(const FrameModel& model, const FrameSettings& settings, const UnitLabels& u) {
  const NodeTable& nodes = model.Model.Nodes;
  // Copied into the node column when the table is built, unlike the node values, which are read
  // for each cell.
  const bool flags = settings.ImgSet.ChkFlag == 1;
  return tables::Table<int>({
      {"節点No", [&nodes, flags](int n) { return TextCell(NodeLabel(n, nodes.Rec[n].Flag, flags)); }},
      {"X座標" + u.Length, [&nodes](int n) { return Fat(nodes.Rec[n].X); }},
      {"Y座標" + u.Length, [&nodes](int n) { return Fat(nodes.Rec[n].Y); }},
      {"Z座標" + u.Length, [&nodes](int n) { return Fat(nodes.Rec[n].Z); }},
      {"支持の種類", [&nodes](int n) { return TextCell(nodes.Rec[n].SupportKind); }},
      {"質量" + u.Mass, [&nodes](int n) { return TextCell(basic::PlainNumberText(nodes.Rec[n].Mass)); }},
      {"注目フラグ", [&nodes](int n) { return TextCell(nodes.Rec[n].Flag); }},
  });
}

bool CentreOfGravityShown(const FrameModel& model) { return model.Juusin.Valid == 1 && model.Juusin.Show == 1; }

tables::Row CentreOfGravityRow(const JuusinResult& cg) {
  // Seven cells to match the seven columns of the node table: the marker text falls under the
  // support kind, and the mass and flag columns stay blank. A column added there needs a cell
  // here.
  return {TextCell("CG"), Fat(cg.X), Fat(cg.Y), Fat(cg.Z), TextCell("<重心座標"), TextCell(""), TextCell("")};
}

tables::Table<int> SpringDataTable(const ModelTables& m, const UnitLabels& u, bool rotation) {
  // The constants are indexed by node number, not by entry number, so the records to pass are
  // those EntryNodes returns.
  const SpringTable& t = rotation ? m.RotSprings : m.Springs;
  const std::string& unit = rotation ? u.RotSpring : u.PerLength;
  std::vector<Column<int>> columns{
      {rotation ? "回転バネ支持節点No" : "バネ支持節点No", [](int node) { return IntCell(node); }}};
  const std::array<const char*, 3> axes{"Ｘ軸バネ定数", "Ｙ軸バネ定数", "Ｚ軸バネ定数"};
  for (std::size_t a = 0; a < axes.size(); ++a) {
    // The axis index is captured by value because the loop variable is gone by the time a cell is
    // computed; only the table itself is held by reference.
    columns.push_back({axes[a] + unit, [&t, a](int node) { return Fat(t.K[node][a]); }});
  }
  return tables::Table<int>(std::move(columns));
}

tables::Table<int> ForcedDisplacementTable(const KyouseiTable& t, const UnitLabels& u) {
  std::vector<Column<int>> columns{{"強制変位節点No", [](int node) { return IntCell(node); }}};
  // The order of the headings must follow the order of the stored values: 0 to 2 are
  // displacements, 3 to 5 rotations, each with its own unit.
  const std::array<std::string, 6> headings{"DfX" + u.Displacement, "DfY" + u.Displacement, "DfZ" + u.Displacement,
                                            "AfX" + u.Rotation,     "AfY" + u.Rotation,     "AfZ" + u.Rotation};
  for (std::size_t k = 0; k < headings.size(); ++k) {
    // The values are passed on as the texts the table stores, without the number formatting the
    // spring constants get.
    columns.push_back({headings[k], [&t, k](int node) { return TextCell(t.Values[node][k]); }});
  }
  return tables::Table<int>(std::move(columns));
}

std::vector<int> EntryNodes(const SpringTable& t) { return GuardedEntryNodes(t); }
std::vector<int> EntryNodes(const KyouseiTable& t) { return GuardedEntryNodes(t); }

tables::Table<int> JointDataTable(const SetugouTable& t, const UnitLabels& u) {
  const std::string& l = u.Length;
  return tables::Table<int>({
      {"接合節点No1", [&t](int j) { return IntCell(t.Rec[j].Node1); }},
      {"接合節点No2", [&t](int j) { return IntCell(t.Rec[j].Node2); }},
      {"Ｘ座標" + l, [&t](int j) { return RealCell(t.Rec[j].X); }},
      {"Ｙ座標" + l, [&t](int j) { return RealCell(t.Rec[j].Y); }},
      {"Ｚ座標" + l, [&t](int j) { return RealCell(t.Rec[j].Z); }},
      {"接合条件", [&t](int j) { return TextCell(JointConditionName(t.Rec[j])); }},
  });
}

tables::Table<int> MemberDataTable(const ModelTables& m) {
  const ElemTable& elems = m.Elems;
  const std::string reversal = m.Materials.AngleReversal == 1 ? "反転有り" : "反転無し";
  Column<int> angle{"回転角(deg)", [&elems](int e) { return RealCell(elems.Rec[e].Angle); }};
  // Report and web pages join the reversal text to the angle heading, so the separate reversal
  // column below, which has a heading but no cell function, is left out of those two formats. CSV
  // keeps the plain heading with its trailing space.
  angle.In(Format::Report, "回転角(deg) " + reversal).In(Format::Csv, "回転角(deg) ").In(Format::Html, "回転角(deg)" + reversal);
  return tables::Table<int>({
      {"要素No", [](int e) { return IntCell(e); }},
      {"始点節点", [&elems](int e) { return IntCell(elems.Rec[e].StartNode); }},
      {"終点節点", [&elems](int e) { return IntCell(elems.Rec[e].EndNode); }},
      {"材料No", [&elems](int e) { return IntCell(elems.Rec[e].Material); }},
      angle,
      {reversal, nullptr, {Format::Report, Format::Html}},
  });
}

tables::Table<int> CurrentPatternTable(const ModelTables& m, const std::array<std::string, 3>& g) {
  const LoadPatternTable& patterns = m.Patterns;
  // A local string, so its column captures it by value; the accelerations are captured by
  // reference and the caller's array must stay alive.
  const std::string basis = m.PLoadWork.InclinedBasis != 0 ? "実長" : "基準軸投影長";
  std::vector<Column<int>> columns{
      {"荷重PNo", [](int p) { return IntCell(p); }},
      {"荷重パターン名称",
       [&patterns](int p) { return TextCell(p >= 1 && p <= kMaxLoadPatterns ? patterns.Rec[p].Name : ""); }},
  };
  for (std::size_t a = 0; a < 3; ++a) {
    const std::string axis = a == 0 ? "ＧＸ" : a == 1 ? "ＧＹ" : "ＧＺ";
    columns.push_back({"加速度" + axis + "(G)", [&g, a](int) { return TextCell(g[a]); }});
  }
  columns.push_back({"傾斜要素対象長さ(分布荷重)", [basis](int) { return TextCell(basis); }});
  return tables::Table<int>(std::move(columns));
}

tables::Table<int> PointLoadTable(const PatternLoads& loads, const UnitLabels& u) {
  std::vector<Column<int>> columns{{"節点No", [](int n) { return IntCell(n); }}};
  for (std::size_t a = 0; a < 3; ++a) {
    // Adding the index to 'X' gives X, Y and Z for 0, 1 and 2.
    const std::string axis(1, static_cast<char>('X' + a));
    columns.push_back({"集中荷重" + axis + u.Force, [&loads, a](int n) { return Fat(loads.PointLoad[n][a]); }});
  }
  for (std::size_t a = 0; a < 3; ++a) {
    const std::string axis(1, static_cast<char>('X' + a));
    Column<int> moment{"ﾓｰﾒﾝﾄ荷重" + axis + u.Moment, [&loads, a](int n) { return Fat(loads.MomentLoad[n][a]); }};
    moment.In(Format::Html, "モーメント荷重" + axis + u.Moment);
    columns.push_back(std::move(moment));
  }
  return tables::Table<int>(std::move(columns));
}

bool HasPointLoad(const PatternLoads& loads, int node) {
  const std::array<double, 3>& f = loads.PointLoad[node];
  const std::array<double, 3>& q = loads.MomentLoad[node];
  // Compares each component exactly with zero, so a tiny load still lists the node, and loads of 5
  // and -5 on two axes do not cancel out.
  return !(f[0] == 0 && f[1] == 0 && f[2] == 0 && q[0] == 0 && q[1] == 0 && q[2] == 0);
}

tables::Table<int> DistributedLoadTable(const ModelTables& m, const UnitLabels& u) {
  const ElemTable& elems = m.Elems;
  const PatternLoads& loads = m.PLoadWork.Loads;
  // Writes a node or material number as text rather than as an integer cell. The columns copy this
  // helper, since it is local to the function.
  const auto number = [](int v) { return TextCell(basic::CStr(static_cast<std::int32_t>(v))); };
  std::vector<Column<int>> columns{
      {"要素No", [](int e) { return IntCell(e); }},
      {"始点節点", [&elems, number](int e) { return number(elems.Rec[e].StartNode); }},
      {"終点節点", [&elems, number](int e) { return number(elems.Rec[e].EndNode); }},
      {"材料No", [&elems, number](int e) { return number(elems.Rec[e].Material); }},
  };
  for (std::size_t a = 0; a < 3; ++a) {
    const std::string axis(1, static_cast<char>('X' + a));
    columns.push_back({"分布荷重" + axis + u.PerLength, [&loads, a](int e) { return Fat(loads.DistLoad[e][a]); }});
  }
  return tables::Table<int>(std::move(columns));
}

bool HasDistributedLoad(const PatternLoads& loads, int member) {
  const std::array<double, 3>& w = loads.DistLoad[member];
  // One nonzero component is enough; as with point loads there is no tolerance.
  return !(w[0] == 0 && w[1] == 0 && w[2] == 0);
}

tables::Table<TrapezoidLine> TrapezoidLoadTable(const PatternLoads& loads, const UnitLabels& u) {
  // Gives the node number only on the line of the matching end, so a start line leaves the end
  // node blank and an end line leaves the start node blank.
  const auto node = [&loads](const TrapezoidLine& l, int end) {
    const auto n = static_cast<std::size_t>(end);
    return TextCell(l.End == end ? basic::CStr(static_cast<std::int32_t>(loads.TrapNodes[l.Set][n])) : "");
  };
  std::vector<Column<TrapezoidLine>> columns{
      {"設定No", [](const TrapezoidLine& l) { return l.End == 0 ? IntCell(l.Set) : TextCell(""); }},
      {"始点節点", [node](const TrapezoidLine& l) { return node(l, 0); }},
      {"終点節点", [node](const TrapezoidLine& l) { return node(l, 1); }},
      {"", [](const TrapezoidLine&) { return TextCell(""); }, {Format::Csv, Format::TabText, Format::Html}},
  };
  for (std::size_t a = 0; a < 3; ++a) {
    const std::string axis(1, static_cast<char>('X' + a));
    columns.push_back({"台形分布荷重" + axis + u.PerLength, [&loads, a](const TrapezoidLine& l) {
                         // A set stores its six values as X, Y, Z at the start and then at the
                         // end: Y at the end is 1 + 3 * 1 = index 4. End must therefore be 0 or 1.
                         return Fat(loads.TrapValues[l.Set][a + 3 * static_cast<std::size_t>(l.End)]);
                       }});
  }
  return tables::Table<TrapezoidLine>(std::move(columns));
}

}  // namespace frame
