/*
 * Converts a column template to the lines of its file and back, and words the save command's
 * messages. TemplateLines and ReadTemplate share one layout: heading and tag, title, a line per
 * column label, a line per value label. Reading goes by line position alone, so the label lists of
 * the format must keep their order and length between writing and reading. Numbers from the file
 * pass through Field2 and WholeNumberOf, which turn damaged or missing text into a usable width.
 */
#include "common/column_widths/column_templates.h"

#include <cmath>
#include <filesystem>

#include "common/basic/basic_error.h"
#include "common/basic/number_text.h"
#include "common/textfile/line_source.h"
#include "common/textfile/text_file.h"

namespace column_widths {
namespace {

constexpr char kHeader[] = "ゼンク構造解析１２カラム幅テンプレート";
constexpr char kSaveTitle[] = "カラム幅テンプレート保存";
// Two lines go to the heading and the title, which leaves 118 for widths and values together.
constexpr int kMaxLines = 120;
constexpr int kMaxWidth = 32767;

// Field 2 of a line: the text between the first and the second comma.
std::string Field2(const std::string& line) {
  // "A,1200,x" gives "1200"; a line without a comma gives an empty text.
  const std::size_t first = line.find(',');
  if (first == std::string::npos) return {};
  const std::size_t second = line.find(',', first + 1);
  return line.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}

// A number too large for a double is a huge one: the largest, or 0 when
// it is negative.
double NumberValue(const std::string& text) {
  try {
    return basic::Val(text);
  } catch (const basic::RuntimeError&) {
    // No number came back, so the sign has to be read from the text itself, past leading blanks.
    const std::size_t first = text.find_first_not_of(" \t");
    return first != std::string::npos && text[first] == '-' ? 0 : kMaxWidth;
  }
}

// 2.5 becomes 2 and 3.5 becomes 4 under the default rounding mode that nearbyint follows.
int WholeNumberOf(const std::string& text) {
  const double v = std::nearbyint(NumberValue(text));  // halves to the even neighbour
  // Written as a negation so that a NaN, for which every comparison is false, also ends as 0. The
  // limit below is tested before the cast because casting a double outside the range of int is
  // undefined.
  if (!(v > 0)) return 0;
  return v > kMaxWidth ? kMaxWidth : static_cast<int>(v);
}

int At(const std::vector<int>& v, std::size_t i) { return i < v.size() ? v[i] : 0; }

}  // namespace

std::string TemplatePath(const TemplateFormat& format, const std::string& templateDir, int n) {
  const std::string nn = (n < 10 ? "0" : "") + std::to_string(n);
  return (std::filesystem::path(templateDir) / (format.FilePrefix + nn + ".csv")).string();
}

bool TitleFits(std::string_view title) {
  // The full-width comma takes several bytes, so each entry is searched as a whole string; a
  // search for single bytes could hit parts of other characters.
  for (const std::string_view bad : {",", "，", "\r", "\n", "\t"}) {
    if (title.find(bad) != std::string_view::npos) return false;
  }
  return true;
}

std::vector<std::string> TemplateLines(const TemplateFormat& format, const ColumnTemplate& t) {
  std::vector<std::string> lines{std::string(kHeader) + "," + format.Tag, "タイトル," + t.Title};
  // The labels set the number of lines: entries of Widths beyond them are not written, and missing
  // ones become 0, so the value lines stay at their positions.
  for (std::size_t c = 0; c < format.ColumnLabels.size(); ++c)
    lines.push_back(format.ColumnLabels[c] + "," + std::to_string(At(t.Widths, c)));
  for (std::size_t v = 0; v < format.ValueLabels.size(); ++v)
    lines.push_back(format.ValueLabels[v] + "," + std::to_string(At(t.Values, v)));
  return lines;
}

void WriteTemplate(const TemplateFormat& format, const std::string& path, const ColumnTemplate& t) {
  textfile::WriteLines(path, TemplateLines(format, t));
}

TemplateRead ReadTemplate(const TemplateFormat& format, const std::string& path) {
  TemplateRead result;
  textfile::LineSource in = textfile::LineSource::OpenOptional(path);
  std::vector<std::string> lines;
  while (!in.Eof() && static_cast<int>(lines.size()) < kMaxLines) lines.push_back(in.Next());
  if (lines.empty()) return result;
  // Set before the tag is tested, so that the caller can tell another program's file from a
  // missing one.
  result.Read = true;
  if (Field2(lines[0]) != format.Tag) return result;
  const auto line = [&](std::size_t i) { return i < lines.size() ? lines[i] : std::string(); };
  ColumnTemplate t;
  t.Title = Field2(line(1));
  const std::size_t columns = format.ColumnLabels.size();
  // With 3 columns the widths come from indexes 2 to 4 and the first value from index 5.
  for (std::size_t c = 0; c < columns; ++c) t.Widths.push_back(WholeNumberOf(Field2(line(c + 2))));
  for (std::size_t v = 0; v < format.ValueLabels.size(); ++v)
    t.Values.push_back(WholeNumberOf(Field2(line(columns + 2 + v))));
  result.Template = t;
  return result;
}

platform::MsgShown NoTitleMessage() {
  return platform::MakeMsg(platform::MsgIcon::Information, platform::MsgButtons::Ok, kSaveTitle,
                           "保存するテンプレートのタイトルが未入力です．");
}

platform::MsgShown TitleRefusedMessage() {
  return platform::MakeMsg(platform::MsgIcon::Information, platform::MsgButtons::Ok, kSaveTitle,
                           "タイトルに「,」「，」・改行・タブは使えません．");
}

platform::MsgShown SaveQuestion(int n, const std::string& title) {
  return platform::MakeMsg(platform::MsgIcon::Warning, platform::MsgButtons::OkCancel, kSaveTitle,
                           "現カラム幅をNo" + std::to_string(n) + "(タイトル：" + title + "）に保存します。よろしいですか？");
}

platform::MsgShown SaveFailedMessage() {
  return platform::MakeMsg(platform::MsgIcon::Error, platform::MsgButtons::Ok, "現カラム幅テンプレート保存",
                           "テンプレートの保存に失敗しました．");
}

}  // namespace column_widths
