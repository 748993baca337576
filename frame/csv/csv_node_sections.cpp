// The node results of the main page: the largest total displacement, the
// node displacements, the reactions of the supported nodes and the forces
// the joints transfer, copied as the node and joint grids show them. The
// template variant marks large values and maxima in a field after the
// value and may keep only the rows with a large value. After them the
// maxima of the member results as the result page's labels show them.

#include <array>
#include <cmath>

#include "frame/csv/csv_sections.h"
#include "frame/report/report_member_tables.h"
#include "frame/results/result_text.h"

namespace frame {
namespace {

using platform::FlexGridModel;

constexpr int kFirstReactionCol = 8, kLastReactionCol = 14;

double Value(const FlexGridModel& g, int r, int c) { return NumberOfText(Cell(g, r, c)); }

void MaxDisplacement(CsvBuild& b) {
  if (b.Omitted(8)) return;
  b.Heading(6);
  const std::array<std::string, 4>& m = b.doc.ResultPages.LblDeltaMax;
  const UnitLabels& u = b.report.units;
  b.Add(CsvRecord{"最大総変位" + u.Displacement, m[0], "発生Ｘ座標" + u.Length, m[1], "発生Ｙ座標" + u.Length, m[2],
                  "発生Ｚ座標" + u.Length, m[3]});
}

void Displacements(CsvBuild& b) {
  if (b.Omitted(10)) return;
  b.Heading(7);
  const FlexGridModel& g = b.doc.Grids.GridNode;
  const DataFileTemplate& t = b.report.tpl;
  // The largest total displacement on the basis the cells show.
  const double dmax = ShownMaxDisplacement(b.doc);
  const bool marks = !b.Complete() && dmax > 0 && (t.MaxMark.On || t.DispMark.On);
  const bool filter = !b.Complete() && t.DispFilter.On;
  CsvRecord header{"節点No", Cell(g, 0, 1)};
  if (marks) header.Text("");
  for (int c = 2; c <= 7; ++c) header.Text(Cell(g, 0, c));
  b.Add(header);
  for (int r = 1; r < g.Rows(); ++r) {
    const double v = Value(g, r, 1);
    if (filter && !AbovePercent(v, dmax, t.DispFilter.Percent)) continue;
    CsvRecord row{Cell(g, r, 0), Cell(g, r, 1)};
    if (marks) {
      std::string mark;
      if (t.DispMark.On && AbovePercent(v, dmax, t.DispMark.Percent)) mark = t.DispMark.Mark;
      if (t.MaxMark.On && AtMaximum(v, dmax)) mark = t.MaxMark.Mark;
      row.Text(CsvMarkField(mark));
    }
    for (int c = 2; c <= 7; ++c) row.Text(Cell(g, r, c));
    b.Add(row);
  }
}

void Reactions(CsvBuild& b) {
  if (b.Omitted(11)) return;
  b.Heading(8);
  const FlexGridModel& g = b.doc.Grids.GridNode;
  const DataFileTemplate& t = b.report.tpl;
  const bool marks = !b.Complete() && (t.ReactionMark.On || t.MaxMark.On);
  const bool filter = !b.Complete() && t.ReactionFilter.On;
  CsvRecord header{"節点No"};
  for (int c = kFirstReactionCol; c <= kLastReactionCol; ++c) {
    header.Text(Cell(g, 0, c));
    if (marks) header.Text("");
  }
  b.Add(header);
  for (int r = 1; r < g.Rows(); ++r) {
    if (!ReactionRow(b.doc, g, r)) continue;
    CsvRecord row{Cell(g, r, 0)};
    bool passes = !filter;
    for (int c = kFirstReactionCol; c <= kLastReactionCol; ++c) {
      const double v = Value(g, r, c);
      // Each column is measured against its own maximum.
      const double max = ReactionColumnMax(b.doc, c);
      if (filter && AbovePercent(v, max, t.ReactionFilter.Percent)) passes = true;
      row.Text(Cell(g, r, c));
      if (!marks) continue;
      std::string mark;
      if (t.ReactionMark.On && max > 0 && AbovePercent(v, max, t.ReactionMark.Percent)) mark = t.ReactionMark.Mark;
      if (t.MaxMark.On && AtMaximum(v, max)) mark = t.MaxMark.Mark;
      row.Text(CsvMarkField(mark));
    }
    if (passes) b.Add(row);
  }
}

void TransferForces(CsvBuild& b) {
  if (b.Omitted(41)) return;
  b.Heading(41);
  const int joints = b.doc.Model.Joints.Count;
  if (joints == 0 && !b.Complete()) return;
  const FlexGridModel& g = b.doc.Grids.GridSetuLoad;
  CsvRecord header{"節点No1", "節点No2", "接合条件"};
  for (int c = 3; c <= 10; ++c) header.Text(Cell(g, 0, c));
  b.Add(header);
  for (int r = 1; r <= joints && r < g.Rows(); ++r) {
    CsvRecord row;
    for (int c = 0; c <= 10; ++c) row.Text(Cell(g, r, c));
    b.Add(row);
  }
}

}  // namespace

void CsvResultMaxima(CsvBuild& b) {
  if (b.Omitted(12)) return;
  b.Heading(9);
  const ResultView& v = b.doc.ResultPages;
  const std::array<std::string, 4>& title = v.MaxResultTitles;  // moment, stress, shear force, shear stress
  const std::array<std::string, 6>& value = v.LblMaxResult;
  const std::array<std::string, 6>& member = v.LblMaxResultENo;
  // Each record pairs a bending quantity with the matching shear quantity.
  auto record = [&](const std::string& left, std::size_t l, const std::string& right, std::size_t r) {
    b.Add(CsvRecord{left, value[l], "発生要素No", member[l], right, value[r], "発生要素No", member[r]});
  };
  record(title[0], 0, title[2], 3);
  record(title[1], 1, title[3], 4);
  record("最小曲げ応力安全率", 2, "最小せん断応力安全率", 5);
}

void CsvNodeResultSections(CsvBuild& b) {
  MaxDisplacement(b);
  if (!b.Omitted(9)) {
    Displacements(b);
    Reactions(b);
  }
  TransferForces(b);
}

}  // namespace frame
