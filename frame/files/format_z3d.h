#pragma once
// The data file of version 1 of the older space program (".Z3D"), read
// only: three header lines, a stream of values (nodes with their point
// loads, members with their distributed loads, 24 materials with one base
// strength each, the all-truss flag, the unit codes) and a trailer of lines
// (title, comment, self-weight flag and factors).
//
// After a read the window shows the first input page (kTabPreAfterLegacy),
// lists the grades of the current grade group followed by "任意" and shows
// pattern 1 ("V1_Data").

#include "frame/files/loaded_model.h"
#include "frame/files/record_io.h"

namespace frame {

// Reads the file into out. Throws textfile::FileError.
void ReadDataFileZ3DInto(LineSource& src, LoadedModel& out);

}  // namespace frame
