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
#include "frame/report/input_data_tables.h"
#include "frame/report/report_data_sections.h"
#include "frame/report/report_member_tables.h"
#include "frame/report/result_data_tables.h"
#include "frame/report/value_marks.h"
#include "frame/results/result_source.h"
#include "frame/results/result_text.h"

namespace frame {
namespace {

using platform::FlexGridModel;
using tables::Column;
constexpr tables::Format kFormat = tables::Format::Report;

double Value(const FlexGridModel& g, int r, int c) { return NumberOfText(Cell(g, r, c)); }


// The displacement unit the node grid shows, which the largest displacement
// is not held in.
double ShownDisplacementFactor(const FrameModel& model, const FrameSession& session) {
  const ResultSourceCheck check = MakeResultSource(model, session, model.Model.Patterns.Current);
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

ReportRow TextFields(const std::vector<std::string>& texts) {
  ReportRow row;
  for (const std::string& t : texts) row.push_back(TextField(t));
  return row;
}

// The two header records of a result table.
std::vector<ReportRow> HeaderRecords(const tables::Table<int>& table) {
  std::vector<ReportRow> out;
  for (const tables::Row& line : table.HeadingLines(kFormat)) out.push_back(ReportFields(line));
  return out;
}

// The marks of a result table's cells as the report writes them.
tables::Table<int>::MarkOf ReportMarks(const ReportBuild& b, const FlexGridModel& g, ResultKind kind) {
  return [&b, &g, kind](const Column<int>& c, int r) {
    return ReportMark(b, ResultMark(b.model, b.session, b.shown.ResultPages, b.tpl, kind, g, r, c.Source),
                      LargeOption(b.tpl, kind));
  };
}

}  // namespace

double ShownMaxDisplacement(const FrameModel& model, const FrameSession& session, const ResultView& pages) {
  return pages.Maxima.maxDisp * ShownDisplacementFactor(model, session);
}

double ReactionColumnMax(const ResultView& pages, int col) {
  // The entry of ResultMaxima::reactionMax that holds the largest value of
  // each reaction column 8 .. 14 as shown.
  constexpr std::array<std::size_t, 7> kReactionMaxEntry{1, 3, 4, 5, 7, 8, 9};
  if (col < 8 || col > 14) return 0;
  return pages.Maxima.reactionMax.at(kReactionMaxEntry[static_cast<std::size_t>(col - 8)]);
}

bool FreeNodeRow(const FrameModel& model, const FlexGridModel& g, int r) {
  constexpr int kNodeIndexCol = 15;
  const int n = ListNumberOfText(Cell(g, r, kNodeIndexCol));
  return n >= 1 && n <= model.Model.Nodes.Count && model.Model.Nodes.Rec[n].SupportKind == "自由";
}

bool ReactionShownRow(const FrameModel& model, const FlexGridModel& g, int r) {
  if (!FreeNodeRow(model, g, r)) return true;
  for (int c = 8; c <= 14; ++c) {
    if (NumberOfText(Cell(g, r, c)) != 0) return true;
  }
  return false;
}

// The marks and the filter follow the one rule of value_marks.h.
MemberRowTest TestMemberRow(const ResultView& pages, const DataFileTemplate& t, const FlexGridModel& g, int r,
                            const std::vector<int>& cols) {
  const ResultMaxima& maxima = pages.Maxima;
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
  ReportDataSection& s = b.Section(15);
  AddRow(s, TextFields(JoinedCells(MaxDisplacementLine(b.shown.ResultPages, b.units))));
  b.Spacer(s);
}

void DisplacementSection(ReportBuild& b) {
  const FlexGridModel& g = b.shown.Grids.GridNode;
  const DataFileTemplate& t = b.tpl;
  // The largest total displacement in the unit the cells show.
  const double dmax = ShownMaxDisplacement(b.model, b.session, b.shown.ResultPages);
  ReportDataSection& s = b.Section(16);
  const tables::Table<int> table = DisplacementTable(g);
  const ReportRow header = ReportFields(table.Headings(kFormat));
  AddHeader(s, header);
  const auto marks = ReportMarks(b, g, ResultKind::Displacement);
  const int dataRows = g.Rows() - 1;
  HeaderRepeat repeat(b);
  int written = 0;
  for (int r = 1; r <= dataRows; ++r) {
    if (!t.DispFilter.On || AbovePercent(Value(g, r, 1), dmax, t.DispFilter.Percent)) {
      AddRow(s, ReportFields(tables::MarksAppended(table.MarkedCells(r, kFormat, marks))));
      ++written;
    }
    if (repeat.Due(written, dataRows - written)) AddRow(s, header);
  }
  b.Spacer(s);
}

// ---- Reactions and joint forces ----------------------------------------------


void ReactionSection(ReportBuild& b) {
  const FlexGridModel& g = b.shown.Grids.GridNode;
  const DataFileTemplate& t = b.tpl;
  ReportDataSection& s = b.Section(17);
  const tables::Table<int> table = ReactionTable(g);
  const std::vector<ReportRow> headers = HeaderRecords(table);
  for (const ReportRow& h : headers) AddHeader(s, h);
  const auto marks = ReportMarks(b, g, ResultKind::Reaction);
  const int dataRows = g.Rows() - 1;
  HeaderRepeat repeat(b);
  int written = 0;
  for (int r = 1; r <= dataRows; ++r) {
    if (!FreeNodeRow(b.model, g, r) &&
        (!t.ReactionFilter.On || ReactionLarge(b.shown.ResultPages, g, r, t.ReactionFilter.Percent))) {
      AddRow(s, ReportFields(tables::MarksAppended(table.MarkedCells(r, kFormat, marks))));
      ++written;
    }
    if (repeat.Due(written, dataRows - written)) Repeat(s, headers);
  }
  b.Spacer(s);
}

void TransferSection(ReportBuild& b) {
  const FlexGridModel& g = b.shown.Grids.GridSetuLoad;
  ReportDataSection& s = b.Section(41);
  const tables::Table<int> table = TransferForceTable(g);
  for (const ReportRow& h : HeaderRecords(table)) AddHeader(s, h);
  for (int r = 1; r < g.Rows(); ++r) AddRow(s, ReportFields(table.Cells(r, kFormat)));
  b.Spacer(s);
}

// ---- Member maxima -------------------------------------------------------------

void MaximaSection(ReportBuild& b, const std::vector<MaximaLine>& lines) {
  ReportDataSection& s = b.Section(18);
  for (const MaximaLine& line : lines) AddRow(s, TextFields(MaximaCells(line, kFormat)));
  b.Spacer(s);
}

// ---- Member forces and stresses ------------------------------------------------

// A member table of the full report from GridForce.
void FullMemberSection(ReportBuild& b, const MemberTable& table) {
  const FlexGridModel& g = b.shown.Grids.GridForce;
  ReportDataSection& s = b.Section(table.row);
  const tables::Table<int> t = MemberResultTable(b.model, g, table, MemberTableColumns(table));
  const std::vector<ReportRow> headers = HeaderRecords(t);
  for (const ReportRow& h : headers) AddHeader(s, h);
  const auto marks = ReportMarks(b, g, ResultKind::Stress);
  const int dataRows = g.Rows() - 1;
  HeaderRepeat repeat(b);
  const bool torsion = table.row == kTorsionRow;
  int written = 0;
  for (int r = 1; r <= dataRows; ++r) {
    if ((!torsion || HasTorsion(g, r)) &&
        TestMemberRow(b.shown.ResultPages, b.tpl, g, r, MemberTableColumns(table)).passes) {
      AddRow(s, ReportFields(tables::MarksAppended(t.MarkedCells(r, kFormat, marks))));
      ++written;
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
  const FlexGridModel& g = b.shown.Grids.GridForce3;
  ReportDataSection& s = b.Section(table.row);
  const tables::Table<int> t = MemberResultTable(b.model, g, table, MemberTableColumns(table));
  const std::vector<ReportRow> headers = HeaderRecords(t);
  for (const ReportRow& h : headers) AddHeader(s, h);
  const auto row = [&](int r) { return ReportFields(t.Cells(r, kFormat)); };
  const int rows = g.Rows();
  HeaderRepeat repeat(b);
  const int n = repeat.Interval();
  int written = 0;
  for (int r = 1; r < rows; ++r) {
    if (table.row == kTorsionRow) {
      if (HasTorsion(g, r)) {
        AddRow(s, row(r));
        ++written;
      }
      if (repeat.Due(written, rows - 1 - written, 2 * n)) Repeat(s, headers);
    } else if (table.row == kShearRow) {
      if (!Cell(g, r, 12).empty()) {
        AddRow(s, row(r));
        ++written;
      }
      if (repeat.Due(written, rows - 1 - written)) Repeat(s, headers);
    } else {
      AddRow(s, row(r));
      if (repeat.Due(r, rows - r)) Repeat(s, headers);
    }
  }
  b.Spacer(s);
}

}  // namespace

std::array<std::vector<std::string>, 3> ConditionLines(const ReportBuild& b) {
  const ClcSettings& c = b.model.ClcSet;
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
  MaximaSection(b, MemberMaximaLines(b.shown.ResultPages));
  for (const MemberTable& table : kMemberTables) FullMemberSection(b, table);
}

void MemberSectionsMaterialWise(ReportBuild& b) {
  MaximaSection(b, MaterialMemberMaximaLines(b.shown.ResultPages));
  for (const MemberTable& table : kMemberTables) MaterialWiseMemberSection(b, table);
}

void RemarksSection(ReportBuild& b, int row) {
  const ClcSettings& c = b.model.ClcSet;
  ReportDataSection& s = b.Section(row);
  AddRow(s, TextRow({"計算精度=" + c.SeidoName + "(" + basic::CStr(static_cast<std::int32_t>(c.TxtBunkatu)) + ")",
                     c.ChkSendanVesnor == 0 ? "せん断応力算出条件：全断面を使用"
                                            : "せん断応力算出条件：方向別せん断有効断面を使用"}));
  b.Spacer(s);
}

}  // namespace frame
