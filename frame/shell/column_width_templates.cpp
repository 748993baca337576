#include "frame/shell/column_width_templates.h"

#include <cmath>
#include <filesystem>

#include "common/basic/basic_error.h"
#include "common/basic/number_text.h"
#include "common/textfile/line_source.h"
#include "common/textfile/text_file.h"

namespace frame {
namespace {

constexpr char kHeader[] = "ゼンク構造解析１２カラム幅テンプレート";
constexpr char kTag[] = "ZENK3D12";
constexpr int kMaxLines = 120;
constexpr int kMaxWidth = 32767;

constexpr std::array<const char*, kColumnTemplateColumns> kLabels{
    "要素番号",        "節点番号",         "材料番号",       "曲げﾓｰﾒﾝﾄＭyB",  "曲げ応力σyB",
    "σyB安全率",       "曲げﾓｰﾒﾝﾄＭzB",   "曲げ応力σzB",    "σzB安全率",      "ねじりﾓｰﾒﾝﾄＭxB",
    "ねじり応力τxB",   "τxB安全率",        "せん断力ＦyB",   "せん断応力τyB",  "τyB安全率",
    "せん断力ＦzB",     "せん断応力τzB",    "τzB安全率",      "軸力ＦxB",        "軸応力σxB",
    "σxB安全率",       "要素全長",          "座屈荷重Ｆcr",   "座屈安全率",      "相当曲げﾓｰﾒﾝﾄＭyE",
    "相当曲げ応力σyE", "σyE安全率",         "相当曲げﾓｰﾒﾝﾄＭzE", "相当曲げ応力σzE", "σzE安全率",
    "相当ねじりﾓｰﾒﾝﾄＭxE", "相当ねじり応力τxE", "τxE安全率",   "合成引張り応力σsC", "σsC安全率",
    "合成圧縮応力σcC", "σcC安全率",         "合成せん断応力τC", "τC安全率"};

// Field 2 of a line: the text between the first and the second comma.
std::string Field2(const std::string& line) {
  const std::size_t first = line.find(',');
  if (first == std::string::npos) return {};
  const std::size_t second = line.find(',', first + 1);
  return line.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}

// A width too large for a number is a huge one: the largest, or 0 when
// it is negative.
double WidthValue(const std::string& text) {
  try {
    return basic::Val(text);
  } catch (const basic::RuntimeError&) {
    const std::size_t first = text.find_first_not_of(" \t");
    return first != std::string::npos && text[first] == '-' ? 0 : kMaxWidth;
  }
}

int WidthOf(const std::string& text) {
  const double v = std::nearbyint(WidthValue(text));  // halves to the even neighbour
  if (!(v > 0)) return 0;
  return v > kMaxWidth ? kMaxWidth : static_cast<int>(v);
}

}  // namespace

std::string ColumnTemplatePath(const std::string& templateDir, int n) {
  const std::string nn = (n < 10 ? "0" : "") + std::to_string(n);
  return (std::filesystem::path(templateDir) / ("Tpl3dResColSet" + nn + ".csv")).string();
}

bool ColumnTemplateTitleFits(std::string_view title) {
  for (const std::string_view bad : {",", "，", "\r", "\n", "\t"}) {
    if (title.find(bad) != std::string_view::npos) return false;
  }
  return true;
}

std::vector<std::string> ColumnTemplateLines(const std::string& title, const TemplateColumnWidths& widths) {
  std::vector<std::string> lines{std::string(kHeader) + "," + kTag, "タイトル," + title};
  for (int c = 0; c < kColumnTemplateColumns; ++c) {
    lines.push_back(std::string(kLabels[static_cast<std::size_t>(c)]) + "," +
                    std::to_string(widths[static_cast<std::size_t>(c)]));
  }
  return lines;
}

void WriteColumnTemplate(const std::string& path, const std::string& title, const TemplateColumnWidths& widths) {
  textfile::WriteLines(path, ColumnTemplateLines(title, widths));
}

ColumnTemplateRead ReadColumnTemplate(const std::string& path) {
  ColumnTemplateRead result;
  textfile::LineSource in = textfile::LineSource::OpenOptional(path);
  std::vector<std::string> lines;
  while (!in.Eof() && static_cast<int>(lines.size()) < kMaxLines) lines.push_back(in.Next());
  if (lines.empty()) return result;
  result.Read = true;
  if (Field2(lines[0]) != kTag) return result;
  const auto line = [&](std::size_t i) { return i < lines.size() ? lines[i] : std::string(); };
  ColumnTemplate t;
  t.Title = Field2(line(1));
  for (std::size_t c = 0; c < kColumnTemplateColumns; ++c) t.Widths[c] = WidthOf(Field2(line(c + 2)));
  result.Template = t;
  return result;
}

}  // namespace frame
