// The member results of the main page, copied as the member-force grid
// shows them: bending, torsion (one record per member, with its node
// pair), shear, axial force and buckling, equivalent bending and torsion,
// and the combined stresses. The template variant may leave out sections,
// the safety factors and the buckling columns, marks large stresses and
// maxima in a field after the stress, and may keep only the rows with a
// large stress; the marks and the filter are the report's own rule.

#include <vector>

#include "frame/csv/csv_sections.h"
#include "frame/report/report_member_tables.h"
#include "frame/report/result_data_tables.h"
#include "frame/report/value_marks.h"

namespace frame {
namespace {

using platform::FlexGridModel;

struct MemberSection {
  const MemberTable& table;
  int heading;     // its heading number
  int group;       // the omit flag of its group (13 member forces, 20 equivalent and combined)
  int own;         // its own omit flag
  int safetyFlag;  // the omit flag that leaves out the safety factors (when 1)
  std::vector<int> cols;
  bool torsion = false;     // one record per member
  bool equivalent = false;  // left out when the equivalent stresses are not used
};

const std::vector<MemberSection>& Sections() {
  const std::vector<MemberTable>& m = kMemberTables;
  static const std::vector<MemberSection> sections{
      {m[0], 10, 13, 15, 14, MemberTableColumns(m[0])},
      {m[1], 11, 13, 16, 14, MemberTableColumns(m[1]), true},
      {m[2], 12, 13, 17, 14, MemberTableColumns(m[2])},
      {m[3], 13, 13, 18, 14, MemberTableColumns(m[3])},
      {m[4], 14, 20, 22, 21, MemberTableColumns(m[4]), false, true},
      {m[5], 15, 20, 23, 21, MemberTableColumns(m[5]), false, true},
      {m[6], 16, 20, 24, 21, MemberTableColumns(m[6])},
  };
  return sections;
}

constexpr int kBucklingFlag = 19;

void Section(CsvBuild& b, const MemberSection& s) {
  if (s.equivalent && b.model.ClcSet.ChkCompStress != 0) return;
  if (b.Omitted(s.group) || b.Omitted(s.own)) return;
  b.Heading(s.heading);
  const FlexGridModel& g = b.shown.Grids.GridForce;
  const DataFileTemplate& t = b.report.tpl;
  const bool tmpl = !b.Complete();
  const bool marks = tmpl && (t.StressMark.On || t.MaxMark.On);
  std::vector<int> cols;
  for (const int c : s.cols) {
    if (tmpl && IsSafetyColumn(c) && b.flags.NotOutFlg.at(static_cast<std::size_t>(s.safetyFlag)) == 1) continue;
    if (tmpl && IsBucklingColumn(c) && b.flags.NotOutFlg.at(kBucklingFlag) == 1) continue;
    cols.push_back(c);
  }
  const tables::Table<int> table = MemberResultTable(b.model, g, s.table, cols);
  b.Add(table.Headings(tables::Format::Csv, marks));
  const auto mark = [&](const tables::Column<int>& c, int r) {
    return MarkCell(ResultMark(b.model, b.session, b.shown.ResultPages, t, ResultKind::Stress, g, r, c.Source),
                    t.StressMark, t.MaxMark);
  };
  for (int r = 1; r < g.Rows(); ++r) {
    if (s.torsion && !HasTorsion(g, r)) continue;
    if (tmpl && !TestMemberRow(b.shown.ResultPages, t, g, r, s.cols).passes) continue;
    b.Add(marks ? tables::MarksInCells(table.MarkedCells(r, tables::Format::Csv, mark))
                : table.Cells(r, tables::Format::Csv));
  }
}

}  // namespace

void CsvMemberSections(CsvBuild& b) {
  for (const MemberSection& s : Sections()) Section(b, s);
}

}  // namespace frame
