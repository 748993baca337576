#pragma once
// The tab-separated text of a table row: the cells joined by TAB and the
// line ended by CR LF. A control character inside a cell would split the
// cell or its line, so it becomes a blank.

#include <string>
#include <string_view>

#include "common/tables/table.h"

namespace tables {

// Appends the cell's text with every control character made a blank.
void AppendTabCell(std::string& out, std::string_view text);
// Appends the row's line.
void AppendTabRow(std::string& out, const Row& row);

}  // namespace tables
