#pragma once
// The file-name and date line of the reports and exports: the name of the
// model's data file without its extension, the load pattern's name in
// parentheses, and today's date as year/month/day, each part as the report
// settings ask for it (ChkFile, Chkdate, the marks TxtDeli).

#include <ctime>
#include <string>

#include "common/report/report_settings.h"

namespace report {

// Today's date on this computer's clock.
std::tm LocalDate();

// The line for the data file named fileName (the name the window's caption
// gives the model, taken as the document keeps it, never read back out of
// the caption, so that no file name can be mistaken for the caption's own
// marks) and the pattern name: the marks around the name when the name is
// not empty and ChkFile is 1, then with Chkdate 1 the mark before the date
// (when the line is not empty) and the date without leading zeros.
std::string MakeFileNameDateLine(const ReportSettings& settings, const std::string& fileName,
                                 const std::string& patternName, const std::tm& today);

}  // namespace report
