#pragma once
// What the spreadsheet files of this folder share: libxlsxwriter writes
// only to a named file, so a workbook is written into a private temporary
// file whose bytes then go to the destination in one atomic step. Used by
// this folder's writers only (the library is linked privately).

#include <xlsxwriter.h>

#include <functional>
#include <string>

namespace xlsx {

// Throws std::runtime_error naming what failed unless error is none.
void CheckXlsx(lxw_error error, const char* what);

// A new workbook filled by fill and written to path whole or not at all.
// Throws std::runtime_error when it cannot be made or written, and passes
// on what fill throws (nothing is written then).
void WriteWorkbookAtomic(const std::string& path, const std::function<void(lxw_workbook*)>& fill);

}  // namespace xlsx
