#pragma once
// The files that start-up reads when they are there: the path files, the
// templates and the standard colour set. Each has its own header test and
// falls back to the built-in state, so a file that is missing or cannot be
// read simply gives no lines (textfile::LineSource::OpenOptional). Their
// fields are cut as the suite cuts the program folder's files.

#include "common/program_files/path_files.h"

namespace frame {

using program_files::CommaField;

}  // namespace frame
