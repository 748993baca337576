#pragma once
// The CSV summary of the result shown: title and header line, the
// conditions, the added masses, the fifteen extremes with their times and,
// each on request, the node history and the element forces at the instant
// shown, and the comment (the output tables of resp_output_tables). Every
// result value is the text the window shows, so the file matches the
// screen; texts are quoted by RFC 4180 (a quote inside doubled), numbers
// written in the runtime's record form (".5"), the file written whole or
// not at all (csv::CsvFile).

#include "common/csv/csv_file.h"
#include "vibration/resp_results/resp_output_tables.h"

namespace vibration {

csv::CsvFile RespCsv(const RespOutputValues& v);

}  // namespace vibration
