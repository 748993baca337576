#pragma once
// The files that start-up reads when they are there: the path files, the
// templates and the standard colour set. Each has its own header test and
// falls back to the built-in state, so a file that is missing or cannot be
// read simply gives no lines (textfile::LineSource::OpenOptional).

#include <string>

namespace frame {

// Field n (1 to 12) of a line cut at "," as these files are cut
// (text::SplitToArray).
std::string CommaField(const std::string& line, int n);

}  // namespace frame
