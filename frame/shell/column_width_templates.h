#pragma once
// The column-width templates of the member-force grid, in the suite's
// template files (common/column_widths): up to ten files in the template
// folder ("Tpl3dResColSet" + the number in two digits + ".csv"), shared by
// both builds. Line 1 holds the program tag "ZENK3D12" in field 2, line 2
// the title, lines 3 to 41 a column label and the width of columns 0 to 38
// in twips.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace frame {

inline constexpr int kColumnTemplateColumns = 39;
using TemplateColumnWidths = std::array<int, kColumnTemplateColumns>;

// The file of template n (1 .. 10) in the template folder.
std::string ColumnTemplatePath(const std::string& templateDir, int n);

// A title the file gives back as typed (column_widths::TitleFits).
bool ColumnTemplateTitleFits(std::string_view title);

// Written whole through a temporary file; textfile::FileError on failure.
void WriteColumnTemplate(const std::string& path, const std::string& title, const TemplateColumnWidths& widths);

struct ColumnTemplate {
  std::string Title;
  // The widths as read (column_widths::ColumnTemplate::Widths).
  TemplateColumnWidths Widths{};
};

// What a file gives: nothing when it is missing or holds no line
// (Read false); Read true and no template when its first line does not
// carry the program tag.
struct ColumnTemplateRead {
  bool Read = false;
  std::optional<ColumnTemplate> Template;
};
ColumnTemplateRead ReadColumnTemplate(const std::string& path);

}  // namespace frame
