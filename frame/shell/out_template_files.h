#pragma once
// The output template files of the template folder: their first line (title
// and tag), the list of this program's templates, reading a file into the
// template table and writing the table as a file. A file that cannot be
// used changes nothing: reading goes into a copy of the table, which
// replaces the table only when the whole file was read and is a template of
// this program; writing goes through a temporary file, so a failure leaves
// the old file whole.

#include <optional>
#include <string>
#include <vector>

#include "frame/document/out_template.h"

namespace frame {

// Where the templates lie and what marks them as this program's: the
// folder (no trailing separator), the extension ("ZSS", "ZSP"), the program
// tag ("ZENK3D", "ZENK2D") and the program's label for messages.
struct OutTemplateFolder {
  std::string Dir;
  std::string Ext;
  std::string ProgramTag;
  std::string ProgramLabel;
};

// "Default." + the extension: installed with the program, never saved over.
std::string DefaultOutTemplateName(const std::string& ext);
// The folder joined with a bare file name.
std::string OutTemplatePath(const OutTemplateFolder& folder, const std::string& name);

// Fields 2 and 4 of a template file's first line.
struct OutTemplateHeader {
  std::string Title;
  std::string Tag;
};
// A template of this program is one whose field 4 passes IsOutTemplateTag
// (frame/shell/out_template_check.h), the test start-up makes: the list,
// the chooser and the readers accept what start-up accepts. The header of
// the file at `path` when it is such a template; none when the file is
// missing, cannot be read, is empty or belongs to another program.
std::optional<OutTemplateHeader> ReadOwnOutTemplateHeader(const OutTemplateFolder& folder, const std::string& path);

// The templates of this program in the folder: file name and title, by file
// name, at most kMaxListedTemplates. The extension is matched without
// regard to case; files of another program or without a first line are
// left out.
inline constexpr int kMaxListedTemplates = 101;
struct OutTemplateEntry {
  std::string File;
  std::string Title;
  bool operator==(const OutTemplateEntry&) const = default;
};
std::vector<OutTemplateEntry> ListOutTemplates(const OutTemplateFolder& folder);
// Every file name of the folder with the template extension (any case), by
// name: what the template chooser lists.
std::vector<std::string> OutTemplateFileNames(const OutTemplateFolder& folder);

// Reads the template file `name` of the folder into the table. The file must
// be a bare name, be a template of this program and hold at least the 125
// lines that carry the settings; lines past 150 and cells past 10 are not
// read. Lines after the end of a shorter file keep what the table held.
// Returns the message that says why the file was not read, the table
// unchanged; none when it was read.
std::optional<std::string> LoadOutTemplateFile(const OutTemplateFolder& folder, const std::string& name,
                                               OutTemplateTable& table);

// Writes lines 1 to 128 of the table as the file `name` of the folder, ten
// cells a line, code page 932 with CR LF, replacing an existing file.
// Returns the message that says why nothing was written (a cell holding a
// comma or a line break, a name that is not bare, a write failure); none
// when the file was written.
std::optional<std::string> SaveOutTemplateFile(const OutTemplateFolder& folder, const std::string& name,
                                               const OutTemplateTable& table);
// The lines SaveOutTemplateFile writes (UTF-8, without line ends).
std::vector<std::string> OutTemplateLines(const OutTemplateTable& table);

}  // namespace frame
