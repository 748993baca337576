/*
 * Builds the report data file in memory and writes it as lines, holding each section to the shape
 * the catalogue gives its row. A writer opens a section, adds all its header records, then its
 * rows; a wrong order or field count throws at once. The reader tells titles, headers and rows
 * apart by position alone, so a miscounted record would shift everything after it.
 */
#include "frame/report/report_data_file.h"

#include <stdexcept>

#include "common/basic/seq_file.h"

namespace frame {
namespace {

// The catalogue is indexed by the row number itself, so row 0 is refused although it is a possible
// index.
const ReportSectionShape& ShapeOf(int row) {
  if (row < 1 || row > kReportSectionRows) throw std::logic_error("no report section row " + std::to_string(row));
  return kReportSections[static_cast<std::size_t>(row)];
}

void CheckWidth(const ReportDataSection& section, const ReportRow& record) {
  const int columns = ShapeOf(section.Row).Columns;
  if (static_cast<int>(record.size()) != columns) {
    throw std::logic_error(section.Tag + ": a record of " + std::to_string(record.size()) + " fields in a section of " +
                           std::to_string(columns));
  }
}

}  // namespace

const ReportDataSection* ReportDataFile::Find(int row) const {
  for (const ReportDataSection& s : Sections) {
    if (s.Row == row) return &s;
  }
  return nullptr;
}

const ReportDataSection* ReportDataFile::Find(std::string_view tag) const {
  for (const ReportDataSection& s : Sections) {
    if (s.Tag == tag) return &s;
  }
  return nullptr;
}

ReportDataSection& AddSection(ReportDataFile& file, int row, const std::string& title) {
  const ReportSectionShape& shape = ShapeOf(row);
  // The reference points into a vector: opening another section may move it, so finish filling one
  // section before adding the next.
  ReportDataSection& s = file.Sections.emplace_back();
  s.Row = row;
  s.Tag = std::string(shape.Tag);
  s.HasTitle = shape.Heading > 0;
  if (s.HasTitle) s.Title = title;
  return s;
}

void AddHeader(ReportDataSection& section, ReportRow record) {
  CheckWidth(section, record);
  if (static_cast<int>(section.Headers.size()) >= ShapeOf(section.Row).HeaderRows || !section.Rows.empty()) {
    throw std::logic_error(section.Tag + ": a header record beyond the catalogue's");
  }
  section.Headers.push_back(std::move(record));
}

void AddRow(ReportDataSection& section, ReportRow record) {
  CheckWidth(section, record);
  // The count must match exactly, since with one header missing the reader would take the first
  // row for it.
  if (static_cast<int>(section.Headers.size()) != ShapeOf(section.Row).HeaderRows) {
    throw std::logic_error(section.Tag + ": a row before the header records");
  }
  section.Rows.push_back(std::move(record));
}

void WriteReportDataLines(const ReportDataFile& file, basic::SeqWriter& out) {
  out.PrintLine(RecordLine(TextRow({"計算タイトル", file.Title, "ファイル名，作成日付", file.FileDateLine})));
  for (const ReportDataSection& s : file.Sections) {
    out.PrintLine(RecordLine({TextField(s.Tag)}));
    // Written even when the title is empty, because the reader takes the field after the tag as
    // the title.
    if (s.HasTitle) out.PrintLine(RecordLine({TextField(s.Title)}));
    for (const ReportRow& h : s.Headers) out.PrintLine(RecordLine(h));
    for (const ReportRow& r : s.Rows) out.PrintLine(RecordLine(r));
    out.PrintLine(RecordLine({TextField(s.Tag + "_END")}));
  }
}

}  // namespace frame
