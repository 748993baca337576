/*
 * Describes the result tables as columns that read a grid row on demand, and supplies the captions
 * of the maxima and the choice of marks. The builders read the captions from grid row 0 at once,
 * but the cell functions run later, when a caller asks the table for a row in some format. The
 * columns refer to the grid, and in member tables to the model, so both must outlive the table.
 * ResultMark compares a single cell with the maximum of its kind, while ReactionLarge judges a
 * whole row for the filter.
 */
#include "frame/report/result_data_tables.h"

#include <algorithm>
#include <array>
#include <utility>

#include "common/basic/string_functions.h"
#include "frame/report/report_data_sections.h"
#include "frame/results/result_text.h"

namespace frame {

namespace {

using platform::FlexGridModel;
using tables::Column;
using tables::Format;

// The same range that ReactionColumnMax accepts; outside it that function returns 0 as the
// maximum.
constexpr int kFirstReactionCol = 8, kLastReactionCol = 14;

// A column copied from grid column col, headed by the grid's caption.
Column<int> GridColumn(const FlexGridModel& g, int col) {
  // The grid is captured by reference and the column number by value, since col is gone by the
  // time a cell is read.
  Column<int> c{Cell(g, 0, col), [&g, col](int r) { return tables::Cell::Of(Cell(g, r, col)); }};
  // Keeps the grid column number with the column; the mark callback needs it to find the cell and
  // its maximum.
  return c.From(col);
}

// The joint of a transfer-force row as the report data file writes it.
std::string JointField(const FlexGridModel& g, int r) {
  const std::string& condition = Cell(g, r, 2);
  // Stays in force for any condition other than the three below. All codes are three characters
  // wide, so the second node starts at the same place in each row.
  const char* code = " s ";
  if (condition == "ピン接合") code = " p ";
  if (condition == "剛接合") code = " r ";
  if (condition == "接合無効") code = "   ";
  // Pads the first node number to three characters: node 12 joined to node 7 by 剛接合 gives " 12 r
  // 7".
  return basic::Right("  " + Cell(g, r, 0), 3) + code + Cell(g, r, 1);
}

int CutOf(const MemberTable& table, int col) {
  for (const Cut& cut : table.cuts) {
    if (cut.col == col) return cut.split;
  }
  // A column the table does not list keeps its caption whole.
  return 0;
}

}  // namespace

tables::Table<int> DisplacementTable(const FlexGridModel& g) {
  std::vector<Column<int>> columns{GridColumn(g, 0)};
  columns.front().Heading = "節点No";
  for (int c = 1; c <= 7; ++c) columns.push_back(GridColumn(g, c));
  // Column 1 alone is flagged for marks; it is also the column the displacement filter of the full
  // report tests.
  columns[1].Marks();
  return tables::Table<int>(std::move(columns));
}

tables::Table<int> ReactionTable(const FlexGridModel& g) {
  // One cut for each column from 8 to 14, indexed by c - 8: column 12 takes entry 4 and is cut
  // after 6 characters. A change of the column range needs a matching change here.
  constexpr int kCuts[] = {4, 2, 2, 2, 6, 6, 6};
  std::vector<Column<int>> columns{GridColumn(g, 0)};
  columns.front().Heading = "節点No";
  for (int c = kFirstReactionCol; c <= kLastReactionCol; ++c) {
    columns.push_back(GridColumn(g, c).Marks().Cut(kCuts[c - kFirstReactionCol]));
  }
  return tables::Table<int>(std::move(columns));
}

tables::Table<int> TransferForceTable(const FlexGridModel& g) {
  constexpr int kCuts[] = {4, 4, 4, 4, 8, 4, 4, 4};
  // Each set lists the formats a column is left out of. The report thus gets one joined joint
  // column, and the other formats get the two nodes and the condition separately.
  const tables::Formats notInReport{Format::Report};
  const tables::Formats reportOnly{Format::Csv, Format::TabText, Format::Html};
  std::vector<Column<int>> columns{
      {"節点No1", [&g](int r) { return tables::Cell::Of(Cell(g, r, 0)); }, notInReport},
      {"節点No2", [&g](int r) { return tables::Cell::Of(Cell(g, r, 1)); }, notInReport},
      {"接合条件", [&g](int r) { return tables::Cell::Of(Cell(g, r, 2)); }, notInReport},
      Column<int>{"接合節点条件", [&g](int r) { return tables::Cell::Of(JointField(g, r)); }, reportOnly}.Over(
          "No1   No2"),
  };
  // Grid columns 3 to 10 use entries 0 to 7, so column 7 takes the cut of 8.
  for (int c = 3; c <= 10; ++c) columns.push_back(GridColumn(g, c).Cut(kCuts[c - 3]));
  return tables::Table<int>(std::move(columns));
}

tables::Table<int> MemberResultTable(const FrameModel& model, const FlexGridModel& g, const MemberTable& table,
                                     const std::vector<int>& cols) {
  // Captured by value below, because the cell function outlives this local variable.
  const bool torsion = table.row == kTorsionRow;
  std::vector<Column<int>> columns{
      {"要素No", [&g](int r) { return tables::Cell::Of(Cell(g, r, 0)); }},
      {"節点No",
       [&model, &g, torsion](int r) {
         // Only one of a member's two rows shows torsion, so that row has to name both ends; the
         // other tables name the node of the row.
         return tables::Cell::Of(torsion ? MemberEndsField(model, g, r) : Cell(g, r, 1));
       }},
      {"材料No", [&g](int r) { return tables::Cell::Of(Cell(g, r, 2)); }},
  };
  for (const int c : cols) {
    // The caller's list decides which columns appear and in what order, while the cut is looked up
    // by column number, so a subset of the columns still gets the right cuts.
    Column<int> column = GridColumn(g, c).Cut(CutOf(table, c));
    if (IsStressColumn(c)) column.Marks();
    columns.push_back(std::move(column));
  }
  return tables::Table<int>(std::move(columns));
}

// The detail grid starts with the node and has its own column numbers. Up to the axial force they
// are 2 below those of kMemberTables (3 becomes 1, 18 becomes 16); after it they are 5 below (24
// becomes 19), as columns 21 to 23 have no counterpart here.
tables::Table<int> ElementDetailTable(const FlexGridModel& g, std::size_t kind) {
  // The grid columns of each kind and where the report data file cuts
  // their captions.
  static const std::array<std::vector<Cut>, kElementDetailKinds> kCuts{{
      {{1, 7}, {2, 4}, {3, 0}, {4, 7}, {5, 4}, {6, 0}},        // bending
      {{7, 8}, {8, 5}, {9, 0}, {16, 2}, {17, 3}, {18, 0}},     // torsion and axial force
      {{10, 4}, {11, 5}, {12, 0}, {13, 4}, {14, 5}, {15, 0}},  // shear
      {{19, 9}, {20, 6}, {21, 0}, {22, 9}, {23, 6}, {24, 0}},  // equivalent bending
      {{25, 10}, {26, 7}, {27, 0}},                            // equivalent torsion
      {{28, 7}, {29, 0}, {30, 6}, {31, 0}, {32, 7}, {33, 0}},  // combined stresses
  }};
  std::vector<Column<int>> columns{GridColumn(g, 0)};
  columns.front().Heading = "節点No";
  // at() throws std::out_of_range for a kind beyond the list. No column is flagged for marks in
  // this table.
  for (const Cut& cut : kCuts.at(kind)) columns.push_back(GridColumn(g, cut.col).Cut(cut.split));
  return tables::Table<int>(std::move(columns));
}

std::vector<int> MemberTableColumns(const MemberTable& table) {
  std::vector<int> cols;
  for (const Cut& cut : table.cuts) cols.push_back(cut.col);
  return cols;
}

bool IsSafetyColumn(int col) {
  // Column numbers of the member grid, not of the detail grid: the last of each group of three up
  // to 32, then the second of each pair. Each has split 0 in kMemberTables.
  constexpr std::array<int, 13> kSafety{5, 8, 11, 14, 17, 20, 23, 26, 29, 32, 34, 36, 38};
  return std::find(kSafety.begin(), kSafety.end(), col) != kSafety.end();
}

bool IsBucklingColumn(int col) { return col >= 21 && col <= 23; }

std::vector<CaptionedValue> MaxDisplacementLine(const ResultView& pages, const UnitLabels& u) {
  // The label holds the value first and then the X, Y and Z coordinates of the place.
  const std::array<std::string, 4>& m = pages.LblDeltaMax;
  return {{"最大総変位" + u.Displacement, m[0]},
          {"発生Ｘ座標" + u.Length, m[1]},
          {"発生Ｙ座標" + u.Length, m[2]},
          {"発生Ｚ座標" + u.Length, m[3]}};
}

std::vector<MaximaLine> MemberMaximaLines(const ResultView& pages) {
  const ResultView& v = pages;
  const std::array<std::string, 4>& title = v.MaxResultTitles;  // moment, stress, shear force, shear stress
  const auto at = [&v](const std::string& caption, std::size_t i) {
    // Index i must address the value and the member number of the same maximum.
    return MemberMaximum{caption, v.LblMaxResult[i], v.LblMaxResultENo[i]};
  };
  // Titles and values are ordered differently: title 2 belongs to value 3 and title 3 to value 4.
  // The safety factors, values 2 and 5, have no entry among the four titles and get fixed
  // captions.
  return {{at(title[0], 0), at(title[2], 3)},
          {at(title[1], 1), at(title[3], 4)},
          {at("最小曲げ応力安全率", 2), at("最小せん断応力安全率", 5)}};
}

std::vector<MaximaLine> MaterialMemberMaximaLines(const ResultView& pages) {
  const ResultView& v = pages;
  const auto at = [&v](const std::string& caption, std::size_t i) {
    return MemberMaximum{caption, v.LblZaiBetu[i], v.LblZaiBetuEno[i]};
  };
  const auto titled = [&v, &at](std::size_t i) { return at(v.ZaiBetuTitles[i], i); };
  // Each line pairs entry i with entry i + 6. Entries 2, 5, 8 and 11 are the safety factors, whose
  // captions are fixed and not taken from ZaiBetuTitles.
  return {{titled(0), titled(6)},
          {titled(1), titled(7)},
          {at("Ｙ軸最小曲げ応力安全率", 2), at("Ｙ軸最小せん断応力安全率", 8)},
          {titled(3), titled(9)},
          {titled(4), titled(10)},
          {at("Ｚ軸最小曲げ応力安全率", 5), at("Ｚ軸最小せん断応力安全率", 11)}};
}

std::vector<std::string> JoinedCells(const std::vector<CaptionedValue>& line) {
  std::vector<std::string> out;
  // Caption and value share one cell here, whereas PairCells gives them two neighbouring cells.
  for (const CaptionedValue& v : line) out.push_back(v.Caption + "=" + v.Value);
  return out;
}

std::vector<std::string> PairCells(const std::vector<CaptionedValue>& line) {
  std::vector<std::string> out;
  for (const CaptionedValue& v : line) {
    out.push_back(v.Caption);
    out.push_back(v.Value);
  }
  return out;
}

std::vector<std::string> MaximaCells(const MaximaLine& line, tables::Format f) {
  std::vector<std::string> out;
  for (const MemberMaximum& m : line) {
    // A line of two maxima gives eight cells in the report, CSV and tab text but six in HTML,
    // where the member number joins its caption. CSV and tab text go without the equals signs.
    switch (f) {
      case Format::Report: out.insert(out.end(), {m.Caption + " =", m.Value, "発生要素No =", m.Member}); break;
      case Format::Html: out.insert(out.end(), {m.Caption + " =", m.Value, "発生要素No =" + m.Member}); break;
      case Format::Csv:
      case Format::TabText: out.insert(out.end(), {m.Caption, m.Value, "発生要素No", m.Member}); break;
    }
  }
  return out;
}

const LargeValueOption& LargeOption(const DataFileTemplate& t, ResultKind kind) {
  switch (kind) {
    case ResultKind::Displacement: return t.DispMark;
    case ResultKind::Reaction: return t.ReactionMark;
    case ResultKind::Stress: break;
  }
  // Stress is answered after the switch, so every path returns an option. The reference points
  // into t and is valid only as long as t is.
  return t.StressMark;
}

ValueMark ResultMark(const FrameModel& model, const FrameSession& session, const ResultView& pages,
                     const DataFileTemplate& t, ResultKind kind, const FlexGridModel& g, int r, int col) {
  const double v = NumberOfText(Cell(g, r, col));
  double max = 0;
  switch (kind) {
    // This maximum is converted to the unit the cells show and does not depend on col, so it suits
    // only the total displacement column.
    case ResultKind::Displacement: max = ShownMaxDisplacement(model, session, pages); break;
    case ResultKind::Reaction: max = ReactionColumnMax(pages, col); break;
    // The value itself is passed too, because the stress maximum is looked up by column and value.
    case ResultKind::Stress: max = StressColumnMax(pages.Maxima, col, v); break;
  }
  return MarkOf(v, max, LargeOption(t, kind), t.MaxMark);
}

bool ReactionLarge(const ResultView& pages, const FlexGridModel& g, int r, int percent) {
  bool large = false;
  for (int c = kFirstReactionCol; c <= kLastReactionCol; ++c) {
    // Each column is measured against its own maximum, and one large value is enough to keep the
    // whole row.
    if (AbovePercent(NumberOfText(Cell(g, r, c)), ReactionColumnMax(pages, c), percent)) large = true;
  }
  return large;
}

}  // namespace frame
