#pragma once
// The beam data file of the current format (".ZB12"; ".ZB11" and ".ZB10"
// files have the same layout): the unit block, the nodes, the 200
// materials, the 50 load patterns, the moving conditions, the title and
// the comment, in the units the model holds them.
//
// The reader builds a fresh model and refuses, with file and line, a file
// it cannot read whole: a missing section, a table with fewer or more rows
// than its count, a count, node, pattern or material number outside its
// table, a unit code outside its list, a number beyond the range of a
// double or of its integer, a byte that is not code page 932. Nothing of a
// refused file reaches the document.

#include <string>
#include <string_view>

#include "beam/document/beam_model.h"
#include "beam/document/beam_units.h"
#include "beam/files/beam_file_io.h"

namespace beam {

// Line 1 of the current format: read back only for its mark.
inline constexpr char kZB12Header[] = "ゼンク構造解析12－はりの計算 データファイル（文字列は引用符を二重化）";

// The whole file as lines (UTF-8), with the caption texts of the model's
// units, its mass unit and the section captions of the settings.
basic::SeqWriter ZB12Text(const BeamModel& model, const SectionCaptions& section,
                          std::string_view header = kZB12Header);
// The current pattern is written with the loads of the working copy.
// Writes the file at path, atomically (WriteZB12Data). The version tag is
// "ZB12" whatever the extension. Throws textfile::FileError when it cannot.
void WriteZB12Data(const BeamModel& model, const SectionCaptions& section, const std::string& path);

// Reads the model of a file in this layout (ReadZB12Data). The file's
// units, mass unit, current pattern and current material become the
// model's; the working copy holds the current pattern's loads (pattern 1
// when the file names none). A node's material No 0 reads as 1, and so does
// a current material 0. The title's lines are joined without separator;
// a comment's lines with CR LF. Throws textfile::FileError.
BeamModel ParseZB12Data(LineSource& in);
BeamModel ReadZB12Data(const std::string& path);

}  // namespace beam
