#pragma once
// The data file of version 2 of the older space program (".ZR2"): three
// header lines, a stream of values (nodes with loads, moments, spring and
// forced-displacement values, members, 24 materials with one base strength
// each, the all-truss flag, the joint conditions, the unit codes) and a
// trailer of lines (self-weight flag and factors, title, comment). The
// writer puts every value on a line of its own, texts without quotes.
//
// After a read the window shows the first input page (kTabPreAfterLegacy),
// lists the grades of the current grade group followed by "任意" and shows
// pattern 1 ("V2_Data").
//
// The file holds no spring or forced-displacement entry counts and no node
// pairs or positions of joints: after a read the spring and forced tables
// keep their count 0 with the per-node values stored, the joints have their
// conditions only, and a notice asks the user to check them.

#include <vector>

#include "common/basic/seq_file.h"
#include "frame/files/loaded_model.h"
#include "frame/files/record_io.h"
#include "platform/core/message_box.h"

namespace frame {

struct FrameModel;

// Reads the file into out. Throws textfile::FileError.
void ReadDataFileZR2Into(LineSource& src, LoadedModel& out);

// Writes the model with the loads of the working copy and materials 1 to
// 24. Returns the notices for the Save command to show: texts that held a
// comma, a double quote or a line break were written with those replaced.
std::vector<platform::MsgShown> WriteDataFileZR2Text(const FrameModel& doc, basic::SeqWriter& out);

}  // namespace frame
