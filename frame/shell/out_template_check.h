#pragma once
// The check of the current output template at start-up. The template named
// in the last-run settings must be a template of this build: its first line
// carries in field 4 the program tag with a two-digit format version. A name
// that fails is replaced by the default template "Default." + extension
// (with a warning); when the template to use does not exist, start-up must
// end. The lines of the template used are kept in OutTemplateRows, from which
// the report and export settings are derived.
//
// Both orders of tag and version are accepted: "12ZENK3D", as start-up has
// always tested it, and "ZENK3D11", which the template editor writes. Testing
// only the first would refuse, at every start, a template that the editor
// itself saved.

#include <cstdint>
#include <string>
#include <vector>

#include "common/report/out_template_file.h"
#include "frame/document/program_setup.h"
#include "platform/core/message_box.h"

namespace frame {

// Reads a template file into rows: line k (from 1) split at "," gives the
// cells (k, 1) to (k, 10); lines beyond 150 are not stored. Throws
// textfile::FileError when the file cannot be read.
void ReadOutTemplateRows(const std::string& path, OutTemplateRows& rows);

// The tags that field 4 of a template's first line carries in a template
// of the program with this tag ("ZENK3D" or "ZENK2D"): the tag and the
// format versions 10 to 12 in either order.
std::vector<std::string> OutTemplateTags(const std::string& programTag);
// True when field 4 is one of them.
bool IsOutTemplateTag(const std::string& field4, const std::string& programTag);

// The frame's output templates in the folder dir as the suite's template
// files take them: the build's extension and tags, the label for messages,
// at least the 125 lines that carry the settings read, 128 lines of ten
// cells written.
report::OutTemplateFolder FrameOutTemplateFolder(const std::string& dir, const std::string& ext,
                                                 const std::string& programTag, const std::string& label);

struct OutTemplateCheckInput {
  std::string TemplateDir;
  std::string OutTemplateName;  // from the last-run settings; may be empty
  std::string OutTemplateExt;   // "ZSS" or "ZSP"
  std::string ProgramTag;       // "ZENK3D" or "ZENK2D"
  std::int16_t ImgScale = 100;  // report picture scale in percent
};

struct OutTemplateCheckResult {
  std::string OutTemplateName;  // the template to use
  std::int16_t ImgScale = 100;  // 100 when the stored scale was below 1
  // The messages to show, in order: the warning that the named template is
  // not valid, then the error that no template was found.
  std::vector<platform::MsgShown> Messages;
  // No template to use: start-up ends after the messages, before the
  // window is shown.
  bool EndProgram = false;
  OutTemplateRows Rows;  // the template's lines when one was found
};

OutTemplateCheckResult CheckOutTemplate(const OutTemplateCheckInput& input);

}  // namespace frame
