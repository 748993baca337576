/*
 * Adapts the suite's column template files to the fixed 39 columns of the member-force grid.
 * Format() holds the file name, tag and labels, and path, write and read all go through it, so
 * they agree on the layout. Widths are a fixed array on the frame's side and a vector on the
 * suite's; Generic converts them for writing and ReadColumnTemplate converts them back.
 */
#include "frame/shell/column_width_templates.h"

#include "common/column_widths/column_templates.h"

namespace frame {
namespace {

// In grid column order, 0 to 38. The array length is fixed by kColumnTemplateColumns, so raising
// that without adding labels would leave null pointers, from which Format() cannot build strings.
constexpr std::array<const char*, kColumnTemplateColumns> kLabels{
       "要素番号",        "節点番号",         "材料番号",       "曲げﾓｰﾒﾝﾄＭyB",  "曲げ応力σyB",
       "σyB安全率",       "曲げﾓｰﾒﾝﾄＭzB",   "曲げ応力σzB",    "σzB安全率",      "ねじりﾓｰﾒﾝﾄＭxB",
       "ねじり応力τxB",   "τxB安全率",        "せん断力ＦyB",   "せん断応力τyB",  "τyB安全率",
       "せん断力ＦzB",     "せん断応力τzB",    "τzB安全率",      "軸力ＦxB",        "軸応力σxB",
       "σxB安全率",       "要素全長",          "座屈荷重Ｆcr",   "座屈安全率",      "相当曲げﾓｰﾒﾝﾄＭyE",
       "相当曲げ応力σyE", "σyE安全率",         "相当曲げﾓｰﾒﾝﾄＭzE", "相当曲げ応力σzE", "σzE安全率",
       "相当ねじりﾓｰﾒﾝﾄＭxE", "相当ねじり応力τxE", "τxE安全率",   "合成引張り応力σsC", "σsC安全率",
       "合成圧縮応力σcC", "σcC安全率",         "合成せん断応力τC", "τC安全率"};

const column_widths::TemplateFormat& Format() {
  static const column_widths::TemplateFormat format{
      "Tpl3dResColSet", "ZENK3D12", std::vector<std::string>(kLabels.begin(), kLabels.end()), {}};
  return format;
}

column_widths::ColumnTemplate Generic(const std::string& title, const TemplateColumnWidths& widths) {
  return {title, std::vector<int>(widths.begin(), widths.end()), {}};
}

}  // namespace

std::string ColumnTemplatePath(const std::string& templateDir, int n) {
  return column_widths::TemplatePath(Format(), templateDir, n);
}

bool ColumnTemplateTitleFits(std::string_view title) { return column_widths::TitleFits(title); }

void WriteColumnTemplate(const std::string& path, const std::string& title, const TemplateColumnWidths& widths) {
  column_widths::WriteTemplate(Format(), path, Generic(title, widths));
}

ColumnTemplateRead ReadColumnTemplate(const std::string& path) {
  const column_widths::TemplateRead read = column_widths::ReadTemplate(Format(), path);
  ColumnTemplateRead result;
  result.Read = read.Read;
  if (read.Template) {
    ColumnTemplate t;
    t.Title = read.Template->Title;
    // Widths are taken by position, which relies on the reader giving one for every label of
    // Format().
    for (std::size_t c = 0; c < t.Widths.size(); ++c) t.Widths[c] = read.Template->Widths[c];
    result.Template = t;
  }
  return result;
}

}  // namespace frame
