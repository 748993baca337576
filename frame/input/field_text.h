#pragma once
// The texts the user types that the data files and the lists keep as one
// field (the suite's, common/text/field_text.h).

#include "common/text/field_text.h"

namespace frame {

using text::DataFilesKeepText;
using text::HasFieldSeparator;

}  // namespace frame
