#pragma once
// What both vibration programs' outputs do alike around the file they
// write: the save dialog of an output, the offer to open what was written,
// the result text pasted into a new workbook, and the HTML page's layout
// files (the work folder's, where the user keeps his own, before the
// program folder's plain pair), each told to the user when it fails.

#include <optional>
#include <string>
#include <vector>

#include "common/html/html_page.h"
#include "common/xlsx/sheet_book.h"
#include "vibration/startup/vib_startup.h"

namespace vibration::picture {

// An output's save dialog: its title, filter and default extension.
struct OutputDialog {
  const char* Title;
  const char* Filter;
  const char* Suffix;
};

// The path the user chose, starting in folder with name less its
// extension proposed; none when cancelled.
std::optional<std::string> AskOutputPath(const OutputDialog& dialog, const std::string& folder, const std::string& name);

// A file written: the user may open it at once.
void OfferToOpen(const std::string& path, const char* title);

// The text pasted from the top-left cell of a new workbook in the work
// folder, opened at once and listed among the process's workbooks, which
// the program's next start removes; a failure is told.
void PasteIntoNewBook(std::optional<xlsx::KeptSheetBook>& book, const VibWorkFiles& files, const std::string& text);

struct VibHtmlLayout {
  std::vector<std::string> Skeleton;
  html::HtmlTableParts Parts;
};

// The page skeleton and the table fragments from the first folder that
// holds each; none with the message shown when a file is missing or the
// table has other than six fragment lines. Throws when a file is there but
// cannot be read.
std::optional<VibHtmlLayout> LoadVibHtmlLayout(const std::vector<std::string>& folders, const char* templateName,
                                               const char* tableName);

}  // namespace vibration::picture
