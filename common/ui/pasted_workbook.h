#pragma once
// The workbook a spreadsheet paste wrote, handed to the desktop's
// spreadsheet program, as every program of the suite pastes: when the
// desktop has no program for workbooks, or refuses to open it, the user is
// told so with the file the paste went into, which stays for him to open.

#include <string>

namespace ui {

// The title of the paste's messages.
inline constexpr char kPasteTitle[] = "エクセルへ貼り付け";

// Opens the workbook at path; true when the desktop took it. Otherwise a
// warning under kPasteTitle names the file: without a spreadsheet program
// in words of its own, and when the desktop refused the file after
// `failure`, the program's own words for a paste that failed.
bool OpenPastedWorkbook(const std::string& path, const std::string& failure);

// The warning's text when the desktop has no program for workbooks.
std::string NoSpreadsheetText(const std::string& path);

}  // namespace ui
