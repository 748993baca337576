/*
 * Keeps the result table's column widths and font size in numbered template files, leaving the
 * file handling to column_widths. The functions that read and write share one format description
 * and one path rule, so what is saved under a number is read back from the same file. Saving takes
 * two steps: the plan gives a refusal or a question, and the write follows separately.
 */
#include "beam/results/result_columns.h"

#include <exception>

#include "common/column_widths/column_templates.h"
#include "common/textfile/file_error.h"

namespace beam {
namespace {

// Built on the first call and shared afterwards. The twelve captions match the twelve entries of
// ResultColumnWidths, in the same order as the grid's columns.
const column_widths::TemplateFormat& Format() {
  static const column_widths::TemplateFormat format{
      "TplBolkResColSet",
      "BOLK12",
      {"節点", "条件", "Ｘ座標", "たわみ", "たわみ角", "支持点反力", "曲げモーメント", "曲げ応力", "曲げ応力安全率",
       "せん断力", "せん断応力", "せん断応力安全率"},
      {"計算結果フォントサイズ"}};
  return format;
}

int FontSizeOf(int index) { return index >= 0 && index <= 2 ? index : 0; }

}  // namespace

// An index out of range counts as 0, so 2 gives 11 points and 3 gives 9.
int ResultFontPoints(int fontSize) { return 9 + FontSizeOf(fontSize); }

std::string ResultColumnTemplatePath(const std::string& templateDir, int n) {
  return column_widths::TemplatePath(Format(), templateDir, n);
}

// Question is filled even when the title is refused, so a caller must look at Refusal first.
ResultColumnSave PlanResultColumnSave(int n, const std::string& title) {
  ResultColumnSave plan;
  if (title.empty()) {
    plan.Refusal = column_widths::NoTitleMessage();
  } else if (!column_widths::TitleFits(title)) {
    plan.Refusal = column_widths::TitleRefusedMessage();
  }
  plan.Question = column_widths::SaveQuestion(n, title);
  return plan;
}

std::optional<platform::MsgShown> SaveResultColumnTemplate(const std::string& templateDir, int n,
                                                           const std::string& title, const ResultColumnLayout& layout) {
  column_widths::ColumnTemplate t{title, {layout.Widths.begin(), layout.Widths.end()}, {layout.FontSize}};
  try {
    column_widths::WriteTemplate(Format(), ResultColumnTemplatePath(templateDir, n), t);
  } catch (const std::exception&) {
    return column_widths::SaveFailedMessage();
  }
  return std::nullopt;
}

std::optional<ResultColumnTemplate> ReadResultColumnTemplate(const std::string& templateDir, int n) {
  const column_widths::TemplateRead read = column_widths::ReadTemplate(Format(), ResultColumnTemplatePath(templateDir, n));
  if (!read.Template) return std::nullopt;
  ResultColumnTemplate t;
  t.Title = read.Template->Title;
  for (std::size_t c = 0; c < t.Layout.Widths.size(); ++c) t.Layout.Widths[c] = read.Template->Widths.at(c);
  // The size is written as given and brought into range only here.
  t.Layout.FontSize = FontSizeOf(read.Template->Values.at(0));
  return t;
}

std::array<std::string, kResultColumnTemplates + 1> ResultColumnTemplateTitles(const std::string& templateDir) {
  std::array<std::string, kResultColumnTemplates + 1> titles;
  for (int n = 1; n <= kResultColumnTemplates; ++n) {
    // The catch is inside the loop so that one unreadable file leaves the other titles to be read.
    // Element 0 stays empty.
    try {
      if (const auto t = ReadResultColumnTemplate(templateDir, n)) titles[static_cast<std::size_t>(n)] = t->Title;
    } catch (const textfile::FileError&) {
      // A template that cannot be read shows no title, and is not offered.
    }
  }
  return titles;
}

}  // namespace beam
