#pragma once
// The beam's output tables, each described once for every format that
// writes it (the report data file, the CSV file, the tab-separated texts
// and the web page): its columns with their headings and units, the
// headings a format words its own way or cuts into two lines, and the cell
// each format copies. The formats copy their cells from different places,
// as the window gives them: the tab-separated text and the CSV the stored
// values (and the load values in their trimmed form), the web page and the
// report data file the input grids' texts, the report's number columns
// padded to line up in its fixed-pitch font. The writers choose the rows
// (which materials, loads and result rows a table lists) and render them.
//
// A record is a number: a node, material, pattern, load, moving condition
// or result row; tables of labelled values (the title, the general data,
// the maxima, the remarks) have one record and are written as pairs of
// heading and value or as each heading joined to its value.

#include <array>
#include <string>
#include <vector>

#include "beam/document/beam_model.h"
#include "beam/document/beam_out_template.h"
#include "beam/export/output_view.h"
#include "beam/input/number_columns.h"
#include "common/tables/table.h"

namespace beam {

using BeamTable = tables::Table<int>;

// The title row: the calculation's title and the file-name and date line.
BeamTable TitleTable(const BeamOutputView& v);

// The general data: node count, total mass, the material group and its
// comment; the report joins each caption to its value with "=".
BeamTable GeneralTable(const BeamModel& m, const BeamOutputView& v);

// The nodes; a record is a node number 1..N. The last node has no span to
// its right: its material cell is empty, and the CSV and the web page end
// its row before it.
BeamTable NodeDataTable(const BeamModel& m, const BeamOutputView& v);

// The materials with a section, a record a material number: the long list
// (its properties, then its section; the report prints the two halves as
// two tables of two heading lines, each with the material's number) and
// the one-line list.
BeamTable MaterialTable(const BeamModel& m, const BeamOutputView& v);
BeamTable MaterialPropertyTable(const BeamModel& m, const BeamOutputView& v);
BeamTable MaterialSectionTable(const BeamModel& m, const BeamOutputView& v);
BeamTable MaterialLineTable(const BeamModel& m);

// The current pattern's row; a record is the pattern number.
BeamTable PatternTable(const BeamModel& m, const BeamOutputView& v);
// The current pattern's point and moment loads; a record is a node that
// carries one (LoadedNodes).
BeamTable PointLoadTable(const BeamModel& m, const BeamOutputView& v);
// The current pattern's distributed loads; a record is a load number.
BeamTable DistributedLoadTable(const BeamModel& m, const BeamOutputView& v);

// The moving conditions; a record is a condition number 1..count. The copy
// of the moving-condition grid heads its table without the base point's X
// and with the mass in kilograms.
enum class MoveTableUse { Outputs, GridCopy };
BeamTable MoveNodeDataTable(const BeamModel& m, const BeamOutputView& v, MoveTableUse use = MoveTableUse::Outputs);

// The maxima in two rows of four labelled values (row 1: the deflection and
// the moment with their positions, row 2: the bending stress and the
// smallest safety factor with theirs), the values as their labels show
// them.
BeamTable MaximaTable(const BeamOutputView& v, int row);

// The results; a record is a row of the result grid 1..N. The reaction,
// the bending stress and the shear stress carry marks; the formats but
// the report leave the two safety factors out when the template says so.
// Source of a marked column: its grid column.
BeamTable ResultDataTable(const BeamOutputView& v, const BeamOutTemplate& tpl);

// The remarks: the accuracy and the shear stresses' condition; and the
// calculation's comment as a labelled value.
BeamTable RemarksTable(const BeamOutputView& v);
BeamTable CommentTable(const BeamOutputView& v);

// The copies for the input tables' paste: the material names (a record a
// material number 1..200), and of each pattern p its row and its
// distributed loads (a record a load number).
BeamTable MaterialNameTable(const BeamModel& m);
BeamTable StoredPatternTable(const BeamModel& m);
BeamTable StoredDistributedLoadTable(const BeamModel& m, const BeamOutputView& v, int pattern);

// The loads of pattern p as the window holds them: the current pattern's
// in the working copy.
const BeamLoadSet& LoadsOfPattern(const BeamModel& m, int pattern);

// A table as format f writes it: its heading row (or, with twoLines, its
// two heading lines), then the row of each record.
std::vector<tables::Row> TableRows(const BeamTable& table, const std::vector<int>& records, tables::Format f,
                                   bool twoLines = false);

// The records the tables list: the numbers 1..count, the materials that
// have a section, the nodes that carry a point or moment load in the
// current pattern, the moving conditions the grid holds.
std::vector<int> RecordsUpTo(int count);
std::vector<int> MaterialsWithSection(const BeamModel& m);
std::vector<int> LoadedNodes(const BeamModel& m);
std::vector<int> MoveConditions(const BeamModel& m, const BeamOutputView& v);

// The headings the template editor shows above the width boxes of each
// report table t (1..12, in [t]): those the report prints above the
// table's columns, without the unit captions, as a width holds whatever the
// units; for the tables of labelled values (the general data, the maxima,
// the remarks) their labels, the maxima's two rows joined by "・".
std::array<std::vector<std::string>, kBeamReportTables + 1> ReportColumnHeadings(const BeamModel& m,
                                                                                  const BeamOutputView& v);

// The integer widths the report's number columns are padded to: per
// column class the widest integer part among the texts of the view.
IntWidthTable ReportNumberWidths(const BeamOutputView& v);

// The mark of a quantity of a result row: the template's text for a large
// value (Large) or a maximum (Maximum, which replaces a large mark); and
// whether the row passes the template's filter.
enum class MarkKind { None, Large, Maximum };
struct ResultMark {
  MarkKind Kind = MarkKind::None;
  std::string Text;
};
// The columns that carry marks, in the order of ResultRowMarks::Marks.
inline constexpr std::array<ResultColumn, 3> kMarkedColumns{ResultColumn::Reaction, ResultColumn::BendingStress,
                                                            ResultColumn::ShearStress};
struct ResultRowMarks {
  std::array<ResultMark, 3> Marks;  // the reaction, the bending stress, the shear stress
  bool Shown = true;
};
ResultRowMarks MarksOfRow(const ResultGridRow& row, const ResultMaxima& maxima, const BeamOutTemplate& tpl);
// The quantity (0..2) of a marked column of ResultDataTable.
int MarkedQuantity(int gridColumn);
// True when the tab-separated and CSV result tables carry the mark columns.
bool HasMarkColumns(const BeamOutTemplate& tpl);

// The results table of the tab-separated whole data and of the CSV file
// (format f): its heading row and the rows the template's filter keeps,
// with the mark columns ("(" + mark + ")") and the safety-factor columns as
// the template asks, 15, 13, 12 or 10 cells a row.
std::vector<tables::Row> ResultTableRows(const BeamModel& m, const BeamOutputView& v, const BeamOutTemplate& tpl,
                                         tables::Format f);
// The number of result rows the outputs write: the calculation's rows the
// grid holds.
int ResultRowCount(const BeamModel& m, const BeamOutputView& v);

}  // namespace beam
