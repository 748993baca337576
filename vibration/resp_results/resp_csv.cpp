/*
 * Appends the row groups to one CsvFile in the order they are to appear and returns it to the
 * caller, with no writing here. The node and force groups depend on their flags.
 */
#include "vibration/resp_results/resp_csv.h"

#include "common/tables/csv_row.h"

namespace vibration {
namespace {

void AddRows(csv::CsvFile& f, const RespOutputRows& rows) {
  for (const tables::Row& row : RowsIn(rows, tables::Format::Csv))
    f.Add(tables::CsvRecordOf(row, tables::CsvReals::WriteForm));
}

}  // namespace

csv::CsvFile RespCsv(const RespOutputValues& v) {
  csv::CsvFile f;
  AddRows(f, RespTitleRows(v));
  AddRows(f, RespConditionRows(v));
  AddRows(f, RespMassRows(v));
  AddRows(f, RespMaxRows(v));
  if (v.WithDisp) {
    AddRows(f, RespNodeHeadRows(v));
    AddRows(f, RespNodeGridRows(v));
  }
  if (v.WithStress) {
    AddRows(f, RespStressHeadRows(v));
    AddRows(f, RespForceGridRows(v));
  }
  // Added even when the comment is empty, so the last record is the comment.
  f.Add(csv::CsvRecord{"コメント", v.Comment});
  return f;
}

}  // namespace vibration
