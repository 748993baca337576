#pragma once
// Reading the version 6 data files of the older plane-frame program in the
// plane build: Z6T (truss) and Z6R (rigid frame), one layout of tagged
// sections that differ only in the member loads and the material columns.
// The plane build reads both and writes neither (the Z6R writer of the
// space build lives with the Z6R format). The model lands in the plane XZ
// as with the version 5 files (format_zn.h).

#include <string>

#include "frame/files/loaded_model.h"
#include "frame/files/record_io.h"

namespace frame {

// Reads a Z6T or Z6R file into out (which came from StartRead). The type is
// taken from the last three characters of fileName, exactly "Z6T" or "Z6R"
// (upper case, as the Open command passes only such names); any other name
// is refused. src stands before the first line. Sets out.FramePlane to
// "XZ", the unit codes, nodes (at most 999), members (at most 999),
// materials 1 to 24, PLoadWork and load pattern 1 (current, named
// "V6_Data"), the self-weight texts of out.Clc (the vertical factor goes to
// GZ as it stands), title and comment; a Z6T file switches all members to
// truss members.
//
// The window does after AdoptRead what it does after a ZN file (see
// ReadDataFileZNInto), with PlaneReadDoneMessage(IsZ6Truss(fileName)).
//
// Throws textfile::FileError naming the file and line: a missing section, a
// material section that ends (or whose end tag comes) before 24 records or
// that holds more than 24, an integer outside -32768..32767, a node or
// material number outside its table, a unit code outside its choices.
void ReadDataFileZ6Into(LineSource& src, const std::string& fileName, LoadedModel& out);

// True for a Z6T (truss) name, false for Z6R; refuses any other name.
bool IsZ6Truss(const std::string& fileName);

}  // namespace frame
