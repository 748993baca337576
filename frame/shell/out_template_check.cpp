#include "frame/shell/out_template_check.h"

#include <algorithm>
#include <exception>
#include <filesystem>

#include "common/text/split_fields.h"
#include "common/textfile/line_source.h"
#include "frame/document/out_template.h"
#include "frame/shell/optional_file.h"

namespace frame {
namespace {

constexpr const char* kCheckTitle = "出力テンプレートファイルチェック";

// Field 4 of the first line of the file; empty when the file is missing,
// unreadable or empty.
std::string HeaderTag(const std::string& path) {
  textfile::LineSource in = textfile::LineSource::OpenOptional(path);
  return in.Eof() ? std::string() : CommaField(in.Next(), 4);
}

platform::MsgShown Message(platform::MsgIcon icon, std::string text) {
  return platform::MakeMsg(icon, platform::MsgButtons::Ok, kCheckTitle, std::move(text));
}

}  // namespace

void ReadOutTemplateRows(const std::string& path, OutTemplateRows& rows) {
  textfile::LineSource in = textfile::LineSource::Open(path);
  report::ReadTemplateCells(in, rows);
}

std::vector<std::string> OutTemplateTags(const std::string& programTag) {
  std::vector<std::string> tags;
  for (const char* version : kOutTemplateVersions) {
    tags.push_back(std::string(version) + programTag);
    tags.push_back(programTag + version);
  }
  return tags;
}

bool IsOutTemplateTag(const std::string& field4, const std::string& programTag) {
  const std::vector<std::string> tags = OutTemplateTags(programTag);
  return std::find(tags.begin(), tags.end(), field4) != tags.end();
}

report::OutTemplateFolder FrameOutTemplateFolder(const std::string& dir, const std::string& ext,
                                                 const std::string& programTag, const std::string& label) {
  return {dir, ext, OutTemplateTags(programTag), label, kOutTemplateMinLines, kOutTemplateLines, kOutTemplateFields};
}

OutTemplateCheckResult CheckOutTemplate(const OutTemplateCheckInput& input) {
  OutTemplateCheckResult result;
  const std::string defaultName = "Default." + input.OutTemplateExt;
  result.OutTemplateName = input.OutTemplateName.empty() ? defaultName : input.OutTemplateName;
  result.ImgScale = input.ImgScale < 1 ? std::int16_t{100} : input.ImgScale;

  // The name comes from the settings file: only a name of a file in the
  // template folder is looked at, never a path that leads elsewhere.
  if (!text::IsBareFileName(result.OutTemplateName) ||
      !IsOutTemplateTag(HeaderTag(input.TemplateDir + "/" + result.OutTemplateName), input.ProgramTag)) {
    result.Messages.push_back(Message(platform::MsgIcon::Warning,
                                      "出力テンプレートファイル（" + result.OutTemplateName +
                                          "）に不正がありますのでデフォルトのテンプレートファイルを使用します．"));
    result.OutTemplateName = defaultName;
  }

  const std::string path = input.TemplateDir + "/" + result.OutTemplateName;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    result.Messages.push_back(
        Message(platform::MsgIcon::Error, "出力テンプレートファイルが見つかりませんので起動を中止します．"));
    result.EndProgram = true;
    return result;
  }
  try {
    ReadOutTemplateRows(path, result.Rows);
  } catch (const std::exception&) {
    // An unreadable template leaves the table empty; start-up goes on.
  }
  return result;
}

}  // namespace frame
