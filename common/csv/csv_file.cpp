/*
 * Builds a record as one growing line, each field passing through Separate for its comma before
 * its text is appended; CsvFile hands the collected lines to textfile to join or write.
 */
#include "common/csv/csv_file.h"

#include "common/basic/number_text.h"
#include "common/basic/seq_file.h"
#include "common/textfile/text_file.h"

namespace csv {

std::string CsvText(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  out += '"';
  for (const char c : text) {
    // The text a"b becomes "a""b"; commas and line breaks pass through unchanged.
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
  return out;
}

std::string CsvReal(double value) { return basic::CStr(value); }

CsvRecord::CsvRecord(std::initializer_list<std::string> texts) {
  for (const std::string& t : texts) Text(t);
}

void CsvRecord::Separate() {
  // Counts fields instead of testing line_ for emptiness, so an empty first NumberText still gets
  // its comma.
  if (fields_++ > 0) line_ += ',';
}

CsvRecord& CsvRecord::Text(std::string_view text) {
  Separate();
  line_ += CsvText(text);
  return *this;
}

CsvRecord& CsvRecord::Texts(const std::vector<std::string>& texts) {
  // An empty vector adds no field, an empty string adds "".
  for (const std::string& t : texts) Text(t);
  return *this;
}

CsvRecord& CsvRecord::Int(std::int32_t value) {
  Separate();
  line_ += std::to_string(value);
  return *this;
}

CsvRecord& CsvRecord::Real(double value) {
  Separate();
  line_ += CsvReal(value);
  return *this;
}

CsvRecord& CsvRecord::WriteReal(double value) {
  Separate();
  line_ += basic::WriteField::Number(value).Form();
  return *this;
}

CsvRecord& CsvRecord::NumberText(std::string_view text) {
  Separate();
  // Appended unchecked: a comma in text would split the field.
  line_ += text;
  return *this;
}

std::string CsvFile::Text() const { return textfile::JoinLines(lines_); }

void CsvFile::SaveAs(const std::string& path) const { textfile::WriteLines(path, lines_); }

}  // namespace csv
