#pragma once
// Section outlines for the pictures: a small DXF drawing beside a shape of
// the section library is turned into straight segments (lines, polylines,
// circles and arcs as chords) and scaled into -1..+1 on each axis.

#include <string>
#include <vector>

#include "common/sections/section_library.h"

namespace sections {

// The path of dxfName in the current folder when a file of that name is
// there, else in the first of folders that holds it; empty when the name is
// empty or no folder holds it. Names are compared exactly first, then without
// regard to letter case, as the library files were made where file names
// ignore case.
std::string FindSectionFile(const std::string& dxfName, const std::string& currentFolder,
                            const std::vector<std::string>& folders);

// The segments of the drawing at path, already normalised; empty when the
// drawing holds no segment. The drawing is read as it is written, in pairs
// of lines: a group code, then its value, so that a value that looks like a
// code (an X of 10, a layer named "8") is never taken for one. maxSegments
// (1..kMaxOutlineSegments) is the most segments one drawing gives: a line
// or polyline met when they are all taken is left out, a polyline is cut
// there, and an arc or circle that does not fit whole is left out whole.
// A file that cannot be read as a drawing is refused with
// textfile::FileError naming its line: no ENTITIES section, the file ending
// inside the section (before its ENDSEC, or between a code and its value),
// a number or a group code that is not one, or an outline of zero width or
// height (at the line where the entities ended).
std::vector<OutlineSegment> ReadOutlineSegments(const std::string& path, int maxSegments = kMaxOutlineSegments);

// The library file name with its last three letters replaced by "dxf".
std::string SectionDxfNameFor(const std::string& libraryFile);

}  // namespace sections
