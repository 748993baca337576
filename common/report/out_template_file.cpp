/*
 * Finds, checks, reads and writes comma-separated template files in one folder. A file counts as
 * the program's own when field 4 of its first line equals one of the folder's tags; the listing of
 * templates, the start-up check and the full read rest on that test. Loading goes from the name
 * check through opening to ReadOwnTemplate, which fills a copy of the cells and hands it over at
 * the end. Saving checks the name and the cells before it writes. Load and save return file errors
 * as text for the user, with an empty optional meaning success.
 */
#include "common/report/out_template_file.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "common/basic/basic_error.h"
#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
#include "common/text/split_fields.h"
#include "common/textfile/file_error.h"
#include "common/textfile/text_file.h"
#include "platform/core/system_error_text.h"

namespace report {
namespace {

namespace fs = std::filesystem;

bool HasTemplateExt(const std::string& name, const std::string& ext) {
  const std::string tail = "." + basic::UCase(ext);
  return name.size() > tail.size() && basic::UCase(basic::Right(name, basic::Len(tail))) == tail;
}

std::string ReadFailure(const std::string& name, const std::string& why) {
  return "出力テンプレートファイル（" + name + "）を読み込めません．\n" + why;
}

std::string Field(const std::string& line, int field) { return text::SplitToArray(line, ",")[field]; }

void StoreLine(TemplateCells& cells, int lineNo, const std::string& line) {
  const text::SplitFields fields = text::SplitToArray(line, ",", cells.SplitFields());
  for (int f = 1; f <= cells.LastField(); ++f) cells.Cell(lineNo, f) = fields[f];
}

}  // namespace

TemplateCells::TemplateCells(int lastLine, int lastField)
    : lastLine_(lastLine), lastField_(lastField),
      cells_(static_cast<std::size_t>(lastLine + 1) * static_cast<std::size_t>(lastField + 1)) {
  if (lastLine < 1 || lastField < 1 || lastField > text::SplitFields::kLast) throw std::invalid_argument("template cells of no use");
}

// Lines lie one after another, each lastField_ + 1 cells long: with lastField_ 12, cell (2, 3) is
// at 2 * 13 + 3 = 29. Both bounds are checked because a field too large would otherwise land in
// the next line's cells.
std::size_t TemplateCells::Index(int line, int field) const {
  if (line < 0 || line > lastLine_ || field < 0 || field > lastField_) {
    throw std::out_of_range("output template cell (" + std::to_string(line) + ", " + std::to_string(field) +
                            ") outside lines 0.." + std::to_string(lastLine_) + ", fields 0.." +
                            std::to_string(lastField_));
  }
  return static_cast<std::size_t>(line) * static_cast<std::size_t>(lastField_ + 1) + static_cast<std::size_t>(field);
}

std::string& TemplateCells::Cell(int line, int field) { return cells_[Index(line, field)]; }
const std::string& TemplateCells::Cell(int line, int field) const { return cells_[Index(line, field)]; }

std::string DefaultOutTemplateName(const std::string& ext) { return "Default." + ext; }

std::string OutTemplatePath(const OutTemplateFolder& folder, const std::string& name) {
  return (fs::path(folder.Dir) / name).string();
}

bool IsOwnOutTemplateTag(const OutTemplateFolder& folder, const std::string& field4) {
  return std::find(folder.Tags.begin(), folder.Tags.end(), field4) != folder.Tags.end();
}

std::optional<OutTemplateHeader> ReadOwnOutTemplateHeader(const OutTemplateFolder& folder, const std::string& path) {
  textfile::LineSource in = textfile::LineSource::OpenOptional(path);
  if (in.Eof()) return std::nullopt;
  const std::string& line = in.Next();
  OutTemplateHeader header{Field(line, kTemplateTitleField), Field(line, kTemplateTagField)};
  if (!IsOwnOutTemplateTag(folder, header.Tag)) return std::nullopt;
  return header;
}

std::vector<std::string> OutTemplateFileNames(const OutTemplateFolder& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  // With the error_code forms a missing or unreadable folder raises no filesystem error: the loop
  // ends and the names found so far, perhaps none, are returned.
  for (fs::directory_iterator it(folder.Dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // A code of its own, so that an entry whose type cannot be read is skipped without ending the
    // loop through ec.
    std::error_code kind;
    if (HasTemplateExt(name, folder.Ext) && it->is_regular_file(kind)) names.push_back(name);
  }
  // Directory order is unspecified. The sort compares bytes, so "Z.ZSS" comes before "a.ZSS".
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<OutTemplateEntry> ListOutTemplates(const OutTemplateFolder& folder) {
  std::vector<OutTemplateEntry> list;
  for (const std::string& name : OutTemplateFileNames(folder)) {
    if (static_cast<int>(list.size()) >= kMaxListedTemplates) break;
    const std::optional<OutTemplateHeader> header = ReadOwnOutTemplateHeader(folder, OutTemplatePath(folder, name));
    if (header) list.push_back({name, header->Title});
  }
  return list;
}

StartupOutTemplate CheckStartupOutTemplate(const OutTemplateFolder& folder, const std::string& name) {
  constexpr const char* kCheckTitle = "出力テンプレートファイルチェック";
  StartupOutTemplate result;
  const std::string defaultName = DefaultOutTemplateName(folder.Ext);
  result.Name = name.empty() ? defaultName : name;
  // The name comes from the settings file: only a name of a file in the
  // template folder is looked at, never a path that leads elsewhere.
  if (!text::IsBareFileName(result.Name) || !ReadOwnOutTemplateHeader(folder, OutTemplatePath(folder, result.Name))) {
    result.Messages.push_back(platform::MakeMsg(
        platform::MsgIcon::Warning, platform::MsgButtons::Ok, kCheckTitle,
        "出力テンプレートファイル（" + result.Name + "）に不正がありますのでデフォルトのテンプレートファイルを使用します．"));
    // Replaced only after the warning was built, which has to show the refused name. The default
    // is then checked for existence only, not for its tag.
    result.Name = defaultName;
  }
  std::error_code ec;
  if (!fs::is_regular_file(OutTemplatePath(folder, result.Name), ec)) {
    result.Messages.push_back(platform::MakeMsg(platform::MsgIcon::Error, platform::MsgButtons::Ok, kCheckTitle,
                                                "出力テンプレートファイルが見つかりませんので起動を中止します．"));
    result.EndProgram = true;
  }
  return result;
}

void ReadTemplateCells(textfile::LineSource& in, TemplateCells& cells) {
  while (!in.Eof() && in.LineNo() < cells.LastLine()) {
    const std::string& line = in.Next();
    StoreLine(cells, in.LineNo(), line);
  }
}

void ReadOwnTemplate(const OutTemplateFolder& folder, textfile::LineSource& in, TemplateCells& cells) {
  const std::string notOwn = folder.ProgramLabel + "の出力テンプレートファイルではありません．";
  if (in.Eof()) in.Fail(notOwn);
  // Starts as a copy, not empty, so that lines past the end of a shorter file keep their earlier
  // values when the copy replaces the cells.
  TemplateCells read = cells;
  const std::string& first = in.Next();
  if (!IsOwnOutTemplateTag(folder, Field(first, kTemplateTagField))) in.Fail(notOwn);
  StoreLine(read, 1, first);
  // Every line is counted, so that a file too long says how long it is.
  while (!in.Eof()) {
    const std::string& line = in.Next();
    if (in.LineNo() <= read.LastLine()) StoreLine(read, in.LineNo(), line);
  }
  const int count = in.LineNo();
  if (count < folder.MinLines) {
    throw textfile::FileError(in.Label(), 0, "ファイルが途中までしかありません（" + std::to_string(count) + "行）．");
  }
  if (count > read.LastLine()) {
    throw textfile::FileError(in.Label(), read.LastLine() + 1,
                              "行が多すぎます（" + std::to_string(count) + "行，" + std::to_string(read.LastLine()) +
                                  "行まで）．");
  }
  cells = std::move(read);
}

std::optional<std::string> LoadOutTemplateFile(const OutTemplateFolder& folder, const std::string& name,
                                               TemplateCells& cells) {
  if (!text::IsBareFileName(name)) return ReadFailure(name, "ファイル名が正しくありません．");
  // The optional outlives the first try block, which keeps opening apart from reading: the two
  // failures take their text from different sources, ErrorText and Cause.
  std::optional<textfile::LineSource> in;
  try {
    in.emplace(textfile::LineSource::Open(OutTemplatePath(folder, name)));
  } catch (const textfile::FileError& e) {
    return ReadFailure(name, platform::ErrorText(e));
  }
  try {
    ReadOwnTemplate(folder, *in, cells);
  } catch (const textfile::FileError& e) {
    return ReadFailure(name, e.Cause());
  }
  return std::nullopt;
}

std::int16_t TemplateCellNumber(const std::string& cell) {
  try {
    return basic::CInt(basic::Val(cell));
  } catch (const basic::RuntimeError&) {
    return 0;  // beyond the 16-bit range, or an exponent beyond a double's
  }
}

std::int16_t TemplateCellWithin(const std::string& cell, int hi) {
  // With hi 100, "-5" gives 0 and "250" gives 100, but "40000" gives 0, because the conversion has
  // already turned it into 0 before the clamp.
  return static_cast<std::int16_t>(std::clamp<int>(TemplateCellNumber(cell), 0, hi));
}

bool FitsTemplateCell(const std::string& text) { return text.find_first_of(",\r\n") == std::string::npos; }

std::vector<std::string> OutTemplateLines(const OutTemplateFolder& folder, const TemplateCells& cells) {
  std::vector<std::string> lines;
  for (int k = 1; k <= folder.Lines; ++k) {
    std::string line = cells.Cell(k, 1);
    // Empty cells still get their comma, so later fields keep their position: "a", two empty cells
    // and "d" give "a,,,d".
    for (int f = 2; f <= folder.Fields; ++f) line += "," + cells.Cell(k, f);
    lines.push_back(std::move(line));
  }
  return lines;
}

std::optional<std::string> SaveOutTemplateFile(const OutTemplateFolder& folder, const std::string& name,
                                               const TemplateCells& cells) {
  const std::string failure = "出力テンプレートファイル（" + name + "）を保存できません．\n";
  if (!text::IsBareFileName(name)) return failure + "ファイル名が正しくありません．";
  // Checked before anything is written, so a refused cell leaves an existing file untouched.
  // folder.Lines and folder.Fields must not exceed the cells' bounds, or Cell throws
  // std::out_of_range.
  for (int k = 1; k <= folder.Lines; ++k) {
    for (int f = 1; f <= folder.Fields; ++f) {
      if (!FitsTemplateCell(cells.Cell(k, f))) {
        return failure + std::to_string(k) + "行目の" + std::to_string(f) + "番目の値に「,」か改行があります．";
      }
    }
  }
  try {
    textfile::WriteLines(OutTemplatePath(folder, name), OutTemplateLines(folder, cells));
  } catch (const std::exception& e) {
    return failure + platform::ErrorText(e);
  }
  return std::nullopt;
}

}  // namespace report
