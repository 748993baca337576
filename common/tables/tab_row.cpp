#include "common/tables/tab_row.h"

namespace tables {

void AppendTabCell(std::string& out, std::string_view text) {
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    out += u < 0x20 || u == 0x7F ? ' ' : c;
  }
}

void AppendTabRow(std::string& out, const Row& row) {
  for (std::size_t i = 0; i < row.size(); ++i) {
    if (i > 0) out += '\t';
    AppendTabCell(out, row[i].Text);
  }
  out += "\r\n";
}

}  // namespace tables
