#pragma once
// The CSV file of the exports: one record per line, fields separated by
// commas, texts between double quotes (a quote inside doubled, line breaks
// kept inside the quotes, so that any CSV reader gets the text back),
// integers and reals unquoted, CR LF after each record. The file is built
// whole in memory and written in CP932 through a temporary file renamed
// over the target, so a failed write leaves no file and no partial file.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace csv {

// A text as a CSV field: between double quotes, each quote doubled.
std::string CsvText(std::string_view text);
// A real as a CSV field: its shortest form of up to 15 significant
// digits, "." as the point, a zero before the point of a fraction.
std::string CsvReal(double value);

class CsvRecord {
 public:
  CsvRecord() = default;
  // A record of texts.
  CsvRecord(std::initializer_list<std::string> texts);

  CsvRecord& Text(std::string_view text);
  // Each text as a field of its own.
  CsvRecord& Texts(const std::vector<std::string>& texts);
  CsvRecord& Int(std::int32_t value);
  CsvRecord& Real(double value);
  // A real in the runtime's `Write #` form: no zero before the point of a
  // fraction (".5", "-.25"), as the records of a program's other files.
  CsvRecord& WriteReal(double value);
  // A number as the window shows it ("6.0"), unquoted; the text must be a
  // number.
  CsvRecord& NumberText(std::string_view text);

  const std::string& Line() const { return line_; }
  int Fields() const { return fields_; }

 private:
  void Separate();
  std::string line_;
  int fields_ = 0;
};

class CsvFile {
 public:
  void Add(const CsvRecord& record) { lines_.push_back(record.Line()); }
  const std::vector<std::string>& Lines() const { return lines_; }
  // The file's text (UTF-8), each record ended by CR LF.
  std::string Text() const;
  // Writes the file in CP932, whole or not at all; throws on failure.
  void SaveAs(const std::string& path) const;

 private:
  std::vector<std::string> lines_;
};

}  // namespace csv
