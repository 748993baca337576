#pragma once
// Tab-separated text from the clipboard, taken apart into rows of cells:
// the suite's reader (common/clip_paste/clip_rows.h).

#include "common/clip_paste/clip_rows.h"

namespace frame {

using clip::ClipboardTextAsUtf8;
using clip::ClipRow;
using clip::SplitClipRows;

}  // namespace frame
