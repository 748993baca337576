#include "common/sections/section_sizes.h"

#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
#include "common/text/split_fields.h"
#include "common/textfile/line_source.h"

namespace sections {

namespace {

std::string Unquoted(std::string text) {
  if (text.starts_with('"')) text.erase(0, 1);
  if (text.ends_with('"')) text.pop_back();
  return text;
}

}  // namespace

std::vector<SectionSizeRow> ReadSectionSizes(const std::string& path, int maxRows, SectionSizeRules rules) {
  textfile::LineSource in = textfile::LineSource::Open(path);
  in.Skip(2);
  std::vector<SectionSizeRow> rows;
  while (!in.Eof()) {
    const std::string& line = in.Next();
    if (static_cast<int>(rows.size()) >= maxRows) continue;  // read, and left out
    const text::SplitFields f = text::SplitToArray(line, ",");
    SectionSizeRow& row = rows.emplace_back();
    row.Name = Unquoted(f[1]);
    for (std::size_t k = 0; k < row.Values.size(); ++k) {
      const std::string& field = f[static_cast<int>(k) + 2];
      if (rules == SectionSizeRules::Checked && !basic::Trim(field).empty() && !basic::IsNumeric(field)) {
        in.Fail("断面「" + row.Name + "」の" + std::to_string(k + 2) + "番目の値「" + field + "」は数値ではありません");
      }
      row.Values[k] = basic::ValOrZero(field);
    }
  }
  return rows;
}

}  // namespace sections
