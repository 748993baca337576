#include "frame/shell/out_template_files.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <system_error>

#include "common/basic/string_functions.h"
#include "common/text/split_fields.h"
#include "common/textfile/line_source.h"
#include "common/textfile/text_file.h"
#include "frame/shell/optional_file.h"
#include "frame/shell/out_template_check.h"
#include "platform/core/system_error_text.h"

namespace frame {
namespace {

namespace fs = std::filesystem;

bool HasTemplateExt(const std::string& name, const std::string& ext) {
  const std::string tail = "." + basic::UCase(ext);
  return name.size() > tail.size() && basic::UCase(basic::Right(name, basic::Len(tail))) == tail;
}

std::string ReadFailure(const std::string& name, const std::string& why) {
  return "出力テンプレートファイル（" + name + "）を読み込めません．\n" + why;
}

}  // namespace

std::string DefaultOutTemplateName(const std::string& ext) { return "Default." + ext; }

std::string OutTemplatePath(const OutTemplateFolder& folder, const std::string& name) {
  return (fs::path(folder.Dir) / name).string();
}

std::optional<OutTemplateHeader> ReadOwnOutTemplateHeader(const OutTemplateFolder& folder, const std::string& path) {
  textfile::LineSource in = textfile::LineSource::OpenOptional(path);
  if (in.Eof()) return std::nullopt;
  const std::string& line = in.Next();
  OutTemplateHeader header{CommaField(line, kTitleCell.Field), CommaField(line, kTagCell.Field)};
  if (!IsOutTemplateTag(header.Tag, folder.ProgramTag)) return std::nullopt;
  return header;
}

std::vector<std::string> OutTemplateFileNames(const OutTemplateFolder& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(folder.Dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    std::error_code kind;
    if (HasTemplateExt(name, folder.Ext) && it->is_regular_file(kind)) names.push_back(name);
  }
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

std::optional<std::string> LoadOutTemplateFile(const OutTemplateFolder& folder, const std::string& name,
                                               OutTemplateTable& table) {
  if (!text::IsBareFileName(name)) return ReadFailure(name, "ファイル名が正しくありません．");
  std::vector<std::string> lines;
  try {
    lines = textfile::ReadLines(OutTemplatePath(folder, name));
  } catch (const std::exception& e) {
    return ReadFailure(name, platform::ErrorText(e));
  }
  if (lines.empty() || !IsOutTemplateTag(CommaField(lines.front(), kTagCell.Field), folder.ProgramTag)) {
    return ReadFailure(name, folder.ProgramLabel + "の出力テンプレートファイルではありません．");
  }
  const int count = static_cast<int>(lines.size());
  if (count < kOutTemplateMinLines) {
    return ReadFailure(name, "ファイルが途中までしかありません（" + std::to_string(count) + "行）．");
  }
  if (count > OutTemplateTable::kLastLine) {
    return ReadFailure(name, "行が多すぎます（" + std::to_string(count) + "行，" +
                                 std::to_string(OutTemplateTable::kLastLine) + "行まで）．");
  }
  OutTemplateTable read = table;
  for (int k = 1; k <= count; ++k) {
    const text::SplitFields fields = text::SplitToArray(lines[static_cast<std::size_t>(k - 1)], ",");
    for (int f = 1; f <= OutTemplateTable::kLastField; ++f) read.Cell(k, f) = fields[f];
  }
  table = std::move(read);
  return std::nullopt;
}

std::vector<std::string> OutTemplateLines(const OutTemplateTable& table) {
  std::vector<std::string> lines;
  for (int k = 1; k <= kOutTemplateLines; ++k) {
    std::string line = table.Cell(k, 1);
    for (int f = 2; f <= kOutTemplateFields; ++f) line += "," + table.Cell(k, f);
    lines.push_back(std::move(line));
  }
  return lines;
}

std::optional<std::string> SaveOutTemplateFile(const OutTemplateFolder& folder, const std::string& name,
                                               const OutTemplateTable& table) {
  const std::string failure = "出力テンプレートファイル（" + name + "）を保存できません．\n";
  if (!text::IsBareFileName(name)) return failure + "ファイル名が正しくありません．";
  for (int k = 1; k <= kOutTemplateLines; ++k) {
    for (int f = 1; f <= kOutTemplateFields; ++f) {
      if (!FitsTemplateCell(table.Cell(k, f))) {
        return failure + std::to_string(k) + "行目の" + std::to_string(f) +
               "番目の値に「,」か改行があります．";
      }
    }
  }
  try {
    textfile::WriteLines(OutTemplatePath(folder, name), OutTemplateLines(table));
  } catch (const std::exception& e) {
    return failure + platform::ErrorText(e);
  }
  return std::nullopt;
}

}  // namespace frame
