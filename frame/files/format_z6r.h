#pragma once
// The rigid-frame data file of the older plane-frame program (".Z6R"): a
// plane frame in horizontal and vertical axes, one load pattern and 24
// materials, in tagged sections of records.
//
// The space build reads it into the plane Y = 0 (vertical axis Z); the
// plane build writes its plane into it. After a read the window shows the
// materials page (kTabPreAfterZ6R), because the file carries no section
// properties that are read: the user chooses the sections again.

#include "common/basic/seq_file.h"
#include "frame/document/unit_labels.h"
#include "frame/files/loaded_model.h"
#include "frame/files/record_io.h"

namespace frame {

struct FrameModel;

// Reads the file into out (space build). Loads pointing down in the file
// (positive vertical values) become negative Z loads. Throws textfile::FileError.
void ReadDataFileZ6RInto(LineSource& src, LoadedModel& out);

// Writes the model's plane (FramePlane "XY", "XZ" or "YZ") with the loads of
// the working copy, the vertical loads with the sign the readers expect.
// Throws std::invalid_argument for a model that is not a plane frame.
void WriteDataFileZ6RText(const FrameModel& model, const SectionUnitCaptions& sectionUnits, basic::SeqWriter& out);

}  // namespace frame
