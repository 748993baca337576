/*
 * Stores the output template's cells in one flat run, line after line, and sends both Cell
 * overloads through the same range-checked index.
 */
#include "frame/document/program_setup.h"

#include <stdexcept>

namespace frame {

OutTemplateTable::OutTemplateTable() : cells_((kLastLine + 1) * (kLastField + 1)) {}

std::size_t OutTemplateTable::Index(int line, int field) {
  if (line < 0 || line > kLastLine || field < 0 || field > kLastField) {
    throw std::out_of_range("output template cell (" + std::to_string(line) + ", " + std::to_string(field) +
                            ") outside lines 0.." + std::to_string(kLastLine) + ", fields 0.." +
                            std::to_string(kLastField));
  }
  // Each line takes kLastField + 1 = 11 slots, field 0 included, so cell (2, 3) is at 2 * 11 + 3 =
  // 25.
  return static_cast<std::size_t>(line) * (kLastField + 1) + static_cast<std::size_t>(field);
}

std::string& OutTemplateTable::Cell(int line, int field) { return cells_[Index(line, field)]; }
const std::string& OutTemplateTable::Cell(int line, int field) const { return cells_[Index(line, field)]; }

}  // namespace frame
