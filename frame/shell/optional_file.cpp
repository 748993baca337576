/*
 * Splits a line at its commas and returns the piece at index n.
 */
#include "frame/shell/optional_file.h"

#include "common/text/split_fields.h"

namespace frame {

std::string CommaField(const std::string& line, int n) { return text::SplitToArray(line, ",")[n]; }

}  // namespace frame
