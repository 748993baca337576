#pragma once
// The space-frame data file of the older space program (".ZR3"): tagged
// sections of records with quoted texts, one load pattern, 24 materials,
// springs, forced displacements and joints.
//
// After a read the window shows the first input page (kTabPreAfterLegacy),
// lists the grades of the current grade group followed by "任意" and shows
// pattern 1 ("V3_Data").

#include "common/basic/seq_file.h"
#include "frame/document/unit_labels.h"
#include "frame/files/loaded_model.h"
#include "frame/files/record_io.h"

namespace frame {

struct FrameModel;

// Reads the file into out. Throws textfile::FileError.
void ReadDataFileZR3Into(LineSource& src, LoadedModel& out);

// Writes the model with the loads of the working copy (the current pattern)
// and materials 1 to 24.
void WriteDataFileZR3Text(const FrameModel& model, const SectionUnitCaptions& sectionUnits, basic::SeqWriter& out);

}  // namespace frame
