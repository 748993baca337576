#pragma once
// The report data file as records: what its writers build and what its
// reader returns, so that a file read back compares equal to the file that
// was written. The file is a text of comma-separated records, one a line
// (code page 932, CR LF): an opening record of four texts (the labels
// "計算タイトル" and "ファイル名，作成日付" with the model title and the
// file-name and date line), then tagged sections. A section is its tag
// record, its title record where the catalogue gives it one
// (frame/document/report_sections.h), as many header records as the
// catalogue says, its rows and its end record (the tag followed by "_END").
// Every header record and row holds exactly the catalogue's number of
// fields; spacer rows and repeated header records are rows like any other.
//
// Texts are written in double quotes with every double quote inside them
// doubled, the way the runtime's own `Write #` writes them, so that a quote
// or a comma in a title, comment, name or flag comes back unchanged; a line
// break inside a text is written as CR LF inside the quotes. Numbers that a
// section writes as numbers stand bare in the runtime's `Write #` form.

#include <string>
#include <string_view>
#include <vector>

#include "common/report/report_records.h"
#include "frame/document/report_sections.h"

namespace basic {
class SeqWriter;
}

namespace frame {

// The records and fields are the suite's.
using report::EmptyRow;
using report::IntField;
using report::RealField;
using report::RecordLine;
using report::ReportField;
using report::ReportRow;
using report::TextField;
using report::TextRow;

struct ReportDataSection {
  int Row = 0;  // catalogue row, 1..41
  std::string Tag;
  bool HasTitle = false;
  std::string Title;
  // Header records; a section cut short by its end tag may hold fewer, or a
  // last one with fewer fields.
  std::vector<ReportRow> Headers;
  // Rows in file order; only a row cut short by the end tag has fewer
  // fields than the catalogue's column count.
  std::vector<ReportRow> Rows;
  bool operator==(const ReportDataSection&) const = default;
};

struct ReportDataFile {
  std::string Title;
  std::string FileDateLine;
  std::vector<ReportDataSection> Sections;

  // The first section of catalogue row `row`, or of tag `tag`; null when
  // the file holds none.
  const ReportDataSection* Find(int row) const;
  const ReportDataSection* Find(std::string_view tag) const;
  bool operator==(const ReportDataFile&) const = default;
};

// Opens a section of catalogue row `row` at the end of the file, with the
// title text when the catalogue gives the row a title record.
ReportDataSection& AddSection(ReportDataFile& file, int row, const std::string& title);
// Appends a header record or a row; refuses one whose field count is not
// the section's column count, and a row before all header records are
// there (std::logic_error: the writer is at fault, not the data).
void AddHeader(ReportDataSection& section, ReportRow record);
void AddRow(ReportDataSection& section, ReportRow record);

// The whole file as lines of a sequential writer.
void WriteReportDataLines(const ReportDataFile& file, basic::SeqWriter& out);

}  // namespace frame
