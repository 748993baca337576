#pragma once
// Reading the ZN3 (rigid frame) and ZN2 (truss) data files of the older
// plane-frame program, up to its version 5. The plane build reads them and
// never writes them. The old program drew in X (horizontal) and Y
// (vertical); the model lands in the plane XZ with the old Y as Z and the
// vertical loads turned round, and the user chooses the sections again.
//
// Also what the version 6 reader (format_z6.h) shares with it: the support
// names of the old plane program and the message shown after the read.

#include <string>

#include "frame/files/loaded_model.h"
#include "frame/files/record_io.h"
#include "platform/core/message_box.h"

namespace frame {

// Reads a ZN3 or ZN2 file into out (which came from StartRead). The type is
// taken from the upper-cased last three characters of fileName; any other
// name is refused. src stands before the first line. Sets out.FramePlane to
// "XZ", the unit codes, nodes, members, materials 1 to 24, PLoadWork and
// load pattern 1 (current, named "V5_Data"), the self-weight texts and,
// from a version 5 or 5.1 trailer, the accuracy and divisions of out.Clc;
// a ZN2 file switches all members to truss members.
//
// A file without a trailer (or with one of four lines or fewer) carries no
// self-weight settings: it gets the built-in ones, GX "0", GY "0", GZ "-1",
// with self weight off, whatever an earlier read left in the settings.
//
// What the window does after AdoptRead: the plane options fixed to XZ
// (from FramePlane), load pattern 1's name and accelerations in their
// boxes, the input page with the material tab, the grids redrawn, the
// drawing region fitted, the caption with the file name, then
// PlaneReadDoneMessage.
//
// Throws textfile::FileError naming the file and line: the file ending before
// the materials are complete (or inside an optional block), a text where a
// number belongs, a node or member count outside 0..999, a member's node
// outside 1..999 or material outside 1..24, a unit code outside its
// choices, a trailer of more than 100 lines, a version 5.1 material line
// with fewer than three commas.
void ReadDataFileZNInto(LineSource& src, const std::string& fileName, LoadedModel& out);

// The model's support name for one of the old plane program: "XY固定" is
// "ピン支持", "Ｙ固定" is "Ｘ解除", "Ｘ固定" is "Ｚ解除"; any other name
// stays as it is.
std::string PlaneSupportKind(const std::string& oldName);

// The warning shown once an older plane file is in place, titled for a
// truss or a rigid frame.
platform::MsgShown PlaneReadDoneMessage(bool truss);

// True for a ZN2 (truss) name, false for ZN3; refuses any other name.
bool IsZNTruss(const std::string& fileName);

}  // namespace frame
