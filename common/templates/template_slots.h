#pragma once
// The numbered template files of a program's template folder: ten slots
// stem + "01.csv" .. stem + "10.csv" (load-pattern names, material names
// and colours, ...), which the programs only read; the user edits them in
// the program the system opens them with. A template is code page 932
// text; its first line is "テンプレート名称＝,title", a file whose first
// field is anything else is no template. A template is read whole before
// anything of it is applied.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "common/textfile/file_error.h"
#include "common/textfile/line_source.h"

namespace templates {

inline constexpr int kTemplateSlots = 10;
// Marks a template that exists only to be filled in: it can be opened, not read.
inline constexpr const char* kEmptyTemplateTitle = "空ファイル";

// stem + the two-digit slot number (1..10) + ".csv".
std::string TemplateSlotFileName(std::string_view stem, int slot);

// The title of the template at path, or none when the file is missing,
// cannot be read or is no template.
std::optional<std::string> TemplateTitle(const std::string& path);

// A slot as the template chooser lists it: the file name and title of a
// template, both empty for a slot without one.
struct TemplateSlot {
  std::string FileName, Title;
  bool Readable() const { return !Title.empty() && Title != kEmptyTemplateTitle; }
};
std::array<TemplateSlot, kTemplateSlots> ListTemplateSlots(const std::string& folder, std::string_view stem);

// The title of a template: field 2 of its first line. A file that is not a
// template (of kind, as the refusal words it) is refused at line 1.
std::string ReadTemplateTitleLine(textfile::LineSource& in, const std::string& kind);
// The next line of a template of kind that must hold `needed` lines; a
// file that ends before it is refused there, with how many lines it has.
const std::string& NextTemplateLine(textfile::LineSource& in, std::size_t needed, const std::string& kind);
// The template at path, read by read; a file that cannot be opened or is
// refused throws Error (a textfile::FileError) with the file's error.
template <class Error, class Read>
auto ReadTemplateFile(const std::string& path, Read read) {
  try {
    textfile::LineSource in = textfile::LineSource::Open(path);
    return read(in);
  } catch (const Error&) {
    throw;
  } catch (const textfile::FileError& e) {
    throw Error(e);
  }
}

}  // namespace templates
