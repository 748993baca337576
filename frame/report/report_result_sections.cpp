// The result tables of the full and the material-wise report: copies of the
// result grids' cells as the result pages show them, with the output
// template's filters and marks in the full report, the maxima captions, and
// the remarks on how the results were computed.

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <vector>

#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
#include "frame/report/report_data_sections.h"
#include "frame/report/report_member_tables.h"
#include "frame/report/value_marks.h"
#include "frame/results/result_source.h"
#include "frame/results/result_text.h"

namespace frame {
namespace {

using platform::FlexGridModel;

double Value(const FlexGridModel& g, int r, int c) { return NumberOfText(Cell(g, r, c)); }

constexpr int kFirstReactionCol = 8, kLastReactionCol = 14;

// The displacement unit the node grid shows, which the largest displacement
// is not held in.
double ShownDisplacementFactor(const FrameDoc& doc) {
  const ResultSourceCheck check = MakeResultSource(doc, doc.Model.Patterns.Current);
  return check.Source ? check.Source->Units.DispFactor : 1;
}

// A mark as the report writes it into its cell: the option's text and the
// suffix of its kind.
std::string ReportMark(const ReportBuild& b, ValueMark mark, const LargeValueOption& large) {
  if (mark == ValueMark::Large) return large.Mark + b.largeSuffix;
  if (mark == ValueMark::Maximum) return b.tpl.MaxMark.Mark + b.maxSuffix;
  return {};
}

void Repeat(ReportDataSection& s, const std::vector<ReportRow>& headers) {
  for (const ReportRow& h : headers) AddRow(s, h);
}

}  // namespace

double ShownMaxDisplacement(const FrameDoc& doc) { return doc.ResultPages.Maxima.maxDisp * ShownDisplacementFactor(doc); }

double ReactionColumnMax(const FrameDoc& doc, int col) {
  // The entry of ResultMaxima::reactionMax that holds the largest value of
  // each reaction column 8 .. 14 as shown.
  constexpr std::array<std::size_t, 7> kReactionMaxEntry{1, 3, 4, 5, 7, 8, 9};
  if (col < 8 || col > 14) return 0;
  return doc.ResultPages.Maxima.reactionMax.at(kReactionMaxEntry[static_cast<std::size_t>(col - 8)]);
}

bool FreeNodeRow(const FrameDoc& doc, const FlexGridModel& g, int r) {
  constexpr int kNodeIndexCol = 15;
  const int n = ListNumberOfText(Cell(g, r, kNodeIndexCol));
  return n >= 1 && n <= doc.Model.Nodes.Count && doc.Model.Nodes.Rec[n].SupportKind == "自由";
}

bool ReactionShownRow(const FrameDoc& doc, const FlexGridModel& g, int r) {
  if (!FreeNodeRow(doc, g, r)) return true;
  for (int c = 8; c <= 14; ++c) {
    if (NumberOfText(Cell(g, r, c)) != 0) return true;
  }
  return false;
}

namespace {

std::vector<int> TableColumns(const MemberTable& table) {
  std::vector<int> cols;
  for (const Cut& cut : table.cuts) cols.push_back(cut.col);
  return cols;
}

}  // namespace

// The marks and the filter follow the one rule of value_marks.h.
MemberRowTest TestMemberRow(const FrameDoc& doc, const DataFileTemplate& t, const FlexGridModel& g, int r,
                            const std::vector<int>& cols) {
  const ResultMaxima& maxima = doc.ResultPages.Maxima;
  MemberRowTest out;
  out.passes = !t.StressFilter.On;
  for (const int col : cols) {
    if (!IsStressColumn(col)) continue;
    const double v = Value(g, r, col);
    out.marks[col] = MarkOf(v, StressColumnMax(maxima, col, v), t.StressMark, t.MaxMark);
    if (t.StressFilter.On && StressLarge(maxima, col, v, t.StressFilter.Percent)) out.passes = true;
  }
  return out;
}

namespace {

// ---- Displacements -----------------------------------------------------------

void MaxDisplacementSection(ReportBuild& b) {
  const std::array<std::string, 4>& m = b.doc.ResultPages.LblDeltaMax;
  const UnitLabels& u = b.units;
  ReportDataSection& s = b.Section(15);
  AddRow(s, TextRow({"最大総変位" + u.Displacement + "=" + m[0], "発生Ｘ座標" + u.Length + "=" + m[1],
                     "発生Ｙ座標" + u.Length + "=" + m[2], "発生Ｚ座標" + u.Length + "=" + m[3]}));
  b.Spacer(s);
}

void DisplacementSection(ReportBuild& b) {
  const FlexGridModel& g = b.doc.Grids.GridNode;
  const DataFileTemplate& t = b.tpl;
  // The largest total displacement in the unit the cells show.
  const double dmax = ShownMaxDisplacement(b.doc);
  ReportDataSection& s = b.Section(16);
  ReportRow header{TextField("節点No")};
  for (int c = 1; c <= 7; ++c) header.push_back(TextField(Cell(g, 0, c)));
  AddHeader(s, header);
  const int dataRows = g.Rows() - 1;
  HeaderRepeat repeat(b);
  int written = 0;
  for (int r = 1; r <= dataRows; ++r) {
    const double v = Value(g, r, 1);
    const std::string mark = ReportMark(b, MarkOf(v, dmax, t.DispMark, t.MaxMark), t.DispMark);
    if (!t.DispFilter.On || AbovePercent(v, dmax, t.DispFilter.Percent)) {
      ReportRow row{TextField(Cell(g, r, 0)), TextField(Cell(g, r, 1) + mark)};
      for (int c = 2; c <= 7; ++c) row.push_back(TextField(Cell(g, r, c)));
      AddRow(s, std::move(row));
      ++written;
    }
    if (repeat.Due(written, dataRows - written)) AddRow(s, header);
  }
  b.Spacer(s);
}

// ---- Reactions and joint forces ----------------------------------------------


void ReactionSection(ReportBuild& b) {
  const FlexGridModel& g = b.doc.Grids.GridNode;
  const DataFileTemplate& t = b.tpl;
  ReportDataSection& s = b.Section(17);
  const std::vector<Cut> cuts{{8, 4}, {9, 2}, {10, 2}, {11, 2}, {12, 6}, {13, 6}, {14, 6}};
  const std::vector<ReportRow> headers = CutCaptionRows(g, {"節点No"}, {""}, cuts);
  for (const ReportRow& h : headers) AddHeader(s, h);
  const int dataRows = g.Rows() - 1;
  HeaderRepeat repeat(b);
  int written = 0;
  for (int r = 1; r <= dataRows; ++r) {
    if (!FreeNodeRow(b.doc, g, r)) {
      ReportRow row{TextField(Cell(g, r, 0))};
      bool passes = !t.ReactionFilter.On;
      for (int c = kFirstReactionCol; c <= kLastReactionCol; ++c) {
        const double v = Value(g, r, c);
        const double max = ReactionColumnMax(b.doc, c);
        const std::string mark = ReportMark(b, MarkOf(v, max, t.ReactionMark, t.MaxMark), t.ReactionMark);
        if (t.ReactionFilter.On && AbovePercent(v, max, t.ReactionFilter.Percent)) passes = true;
        row.push_back(TextField(Cell(g, r, c) + mark));
      }
      if (passes) {
        AddRow(s, std::move(row));
        ++written;
      }
    }
    if (repeat.Due(written, dataRows - written)) Repeat(s, headers);
  }
  b.Spacer(s);
}

// The joint of a transfer-force row: its first node right-aligned in three
// characters, the code of its condition and its second node.
std::string JointField(const FlexGridModel& g, int r) {
  const std::string& condition = Cell(g, r, 2);
  const char* code = " s ";
  if (condition == "ピン接合") code = " p ";
  if (condition == "剛接合") code = " r ";
  if (condition == "接合無効") code = "   ";
  return basic::Right("  " + Cell(g, r, 0), 3) + code + Cell(g, r, 1);
}

void TransferSection(ReportBuild& b) {
  const FlexGridModel& g = b.doc.Grids.GridSetuLoad;
  ReportDataSection& s = b.Section(41);
  const std::vector<Cut> cuts{{3, 4}, {4, 4}, {5, 4}, {6, 4}, {7, 8}, {8, 4}, {9, 4}, {10, 4}};
  for (const ReportRow& h : CutCaptionRows(g, {"接合節点条件"}, {"No1   No2"}, cuts)) AddHeader(s, h);
  for (int r = 1; r < g.Rows(); ++r) {
    ReportRow row{TextField(JointField(g, r))};
    for (int c = 3; c <= 10; ++c) row.push_back(TextField(Cell(g, r, c)));
    AddRow(s, std::move(row));
  }
  b.Spacer(s);
}

// ---- Member maxima -------------------------------------------------------------

ReportRow MaximaRecord(const std::string& left, const std::string& leftValue, const std::string& leftMember,
                       const std::string& right, const std::string& rightValue, const std::string& rightMember) {
  return TextRow({left + " =", leftValue, "発生要素No =", leftMember, right + " =", rightValue, "発生要素No =",
                  rightMember});
}

void MemberMaximaSection(ReportBuild& b) {
  const ResultView& v = b.doc.ResultPages;
  const std::array<std::string, 4>& title = v.MaxResultTitles;  // LblMMaxTan, LblSMaxTan, LblSFMaxTan, LblSSFMaxTan
  const std::array<std::string, 6>& value = v.LblMaxResult;
  const std::array<std::string, 6>& member = v.LblMaxResultENo;
  ReportDataSection& s = b.Section(18);
  AddRow(s, MaximaRecord(title[0], value[0], member[0], title[2], value[3], member[3]));
  AddRow(s, MaximaRecord(title[1], value[1], member[1], title[3], value[4], member[4]));
  AddRow(s, MaximaRecord("最小曲げ応力安全率", value[2], member[2], "最小せん断応力安全率", value[5], member[5]));
  b.Spacer(s);
}

void MemberMaximaSectionMaterialWise(ReportBuild& b) {
  const ResultView& v = b.doc.ResultPages;
  const std::array<std::string, 12>& title = v.ZaiBetuTitles;
  auto record = [&](std::size_t left, std::size_t right, const std::string& leftTitle,
                    const std::string& rightTitle) {
    return MaximaRecord(leftTitle, v.LblZaiBetu[left], v.LblZaiBetuEno[left], rightTitle, v.LblZaiBetu[right],
                        v.LblZaiBetuEno[right]);
  };
  ReportDataSection& s = b.Section(18);
  AddRow(s, record(0, 6, title[0], title[6]));
  AddRow(s, record(1, 7, title[1], title[7]));
  AddRow(s, record(2, 8, "Ｙ軸最小曲げ応力安全率", "Ｙ軸最小せん断応力安全率"));
  AddRow(s, record(3, 9, title[3], title[9]));
  AddRow(s, record(4, 10, title[4], title[10]));
  AddRow(s, record(5, 11, "Ｚ軸最小曲げ応力安全率", "Ｚ軸最小せん断応力安全率"));
  b.Spacer(s);
}

// ---- Member forces and stresses ------------------------------------------------

// A member table of the full report from GridForce.
void FullMemberSection(ReportBuild& b, const MemberTable& table) {
  const FlexGridModel& g = b.doc.Grids.GridForce;
  ReportDataSection& s = b.Section(table.row);
  const std::vector<ReportRow> headers = MemberCaptionRows(g, table);
  for (const ReportRow& h : headers) AddHeader(s, h);
  const int dataRows = g.Rows() - 1;
  HeaderRepeat repeat(b);
  const bool torsion = table.row == kTorsionRow;
  int written = 0;
  for (int r = 1; r <= dataRows; ++r) {
    if (!torsion || HasTorsion(g, r)) {
      const MemberRowTest test = TestMemberRow(b.doc, b.tpl, g, r, TableColumns(table));
      if (test.passes) {
        std::map<int, std::string> marks;
        for (const auto& [col, kind] : test.marks) {
          if (kind != ValueMark::None) marks[col] = ReportMark(b, kind, b.tpl.StressMark);
        }
        AddRow(s, MemberCells(b.doc, g, r, table, &marks));
        ++written;
      }
    }
    if (repeat.Due(written, dataRows - written, torsion ? 2 * repeat.Interval() : repeat.Interval())) {
      Repeat(s, headers);
    }
  }
  b.Spacer(s);
}

// A member table of the material-wise report from GridForce3: no filter and
// no marks. Every row of the bending and the axial to combined tables is
// written and the header repeats by grid row; the torsion and shear tables
// leave rows out and repeat by the rows written.
void MaterialWiseMemberSection(ReportBuild& b, const MemberTable& table) {
  const FlexGridModel& g = b.doc.Grids.GridForce3;
  ReportDataSection& s = b.Section(table.row);
  const std::vector<ReportRow> headers = MemberCaptionRows(g, table);
  for (const ReportRow& h : headers) AddHeader(s, h);
  const int rows = g.Rows();
  HeaderRepeat repeat(b);
  const int n = repeat.Interval();
  int written = 0;
  for (int r = 1; r < rows; ++r) {
    if (table.row == kTorsionRow) {
      if (HasTorsion(g, r)) {
        AddRow(s, MemberCells(b.doc, g, r, table, nullptr));
        ++written;
      }
      if (repeat.Due(written, rows - 1 - written, 2 * n)) Repeat(s, headers);
    } else if (table.row == kShearRow) {
      if (!Cell(g, r, 12).empty()) {
        AddRow(s, MemberCells(b.doc, g, r, table, nullptr));
        ++written;
      }
      if (repeat.Due(written, rows - 1 - written)) Repeat(s, headers);
    } else {
      AddRow(s, MemberCells(b.doc, g, r, table, nullptr));
      if (repeat.Due(r, rows - r)) Repeat(s, headers);
    }
  }
  b.Spacer(s);
}

}  // namespace

std::vector<std::string> MaxDisplacementCells(const ReportBuild& b) {
  const std::array<std::string, 4>& m = b.doc.ResultPages.LblDeltaMax;
  const UnitLabels& u = b.units;
  return {"最大総変位" + u.Displacement, m[0], "発生Ｘ座標" + u.Length, m[1], "発生Ｙ座標" + u.Length, m[2],
          "発生Ｚ座標" + u.Length, m[3]};
}

std::array<std::vector<std::string>, 3> MemberMaximaLines(const FrameDoc& doc) {
  const ResultView& v = doc.ResultPages;
  const std::array<std::string, 4>& title = v.MaxResultTitles;  // moment, stress, shear force, shear stress
  const std::array<std::string, 6>& value = v.LblMaxResult;
  const std::array<std::string, 6>& member = v.LblMaxResultENo;
  auto line = [&](const std::string& left, std::size_t l, const std::string& right, std::size_t r) {
    return std::vector<std::string>{left, value[l], "発生要素No", member[l], right, value[r], "発生要素No", member[r]};
  };
  return {line(title[0], 0, title[2], 3), line(title[1], 1, title[3], 4),
          line("最小曲げ応力安全率", 2, "最小せん断応力安全率", 5)};
}

std::array<std::vector<std::string>, 3> ConditionLines(const ReportBuild& b) {
  const ClcSettings& c = b.doc.ClcSet;
  const UnitLabels& u = b.units;
  return {std::vector<std::string>{"計算精度", c.SeidoName + "(" + basic::CStr(static_cast<std::int32_t>(c.TxtBunkatu)) + ")",
                                   "せん断応力算出条件",
                                   c.ChkSendanVesnor != 0 ? "方向別せん断有効断面を使用" : "全断面を使用"},
          {"単位一覧", "変位", "変位角", "荷重", "長さ", "モーメント", "応力"},
          {"", BareUnit(u.Displacement), BareUnit(u.Rotation), BareUnit(u.Force), BareUnit(u.Length),
           BareUnit(u.Moment), BareUnit(u.Stress)}};
}

void DisplacementSections(ReportBuild& b) {
  MaxDisplacementSection(b);
  DisplacementSection(b);
}

void ReactionSections(ReportBuild& b) {
  ReactionSection(b);
  TransferSection(b);
}

void MemberSections(ReportBuild& b) {
  MemberMaximaSection(b);
  for (const MemberTable& table : kMemberTables) FullMemberSection(b, table);
}

void MemberSectionsMaterialWise(ReportBuild& b) {
  MemberMaximaSectionMaterialWise(b);
  for (const MemberTable& table : kMemberTables) MaterialWiseMemberSection(b, table);
}

void RemarksSection(ReportBuild& b, int row) {
  const ClcSettings& c = b.doc.ClcSet;
  ReportDataSection& s = b.Section(row);
  AddRow(s, TextRow({"計算精度=" + c.SeidoName + "(" + basic::CStr(static_cast<std::int32_t>(c.TxtBunkatu)) + ")",
                     c.ChkSendanVesnor == 0 ? "せん断応力算出条件：全断面を使用"
                                            : "せん断応力算出条件：方向別せん断有効断面を使用"}));
  b.Spacer(s);
}

}  // namespace frame
