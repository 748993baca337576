#pragma once
// The frame program reads its data files, and every older format that
// shares their conventions, through the suite's line source: the names here
// are those of common/textfile/line_source.h, taken into the frame
// namespace because nearly every reader and writer of this folder uses them.

#include "common/textfile/line_source.h"

namespace frame {

using textfile::IsTagLine;
using textfile::LineSource;
using textfile::RecordFields;
using textfile::SplitRecord;
using textfile::WriteTag;

}  // namespace frame
