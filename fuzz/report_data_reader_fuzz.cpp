// Any bytes as a code page 932 report data file, read by the reader the
// report takes its tables from, for the report kind the first byte names.
// A read must either give the sections or raise textfile::FileError; any
// other exception, a hang or a sanitizer report is a fault.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/textfile/line_source.h"
#include "common/textfile/text_file.h"
#include "frame/report/report_data_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // Kinds 0 to 7 and one without tables.
  const int kind = data[0] % 9;
  const std::string text =
      textfile::FromCp932(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
  textfile::LineSource in("ZN3DDATA.TMP", textfile::SplitLines(text));
  try {
    const frame::ReportDataFile file = frame::ReadReportData(in, kind);
    // Every section found is one of the kind's catalogue rows.
    for (const frame::ReportDataSection& s : file.Sections) {
      if (s.Row < 1 || s.Row > frame::kReportSectionRows) __builtin_trap();
    }
  } catch (const textfile::FileError&) {
    // The file's fault, reported with its place.
  }
  return 0;
}
