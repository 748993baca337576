#include "vibration/resp_results/resp_csv.h"

namespace vibration {
namespace {

void AddRows(csv::CsvFile& f, const RespOutputRows& rows) {
  for (const tables::Row& row : RowsIn(rows, tables::Format::Csv)) {
    csv::CsvRecord r;
    for (const tables::Cell& c : row) {
      switch (c.Kind) {
        case tables::CellKind::Text: r.Text(c.Text); break;
        case tables::CellKind::Integer: r.Int(static_cast<std::int32_t>(c.Number)); break;
        case tables::CellKind::Real: r.WriteReal(c.Number); break;
      }
    }
    f.Add(r);
  }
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
  f.Add(csv::CsvRecord{"コメント", v.Comment});
  return f;
}

}  // namespace vibration
