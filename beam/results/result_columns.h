#pragma once
// The column widths of the result table and their four templates
// ("TplBolkResColSet01.csv" to "04" in the template folder, in the suite's
// template files): the twelve widths in twips and the result font size,
// the reset to the defaults, the save command's checks and messages, the
// read of a template and the titles shown at start-up.

#include <array>
#include <optional>
#include <string>

#include "platform/core/message_box.h"

namespace beam {

inline constexpr int kResultColumnTemplates = 4;
using ResultColumnWidths = std::array<int, 12>;

// The widths of grid columns 0 to 11 before the settings file or a template
// sets them.
inline constexpr ResultColumnWidths kDefaultResultColumnWidths{495,  555,  975,  975,  1250, 1450,
                                                               1550, 1500, 1180, 1600, 1700, 1350};

// The result font sizes (OptResFontSize): 0 "小" 9 pt, 1 "中" 10 pt,
// 2 "文字大" 11 pt; another index is "小".
int ResultFontPoints(int fontSize);

// What the grid shows after the reset (BtnColWid_Click) and after a
// template is read.
struct ResultColumnLayout {
  ResultColumnWidths Widths = kDefaultResultColumnWidths;
  int FontSize = 0;
  bool operator==(const ResultColumnLayout&) const = default;
};

std::string ResultColumnTemplatePath(const std::string& templateDir, int n);

// The save command of template n (BtnTplResColSave_Click) before it
// writes: a title missing or one the file cannot keep (a comma, a line
// break, a tab) refuses with its message; otherwise the question to ask.
struct ResultColumnSave {
  std::optional<platform::MsgShown> Refusal;
  platform::MsgShown Question;
};
ResultColumnSave PlanResultColumnSave(int n, const std::string& title);

// Writes template n with the title, the grid's widths and the font size;
// the failure message when the file cannot be written.
std::optional<platform::MsgShown> SaveResultColumnTemplate(const std::string& templateDir, int n,
                                                           const std::string& title, const ResultColumnLayout& layout);

// Template n as its file gives it (OptResColRead_Click): nothing when the
// file is missing or another program's; a width line missing reads 0, a
// font size missing or outside 0..2 reads 0. A file that is there but
// cannot be read throws textfile::FileError.
struct ResultColumnTemplate {
  std::string Title;
  ResultColumnLayout Layout;
};
std::optional<ResultColumnTemplate> ReadResultColumnTemplate(const std::string& templateDir, int n);

// The titles of templates 1..4 (index 1..4) shown at start-up: empty for a
// template without a file or of another program; the option of a template
// is enabled only with a title.
std::array<std::string, kResultColumnTemplates + 1> ResultColumnTemplateTitles(const std::string& templateDir);

}  // namespace beam
