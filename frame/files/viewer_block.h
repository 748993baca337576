#pragma once
// The result block of viewer files and of the temporary result file of the
// centre-of-gravity run: the analysis model, the results of every solved
// load pattern, the joint link elements, the centre of gravity, the log of
// the continuous calculation and three calculation settings, one item per
// line. Numbers are plain number texts followed by one blank; texts stand
// alone on their line without quotes.

#include "common/basic/seq_file.h"
#include "frame/files/loaded_model.h"
#include "frame/files/record_io.h"

namespace frame {

struct FrameModel;

// Appends the block. The analysis model is written over its allocated node
// and element counts; the counts after the run are written as they stand
// and nothing in the document changes. A comma, a double quote or a line
// break in a log text or the accuracy name cannot be read back from a line
// without quotes, so it is written as "，", "”" or a blank.
void WriteViewerData(const FrameModel& model, basic::SeqWriter& out);

// Reads the block that starts at the next tag line "VIEWER_DATA" into
// out.Viewer, the solved flags of out.Model.Patterns, the joint link
// elements of out.Model.Joints (read before the block) and three settings of
// out.Clc. A block of an older version without its settings part has the
// shear-area option and the divisions inferred from its results. Changed
// settings are reported in out.Notices. A damaged block raises
// textfile::FileError naming its line.
void ReadViewerData(LineSource& in, LoadedModel& out);

// The accuracy name that goes with a number of divisions per member.
std::string SeidoNameOfDivisions(int divisions);

}  // namespace frame
