#include "common/tables/table.h"

#include <utility>

#include "common/basic/number_text.h"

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

}  // namespace tables
