#pragma once
// The reader of the report data file, the one the report, the tab-separated
// report and the batch run take their tables from. It reads the file field
// by field, as the report always has: a line end separates fields like a
// comma, so the rows of a section are grouped by the catalogue's column
// count, not by lines. After the opening record's four fields, every
// section is found by its tag (looked up among the catalogue rows of the
// report kind), then come its title record where the catalogue gives one,
// its header records and its rows up to its end tag. The end tag ends the
// section wherever it stands: in place of the title, within the header
// records or within a row, which then stays as short as it was.
//
// A quoted field may hold doubled quotes (one quote each), commas and line
// breaks (read back as CR LF). A file whose fields do not form this shape
// is refused with textfile::FileError naming the file, the line and why.

#include <string>

#include "common/textfile/line_source.h"
#include "frame/report/report_data_file.h"

namespace frame {

// Reads the file of report kind `kind` (ReportKind); a kind outside 0..7
// has no sections, so only the opening record is read.
ReportDataFile ReadReportData(textfile::LineSource& in, int kind);
// The same for the file at path (code page 932).
ReportDataFile ReadReportDataFile(const std::string& path, int kind);

}  // namespace frame
