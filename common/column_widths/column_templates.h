#pragma once
// The column-width templates of a result grid: numbered files in the
// template folder (a program's prefix + the number in two digits + ".csv",
// code page 932, CR LF, no quoting). Line 1 holds the suite's heading and
// the program's tag in field 2, line 2 the title, then one line per grid
// column with its label and width in twips, then the program's further
// whole numbers, each on a labelled line (the beam program keeps its result
// font size there). The labels are for the reader of the file; widths and
// numbers are taken by line position.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/message_box.h"

namespace column_widths {

// What makes a program's templates its own.
struct TemplateFormat {
  std::string FilePrefix;                // "Tpl3dResColSet"
  std::string Tag;                       // "ZENK3D12"
  std::vector<std::string> ColumnLabels;  // one line per grid column
  std::vector<std::string> ValueLabels;   // one line per further number
};

// The file of template n (1 .. 99) in the template folder.
std::string TemplatePath(const TemplateFormat& format, const std::string& templateDir, int n);

// A title the file gives back as typed: no comma of either width and no
// line break or tab, which the unquoted file would cut at.
bool TitleFits(std::string_view title);

struct ColumnTemplate {
  std::string Title;
  // The widths as read: the leading number, to the nearest whole twip with
  // halves to the even one; a missing line or no number reads 0, a negative
  // width 0, a width beyond the grid's range its largest width.
  std::vector<int> Widths;
  // The further numbers, read the same way.
  std::vector<int> Values;
};

// The file's lines for a template (a width or value missing from it is
// written as 0).
std::vector<std::string> TemplateLines(const TemplateFormat& format, const ColumnTemplate& t);
// Written whole through a temporary file; textfile::FileError on failure.
void WriteTemplate(const TemplateFormat& format, const std::string& path, const ColumnTemplate& t);

// What a file gives: nothing when it is missing or holds no line
// (Read false); Read true and no template when its first line does not
// carry the program's tag. At most 120 lines are read.
struct TemplateRead {
  bool Read = false;
  std::optional<ColumnTemplate> Template;
};
TemplateRead ReadTemplate(const TemplateFormat& format, const std::string& path);

// The messages of the save command (BtnTplResColSave_Click), as every
// program shows them: no title, a title the file cannot keep, the question
// before template n is written, and the failure of the write.
platform::MsgShown NoTitleMessage();
platform::MsgShown TitleRefusedMessage();
platform::MsgShown SaveQuestion(int n, const std::string& title);
platform::MsgShown SaveFailedMessage();

}  // namespace column_widths
