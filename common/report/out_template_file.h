#pragma once
// The output template files of a program's template folder: stored, named
// sets of choices for its report (which sections and columns it prints,
// their headings and widths, the marks of large values). A file is lines of
// comma-separated cells without quoting; line 1 holds the title in field 2
// and the program's tag in field 4. Which cell holds which choice is the
// program's; this is the file around them: the cells read and written, the
// first line, the list of the program's templates and the default
// template. A file that cannot be used changes nothing: reading goes into a
// copy of the cells, which replaces them only when the whole file was read
// and is a template of the program; writing goes through a temporary file,
// so a failure leaves the old file whole.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/textfile/line_source.h"
#include "platform/core/message_box.h"

namespace report {

// The cells of a template file last read: fields 1..LastField of lines
// 1..LastLine (line 0 and field 0 exist and are unused). Reading a file
// overwrites the lines it holds; the lines after its end keep what they
// held. A line is split into max(12, LastField) fields (12 is the split of
// the suite's text files); what follows the last of them is dropped.
class TemplateCells {
 public:
  TemplateCells(int lastLine, int lastField);

  int LastLine() const { return lastLine_; }
  int LastField() const { return lastField_; }
  // How many fields a line is split into.
  int SplitFields() const { return lastField_ > 12 ? lastField_ : 12; }
  // Throws std::out_of_range outside lines 0..LastLine or fields 0..LastField.
  std::string& Cell(int line, int field);
  const std::string& Cell(int line, int field) const;

 private:
  std::size_t Index(int line, int field) const;
  int lastLine_, lastField_;
  std::vector<std::string> cells_;
};

// Where a program's templates lie and what marks them as its own: the
// folder (no trailing separator), the extension ("ZSS", "ZSB"), the tags
// that field 4 of line 1 carries in the program's templates, and the
// program's label for messages. A template read must hold at least
// MinLines lines (those that carry the settings); one written has Lines
// lines of Fields cells.
struct OutTemplateFolder {
  std::string Dir;
  std::string Ext;
  std::vector<std::string> Tags;
  std::string ProgramLabel;
  int MinLines = 1;
  int Lines = 0;
  int Fields = 0;
};

// The cells of line 1 that hold the title and the tag.
inline constexpr int kTemplateTitleField = 2;
inline constexpr int kTemplateTagField = 4;

// "Default." + the extension: installed with the program, never saved over.
std::string DefaultOutTemplateName(const std::string& ext);
// The folder joined with a bare file name.
std::string OutTemplatePath(const OutTemplateFolder& folder, const std::string& name);
// True when field 4 of line 1 is one of the program's tags.
bool IsOwnOutTemplateTag(const OutTemplateFolder& folder, const std::string& field4);

// Fields 2 and 4 of a template file's first line.
struct OutTemplateHeader {
  std::string Title;
  std::string Tag;
};
// The header of the file at `path` when it is a template of the program;
// none when the file is missing, cannot be read, is empty or belongs to
// another program.
std::optional<OutTemplateHeader> ReadOwnOutTemplateHeader(const OutTemplateFolder& folder, const std::string& path);

// The templates of the program in the folder: file name and title, by file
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

// The check of the output template named in the last-run settings, as
// start-up runs it: a name that is not a bare file name, or whose file is
// not a template of the program (missing, unreadable, another tag), gives
// a warning and the default template "Default." + extension; when the
// template to use then does not exist, an error, and the program ends.
struct StartupOutTemplate {
  std::string Name;  // the template to use
  // The messages to show, in order: the warning that the named template is
  // not valid, then the error that no template was found.
  std::vector<platform::MsgShown> Messages;
  bool EndProgram = false;
};
StartupOutTemplate CheckStartupOutTemplate(const OutTemplateFolder& folder, const std::string& name);

// The lines of a file into the cells: line k split at "," gives the cells
// (k, 1) to (k, LastField); lines past LastLine are not read.
void ReadTemplateCells(textfile::LineSource& in, TemplateCells& cells);
// A template of the program read into the cells, as the template editor
// and the report's list read one: refused with a FileError when line 1
// carries no tag of the program (line 1; an empty file at line 0), when the
// file ends before MinLines lines (line 0) and when it has more lines than
// the cells hold (at the first line past them). The cells change only when
// the file is taken.
void ReadOwnTemplate(const OutTemplateFolder& folder, textfile::LineSource& in, TemplateCells& cells);

// Reads the template file `name` of the folder into the cells
// (ReadOwnTemplate). The name must be a bare file name. Returns the message
// that says why the file was not read, the cells unchanged; none when it
// was read.
std::optional<std::string> LoadOutTemplateFile(const OutTemplateFolder& folder, const std::string& name,
                                               TemplateCells& cells);

// The number a cell holds as a 16-bit whole number: the decimal number at
// its start (Val) rounded with halves to even (CInt); 0 for a cell without
// a number and for one beyond the 16-bit range.
std::int16_t TemplateCellNumber(const std::string& cell);
// The cell's number (TemplateCellNumber) held to 0..hi, the bounds of the
// template editor's boxes: a file edited by hand gives no negative width,
// level or colour, nor one beyond the editor's bound. A cell beyond the
// 16-bit range reads 0 first, as the cells are read everywhere else.
std::int16_t TemplateCellWithin(const std::string& cell, int hi);

// True when a text can stand in one cell: a comma or a line break would
// split it.
bool FitsTemplateCell(const std::string& text);
// The lines SaveOutTemplateFile writes (UTF-8, without line ends): lines 1
// to folder.Lines of the cells, folder.Fields cells a line.
std::vector<std::string> OutTemplateLines(const OutTemplateFolder& folder, const TemplateCells& cells);
// Writes those lines as the file `name` of the folder, code page 932 with
// CR LF, replacing an existing file. Returns the message that says why
// nothing was written (a cell holding a comma or a line break, a name that
// is not bare, a write failure); none when the file was written.
std::optional<std::string> SaveOutTemplateFile(const OutTemplateFolder& folder, const std::string& name,
                                               const TemplateCells& cells);

}  // namespace report
