#pragma once
// Load-pattern name templates: "Tpl3dLoadPt01.csv" .. "Tpl3dLoadPt10.csv"
// in the template folder give all 50 patterns their names, comments,
// accelerations, safety class and length basis in one step. The program
// only reads them (the user edits them in the program the system opens them
// with).
//
// A template is CP932 text, fields cut at every comma (no quoting; a quote
// stays part of its field), only the first 12 fields of a line taken. Line
// 1 is "テンプレート名称＝,title"; line 2 holds captions; line 3 + (p - 1)
// holds pattern p: number (ignored), name, three comments, GX, GY, GZ, the
// class (long-term when it holds "長期") and the basis (projected when it
// holds "投影"). A template is read whole before anything is applied, so a
// file shorter than its 52 lines changes nothing.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/textfile/file_error.h"
#include "common/textfile/line_source.h"

namespace frame {

struct FrameModel;
struct FrameSession;

constexpr int kPatternTemplateSlots = 10;
// Marks a template that exists only to be filled in: it can be opened, not read.
inline constexpr const char* kEmptyTemplateTitle = "空ファイル";

struct PatternTemplateRow {
  std::string Name;
  std::array<std::string, 3> Comments;
  double GX = 0, GY = 0, GZ = 0;
  std::int16_t SafetyClass = 1;    // 0 long-term, 1 short-term
  std::int16_t InclinedBasis = 1;  // 0 projected length, 1 true length
};

struct PatternTemplate {
  std::string Title;
  std::array<PatternTemplateRow, 50> Rows;  // patterns 1..50
};

// Why a template cannot be read: the file error of the file and line at
// fault; what() is the message shown.
class PatternTemplateError : public textfile::FileError {
 public:
  explicit PatternTemplateError(const textfile::FileError& e) : textfile::FileError(e) {}
};

// stem + the two-digit slot number (1..10) + ".csv": the file of a numbered
// template slot.
std::string TemplateSlotFileName(std::string_view stem, int slot);
// "Tpl3dLoadPt" + the two-digit slot number (1..10) + ".csv".
std::string PatternTemplateFileName(int slot);

// The title of the template at path, or none when the file is missing or
// its first field is not "テンプレート名称＝" (the slot shows nothing). The
// material templates begin the same way.
std::optional<std::string> PatternTemplateTitle(const std::string& path);

// What the chooser lists for slots 1..10 of the template folder: the file
// name and title of each valid template, both empty for a slot without one.
struct PatternTemplateSlot {
  std::string FileName, Title;
  // A template titled "空ファイル" can be opened but not read.
  bool Readable() const { return !Title.empty() && Title != kEmptyTemplateTitle; }
};
std::array<PatternTemplateSlot, kPatternTemplateSlots> ListPatternTemplates(const std::string& folder);

// The title of a template: field 2 of its first line, whose field 1 is
// "テンプレート名称＝". A file that is not a template (of kind, as the
// refusal words it) is refused at line 1.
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

// The template held by a file's text (UTF-8). Throws PatternTemplateError
// when the text is not a template or holds fewer than 52 lines.
PatternTemplate ParsePatternTemplate(const std::string& text);
// The same, read from a CP932 file; a file that cannot be read throws
// PatternTemplateError too.
PatternTemplate ReadPatternTemplate(const std::string& path);

// Puts the template into the 50 patterns after an undo snapshot: names,
// comments, accelerations, class and basis; loads stay. Where a pattern is
// current its basis goes into the working copy too, and every pattern's
// results become stale (their accelerations and classes may have changed).
// Throws before anything changes when the snapshot cannot be written.
void ApplyPatternTemplate(FrameModel& model, FrameSession& session, const PatternTemplate& tpl);

}  // namespace frame
