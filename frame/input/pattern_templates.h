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
#include "common/templates/template_slots.h"

namespace frame {

struct FrameModel;
struct FrameSession;

constexpr int kPatternTemplateSlots = templates::kTemplateSlots;
using templates::kEmptyTemplateTitle;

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

// The suite's template slots (common/templates/template_slots.h).
using templates::NextTemplateLine;
using templates::ReadTemplateFile;
using templates::ReadTemplateTitleLine;
using templates::TemplateSlotFileName;
using PatternTemplateSlot = templates::TemplateSlot;

// "Tpl3dLoadPt" + the two-digit slot number (1..10) + ".csv".
std::string PatternTemplateFileName(int slot);

// The title of the template at path, or none when the file is missing or
// its first field is not "テンプレート名称＝" (the slot shows nothing). The
// material templates begin the same way.
std::optional<std::string> PatternTemplateTitle(const std::string& path);

// What the chooser lists for slots 1..10 of the template folder: the file
// name and title of each valid template, both empty for a slot without one.
std::array<PatternTemplateSlot, kPatternTemplateSlots> ListPatternTemplates(const std::string& folder);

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
