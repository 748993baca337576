#pragma once
// Time-stamped copies of the model that a program's Calculate command keeps
// in the work folder before it runs, so that an earlier state can be
// restored.

#include <ctime>
#include <string>

namespace undo {

// The name of the copy made at now, in the work folder: the program prefix,
// the date YYMMDD, the time HHNNSS, "_", the data file name without its
// extension, ".ct$". The current data file name keeps its extension: the
// extension is cut from a copy.
std::string CalcHistoryName(const std::string& programPrefix, const std::string& dataFileName, const std::tm& now);

}  // namespace undo
