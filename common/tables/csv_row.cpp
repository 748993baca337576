#include "common/tables/csv_row.h"

#include <cstdint>

namespace tables {

namespace {

void AddReal(csv::CsvRecord& r, const Cell& c, CsvReals reals) {
  switch (reals) {
    case CsvReals::Shortest: r.Real(c.Number); break;
    case CsvReals::WriteForm: r.WriteReal(c.Number); break;
    case CsvReals::CellText: r.NumberText(c.Text); break;
  }
}

}  // namespace

csv::CsvRecord CsvRecordOf(const Row& row, CsvReals reals) {
  csv::CsvRecord r;
  for (const Cell& c : row) {
    switch (c.Kind) {
      case CellKind::Text: r.Text(c.Text); break;
      case CellKind::Integer: r.Int(static_cast<std::int32_t>(c.Number)); break;
      case CellKind::Real: AddReal(r, c, reals); break;
    }
  }
  return r;
}

}  // namespace tables
