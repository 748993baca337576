/*
 * Settles the output template at start-up: corrects the image scale, has the report code check the
 * template name against the folder, and reads the cells of the template that results. The tag
 * functions supply the header tags the folder description accepts.
 */
#include "frame/shell/out_template_check.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "common/textfile/line_source.h"
#include "frame/document/out_template.h"

namespace frame {

using report::OutTemplatePath;

void ReadOutTemplateRows(const std::string& path, OutTemplateRows& rows) {
  textfile::LineSource in = textfile::LineSource::Open(path);
  report::ReadTemplateCells(in, rows);
}

// Each version gives two tags, with the program tag after it and before it, so either order is
// accepted.
std::vector<std::string> OutTemplateTags(const std::string& programTag) {
  std::vector<std::string> tags;
  for (const char* version : kOutTemplateVersions) {
    tags.push_back(std::string(version) + programTag);
    tags.push_back(programTag + version);
  }
  return tags;
}

// The whole field must equal a tag, with no trimming or change of case.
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
  // A scale of 0 or below becomes 100, while 50 stays 50.
  result.ImgScale = input.ImgScale < 1 ? std::int16_t{100} : input.ImgScale;
  const report::OutTemplateFolder folder =
      FrameOutTemplateFolder(input.TemplateDir, input.OutTemplateExt, input.ProgramTag, {});
  report::StartupOutTemplate checked = report::CheckStartupOutTemplate(folder, input.OutTemplateName);
  result.OutTemplateName = std::move(checked.Name);
  result.Messages = std::move(checked.Messages);
  // Assigns and tests in one step. When the program is to end, the name and messages are already
  // in the result and no rows are read.
  if ((result.EndProgram = checked.EndProgram)) return result;
  try {
    // Reads by the name the check returned, not the one passed in.
    ReadOutTemplateRows(OutTemplatePath(folder, result.OutTemplateName), result.Rows);
  } catch (const std::exception&) {
    // An unreadable template leaves the table empty; start-up goes on.
  }
  return result;
}

}  // namespace frame
