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
#include "frame/report/value_marks.h"

namespace frame {
namespace {

using platform::FlexGridModel;

struct MemberSection {
  int heading;     // its heading number
  int group;       // the omit flag of its group (13 member forces, 20 equivalent and combined)
  int own;         // its own omit flag
  int safetyFlag;  // the omit flag that leaves out the safety factors (when 1)
  std::vector<int> cols;
  bool torsion = false;     // one record per member
  bool equivalent = false;  // left out when the equivalent stresses are not used
};

const std::vector<MemberSection> kSections{
    {10, 13, 15, 14, {3, 4, 5, 6, 7, 8}},
    {11, 13, 16, 14, {9, 10, 11}, true},
    {12, 13, 17, 14, {12, 13, 14, 15, 16, 17}},
    {13, 13, 18, 14, {18, 19, 20, 21, 22, 23}},
    {14, 20, 22, 21, {24, 25, 26, 27, 28, 29}, false, true},
    {15, 20, 23, 21, {30, 31, 32}, false, true},
    {16, 20, 24, 21, {33, 34, 35, 36, 37, 38}},
};

bool SafetyColumn(int c) {
  for (const int s : {5, 8, 11, 14, 17, 20, 23, 26, 29, 32, 34, 36, 38}) {
    if (c == s) return true;
  }
  return false;
}

// The buckling columns of the axial section: length, buckling load and its
// safety factor.
bool BucklingColumn(int c) { return c >= 21 && c <= 23; }
constexpr int kBucklingFlag = 19;

void Section(CsvBuild& b, const MemberSection& s) {
  if (s.equivalent && b.doc.ClcSet.ChkCompStress != 0) return;
  if (b.Omitted(s.group) || b.Omitted(s.own)) return;
  b.Heading(s.heading);
  const FlexGridModel& g = b.doc.Grids.GridForce;
  const DataFileTemplate& t = b.report.tpl;
  const bool tmpl = !b.Complete();
  const bool marks = tmpl && (t.StressMark.On || t.MaxMark.On);
  std::vector<int> cols;
  for (const int c : s.cols) {
    if (tmpl && SafetyColumn(c) && b.flags.NotOutFlg.at(static_cast<std::size_t>(s.safetyFlag)) == 1) continue;
    if (tmpl && BucklingColumn(c) && b.flags.NotOutFlg.at(kBucklingFlag) == 1) continue;
    cols.push_back(c);
  }
  CsvRecord header{"要素No", "節点No", "材料No"};
  for (const int c : cols) {
    header.Text(Cell(g, 0, c));
    if (marks && IsStressColumn(c)) header.Text("");
  }
  b.Add(header);
  for (int r = 1; r < g.Rows(); ++r) {
    if (s.torsion && !HasTorsion(g, r)) continue;
    MemberRowTest test;
    test.passes = true;
    if (tmpl) test = TestMemberRow(b.doc, t, g, r, s.cols);
    if (!test.passes) continue;
    CsvRecord row{Cell(g, r, 0), s.torsion ? MemberEndsField(b.doc, g, r) : Cell(g, r, 1), Cell(g, r, 2)};
    for (const int c : cols) {
      row.Text(Cell(g, r, c));
      if (!marks || !IsStressColumn(c)) continue;
      row.Text(MarkCell(test.marks[c], t.StressMark, t.MaxMark));
    }
    b.Add(row);
  }
}

}  // namespace

void CsvMemberSections(CsvBuild& b) {
  for (const MemberSection& s : kSections) Section(b, s);
}

}  // namespace frame
