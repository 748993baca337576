#pragma once
// A table row as a CSV record: texts quoted, integers bare, reals in the
// form the program's CSV file has always written them.

#include "common/csv/csv_file.h"
#include "common/tables/table.h"

namespace tables {

enum class CsvReals {
  Shortest,   // the shortest form of up to 15 digits ("0.5")
  WriteForm,  // the runtime's `Write #` form (".5")
  CellText,   // the text the cell carries, as the window shows it ("6.0")
};

csv::CsvRecord CsvRecordOf(const Row& row, CsvReals reals);

}  // namespace tables
