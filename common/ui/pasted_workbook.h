#pragma once
// The workbook a spreadsheet paste wrote, handed to the desktop's
// spreadsheet program, as every program of the suite pastes: when the
// desktop has no program for workbooks, or cannot open it (no desktop
// opener, or one that refuses), the user is told that the book was written
// and where, and that it was not opened; the book stays for him to open.

#include <string>

namespace ui {

// The title of the paste's messages.
inline constexpr char kPasteTitle[] = "エクセルへ貼り付け";

// Opens the workbook at path; true when the desktop took it. Otherwise a
// warning under kPasteTitle says so and names the file.
bool OpenPastedWorkbook(const std::string& path);

// The warning's texts when the desktop has no program for workbooks, and
// when it could not open the book.
std::string NoSpreadsheetText(const std::string& path);
std::string NotOpenedText(const std::string& path);

}  // namespace ui
