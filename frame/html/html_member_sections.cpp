// The member results of the current load pattern: the maxima of bending
// and shear, then the bending, torsion, shear, axial force and buckling,
// equivalent bending and torsion, and combined stress tables, copied as the
// member-force grids show them. The overall page marks large values and
// maxima after the value; the overall and grid-line pages may keep only
// the rows with a large stress and leave out the safety-factor and
// buckling columns; the per-material page writes every column plainly.

#include <array>

#include "frame/html/html_sections.h"
#include "frame/report/report_member_tables.h"
#include "frame/report/result_data_tables.h"

namespace frame {
namespace {

using platform::FlexGridModel;

enum class RowTest { Every, Torsion, ShearText, AxialText };

struct MemberTableRule {
  std::size_t table;        // in kMemberTables
  std::array<int, 2> omit;  // either flag leaves the table out
  int heading;
  int safetyOmit;              // leaves out the safety factors on the overall and grid-line pages
  bool equivalent = false;     // left out without equivalent stresses
  bool bracketMarks = false;   // marks written between parentheses
  RowTest overallRows = RowTest::Every;
  RowTest materialRows = RowTest::Every;
};

// The buckling columns are left out on the overall and grid-line pages by
// their own flag.
constexpr int kBucklingOmit = 19;

const MemberTableRule kBending{0, {13, 15}, 10, 14};
const MemberTableRule kTorsion{1, {13, 16}, 11, 14, false, false, RowTest::Torsion, RowTest::Torsion};
const MemberTableRule kShear{2, {13, 17}, 12, 14, false, false, RowTest::Every, RowTest::ShearText};
const MemberTableRule kAxial{3, {13, 18}, 13, 14, false, false, RowTest::Every, RowTest::AxialText};
const MemberTableRule kEquivalentBending{4, {20, 22}, 14, 21, true};
const MemberTableRule kEquivalentTorsion{5, {20, 23}, 15, 21, true, true};
const MemberTableRule kCombined{6, {20, 24}, 16, 21, false, true};

using MemberPage = HtmlMemberPage;

const MemberTableRule& TableOf(HtmlMemberKind kind) {
  switch (kind) {
    case HtmlMemberKind::Bending: return kBending;
    case HtmlMemberKind::Torsion: return kTorsion;
    case HtmlMemberKind::Shear: return kShear;
    case HtmlMemberKind::Axial: return kAxial;
    case HtmlMemberKind::EquivalentBending: return kEquivalentBending;
    case HtmlMemberKind::EquivalentTorsion: return kEquivalentTorsion;
    case HtmlMemberKind::Combined: break;
  }
  return kCombined;
}

const FlexGridModel& GridOf(const ShownView& shown, MemberPage page) {
  switch (page) {
    case MemberPage::Overall: return shown.Grids.GridForce;
    case MemberPage::MaterialWise: return shown.Grids.GridForce3;
    case MemberPage::GridLine: break;
  }
  return shown.Grids.GridForce2;
}

bool RowShown(RowTest test, const FlexGridModel& g, int r) {
  switch (test) {
    case RowTest::Every: return true;
    case RowTest::Torsion: return HasTorsion(g, r);
    case RowTest::ShearText: return !Cell(g, r, 12).empty();
    case RowTest::AxialText: return !Cell(g, r, 18).empty();
  }
  return true;
}

void WriteMemberTable(const HtmlBuild& b, HtmlPage& page, const MemberTableRule& t, MemberPage kind) {
  if (b.Omitted(t.omit[0]) || b.Omitted(t.omit[1])) return;
  if (t.equivalent && b.model.ClcSet.ChkCompStress != 0) return;
  b.Heading(page, t.heading);
  const FlexGridModel& g = GridOf(b.shown, kind);
  const bool material = kind == MemberPage::MaterialWise;
  std::vector<int> cols;
  for (const int c : MemberTableColumns(kMemberTables.at(t.table))) {
    const bool left = !material && ((IsSafetyColumn(c) && b.Omitted(t.safetyOmit)) ||
                                    (IsBucklingColumn(c) && b.Omitted(kBucklingOmit)));
    if (!left) cols.push_back(c);
  }
  const tables::Table<int> table = MemberResultTable(b.model, g, kMemberTables.at(t.table), cols);
  constexpr tables::Format kFormat = tables::Format::Html;
  const DataFileTemplate& tpl = b.report.tpl;
  // The overall page marks its stresses; some tables put the mark between
  // parentheses.
  tables::Table<int>::MarkOf marks;
  if (kind == MemberPage::Overall) {
    marks = [&](const tables::Column<int>& c, int r) {
      std::string text =
          MarkText(ResultMark(b.model, b.session, b.shown.ResultPages, tpl, ResultKind::Stress, g, r, c.Source),
                   tpl.StressMark, tpl.MaxMark);
      return t.bracketMarks && !text.empty() ? "(" + text + ")" : text;
    };
  }
  page.OpenTable();
  page.Row(tables::Texts(table.Headings(kFormat)));
  for (int r = 1; r < g.Rows(); ++r) {
    if (!RowShown(material ? t.materialRows : t.overallRows, g, r)) continue;
    if (!material && !TestMemberRow(b.shown.ResultPages, tpl, g, r, cols).passes) continue;
    page.OpenRow();
    for (const tables::MarkedCell& c : table.MarkedCells(r, kFormat, marks)) {
      page.Cell(c.Value.Text, c.Mark);
    }
    page.CloseRow();
  }
  page.CloseTable();
}

void MaximaTable(const HtmlBuild& b, HtmlPage& page, const std::vector<MaximaLine>& lines) {
  if (b.Omitted(12)) return;
  b.Heading(page, 9);
  page.OpenTable();
  for (const MaximaLine& line : lines) page.Row(MaximaCells(line, tables::Format::Html));
  page.CloseTable();
}

}  // namespace

void HtmlMaxResultTable(const HtmlBuild& b, HtmlPage& page) {
  MaximaTable(b, page, MemberMaximaLines(b.shown.ResultPages));
}

void HtmlMaterialMaxResultTable(const HtmlBuild& b, HtmlPage& page) {
  MaximaTable(b, page, MaterialMemberMaximaLines(b.shown.ResultPages));
}

void HtmlMemberTable(const HtmlBuild& b, HtmlPage& page, HtmlMemberKind kind, HtmlMemberPage where) {
  WriteMemberTable(b, page, TableOf(kind), where);
}

}  // namespace frame
