#include "frame/report/report_data_file.h"

#include <stdexcept>

#include "common/basic/seq_file.h"

namespace frame {
namespace {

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

// Every line break of a text as CR LF, the line end the reader puts back.
std::string WithCrLfBreaks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      out += "\r\n";
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

ReportField TextField(std::string text) { return {std::move(text), false}; }
ReportField IntField(int value) { return {basic::WriteField::Integer(value).Form(), true}; }
ReportField RealField(double value) { return {basic::WriteField::Number(value).Form(), true}; }

ReportRow TextRow(std::initializer_list<std::string> texts) {
  ReportRow row;
  row.reserve(texts.size());
  for (const std::string& t : texts) row.push_back(TextField(t));
  return row;
}

ReportRow EmptyRow(int columns) { return ReportRow(static_cast<std::size_t>(columns), TextField("")); }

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
  if (static_cast<int>(section.Headers.size()) != ShapeOf(section.Row).HeaderRows) {
    throw std::logic_error(section.Tag + ": a row before the header records");
  }
  section.Rows.push_back(std::move(record));
}

std::string RecordLine(const ReportRow& record) {
  std::string line;
  for (std::size_t i = 0; i < record.size(); ++i) {
    if (i > 0) line += ',';
    const ReportField& f = record[i];
    line += f.Bare ? f.Text : basic::WriteField::QuotedText(WithCrLfBreaks(f.Text)).Form();
  }
  return line;
}

void WriteReportDataLines(const ReportDataFile& file, basic::SeqWriter& out) {
  out.PrintLine(RecordLine(TextRow({"計算タイトル", file.Title, "ファイル名，作成日付", file.FileDateLine})));
  for (const ReportDataSection& s : file.Sections) {
    out.PrintLine(RecordLine({TextField(s.Tag)}));
    if (s.HasTitle) out.PrintLine(RecordLine({TextField(s.Title)}));
    for (const ReportRow& h : s.Headers) out.PrintLine(RecordLine(h));
    for (const ReportRow& r : s.Rows) out.PrintLine(RecordLine(r));
    out.PrintLine(RecordLine({TextField(s.Tag + "_END")}));
  }
}

}  // namespace frame
