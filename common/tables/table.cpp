#include "common/tables/table.h"

#include <utility>

#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"

namespace tables {

Cell Cell::Of(std::string text) { return {CellKind::Text, std::move(text), 0}; }

Cell Cell::Integer(std::int32_t value) { return {CellKind::Integer, basic::CStr(value), static_cast<double>(value)}; }

Cell Cell::Real(double value) { return {CellKind::Real, basic::CStr(value), value}; }

Row TextRow(std::initializer_list<std::string> texts) {
  Row row;
  row.reserve(texts.size());
  for (const std::string& t : texts) row.push_back(Cell::Of(t));
  return row;
}

std::vector<std::string> Texts(const Row& row) {
  std::vector<std::string> out;
  out.reserve(row.size());
  for (const Cell& c : row) out.push_back(c.Text);
  return out;
}

Row MarksAppended(const MarkedRow& row) {
  Row out;
  out.reserve(row.size());
  for (const MarkedCell& c : row) out.push_back(c.Mark.empty() ? c.Value : Cell::Of(c.Value.Text + c.Mark));
  return out;
}

Row MarksInCells(const MarkedRow& row) {
  Row out;
  for (const MarkedCell& c : row) {
    out.push_back(c.Value);
    if (c.Marked) out.push_back(Cell::Of(c.Mark));
  }
  return out;
}

std::pair<std::string, std::string> CutHeading(const std::string& heading, int at) {
  if (at <= 0) return {heading, ""};
  const auto k = static_cast<std::size_t>(at);
  return {basic::Left(heading, k), basic::Mid(heading, k + 1)};
}

}  // namespace tables
