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

namespace frame {
namespace {

using platform::FlexGridModel;

// A grid column of a table, left out on the overall and grid-line pages
// when either of its omit flags is set (0: none).
struct MemberColumn {
  int col = 0;
  int omitA = 0, omitB = 0;
};

enum class RowTest { Every, Torsion, ShearText, AxialText };

struct MemberTableRule {
  std::array<int, 2> omit;  // either flag leaves the table out
  int heading;
  std::vector<MemberColumn> columns;
  bool equivalent = false;     // left out without equivalent stresses
  bool bracketMarks = false;   // marks written between parentheses
  RowTest overallRows = RowTest::Every;
  RowTest materialRows = RowTest::Every;
};

const MemberTableRule kBending{{13, 15}, 10, {{3}, {4}, {5, 14}, {6}, {7}, {8, 14}}};
const MemberTableRule kTorsion{{13, 16}, 11, {{9}, {10}, {11, 14}}, false, false, RowTest::Torsion, RowTest::Torsion};
const MemberTableRule kShear{{13, 17}, 12, {{12}, {13}, {14, 14}, {15}, {16}, {17, 14}}, false, false,
                             RowTest::Every, RowTest::ShearText};
const MemberTableRule kAxial{{13, 18}, 13, {{18}, {19}, {20, 14}, {21, 19}, {22, 19}, {23, 19, 14}}, false, false,
                             RowTest::Every, RowTest::AxialText};
const MemberTableRule kEquivalentBending{{20, 22}, 14, {{24}, {25}, {26, 21}, {27}, {28}, {29, 21}}, true};
const MemberTableRule kEquivalentTorsion{{20, 23}, 15, {{30}, {31}, {32, 21}}, true, true};
const MemberTableRule kCombined{{20, 24}, 16, {{33}, {34, 21}, {35}, {36, 21}, {37}, {38, 21}}, false, true};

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

const FlexGridModel& GridOf(const FrameDoc& doc, MemberPage page) {
  switch (page) {
    case MemberPage::Overall: return doc.Grids.GridForce;
    case MemberPage::MaterialWise: return doc.Grids.GridForce3;
    case MemberPage::GridLine: break;
  }
  return doc.Grids.GridForce2;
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
  if (t.equivalent && b.doc.ClcSet.ChkCompStress != 0) return;
  b.Heading(page, t.heading);
  const FlexGridModel& g = GridOf(b.doc, kind);
  const bool material = kind == MemberPage::MaterialWise;
  std::vector<int> cols;
  for (const MemberColumn& c : t.columns) {
    const bool left = !material && ((c.omitA != 0 && b.Omitted(c.omitA)) || (c.omitB != 0 && b.Omitted(c.omitB)));
    if (!left) cols.push_back(c.col);
  }
  page.OpenTable();
  std::vector<std::string> header{"要素No", "節点No", "材料No"};
  for (const int col : cols) header.push_back(Cell(g, 0, col));
  page.Row(header);
  const bool torsion = &t == &kTorsion;
  const DataFileTemplate& tpl = b.report.tpl;
  for (int r = 1; r < g.Rows(); ++r) {
    if (!RowShown(material ? t.materialRows : t.overallRows, g, r)) continue;
    MemberRowTest m;
    if (!material) {
      m = TestMemberRow(b.doc, tpl, g, r, cols);
      if (!m.passes) continue;
    }
    page.OpenRow();
    page.Cell(Cell(g, r, 0));
    page.Cell(torsion ? MemberEndsField(b.doc, g, r) : Cell(g, r, 1));
    page.Cell(Cell(g, r, 2));
    for (const int col : cols) {
      std::string mark;
      if (kind == MemberPage::Overall) {
        if (const auto found = m.marks.find(col); found != m.marks.end()) {
          mark = MarkText(found->second, tpl.StressMark, tpl.MaxMark);
        }
        if (t.bracketMarks && !mark.empty()) mark = "(" + mark + ")";
      }
      page.Cell(Cell(g, r, col), mark);
    }
    page.CloseRow();
  }
  page.CloseTable();
}

struct MaxGroup {
  std::string caption, value, member;
};

void MaxRow(HtmlPage& page, const MaxGroup& a, const MaxGroup& b) {
  page.Row({a.caption, a.value, "発生要素No =" + a.member, b.caption, b.value, "発生要素No =" + b.member});
}

}  // namespace

void HtmlMaxResultTable(const HtmlBuild& b, HtmlPage& page) {
  if (b.Omitted(12)) return;
  b.Heading(page, 9);
  const ResultView& v = b.doc.ResultPages;
  auto group = [&](const std::string& caption, std::size_t i) {
    return MaxGroup{caption, v.LblMaxResult[i], v.LblMaxResultENo[i]};
  };
  page.OpenTable();
  MaxRow(page, group(v.MaxResultTitles[0] + " =", 0), group(v.MaxResultTitles[2] + " =", 3));
  MaxRow(page, group(v.MaxResultTitles[1] + " =", 1), group(v.MaxResultTitles[3] + " =", 4));
  MaxRow(page, group("最小曲げ応力安全率 =", 2), group("最小せん断応力安全率 =", 5));
  page.CloseTable();
}

void HtmlMaterialMaxResultTable(const HtmlBuild& b, HtmlPage& page) {
  if (b.Omitted(12)) return;
  b.Heading(page, 9);
  const ResultView& v = b.doc.ResultPages;
  auto group = [&](std::size_t i) { return MaxGroup{v.ZaiBetuTitles[i] + " =", v.LblZaiBetu[i], v.LblZaiBetuEno[i]}; };
  auto safety = [&](const char* caption, std::size_t i) { return MaxGroup{caption, v.LblZaiBetu[i], v.LblZaiBetuEno[i]}; };
  page.OpenTable();
  MaxRow(page, group(0), group(6));
  MaxRow(page, group(1), group(7));
  MaxRow(page, safety("Ｙ軸最小曲げ応力安全率 =", 2), safety("Ｙ軸最小せん断応力安全率 =", 8));
  MaxRow(page, group(3), group(9));
  MaxRow(page, group(4), group(10));
  MaxRow(page, safety("Ｚ軸最小曲げ応力安全率 =", 5), safety("Ｚ軸最小せん断応力安全率 =", 11));
  page.CloseTable();
}

void HtmlMemberTable(const HtmlBuild& b, HtmlPage& page, HtmlMemberKind kind, HtmlMemberPage where) {
  WriteMemberTable(b, page, TableOf(kind), where);
}

}  // namespace frame
