/*
 * Puts the beam's calculation into CSV records in memory and, through WriteBeamCsv, saves them at
 * a path. BeamCsvFile walks the sections in a fixed order, asks the shared output tables for their
 * rows and passes these through CsvTables, which turns each row into a record. The template's
 * flags decide which sections and headings go in. Records are added in the order of the calls, so
 * moving a block moves its section.
 */
#include "beam/export/csv_export.h"

#include <algorithm>
#include <vector>

#include "beam/export/output_tables.h"
#include "common/tables/csv_row.h"

namespace beam {
namespace {

using csv::CsvRecord;
constexpr tables::Format kCsv = tables::Format::Csv;

// A real in the text its cell gives it (the shortest form, or a label's as
// the window shows it).
CsvRecord RecordOf(const tables::Row& row) { return tables::CsvRecordOf(row, tables::CsvReals::CellText); }

class CsvTables {
 public:
  explicit CsvTables(csv::CsvFile& f) : f_(f) {}
  void Row(const tables::Row& row) { f_.Add(RecordOf(row)); }
  // A table's heading row (or its two heading lines), then the rows of the
  // records.
  void Table(const BeamTable& table, const std::vector<int>& records, bool twoLines = false) {
    for (const tables::Row& row : TableRows(table, records, kCsv, twoLines)) Row(row);
  }

 private:
  csv::CsvFile& f_;
};

void Heading(csv::CsvFile& f, const BeamOutTemplate& tpl, int h) {
  if (tpl.NotOutKomoku[static_cast<std::size_t>(h)] == 0) f.Add(CsvRecord{tpl.Komoku[static_cast<std::size_t>(h)]});
}

}  // namespace

csv::CsvFile BeamCsvFile(const BeamModel& m, const BeamOutputView& v, const BeamOutTemplate& tpl) {
  csv::CsvFile f;
  CsvTables t(f);
  // The flags say what to leave out: 0 keeps a section, another value drops it.
  const auto on = [&](int k) { return tpl.NotOutPut[static_cast<std::size_t>(k)] == 0; };
  t.Row(TitleTable(v).Paired(0, kCsv));
  if (on(1)) {
    Heading(f, tpl, 1);
    t.Row(GeneralTable(m, v).Paired(0, kCsv));
  }
  if (on(2)) {
    Heading(f, tpl, 2);
    t.Table(NodeDataTable(m, v), RecordsUpTo(m.Nodes.Count));
  }
  if (on(3)) {
    Heading(f, tpl, 3);
    t.Table(tpl.OutMat != 0 ? MaterialLineTable(m) : MaterialTable(m, v), MaterialsWithSection(m));
  }
  if (on(4)) {
    Heading(f, tpl, 4);
    t.Table(PatternTable(m, v), {v.Pattern});
    t.Table(PointLoadTable(m, v), LoadedNodes(m));
    t.Table(DistributedLoadTable(m, v), RecordsUpTo(m.LoadWork.TrapCount));
  }
  if (on(5)) {
    Heading(f, tpl, 5);
    // Without moving conditions the section's heading, if kept, stands with no table below it.
    if (m.MoveNodes.Count >= 1) {
      t.Table(MoveNodeDataTable(m, v), MoveConditions(m, v), true);
    }
  }
  if (on(6)) {
    Heading(f, tpl, 6);
    for (const int row : {1, 2}) t.Row(MaximaTable(v, row).Paired(0, kCsv));
  }
  if (on(7)) {
    Heading(f, tpl, 7);
    for (const tables::Row& row : ResultTableRows(m, v, tpl, kCsv)) t.Row(row);
  }
  if (on(9)) {
    // Section 9 goes with heading 8: flag 8 belongs to the safety factor columns of
    // ResultDataTable, so from here the two numbers differ.
    Heading(f, tpl, 8);
    if (on(10)) t.Row(RemarksTable(v).Paired(0, kCsv));
    if (on(11)) t.Row(CommentTable(v).Paired(0, kCsv));
  }
  return f;
}

void WriteBeamCsv(const std::string& path, const BeamModel& model, const BeamOutputView& view,
                  const BeamOutTemplate& tpl) {
  BeamCsvFile(model, view, tpl).SaveAs(path);
}

}  // namespace beam
