#include "common/tables/seq_row.h"

#include "common/basic/seq_file.h"

namespace tables {

std::vector<SeqField> SeqFields(const Row& row) {
  std::vector<SeqField> out;
  out.reserve(row.size());
  for (const Cell& c : row) {
    switch (c.Kind) {
      case CellKind::Text: out.push_back({c.Text, false}); break;
      case CellKind::Integer:
        out.push_back({basic::WriteField::Integer(static_cast<std::int32_t>(c.Number)).Form(), true});
        break;
      case CellKind::Real: out.push_back({basic::WriteField::Number(c.Number).Form(), true}); break;
    }
  }
  return out;
}

}  // namespace tables
