#pragma once
// The files that start-up reads when they are there: the path files, the
// templates and the standard colour set. Each has its own header test and
// falls back to the built-in state, so a file that is missing or cannot be
// read simply gives no lines.

#include <string>

#include "common/textfile/line_source.h"

namespace frame {

// The lines of a text file (code page 932 on disk), named by its path; no
// lines when the path is not a regular file or the file cannot be read.
textfile::LineSource OptionalFile(const std::string& path);

// Field n (1 to 12) of a line cut at "," as these files are cut
// (text::SplitToArray).
std::string CommaField(const std::string& line, int n);

}  // namespace frame
